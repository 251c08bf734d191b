"""The twelve flights: each level's template, timeline files, authoring template and board icon, from one list of
sections placed along its timeline.

A level's root has the scale 150, so one of its units is 150 world units, and the items move 1.35 of them a second,
as fast as the clock runs: a star 150 world units further along the star timeline, or an obstacle one unit further
along the obstacle timeline, comes one clock unit later, and the items keep the spacing of their markers. The
helicopter flies from -0.8 to 2.8. The band from 0.7 to 1.55 stays free of everything that hurts or pushes."""
import struct

art("@use /app/level_board.art /games/arcade/heli/heli.art")

SCALE = 150
SPEED = 1.35  # Root units a second, at the game speed 1.
STAR_ROWS = 13  # Star spawners; the writer's rows 13 and 14 stay empty.
STAR_HEIGHT = [2.6 - .25 * row for row in range(STAR_ROWS)]  # Root units, by star row.
ROW_HEIGHT = [2.5, 2.2, 1.2, .35, 0, -.5]  # Root units, by obstacle row.
ROW_HEIGHT_WATER = [2.5, 2.2, 1.2, .35, 0, -.45]
ITEM_SCALE = .2  # Of an obstacle spawner: one item unit is 150 x .2 x 1.5 = 45 world units.
STAR_SCALE = .3  # Of a star spawner: one star unit is 45 world units too.
HELI_X = -2  # Root units.

NAMES = ["FlyGame5002", "FlyGame5002 2", "FlyGame5002 4", "FlyGame5002 5", "FlyGame5002 6", "FlyGame5002 8",
         "FlyGame5002 9", "FlyGame5002 7", "FlyGame5002 10", "FlyGame5002 11", "FlyGame5002 12", "FlyGame5002 13"]
WATER = {1, 5, 9}
STARS = {3, 7, 11}  # Star levels: the flight repeats until more than StarLimit stars are taken.
THEMES = ["meadow", "sea", "autumn", "dusk"]

# Obstacle kinds: the index of a section template, of the spawner in its row, and MovmentScript's TypeHouse.
RING, INVI, LIFE, LOOP, DANGER, PUSH, ICON_INVI, ICON_LIFE, ICON_LOOP = 0, 1, 2, 3, 4, 5, 8, 9, 10
POWER_ICON = {INVI: ICON_INVI, LIFE: ICON_LIFE, LOOP: ICON_LOOP}


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


def text(number):
    """As quern::numberText writes a float: up to seven significant digits, with a full stop."""
    return "0" if number == 0 else f"{number:.7g}"


def star_row(y):
    return sum(1 for i in range(12) if f32(1.75 - .25 * i) >= f32(y))


def obstacle_row(y):
    steps, step = [], f32(1)
    while step > f32(-1.1):
        steps.append(step)
        step = f32(step - f32(.35))
    return min(sum(1 for s in steps if s >= f32(y)), 5)


def star_y(row):
    """A height in a star section that the writer puts into that row."""
    return round(1.8 - .25 * row, 3)


# Star sections: the offsets of their stars, in world units along the timeline, and their rows.
STAR_SECTIONS = {
    "line": [(0, 6), (150, 6), (300, 6), (450, 6)],
    "rise": [(0, 7), (150, 6), (300, 5), (450, 4)],
    "dip": [(0, 5), (150, 6), (300, 7), (450, 6), (600, 5)],
    "pair": [(0, 5), (0, 7), (150, 6), (300, 5), (300, 7)],
    "high": [(0, 2), (150, 1), (300, 2)],  # Out of the way: a bonus for a child who steers up.
    "big": [(x * 150, row) for x in range(6) for row in (5, 7)],
}
# Obstacle sections by kind: offsets in root units along the timeline (the writer halves them), and heights.
OBSTACLE_Y = {0: 1.5, 1: .8, 2: .5, 3: .1, 4: -.2, 5: -.6}  # A height in a section for each row.


def obstacle_sections(number, water):
    """What each marker of a kind places in this level."""
    danger = []
    if number >= 3:
        danger += [(0, OBSTACLE_Y[1])] + ([(2, OBSTACLE_Y[0])] if number >= 5 else [])
    if number >= 7:
        danger += [(1, OBSTACLE_Y[5 if not water else 4])]
    push = [(0, OBSTACLE_Y[3])] + ([(1, OBSTACLE_Y[5])] if water else [])
    return {
        RING: [(0, OBSTACLE_Y[2]), (1, OBSTACLE_Y[2]), (2, OBSTACLE_Y[2])],
        INVI: [(0, OBSTACLE_Y[2])], LIFE: [(0, OBSTACLE_Y[2])], LOOP: [(0, OBSTACLE_Y[2])],
        DANGER: danger, PUSH: push,
        ICON_INVI: [(0, OBSTACLE_Y[2])], ICON_LIFE: [(0, OBSTACLE_Y[2])], ICON_LOOP: [(0, OBSTACLE_Y[2])],
    }


SECTION_NAMES = {RING: "ring", INVI: "invi", LIFE: "life", LOOP: "loop", DANGER: "danger", PUSH: "push",
                 6: "unused6", 7: "unused7", ICON_INVI: "invi", ICON_LIFE: "life", ICON_LOOP: "loop"}


class Flight:
    """One level: its numbers and where its sections lie."""

    def __init__(self, index):
        self.index, self.number, self.name = index, index + 1, NAMES[index]
        self.water, self.star_mode = index in WATER, index in STARS
        self.theme = "sea" if self.water else THEMES[[0, 2, 3][index % 3]]
        self.distance = 24 + 3 * index  # Clock units to the pad.
        self.star_markers = self.lay_stars()
        self.obstacle_markers = self.lay_obstacles()
        self.sections = obstacle_sections(self.number, self.water)

    def lay_stars(self):
        names = ["line", "rise", "dip", "pair", "high", "big"]
        markers, t, i = [], 3, self.index
        while t < self.distance - 5:
            name = names[i % len(names)] if self.number > 1 or names[i % len(names)] != "high" else "line"
            markers.append((name, t * SCALE))
            t += 6 if self.star_mode else 7
            i += 1
        return markers

    def lay_obstacles(self):
        """Markers at root units (times less the writer's 1.5), from the second clock unit to the last few."""
        markers, t, i = [], 4.5, 0
        gap = max(3.5, 7 - .3 * self.index)  # Denser as the course goes on.
        powers = [LIFE, INVI, LOOP]
        while t < self.distance - 4:
            if i % 3 == 1:
                markers.append((SECTION_NAMES[powers[(i // 3 + self.index) % 3]], t - 1.5))
            elif i % 3 == 2 and self.number >= 3:
                markers.append(("danger", t - 1.5))
            elif i % 4 == 0:
                markers.append(("push", t - 1.5))
            else:
                markers.append(("ring", t - 1.5))
            t += gap
            i += 1
        if self.number >= 7:  # Wires and crows at the start too, before the first power-up.
            markers.insert(0, ("danger", 1.0))
        return sorted(markers, key=lambda marker: marker[1])

    # What the writer makes of the markers, computed as it does in single precision.
    def star_files(self):
        rows = [[] for _ in range(15)]
        for name, x in self.star_markers:
            for dx, row in STAR_SECTIONS[name]:
                rows[star_row(star_y(row))].append(f32(f32(f32(x + dx)) / f32(SCALE)))
        return rows

    def obstacle_files(self):
        rows = [([], []) for _ in range(6)]
        for name, x in self.obstacle_markers:
            for kind in range(11):
                if SECTION_NAMES[kind] != name:
                    continue
                for dx, y in self.sections[kind]:
                    row = obstacle_row(y)
                    rows[row][0].append(kind)
                    rows[row][1].append(f32(f32(f32(1.5) + f32(x)) + f32(dx * .5)))
        return rows

    def stars_in_band(self):
        """The stars and rings that a helicopter in the free band takes on one flight."""
        stars = sum(1 for name, _ in self.star_markers for _, row in STAR_SECTIONS[name] if 5 <= row <= 7)
        return stars + sum(len(self.sections[RING]) for name, _ in self.obstacle_markers if name == "ring")


def timeline_files(flight):
    folder = f"timelines/{flight.name}"
    for row, times in enumerate(flight.star_files(), 1):
        write(f"{folder}/FlyStar{row}.txt", "".join(text(t) + "\n" for t in times))
    for row, (kinds, times) in enumerate(flight.obstacle_files(), 1):
        write(f"{folder}/OB{row}Num.txt", "".join(f"{k}\n" for k in kinds))
        write(f"{folder}/OB{row}.txt", "".join(text(t) + "\n" for t in times))


def authoring(flight):
    """The writer with its sections and markers, which lays this level out as levels.py does."""
    lines = [f"name: {flight.name}",
             "FlyEditorScript: {SectionTimmeline: ./star_markers/*, SectionList: ./star_sections/*,",
             "                  SectionObjTimmeline: ./obstacle_markers/*, SectionObjList: ./obstacle_sections/*}",
             "children:", "  - name: star_sections", "    children:"]
    for name, stars in STAR_SECTIONS.items():
        children = ", ".join(f"{{name: s{i}, at: [{dx}, {star_y(row)}]}}" for i, (dx, row) in enumerate(stars))
        lines.append(f"      - {{name: {name}, children: [{children}]}}")
    lines += ["  - name: obstacle_sections", "    children:"]
    for kind in range(11):
        children = ", ".join(f"{{name: o{i}, at: [{dx}, {y}]}}" for i, (dx, y) in enumerate(flight.sections.get(kind, [])))
        lines.append(f"      - {{name: {SECTION_NAMES[kind]}, children: [{children}]}}")
    lines += ["  - name: star_markers", "    children:"]
    lines += [f"      - {{name: {name}, at: [{x}, 0]}}" for name, x in flight.star_markers]
    lines += ["  - name: obstacle_markers", "    children:"]
    lines += [f"      - {{name: {name}, at: [{x}, 0]}}" for name, x in flight.obstacle_markers]
    write(f"authoring/{flight.name}.yaml", "\n".join(lines) + "\n")


SOUNDS = "StarSound: FlyGame/sounds/star, FailSound: FlyGame/sounds/damage"
COMMON = "Heli: /helicopter, Game: /game"


def spawner(name, kind, row, flight, sprite, height, box, extra="", children=""):
    y = (ROW_HEIGHT_WATER if flight.water else ROW_HEIGHT)[row]
    jump = "JumpSound: FlyGame/sounds/caw" if "Fladder" in extra else "JumpSound: FlyGame/sounds/bounce"
    body = (f"  - name: {name}\n"
            f"    at: [0, {y}, {6 + row}]\n"
            f"    scale: [{ITEM_SCALE}, {ITEM_SCALE}, 1]\n"
            f"    MovmentScript: {{{COMMON}, movmentSpeed: 1.35, Type: House, {SOUNDS}, {jump}, SpriteList: [FlyGame/{sprite}]{extra}}}\n"
            f"    SpriteRenderer: {{sprite: FlyGame/{sprite}, height: {height}}}\n"
            f"    BoxCollider: {{size: [{box[0]}, {box[1]}, 100]}}\n")
    return body + children


def rows_of(flight):
    """The obstacle spawners of each row, indexed by kind."""
    rows = [dict() for _ in range(6)]
    out = []
    icons = ", AnConList: [FlyGame/anims/icon_invi, FlyGame/anims/icon_life, FlyGame/anims/icon_loop]"
    rows[2][RING] = "ring"
    out.append(spawner("ring", RING, 2, flight, "ring", 2, (1.6, 1.6)))
    for kind, gate in ((INVI, "invi"), (LIFE, "life"), (LOOP, "loop")):
        rows[2][kind] = f"gate_{gate}"
        rows[2][POWER_ICON[kind]] = f"icon_{gate}"
        out.append(spawner(f"gate_{gate}", kind, 2, flight, f"gate_{gate}", 2.2, (1.6, 1.6),
                           f", IconOb: /rows/icon_{gate}"))
        out.append(spawner(f"icon_{gate}", POWER_ICON[kind], 2, flight, f"icon_{gate}_1", .9, (1.2, 1.2), icons))
    rows[3][PUSH] = "pusher"
    out.append(spawner("pusher", PUSH, 3, flight, "pusher", 2.2, (1.6, 1.6)))
    if flight.water:
        rows[5][PUSH] = "balls"
        out.append(spawner("balls", PUSH, 5, flight, "beachball_01", 1.8, (1.6, 1.6), ", WaterObj: true"))
    for row in (0, 1):
        rows[row][DANGER] = f"crows{row}"
        out.append(spawner(f"crows{row}", DANGER, row, flight, "crow_sprites_01", 4.4, (2, 1.4),
                           ", Fladder: true",
                           "    SpriteAnimator: {animation: FlyGame/anims/crow_flap}\n"))
    wire_row = 4 if flight.water else 5
    rows[wire_row][DANGER] = f"wires{wire_row}"
    out.append(spawner(f"wires{wire_row}", DANGER, wire_row, flight, "pylon", 3.3, (2.4, 3),
                       ", Thunder: true",
                       "    children:\n"
                       "      - {name: lightning, at: [0, 1.1, -1], SpriteRenderer: {sprite: FlyGame/zap_1, height: 1.8,"
                       " enabled: false}, SpriteAnimator: {animation: FlyGame/anims/zap, enabled: false}}\n"))
    lists = []
    for row in rows:
        size = max(row) + 1 if row else 0
        lists.append("[" + ", ".join(f"/rows/{row[k]}" if k in row else "none" for k in range(size)) + "]")
    return "".join(out), lists


def stars_of(flight):
    lines = []
    for row, height in enumerate(STAR_HEIGHT, 1):
        lines.append(f"  - name: star{row}\n"
                     f"    at: [0, {height:.2f}, 5]\n"
                     f"    scale: [{STAR_SCALE}, {STAR_SCALE}, 1]\n"
                     f"    MovmentScript: {{{COMMON}, movmentSpeed: 1.35, Type: Star, {SOUNDS}}}\n"
                     f"    SpriteRenderer: {{sprite: FlyGame/star_item, height: 1.6}}\n"
                     f"    BoxCollider: {{size: [1.4, 1.4, 100]}}\n")
    return "".join(lines)


def scenery_of(flight):
    lines = []
    for i, (x, y, picture) in enumerate([(1, 1.7, "cloud_a"), (4, 1.4, "cloud_b"), (7, 1.9, "cloud_a")]):
        lines.append(f"  - {{name: cloud{i + 1}, at: [{x - 5}, {y}, 60], "
                     f"MovmentScript: {{{COMMON}, movmentSpeed: .5, Type: cloud, ActiveSpawnTimmer: [{i * 3 + .5}]}}, "
                     f"SpriteRenderer: {{sprite: FlyGame/{picture}, height: .6}}}}\n")
    things = ["boat", "buoy", "tower", "buoy"] if flight.water else ["tree_a", "home", "tree_b", "tree_a"]
    heights = {"boat": .8, "buoy": .4, "tower": 1.4, "tree_a": .9, "tree_b": .9, "home": .8}
    ground = -1.05 if flight.water else -1.1
    for i, picture in enumerate(things):
        lines.append(f"  - {{name: ground{i + 1}, at: [{6 + i * 2.5}, {ground}, 40], "
                     f"MovmentScript: {{{COMMON}, movmentSpeed: 1.35, Type: GroundStuf, InObject: ., ActiveSpawnTimmer: [{i * 3.5 + 1}]}}, "
                     f"SpriteRenderer: {{sprite: FlyGame/{picture}, height: {heights[picture]}, pivot: [.5, 0]}}}}\n")
    return "".join(lines)


def template(flight):
    rows, lists = rows_of(flight)
    band = flight.stars_in_band()
    limit = int(band * 1.3) if flight.star_mode else max(band, 1)
    rock = "\n      ".join(f"Rockobj{row + 1}: {lst}" for row, lst in enumerate(lists))
    text = f"""# Made by levels.py.
name: {flight.name}
at: [0, -150, 500]
scale: [{SCALE}, {SCALE}, 1]
children:
  - name: game
    HelicopterGame:
      MovmentList: [/stars/*, /rows/*, /scenery/*]
      Heli: /helicopter
      Pad: "@FlyGame/pad"
      BlackQuad: /hud/black
      ProgObj: /hud/bar
      ProgScale: /hud/bar/fill
      LifeHolderTrans: /hud/lives
      GameSpeed: 1
      DistanceToGoal: {flight.distance}
      Life: 5
      Level: {flight.number}
      StarLimit: {limit}
      StarMode: {str(flight.star_mode).lower()}
      WaterLevel: {str(flight.water).lower()}
      LifeList: /hud/lives/life*
    FlyEditorLoad:
      Folder: "FlyGame/timelines/{flight.name}"
      StarobjList: /stars/*
      {rock}
  - {{use: FlyGame/helicopter, name: helicopter, at: [{HELI_X}, 1, -10]}}
  - {{use: FlyGame/backdrop, with: {{theme: {flight.theme}}}, name: backdrop}}
  - {{use: FlyGame/hud, name: hud}}
  - name: scenery
    children:
{indent(scenery_of(flight))}
  - name: stars
    children:
{indent(stars_of(flight))}
  - name: rows
    children:
{indent(rows)}
"""
    write(f"{flight.name}.yaml", text)


def indent(block):
    return "\n".join("    " + line if line else line for line in block.rstrip("\n").split("\n"))


def icon(flight):
    hills = {"meadow": "grass", "sea": "sea", "autumn": "wood", "dusk": "dusk"}[flight.theme]
    sky = {"meadow": "sky", "sea": "sky+", "autumn": "peach", "dusk": "lilac"}[flight.theme]
    extra = {1: "star 60,-50 40; star 80,-20 30", 3: "blackbird -70,-40 54 flip", 7: "high-voltage -70,30 50"}
    features = [v for k, v in extra.items() if flight.number >= k]
    if flight.water:
        features.append("beachball_01 70,40 50")
    if flight.star_mode:
        features.append("glowing-star -70,-45 56 outline=white,3")
    features = "; ".join(features) or "cloud_a -60,-50 70"
    write(f"icons/{flight.name}.import", "density=2\n")  # Two pixels a unit, as the art's pictures.
    write(f"icons/{flight.name}.png", picture(f"""232x196:
  rect {sky}; land -116,40 -40,10 40,30 116,0 {hills}; rect 0,80 232x40 {hills}-
  {features}
  set:helicopter 0,-5 110 outline=white,4
  keep level_window; level_frame {["blue", "green", "orange", "purple"][flight.index % 4]}
"""))


for index in range(12):
    flight = Flight(index)
    template(flight)
    timeline_files(flight)
    authoring(flight)
    icon(flight)
