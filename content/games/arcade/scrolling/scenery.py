"""The scenery of the two scrolling games: four background sets, each a panorama cut into panels that join round, with
its props; the sky and the two roads.

A panel is 1024 wide and stands on the bottom of the screen; the road hides its lowest 150.
"""

import json
import math

HERE = "games/arcade/scrolling"
PANELS, WIDTH, HEIGHT = 4, 1024, 520
ROUND = PANELS * WIDTH  # The panorama's width: what leaves one end comes in at the other.


def wrapped(statement, xs, y, size):
    """The statement at each x, and again a panorama away wherever it would reach over an end."""
    places = []
    for x in xs:
        for shift in (-ROUND, 0, ROUND):
            if abs(x + shift) < ROUND / 2 + size:
                places.append(f"{x + shift},{y}")
    return f"{statement} {' '.join(places)} {size}" if places else ""


def skyline(base, swing, waves, phase, colour, extra=""):
    """A periodic line of land over the whole panorama and a bit beyond both ends."""
    step = 128
    points = []
    for x in range(-ROUND // 2 - 2 * step, ROUND // 2 + 2 * step + 1, step):
        y = base + swing * math.sin(2 * math.pi * waves * x / ROUND + phase)
        y += swing * 0.4 * math.sin(2 * math.pi * (waves * 2 + 1) * x / ROUND + phase * 2)
        points.append(f"{x},{round(y)}")
    return f"land {' '.join(points)} {colour} {extra}".strip()


def spread(count, offset=0, jitter=0.37):
    """Places round the panorama, unevenly."""
    return [round(-ROUND / 2 + (i + 0.5 + jitter * math.sin(i * 2.3 + offset)) * ROUND / count) for i in range(count)]


SETS = {
    "forest": [
        skyline(-70, 26, 3, 0.4, "mint+"),
        wrapped("fir", spread(22, 1), -30, 150) + " mint",
        skyline(0, 18, 5, 1.1, "leaf++"),
        wrapped("fir", spread(13, 2), 30, 250) + " pine",
        wrapped("tree", spread(9, 3), 40, 240) + " leaf",
        skyline(60, 12, 4, 2.0, "grass+"),
        wrapped("toadstool", spread(7, 4), 96, 56),
        wrapped("bush", spread(8, 5), 100, 190),
        skyline(104, 6, 6, 0.3, "grass"),
    ],
    "farm": [
        skyline(-60, 30, 2, 0.9, "mint+>>grass++"),
        wrapped("poplar", spread(10, 1), -40, 160) + " leaf++",
        skyline(-10, 16, 3, 0.2, "grass++"),
        wrapped("barn", spread(2, 2, 0.1), 40, 260) + " red+",
        wrapped("apple_tree", spread(6, 3), 50, 250),
        skyline(60, 10, 5, 1.7, "grass+"),
        wrapped("fence", spread(9, 4), 90, 210),
        wrapped("cow", spread(4, 6, 0.2), 72, 120),
        wrapped("sunflower", spread(12, 5), 100, 80),
        skyline(104, 5, 7, 0.5, "grass"),
    ],
    "seaside": [
        "rect 0,20 4096x160 sea+>sea",
        wrapped("sailboat", spread(5, 1), -40, 96),
        wrapped("ripple", spread(14, 2), 30, 70) + " a=.6",
        skyline(50, 14, 3, 0.6, "white/85"),
        skyline(66, 14, 3, 0.7, "sand-"),
        wrapped("lighthouse", spread(1, 3, 0), -4, 240),
        wrapped("palm", spread(10, 4), 30, 320),
        wrapped("parasol", spread(5, 5), 70, 180) + " red+",
        skyline(96, 6, 5, 1.3, "sand"),
    ],
    "town": [
        skyline(-80, 20, 2, 0.3, "sky+"),
        *(wrapped("townhouse", spread(18, 1, 0.2)[i::4], -10, 300) + f" {colour}"
          for i, colour in enumerate(["lilac", "sand", "rose", "mint"])),
        wrapped("cottage", spread(5, 2), 40, 170) + " red+",
        wrapped("tree", spread(9, 3), 60, 190),
        wrapped("poplar", spread(7, 4), 56, 150),
        "rect 0,96 4096x40 silver+",
        wrapped("bush", spread(10, 5), 104, 120),
    ],
}

# The road each set uses, by its index in the scenery's `RoadsPaths`.
ROADS = {"forest": 1, "farm": 1, "seaside": 0, "town": 0}

# Each set's props, from the picture set or drawn here: picture, box and colour. They stand in front of the road, on
# its near edge, and low enough that the road shows behind them: a bush no taller than 60 of its 150.
PROPS = {
    "forest": ["mushroom 100x100", "brown-mushroom 100x100", "bush 130x60 pine+", "toadstool 90x90"],
    "farm": ["sunflower 110x110", "tulip 100x100", "fence 240x72"],
    "seaside": ["spiral-shell 90x90", "crab 110x110", "rock 110x110"],
    "town": ["postbox 120x120", "closed-mailbox-with-raised-flag 120x120", "bush 130x60"],
}


def frame(name, kind):
    return f"prop_{name}_{kind.split(' ')[0].replace('-', '_')}"


lines = [f"@folder {HERE}/panels", "@shapes"]
for name, statements in SETS.items():
    lines.append(f"_{name}_round {ROUND}x{HEIGHT}:")
    lines += ["  " + statement for statement in statements if statement]
lines.append(f"@pictures {WIDTH}x{HEIGHT} density=1 clip")
for name in SETS:
    for i in range(PANELS):
        # Panel i shows the panorama from its left end on: i = 0 is the leftmost.
        lines.append(f"{name}{i + 1}: _{name}_round {ROUND // 2 - WIDTH // 2 - i * WIDTH},0")

lines.append(f"@folder {HERE}")
lines.append("@pictures")
lines.append(
    "sky 1366x768 density=1 repeat: rect sky>sky+>mist; cloud -460,-250 220; cloud_long -40,-300 260 a=.9; "
    "cloud 380,-220 180; cloud_long 560,-110 200 a=.8; birds 100,-160 90"
)
lines.append(
    "road_asphalt 256x150 density=1 repeat: rect road; rect 0,-71 256x8 silver+; rect 0,-62 256x10 road-; "
    "rect 0,10 80x12 r=6 white; rect 0,70 256x20 road-"
)
lines.append(
    "road_dirt 256x150 density=1 repeat: rect earth+; rect 0,-68 256x14 grass; "
    "circle -90,-20 -20,30 60,-10 110,40 -60,52 12 earth; circle 30,-40 -110,20 8 earth-; rect 0,70 256x20 earth"
)

lines.append("@atlas /games/arcade/scrolling/Game5 lazy")
for name, kinds in PROPS.items():
    for kind in kinds:
        picture, box, *colour = kind.split(" ")
        height = int(box.split("x")[1])
        lines.append(f"{frame(name, kind)} {box} pivot=0,{height // 2}: {picture} {' '.join(colour)}".rstrip())

art("\n".join(lines))

# One pooled template for each prop, named as its sprite; the pool has its name too.
for name, kinds in PROPS.items():
    for kind in kinds:
        write(f"props/{frame(name, kind)}.yaml", f"pooledObject: {{}}\nspriteEdit: {{type: {frame(name, kind)}}}\n")

sets = [
    {"Set": name, "BackgroundPathPrefix": f"{HERE}/panels/{name}", "Backgrounds": PANELS, "RoadIndex": ROADS[name]}
    for name in SETS
]
props = [{"Name": name, "PropTypes": [f"@{HERE}/props/{frame(name, kind)}" for kind in kinds]} for name, kinds in PROPS.items()]
scenery = {
    "SkyBackground": "sky",
    "SkyBackgroundQuad": "sky",
    "Road": "road",
    "RoadRes": "road",
    "RoadsPaths": [f"{HERE}/road_asphalt", f"{HERE}/road_dirt"],
    "Backgrounds": "panels/*",
    "BackgroundSets": sets,
    "PropSets": props,
    "SpawnPosition": [900, -384, -20],
}
write(
    "scenery.yaml",
    "# The scenery that a scrolling game holds as a child. Its panels leave no gap: four of 1024, the first at x -300\n"
    "# from a quarter back, cover 1366 wherever the ring stands.\n"
    f"GameScrollingBase: {json.dumps(scenery)}\n"
    "children:\n"
    f"  - {{name: sky, at: [0, 0, 40], repeatingUVQuad: {{size: [1366, 768], IgnoreY: true, LoopUVs: true, uvScale: .5}}, "
    f"textureResourced: {HERE}/sky}}\n"
    "  - name: panels\n"
    f"    at: [-300, {HEIGHT // 2 - 384}, 30]\n"
    "    children:\n"
    f"      - {{repeat: {PANELS}, name: panel<n>, active: false, "
    f"repeatingUVQuad: {{size: [{WIDTH}, {HEIGHT}], IgnoreX: true, IgnoreY: true}}}}\n"
    "  - {name: road, at: [0, -309, 20], repeatingUVQuad: {size: [1366, 150], IgnoreY: true, uvScale: [.5, 1]}, "
    f"textureResourced: {HERE}/road_dirt}}\n",
)

# The package of both scrolling games, which lists every pool by its template.
OWN_POOLS = [
    "car/car_star, max: 8, allocate: 4",
    "car/car_star_triple, max: 4, allocate: 1",
    "car/car_star_super, max: 4, allocate: 1",
    "car/car_life_pickup, max: 4, allocate: 1",
    "car/car_cone, max: 6, allocate: 2",
    "car/car_rock, max: 6, allocate: 2",
    "car/car_log, max: 6, allocate: 2",
    "crow/trampoline, max: 4, allocate: 2",
    "crow/crow_cactus, max: 4, allocate: 2",
    "crow/crow_hay, max: 4, allocate: 2",
]
prop_pools = [f"props/{frame(name, kind)}, max: 6, allocate: 2" for name, kinds in PROPS.items() for kind in kinds]
write(
    "package.yaml",
    "asset: Package\n"
    "name: scrolling\n"
    f"atlases: [{HERE}/Game5, {HERE}/car/Game5_2, {HERE}/crow/Game7]\n"
    f"sounds: [{HERE}/car/sounds/*, {HERE}/crow/sounds/*]\n"
    "pools:\n" + "".join(f"  - {{template: {HERE}/{pool}}}\n" for pool in prop_pools + OWN_POOLS),
)
