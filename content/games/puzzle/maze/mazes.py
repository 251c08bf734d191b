"""Each maze's picture, mask, icon and template, all from its one layout."""
import itertools
import math
import random

from _layout import Layout
from _themes import THEMES

MASK_CELL = 4  # World units, as in level.yaml.
MASK_SHARE = .62  # The ball's centre keeps to this much of the floor's width, so that its rim stays near the floor.
RIM = 9
BACK_BUTTONS = [((-444, -316), 60), ((-615, -316), 60)]  # At 4:3 and at 16:9.


def xy(point):
    return f"{point[0]:.0f},{point[1]:.0f}"


def world(point):
    return f"[{point[0]:.0f}, {-point[1]:.0f}]"


def put(picture, point, size):
    name, _, options = picture.partition(" ")
    return f"{name} {xy(point)} {size:.0f} {options}"


def scenery(theme, layout, dice):
    """Fills the room beside the corridors, largest things first."""
    taken, things = list(BACK_BUTTONS), []
    points = [(x + dice.uniform(-6, 6), y + dice.uniform(-6, 6))
              for x in range(-672, 673, 16) for y in range(-368, 369, 16)]
    dice.shuffle(points)
    room = {point: layout.clearance(point) - RIM for point in points}

    def fits(point, radius):
        return all(math.dist(point, other) > radius + size for other, size in taken)

    def place(picture, point, size):
        taken.append((point, size * .5))
        things.append((point[1] + size / 2, put(picture, point, size)))

    for cell, picture in theme.landmarks.items():
        centre = layout.centre(cell)
        place(picture, centre, min(200, 1.8 * (layout.clearance(centre) - RIM), 2 * (380 - abs(centre[1]))))
    large, small = (itertools.cycle(pictures.split(", ")) for pictures in (theme.large, theme.small))
    for pictures, size, gap in ((large, 150, 10), (large, 104, 10), (large, 76, 14), (small, 46, 14), (small, 30, 18)):
        for point in points:
            whole = abs(point[0]) + size * .45 < 683 and abs(point[1]) + size * .5 < 384
            if whole and room[point] > size * .46 and fits(point, size * .5 + gap):
                place(next(pictures), point, size)
    for point in points:
        if theme.specks and room[point] < -RIM - 24 and fits(point, 66):
            place(theme.specks, point, 32)
    return [statement for _, statement in sorted(things)]


def corridors(layout, width, colour, drop=0):
    return f'group 0,{drop}\n    path "{layout.path_data()}" {colour} w={width:.0f}'


def draw(theme, layout, level):
    ground, rim, floor, accent = theme.colours.split()
    dice = random.Random(theme.name)
    patches = " ".join(xy((dice.uniform(-683, 683), dice.uniform(-384, 384))) for _ in range(14))
    goal = layout.centre(layout.goal)
    statements = [
        f"rect {ground}", f"oval {patches} 260x130 white/9",
        corridors(layout, theme.corridor + 2 * RIM, rim + "-", drop=4),
        corridors(layout, theme.corridor + 2 * RIM, rim),
        corridors(layout, theme.corridor, floor + "-"),
        corridors(layout, theme.corridor - 7, floor, drop=3),
        theme.paving.format(path=layout.path_data()),
        *scenery(theme, layout, dice),
        f"circle {xy(goal)} {theme.corridor - 4} white; circle {xy(goal)} {theme.corridor - 16} {accent}++",
        put(theme.goal + " a=.5", goal, theme.corridor * .6),
    ]
    drawing = "".join(f"  {statement}\n" for statement in statements if statement)
    art(f"""
_scene_{theme.name} 1366x768 clip:
{drawing}
/LabyrinthGame/pictures/{theme.name} 1366x768 jpg: _scene_{theme.name}
/LabyrinthGame/masks/{theme.name} {1368 // MASK_CELL}x{768 // MASK_CELL} density=1 crisp:
  group scale={1 / MASK_CELL}
    path "{layout.path_data()}" white w={theme.corridor * MASK_SHARE:.0f}
/LabyrinthGame/balls/{theme.name} 128:
  circle 0,3 122 ink/22; circle 0,-1 122 white; circle 0,-1 110 {accent}; circle 0,-2 96 {accent}+++
  {put(theme.hero, (0, -2), 84)}
/LabyrinthGame/treats/{theme.name} 112: {put(theme.treat, (0, 0), 96)} outline=white,5
/LabyrinthGame/goals/{theme.name} 200:
  burst 196 n=12 inner=.8 r=8 white; burst 180 n=12 inner=.8 r=7 yellow; circle 134 yellow++
  {put(theme.goal, (0, -2), 128)} outline=white,4
/LabyrinthGame/icons/{level} 232x196:
  _scene_{theme.name} 0,-3 1366x768 scale=.24; {put(theme.hero, (38, 22), 104)} outline=white,5
  keep level_window; level_frame {accent}
""")


def template(theme, layout):
    width = theme.corridor
    reach = round(width * .62)
    cells = layout.objectives(*theme.objectives)
    lines = ["use: LabyrinthGame/level",
             f"with: {{name: {theme.name}, start: {world(layout.centre(layout.start))}, ball: {width * .98:.0f}, "
             f"goal: {world(layout.centre(layout.goal))}, reach: {reach}, goalSize: {width * 1.45:.0f}}}",
             "children:"]
    for number, cell in enumerate(cells, 1):
        follower = f"objective{number + 1}" if number < len(cells) else "none"
        lines += ["  - use: LabyrinthGame/objective",
                  f"    with: {{picture: LabyrinthGame/treats/{theme.name}, size: {width * .8:.0f}, "
                  f"halo: {width * 1.15:.0f}}}",
                  f"    name: objective{number}",
                  f"    at: {world(layout.spot(cell))}",
                  f"    labObjective: {{radius: {reach}, next: {follower}}}"]
    return "\n".join(lines) + "\n"


art("@use /app/level_board.art")
for number, theme in enumerate(THEMES, 1):
    level = f"labyrinth_{number:02}_{theme.name}"
    layout = Layout(theme.name, *theme.grid, theme.landmarks, theme.length, theme.corridor)
    draw(theme, layout, level)
    write(level + ".yaml", f"name: {level}\n" + template(theme, layout))
