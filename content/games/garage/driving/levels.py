"""The four landscapes of the driving game: their props, ground, road, sky, house and template.

All that stands has its pivot at its foot.
"""

import json
import math
import random
from dataclasses import dataclass, field

HERE = "games/garage/driving"
UNIT = 68  # Of a picture, for each unit of a prop's height.
RADIUS = 23
SEGMENTS = 120
ROAD_EDGE, LAND_EDGE = 3, 21
TILES_AROUND = 24
TILE = 720  # Of a picture; both the road's and the land's tile is 6 units square.

# Where things are dropped onto the road, in degrees past its top, and the x range of each line in turn.
PROP_ANGLE, ITEM_ANGLE = 24, 15
PROP_LINES = [(-7.5, -3.3), (3.3, 7.5), (-16, -7.5), (7.5, 16)]
STAR_LINES = [(-0.4, 0.4), (-1.6, -0.8), (-2, -1.5), (-1.2, -0.4), (0.4, 1.2), (1.5, 2), (0.8, 1.6)]
PUDDLE_LINES = [(0.7, 1.7), (-1.7, -0.7)]


@dataclass
class Level:
    props: list  # Of (statements, height, width over height).
    land: str  # The colour of the ground.
    strewn: list  # What lies about on it.
    road: str
    sky: str
    house: str  # The colour of the garage at the goal.
    bobbing: list = field(default_factory=list)
    collidable: list = field(default_factory=list)
    settings: dict = field(default_factory=dict)


def square(height, *pictures):
    return [(picture, height, 1) for picture in pictures]


def shaped(height, aspect, *pictures):
    return [(picture, height, aspect) for picture in pictures]


def strip(edge, surface, line):
    """A road with kerbs and a broken line."""
    return f"rect 590x730 {edge}; rect 530x730 {surface}; rect 0,-270 20x96 r=10 {line} repeat=4,0,180"


def kerbs(colour):
    return f"rect 280,-315 -280,-315 30x90 {colour} repeat=4,0,180"


art("""
    @shapes
    _windmill 240x320:
      poly -62,160 -36,-40 36,-40 62,160 r=8 cream; path "M-44 -34Q0 -110 44 -34Z" red; rect 0,130 38x60 r=14 teal; pane 0,50 36
      group 0,-44 rot=45
        rect 0,-72 34x104 r=8 wood stroke=bark w=6 spin=4
      circle 0,-44 28 bark
    _hay 140x100: rect 0,4 136x92 r=26 gold; path "M-36 -40V48M36 -40V48" orange w=8; path "M-14 -16H14M-12 16H16" yellow+ w=7
    _flowers 190x110: flower -62,4 100 red; flower 0,0 110 yellow; flower 62,6 96 purple
    _isle 300x70: oval 0,6 298x56 white/60; path "M-132 16Q-90 -34 0 -34T132 16Q0 44 -132 16Z" sand
    _palm_isle 300x340: _isle 0,135; palm 20,-18 300; crab -76,116 56
    _light_isle 300x340: _isle 0,135; lighthouse 0,-20 296; boulder 76,122 76
    _beach_isle 300x220: _isle 0,75; parasol -30,-16 180; flamingo 78,22 110
    _hut_isle 300x240: _isle 0,85; palm -70,-14 200; hut 36,14 150
    _wave 128x30: oval 0,2 126x24 sea+; ripple -24,0 24,0 50
    _buoy 128: poly -30,52 -14,-36 14,-36 30,52 r=6 c; rect 0,6 44x22 white; circle 0,-44 30 yellow; _wave 0,50
    _afloat_duck 128: duck 0,4 110; _wave 0,50
    _afloat_swan 128: swan 0,2 110; _wave 0,50
    _leaper 128: dolphin 0,-6 112; _wave 0,50
    _whale 128: spouting-whale 0,0 124; _wave 0,50
    _pail 128:
      path "M-40 -24C-40 -76 40 -76 40 -24" slate w=7; poly -48,-26 48,-26 36,62 -36,62 r=8 c; oval 0,-26 100x28 c-
      oval 0,-26 84x18 sea+; star 0,24 44
    _snow_cottage 240x220: cottage c; line -106,-6 0,-100 106,-6 r=8 white w=26; oval 0,106 236x14 white
    _igloo 240x140:
      path "M-116 68A116 130 0 0 1 116 68Z" white; path "M-104 16H104M-74 -28H74M-60 16V66M60 16V66M-30 -28V16M36 -28V16" sky w=6
      path "M-40 68V44A40 40 0 0 1 40 44V68Z" sky; path "M-26 68V46A26 26 0 0 1 26 46V68Z" navy
    _lolly 160x300:
      line 0,0 0,142 white w=16; circle 0,-70 156 c; path "M0 -70a10 10 0 0 1 20 0a22 22 0 0 1 -44 0a35 35 0 0 1 70 0a48 48 0 0 1 -96 0a56 56 0 0 1 40 -54" white w=12
    _cane 140x280: path "M36 126V-78A42 42 0 0 0 -48 -78V-60" white w=34; path "M36 126V-78A42 42 0 0 0 -48 -78V-60" c w=34 dash=22,22 cap=butt
    _floss 240x320: line 0,20 0,150 cream w=22; circle -56,-10 56,-10 120 c-; circle -50,-34 50,-38 120 c; circle 0,-84 148 c
      circle 0,-8 110 c; circle -40,-70 30,-110 56,-30 -10,-14 -76,-16 16 white
    _drops 200x90:
      path "M-34 42C-40 -40 40 -40 34 42Z" -62,0 lime; path "M-34 42C-40 -40 40 -40 34 42Z" 62,0 orange
      path "M-40 44C-46 -66 46 -66 40 44Z" purple; circle -10,-10 12,14 -70,14 56,8 8 white
    _workshop 360x340:
      poly -150,170 -150,-20 0,-130 150,-20 150,170 c; line -164,-14 0,-140 164,-14 r=10 c--- w=32
      rect 0,92 220x156 r=16 white; rect 0,98 196x144 r=10 sky; rect 0,54 196x8 white repeat=4,0,30
      circle 0,-48 92 white; wrench 0,-48 62; bush -140,150 140,150 80
""")

LEVELS = {
    "farm": Level(
        props=shaped(2.7, 0.75, "tree", "apple_tree", "tree lime-", "_windmill")
        + shaped(2.1, 0.75, "apple_tree grass-", "tree orange+")
        + shaped(2.9, 0.4, "poplar")
        + shaped(2.1, 1.25, "barn")
        + shaped(1.9, 1.1, "cottage yellow")
        + square(1.25, "cow", "horse flip", "tractor")
        + square(0.95, "pig flip", "ewe", "rooster", "sunflower")
        + shaped(0.7, 2, "bush", "_flowers", "_hay"),
        land="grass",
        strewn=["oval {} 150x110 grass+", "tuft {} 40", "daisy {} 26", "daisy {} 24 yellow", "daisy {} 22 rose"],
        road=strip("sand", "road", "cream"),
        sky="""rect blue+>sky>mist; sunshine 330,-20 230; hill -1000,170 -330,176 420,172 1050,168 820x190 mint
          hill -660,190 60,200 760,190 760x150 grass+; air_balloon -380,-10 110; birds 90,0 70""",
        house="red",
    ),
    "sea": Level(
        props=shaped(2.7, 0.88, "_palm_isle", "_palm_isle flip", "_light_isle")
        + shaped(1.7, 1.36, "_beach_isle")
        + shaped(2, 1.25, "_hut_isle"),
        bobbing=square(1.6, "sailboat", "_whale")
        + square(1.1, "speedboat flip", "_leaper", "_leaper flip")
        + square(0.75, "_buoy red", "_buoy green", "_afloat_duck", "_afloat_swan flip"),
        collidable=square(0.9, "_pail red", "_pail purple", "_pail green"),
        land="sea",
        strewn=["oval {} 170x100 sea-/45", "ripple {} 80 sea++", "ripple {} 54 white"],
        road="""circle 318,-330 -318,-330 76 white repeat=12,0,60; rect 660x730 sand; rect 540x730 wood--
          rect 0,-330 540x53 r=8 wood repeat=6,0,120; rect 0,-270 540x53 r=8 wood+ repeat=6,0,120
          burst 300,-200 -300,140 36 r=3 orange; circle 248,-330 -248,-330 10 bark repeat=12,0,60""",
        sky="""rect teal+>sky>cream; sunshine -300,10 260; hill 520,180 560x170 teal++; hill 820,190 520x130 mint
          hill -860,186 620x150 teal++; air_balloon 300,-10 100 purple; birds -30,30 560,-30 80""",
        house="teal",
        settings={"SpawnsPuddles": False, "MudSplashPool": "WaterSplash", "SpawnRateScale": 0.6},
    ),
    "winter": Level(
        props=shaped(3, 0.625, "snow_fir", "snow_fir teal-", "snow_fir pine-")
        + shaped(2.1, 0.625, "snow_fir leaf", "snow_fir")
        + shaped(1.9, 1.1, "_snow_cottage red", "_snow_cottage gold")
        + shaped(1.1, 1.7, "_igloo")
        + square(2, "christmas-tree")
        + square(1.35, "snowman-without-snow", "snowman-without-snow flip", "deer")
        + square(0.9, "penguin", "sled", "chipmunk", "wrapped-gift"),
        land="snow",
        strewn=["oval {} 170x110 sky/22", "sparkle {} 26 sky", "paw-prints {} 40 solid=silver"],
        road=strip("white", "navy++", "white") + "; " + kerbs("red+"),
        sky="""rect dusk>purple+>rose>peach; starry_sky -600,0 600,0 1200; moonshine 350,-30 220
          peak -1020,130 -420,110 130,140 640,120 1100,130 400 lilac; peak -720,160 -150,170 380,170 880,160 330 blue++""",
        house="orange",
        settings={"PropPoolCollidable": "SnowDrift", "MudSplashPool": "SnowSplash"},
    ),
    "candy": Level(
        props=shaped(2.7, 0.75, "_floss pink+", "_floss teal+", "_floss purple+")
        + square(2.4, "castle swap=#b4acbc,rose", "circus-tent")
        + square(1.5, "birthday-cake")
        + shaped(0.6, 2.2, "_drops"),
        bobbing=shaped(2.2, 0.54, "_lolly red", "_lolly blue", "_lolly orange")
        + shaped(1.8, 0.5, "_cane red", "_cane green flip")
        + square(1.3, "cupcake", "soft-ice-cream", "carousel-horse")
        + square(0.9, "doughnut", "strawberry", "candy"),
        land="rose",
        strewn=["oval {} 160x120 rose+"] + [f"rect {{}} 30x10 r=5 {c} rot={r}" for c, r in [("white", 30), ("yellow", -40), ("teal+", 80)]],
        road=strip("white", "purple+", "yellow+") + "; " + kerbs("pink"),
        sky="""rect teal++>mist>cream; rainbow_arc 0,70 760; sunshine -520,-10 200
          hill -950,176 -400,186 440,180 1000,176 700x190 lilac; hill -680,200 0,214 720,200 640x150 pink++""",
        house="pink",
        settings={"SpawnRateScale": 0.8},
    ),
}


def atlas(name, props):
    """Bakes the props, and answers with the atlas's id; empty without props."""
    if not props:
        return ""
    lines = [f"@atlas {name} lazy"]
    for index, (picture, height, aspect) in enumerate(props):
        high = round(height * UNIT)
        lines.append(f"{name}_{index} {round(high * aspect)}x{high} pivot=0,{high * 0.47:.0f}: {picture}")
    art("\n".join(lines))
    return name


def ground(level):
    """Statements that fill a tile, and that go on across its edges."""
    statements = [f"rect {level.land}"]
    for index, strewn in enumerate(level.strewn):
        spots = [(random.randrange(TILE), random.randrange(TILE)) for _ in range(16 if index else 7)]
        wraps = (-1.5 * TILE, -0.5 * TILE, 0.5 * TILE)
        places = [(x + dx, y + dy) for x, y in spots for dx in wraps for dy in wraps]
        statements.append(strewn.format(" ".join(f"{x:.0f},{y:.0f}" for x, y in places if max(abs(x), abs(y)) < TILE * 0.65)))
    return "; ".join(statements)


def write_bands(name, spans):
    """A mesh of bands round the x axis, with one tile across the road."""
    vertices, uv, triangles = [], [], []
    for span in spans:
        for step in range(SEGMENTS + 1):
            angle = math.tau * step / SEGMENTS
            if step:
                first = len(vertices) - 2
                triangles += [first, first + 2, first + 3, first, first + 3, first + 1]
            for x in span:
                vertices.append([x, round(RADIUS * math.cos(angle), 4), round(RADIUS * math.sin(angle), 4)])
                uv.append([round(x / (2 * ROAD_EDGE) + 0.5, 4), round(TILES_AROUND * step / SEGMENTS, 4)])
    write(f"{name}.yaml", json.dumps({"asset": "Mesh", "vertices": vertices, "uv": uv, "triangles": triangles}))


def spawn_lines(kind, spans, degrees, ground_offset, anchors):
    """The lines as the level lists them; their ends are added to `anchors`."""
    y, z = RADIUS * math.cos(math.radians(degrees)), RADIUS * math.sin(math.radians(degrees)) + 2
    lines = []
    for index, span in enumerate(spans):
        ends = [f"{kind}{index}_{end}" for end in ("from", "to")]
        anchors += [{"name": end, "at": [x, round(y, 3), round(z, 3)]} for end, x in zip(ends, span)]
        lines.append({"Point1": ends[0], "point2": ends[1], "GroundOffset": ground_offset})
    return lines


def template(name, level):
    def surface(part):
        material = {"shader": "shaders/opaque", "cull": True, "texture": f"{HERE}/{name}_{part}"}
        return {"name": part, "MeshRenderer": {"mesh": f"{HERE}/{part}_mesh", "material": material}}

    anchors = []
    settings = {
        "Road": "world",
        "SpriteAtlas": atlas(f"{name}_props", level.props),
        "SpriteAtlasBuoyancy": atlas(f"{name}_bobbing", level.bobbing),
        "SpriteAtlasCollidable": atlas(f"{name}_collidable", level.collidable),
        "SpawnLines": spawn_lines("props", PROP_LINES, PROP_ANGLE, 0.42, anchors),
        "ItemSpawnLines": spawn_lines("stars", STAR_LINES, ITEM_ANGLE, 2, anchors),
        "PuddleSpawnLines": spawn_lines("puddles", PUDDLE_LINES, ITEM_ANGLE, 0.1, anchors),
        "HitDist": 1.1,
        "MudSplashPool": "MudSplash",
        "GarageHousePath": f"{HERE}/{name}_house",
        **level.settings,
    }
    world = {
        "name": "world",
        "CylinderWorld": {"Radius": RADIUS},
        "MeshCollider": {"mesh": f"{HERE}/solid_mesh"},
        "children": [surface("road"), surface("land")],
    }
    sky = {"name": "sky", "at": [0, 51, 60], "SpriteRenderer": {"sprite": f"{HERE}/{name}_sky", "width": 240, "order": -10}}
    return {"name": name, "layer": "Driving", "active": False, "DriverLevel": settings, "children": [world, sky, *anchors]}


write_bands("road_mesh", [(-ROAD_EDGE, ROAD_EDGE)])
write_bands("land_mesh", [(-LAND_EDGE, -ROAD_EDGE), (ROAD_EDGE, LAND_EDGE)])
write_bands("solid_mesh", [(-LAND_EDGE, LAND_EDGE)])

for name, level in LEVELS.items():
    tile = ground(level)
    art(f"""
        @pictures
        {name}_land {TILE} jpg repeat mipmaps density=1.4: {tile}
        {name}_road {TILE} jpg repeat mipmaps density=1.4: {tile}; {level.road}
        {name}_sky 2400x440 jpg density=1.2: {level.sky}
        {name}_house: _workshop {level.house}
    """)
    write(f"/DriverLevels/{name}.yaml", json.dumps(template(name, level), indent=1))
