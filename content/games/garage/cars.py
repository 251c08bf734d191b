"""For each garage: the atlas of its car parts, one whole car per variation, and the asset that ties it all together."""

import json
import textwrap

from _parts import CARS

CANVAS = 1600
DENSITY = 1.28  # The garage's view is 1200 units high, on screens of up to 1536 pixels.
SPRITE_SCALE = 2 / DENSITY  # Sprites are shown at 2 pixels a unit.
ICON = 150
GROUND = [1344.6, -895]
DEPTHS = {"Front": 12, "Side": 13, "Door": 10, "Roof": 11, "Body5": 14, "Wheels": 8}
FAR_WHEEL = (64, 6, 16)  # From the near one, and its depth.
COCKPITS = 3


def draw(name, drawing):
    """Makes the drawing placeable, and gives the centre and size of the box that it fills."""
    art(f"@shapes\n_{name} {CANVAS}:\n" + textwrap.indent(drawing, "  "))
    step = 8
    side, _, rgba = pixels(f"{CANVAS // step} density=1: _{name}")
    alpha = rgba[3::4]
    rows = [y for y in range(side) if any(alpha[y * side : (y + 1) * side])]
    columns = [x for x in range(side) if any(alpha[x::side])]
    centre = [((used[0] + used[-1] + 1) * step - CANVAS) // 2 for used in (columns, rows)]
    return centre, [(used[-1] - used[0] + 2) * step for used in (columns, rows)]


def part(name, slot, sprite, at, size, **fields):
    if slot == "Wheels":
        shape = {"BoundsType": "Circle", "BoundsMax": [size[0] / 2, 0]}
    else:
        shape = {"BoundsMin": [-size[0] / 2, -size[1] / 2], "BoundsMax": [size[0] / 2, size[1] / 2]}
    return {"name": name, "at": at, "spriteEdit": {"type": sprite, "size": size}, "CarPart": {"Id": slot, **shape, **fields}}


def wheels(chassis, sprite, size):
    """Positions 0 and 1 are the rear pair, 2 and 3 the front pair; the odd ones are on the far side."""
    for axle, x in enumerate([-chassis.axle, chassis.axle]):
        y = chassis.wheel / 2
        far = [x + FAR_WHEEL[0], y + FAR_WHEEL[1], FAR_WHEEL[2]]
        yield part(f"wheel{2 * axle}", "Wheels", sprite, [x, y, DEPTHS["Wheels"]], size)
        yield part(f"wheel{2 * axle + 1}", "Wheels", sprite, far, size, CanDrop=False)


def whole_car(garage, chassis):
    """The first variation as one picture, for the door and the car button."""
    body = sorted((slot for slot in DEPTHS if slot != "Wheels"), key=DEPTHS.get, reverse=True)
    placed = [f"_{garage}_{slot.lower()}1 0,0" for slot in body]
    placed.append(f"_{garage}_wheels1 {chassis.axle},{-chassis.wheel // 2} mirror")
    art(f"@shapes\n_{garage}_car 1400x720:\n  group 0,330\n    " + "; ".join(placed))
    art(f"@pictures\n{garage}/poster 700x380 density={DENSITY}: _{garage}_car 0,0 680 outline=white,9")


def build(garage, chassis, slots):
    folder = f"games/garage/{garage}"
    frames, cars, collections = [], {}, []
    for slot, drawings in slots.items():
        collection = {"Id": slot, "Variations": [], "ExtraVariations": [], "IconSprites": [], "UiScales": []}
        for number, drawing in enumerate(drawings, 1):
            sprite = f"{garage}_{slot.lower()}{number}"
            (x, y), size = draw(sprite, drawing)
            frames.append(f"{sprite} {size[0]}x{size[1]}: _{sprite} {-x},{-y}")
            if slot == "Wheels":
                parts = list(wheels(chassis, sprite, size))
            else:
                parts = [part(slot.lower(), slot, sprite, [x, -y, DEPTHS[slot]], size)]
            cars.setdefault(number, []).extend(parts)

            first, *others = [f"@{folder}/car{number}:{made['name']}" for made in parts]
            collection["Variations"].append(first)
            collection["ExtraVariations"] += [{"Variations": others}] if others else []
            collection["IconSprites"].append(sprite)
            # A corner reaches further than a wheel's rim.
            reach = max(size) if slot == "Wheels" else max(*size, (size[0] ** 2 + size[1] ** 2) ** 0.5 * 0.88)
            collection["UiScales"].append(round(ICON / reach * SPRITE_SCALE, 3))
        collections.append(collection)

    whole_car(garage, chassis)
    frames.append(f"{garage}_car 210x108: _{garage}_car")
    art(f"@atlas {garage}/{garage}_parts lazy density={DENSITY}\n" + "\n".join(frames))
    for number, parts in cars.items():
        write(f"{garage}/car{number}.yaml", json.dumps({"at": GROUND, "layer": "VectorGraphics", "children": parts}, indent=1))

    background = {"sprite": f"{folder}/workshop", "size": [2136, 1201]}
    write(f"{garage}/background.yaml", json.dumps({"at": [1344.6, 600, 100], "layer": "VectorGraphics", "SpriteRenderer": background}))
    asset = {
        "name": garage.title(),
        "PrefId": f"Garage.{garage.title()}",
        "CarName": garage.title(),
        "GarageBg": f"@{folder}/background",
        "Cars": [f"@{folder}/car{number}" for number in cars],
        "Parts": collections,
        "CarIconSprite": f"{garage}_car",
        "Interiors": [f"@{folder}/cockpit{index}" for index in range(COCKPITS)],
        "InteriorIcons": [f"{garage}_cockpit{index}" for index in range(COCKPITS)],
        "InteriorIconSprite": f"{garage}_steering",
        "SpriteAtlases": [f"{garage}_parts"],
        "InteriorSpriteAtlases": [f"{garage}_cockpits"],
        "EngineSlowClip": f"games/garage/engines/{garage}_slow",
        "EngineFastClip": f"games/garage/engines/{garage}_fast",
        "RadioMelodies": [f"games/garage/songs/{garage}_{song}" for song in "abc"],
        "SteeringWheelRadiusMax": 300,
        "InteriorOffsetY": -150,
    }
    lines = [f"{field}: {json.dumps(value)}\n" for field, value in asset.items()]
    write(f"/Garages/{garage}.yaml", "asset: Garage\n" + "".join(lines))


for name, (chassis, slots) in CARS.items():
    build(name, chassis, slots)
