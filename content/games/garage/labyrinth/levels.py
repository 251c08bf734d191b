"""The labyrinth's six levels: each picture and its waypoints or hedges come from one entry of LEVELS."""
import math

# Gardens: waypoints (world units, y up), the links between them, the items as (link, share along it), the start.
# Farmyards: hedges as (x, y, width, height), the objectives, the start.
LEVELS = [
    dict(kind="garden", items="strawberry cherries tulip", start=0,
         points=[(-400, -220), (-400, 150), (-130, 150), (-130, -220), (140, -220), (140, 150), (410, 150),
                 (410, -220)],
         links=[(0, 1), (1, 2), (2, 3), (3, 4), (4, 5), (5, 6), (6, 7)],
         take=[(1, .5), (3, .5), (6, .6)]),
    dict(kind="garden", items="sunflower strawberry blossom", start=0,
         points=[(-420, -20), (-200, -20), (-200, 190), (-200, -230), (100, -230), (100, 190), (410, 190),
                 (410, -230)],
         links=[(0, 1), (1, 2), (1, 3), (3, 4), (4, 5), (5, 6), (4, 7)],
         take=[(1, .8), (4, .6), (6, .8)]),
    dict(kind="garden", items="cherries tulip strawberry hibiscus", start=0,
         points=[(-420, -230), (-420, 60), (-150, 60), (-150, -230), (150, 60), (150, 210), (420, 60), (420, -230),
                 (150, -230)],
         links=[(0, 1), (1, 2), (2, 3), (3, 0), (2, 4), (4, 5), (4, 6), (6, 7), (7, 8), (8, 3)],
         take=[(1, .5), (5, .85), (7, .5), (9, .5)]),
    dict(kind="garden", items="blossom strawberry sunflower cherries tulip", start=0,
         points=[(x, y) for y in (-230, -15, 200) for x in (-400, 0, 400)],
         links=[(0, 1), (1, 2), (3, 4), (7, 8), (0, 3), (3, 6), (1, 4), (4, 7), (2, 5), (5, 8)],
         take=[(5, .8), (7, .6), (3, .6), (9, .4), (1, .6)]),
    dict(kind="farmyard", items="red-apple carrot ear-of-corn", start=(-380, -200),
         hedges=[(-160, -60, 40, 400), (160, 60, 40, 400)],
         goals=[(-300, 160), (0, -200), (360, 190)]),
    dict(kind="farmyard", items="carrot red-apple pear ear-of-corn green-apple", start=(-390, -210),
         hedges=[(-250, 60, 40, 420), (0, -90, 40, 440), (250, 60, 40, 420), (-425, 20, 90, 40)],
         goals=[(-400, 190), (-120, -220), (120, 200), (380, -210), (380, 190)]),
]

PATH = 76  # The width of a garden path.
FIGURE = 96
ITEM = 74
OFFSET = 20  # The player's allowed squared distance from a path, before it is multiplied by 51.
SPEED = 420
LONGEST = 200  # The longest path between two waypoints.
FLOOR = (-470, -310, 470, 270)  # The farmyard's fenced floor: left, bottom, right, top.
FIGURE_Z, ITEM_Z, ARROW_Z = -20, -10, -30
HEDGE_DEPTH = 60


def xy(point):
    """From world units to the picture's, whose y points down."""
    return f"{point[0]:.0f},{-point[1]:.0f}"


def along(points, link, share):
    (ax, ay), (bx, by) = points[link[0]], points[link[1]]
    return ax + (bx - ax) * share, ay + (by - ay) * share


def garden_picture(n, level):
    points = level["points"]
    lines = [f"  line {xy(points[a])} {xy(points[b])} w={width} {colour} cap=round"
             for width, colour in ((PATH + 14, "earth"), (PATH, "sand")) for a, b in level["links"]]
    dots = " ".join(xy(p) for p in points)
    return f"""
garden_{n} 1366x768 jpg:
  rect grass; oval -500,-300 400,320 -80,40 520x300 leaf/25
  tree -610,-30 600,-230 -610,250 210; bush 600,40 -520,330 520,330 170
  flower -300,330 -240,340 260,320 330,330 -640,-20 640,-30 70
{chr(10).join(lines)}
  circle {dots} {PATH + 4} sand
  tulip -330,-345 56; sunflower 560,-330 64; blossom -40,330 50; herb 60,330 56
"""


def hedge(x, y, w, h):
    """A dark base with round bushes along its length."""
    long, short = max(w, h), min(w, h)
    count = max(2, round(long / 34))
    spots = [(x + (w - short) * (k / (count - 1) - .5), y + (h - short) * (k / (count - 1) - .5)) for k in range(count)]
    return (f"  rect {x:.0f},{-y + 6:.0f} {w + 14}x{h + 14} r={(short + 14) / 2:.0f} pine\n"
            f"  circle {' '.join(xy(spot) for spot in spots)} {short + 14} leaf\n"
            f"  circle {' '.join(xy((sx - 6, sy + 6)) for sx, sy in spots)} {short * .45:.0f} lime/60")


def farmyard_picture(n, level):
    left, bottom, right, top = FLOOR
    hedges = "\n".join(hedge(*box) for box in level["hedges"])
    return f"""
farmyard_{n} 1366x768 jpg:
  rect sky>mist; land -683,-250 -300,-300 200,-270 683,-320 grass; rect 0,{-(top + bottom) / 2:.0f} 1366x{top - bottom + 60} earth+
  rect 0,{-(top + bottom) / 2:.0f} {right - left}x{top - bottom} r=30 sand
  fence -560,-300 560,-300 -560,300 560,300 200; hut -610,-60 170; house 610,-40 170
{hedges}
"""


def item(name, point, picture, active=True):
    state = "" if active else ", active: false"
    return (f"  - {{name: {name}, at: [{point[0]:.0f}, {point[1]:.0f}, {ITEM_Z}]{state}, "
            f"SpriteRenderer: {{sprite: games/garage/labyrinth/{picture}, height: {ITEM}}}}}\n")


def arrow(start):
    return (f"  - {{name: arrow, at: [{start[0]:.0f}, {start[1] + 95:.0f}, {ARROW_Z}], scale: [0.5, 0.5, 1], "
            f"SpriteRenderer: games/garage/labyrinth/arrow}}\n")


def split(points, links):
    """Adds waypoints along long paths: the player snaps to a path's end over its first and last tenth, which must stay
    shorter than the allowed distance from the path."""
    points, pieces = list(points), []
    for a, b in links:
        count = math.ceil(math.dist(points[a], points[b]) / LONGEST)
        chain = [a]
        for k in range(1, count):
            points.append(along(points, (a, b), k / count))
            chain.append(len(points) - 1)
        chain.append(b)
        pieces += list(zip(chain, chain[1:]))
    return points, pieces


def garden_level(n, level):
    points, links = split(level["points"], level["links"])
    names = [f"dot{k}" for k in range(len(points))]
    text = f"name: level_{n}\nchildren:\n"
    text += f"  - {{name: ground, at: [0, 0, 0], SpriteRenderer: {{sprite: games/garage/labyrinth/garden_{n}, height: 768}}}}\n"
    text += "  - name: paths\n    children:\n"
    for k, point in enumerate(points):
        linked = [names[b] for a, b in links if a == k] + [names[a] for a, b in links if b == k]
        text += (f"      - {{name: {names[k]}, at: [{point[0]}, {point[1]}, 0], LabyrinthGame.DotScript: "
                 f"{{WorldPosition: [{point[0]}, {point[1]}], LinkedList: [{', '.join(f'../{m}' for m in linked)}]}}}}\n")
    pictures = level["items"].split()
    for k, (link, share) in enumerate(level["take"]):
        text += item(f"item{k}", along(level["points"], level["links"][link], share), pictures[k])
    start = points[level["start"]]
    first = next(b if a == level["start"] else a for a, b in links if level["start"] in (a, b))
    text += arrow(start)
    text += (f"  - name: figure\n    at: [{start[0]}, {start[1]}, {FIGURE_Z}]\n"
             f"    SpriteRenderer: {{sprite: games/garage/labyrinth/duckling, height: {FIGURE}}}\n"
             f"    LabyrinthGame.LabyrinthPlayer:\n"
             f"      ActiveDot: paths/{names[level['start']]}\n      ThisFrameDot: paths/{names[first]}\n"
             f"      Speed: {SPEED}\n      Offset: {OFFSET}\n      Collect: games/garage/labyrinth/sounds/collect\n      ArowOBj: arrow\n"
             f"      ItemList: [{', '.join(f'item{k}' for k in range(len(level['take'])))}]\n")
    return text


def farmyard_level(n, level):
    left, bottom, right, top = FLOOR
    text = f"name: level_{n}\n"
    text += "NavSurface: {cellSize: 6, agentRadius: 26, agentHeight: 20, agentClimb: 4, upAxis: [0, 0, -1]}\n"
    text += "LabyrinthGame.LabyrinthGame: {Player: figure, LinkedList2: [hedges]}\nchildren:\n"
    text += f"  - {{name: ground, at: [0, 0, 0], SpriteRenderer: {{sprite: games/garage/labyrinth/farmyard_{n}, height: 768}}}}\n"
    text += (f"  - {{name: floor, at: [{(left + right) / 2:.0f}, {(top + bottom) / 2:.0f}, {FIGURE_Z + 1}], "
             f"BoxCollider: {{size: [{right - left}, {top - bottom}, 2]}}}}\n")
    text += "  - name: hedges\n    layer: Items\n    children:\n"
    for k, (x, y, w, h) in enumerate(level["hedges"]):
        text += (f"      - {{name: hedge{k}, at: [{x}, {y}, {FIGURE_Z - HEDGE_DEPTH / 2:.0f}], "
                 f"BoxCollider: {{size: [{w}, {h}, {HEDGE_DEPTH}]}}}}\n")
    pictures = level["items"].split()
    for k, goal in enumerate(level["goals"]):
        text += item(f"goal{k}", goal, pictures[k], active=k == 0)
    start = level["start"]
    text += arrow(start)
    text += (f"  - name: figure\n    at: [{start[0]}, {start[1]}, {FIGURE_Z}]\n"
             f"    SpriteRenderer: {{sprite: games/garage/labyrinth/piglet, height: {FIGURE}}}\n"
             f"    LabyrinthGame.NavScript: {{}}\n"
             f"    LabyrinthGame.ObjectiveScript:\n      Collect: games/garage/labyrinth/sounds/collect\n      ArowOBj: arrow\n"
             f"      ObjList: [{', '.join(f'goal{k}' for k in range(len(level['goals'])))}]\n")
    return text


pictures = {p for level in LEVELS for p in level["items"].split()}
art("@pictures 160\n" + "".join(f"{p}: {p}\n" for p in sorted(pictures)))
for n, level in enumerate(LEVELS, 1):
    garden = level["kind"] == "garden"
    art(garden_picture(n, level) if garden else farmyard_picture(n, level))
    write(f"level_{n}.yaml", garden_level(n, level) if garden else farmyard_level(n, level))
