"""Draws the five houses of the fire game, and writes for each the marks of its windows from the same list."""

import json

WIDTH, HEIGHT = 1366, 560
WINDOW = "rect 0,6 100x112 r=14 ink/15; rect 100x112 r=14 white; rect 84x96 r=9 sky+; rect 0,0 84x8 white; rect 0,0 8x96 white"

# Each house: its walls and roof, and its windows as points of the picture (origin in the middle, y downwards).
HOUSES = [
    (
        "red",
        "rect 0,90 760x380 r=10 red; rect 0,-108 800x30 r=14 slate; poly -420,-108 0,-260 420,-108 r=16 red--",
        [(-270, -20), (-90, -20), (90, -20), (270, -20), (-270, 150), (270, 150), (90, 150)],
    ),
    (
        "yellow",
        "rect 0,110 640x340 r=10 yellow; poly -360,-60 0,-250 360,-60 r=20 orange-; circle 0,-120 44 white; circle 0,-120 32 sky+",
        [(-200, 30), (0, 30), (200, 30), (-200, 180), (200, 180), (0, -120)],
    ),
    (
        "blue",
        "rect 0,40 600x480 r=10 sky-; rect 0,-206 640x30 r=14 navy; rect -180,-236 60x60 r=8 bark",
        [(-180, -120), (0, -120), (180, -120), (-180, 30), (0, 30), (180, 30), (-180, 180), (180, 180)],
    ),
    (
        "green",
        "rect 0,110 880x340 r=10 mint-; poly -480,-60 -300,-240 300,-240 480,-60 r=18 leaf-; rect 300,-250 50x70 r=8 slate",
        [(-330, 40), (-165, 40), (165, 40), (330, 40), (-330, 190), (330, 190), (0, -120)],
    ),
    (
        "pink",
        "rect 0,60 700x440 r=10 pink+; rect 0,-166 740x30 r=14 purple; rect 0,-200 300x50 r=14 purple-",
        [(-240, -80), (-80, -80), (80, -80), (240, -80), (-240, 80), (80, 80), (240, 80), (-80, 80)],
    ),
]

GARDEN = (
    "rect 0,266 1366x28 cream; rect 0,254 1366x8 silver; fence -520,226 520,226 220; bush -620,224 610,228 220;"
    " tree -520,110 250; poplar 560,120 170; flower -380,230 60; flower 400,228 60 yellow+"
)

art(f"@shapes 100x120\n_fire_window: {WINDOW}\n")
for number, (colour, walls, windows) in enumerate(HOUSES, start=1):
    lower = [x for x, y in windows if y > 120]
    door_x = next(x for x in (0, -90, 90, -180, 180, -270, 270) if all(abs(x - other) > 115 for other in lower))
    door = f"rect {door_x},210 120x110 r=12 white; rect {door_x},214 96x100 r=10 bark; circle {door_x + 30},216 8 yellow"
    panes = "; ".join(f"_fire_window {x},{y}" for x, y in windows)
    art(f"@pictures {WIDTH}x{HEIGHT} density=1 clip\nhouse{number}:\n  {GARDEN}\n  {walls}\n  {door}\n  {panes}\n")
    marks = [{"name": "door", "at": [0, 0, 0]}]  # The first mark is no window.
    marks += [{"name": f"window{i}", "at": [x, HEIGHT / 2 - y, 0]} for i, (x, y) in enumerate(windows, start=1)]
    write(f"house{number}_marks.yaml", json.dumps({"name": f"house{number}", "children": marks}))
