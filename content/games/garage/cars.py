"""For each garage: its car parts and their icons, one whole car per variation, and the asset that ties it together.

Each part is a picture of its own, so that only those in sight are ever decoded.
"""

import json
import math
import textwrap

from _parts import CARS

CANVAS = 1600
DENSITY = 1.28  # The garage's view is 1200 units high, on screens of up to 1536 pixels.
SPRITE_SCALE = 2 / DENSITY  # Sprites are shown at 2 pixels a unit.
ICON = 156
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


def icon(sprite, centre, size, is_round):
    """The atlas frame that shows a part, small enough for its corners to stay on a round button."""
    reach = max(size) if is_round else max(*size, 0.84 * math.hypot(*size))
    scale = ICON / reach
    width, height = (math.ceil(side * scale) for side in size)
    x, y = (-offset * scale for offset in centre)
    return f"{sprite} {width}x{height}: _{sprite} {x:.1f},{y:.1f} {CANVAS * scale:.1f}"


def part(name, slot, sprite, at, size, **fields):
    if slot == "Wheels":
        shape = {"BoundsType": "Circle", "BoundsMax": [size[0] / 2, 0]}
    else:
        shape = {"BoundsMin": [-size[0] / 2, -size[1] / 2], "BoundsMax": [size[0] / 2, size[1] / 2]}
    return {"name": name, "at": at, "SpriteRenderer": sprite, "CarPart": {"Id": slot, **shape, **fields}}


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


def write_template(path, **settings):
    write(f"{path}.yaml", json.dumps({"layer": "VectorGraphics", **settings}, indent=1))


def build(garage, chassis, slots):
    folder = f"games/garage/{garage}"
    icons, cars, collections = [], {}, []
    for slot, drawings in slots.items():
        collection = {"Id": slot, "Variations": [], "ExtraVariations": [], "IconSprites": [], "UiScales": []}
        for number, drawing in enumerate(drawings, 1):
            sprite = f"{garage}_{slot.lower()}{number}"
            (x, y), size = draw(sprite, drawing)
            picture = f"{folder}/parts/{sprite}"
            art(f"@pictures density={DENSITY}\n/{picture} {size[0]}x{size[1]}: _{sprite} {-x},{-y}")
            icons.append(icon(sprite, (x, y), size, is_round=slot == "Wheels"))
            if slot == "Wheels":
                parts = list(wheels(chassis, picture, size))
            else:
                parts = [part(slot.lower(), slot, picture, [x, -y, DEPTHS[slot]], size)]
            cars.setdefault(number, []).extend(parts)

            first, *others = [f"@{folder}/car{number}:{made['name']}" for made in parts]
            collection["Variations"].append(first)
            collection["ExtraVariations"] += [{"Variations": others}] if others else []
            collection["IconSprites"].append(sprite)
            collection["UiScales"].append(SPRITE_SCALE)
        collections.append(collection)

    whole_car(garage, chassis)
    icons.append(f"{garage}_car 210x108: _{garage}_car")
    art(f"@atlas {garage}/{garage}_parts lazy density={DENSITY}\n" + "\n".join(icons))
    for number, parts in cars.items():
        write_template(f"{garage}/car{number}", at=GROUND, children=parts)

    background = {"sprite": f"{folder}/workshop", "size": [2136, 1201]}
    write_template(f"{garage}/background", at=[1344.6, 600, 100], SpriteRenderer=background)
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
