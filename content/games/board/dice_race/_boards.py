"""The five boards. Points are pixels of a 1366 x 768 picture from its centre, with y down.

A 4:3 screen shows x from -512 to 512. The top corners of that belong to the back and music buttons.
"""

import math
from dataclasses import dataclass, field


@dataclass
class Board:
    name: str  # Of its pictures' folder, its icon and its route.
    scene: str
    variant: str
    backdrop: str
    figures: tuple  # On the green and the red token.
    track: list
    dice: tuple
    scenery: str
    icon: str
    road: tuple  # Its edge and its surface.
    squares: tuple  # The plain squares' colours, in turn.
    size: int = 62
    touch_down: bool = True
    quit: str = "BackPS2"
    menu: str = ""
    step_wheel: bool = False
    wheel: tuple = ()
    sectors: tuple = ()  # The move wheel's steps, one for each of SECTOR_BOUNDS.
    green: tuple = ()
    red: tuple = ()
    cards: tuple = ()  # The signs of good and bad cards.
    arrows: list = field(default_factory=list)


SECTOR_BOUNDS = (30, 90, 150, 208, 268, 328)


def along(corners, count, radius=78):
    """Evenly spaced points on a line through the corners, which are rounded."""
    line = [corners[0]]
    for before, corner, after in zip(corners, corners[1:], corners[2:]):
        a, b = (mix(corner, end, min(0.5, radius / math.dist(corner, end))) for end in (before, after))
        line += [mix(mix(a, corner, i / 12), mix(corner, b, i / 12), i / 12) for i in range(13)]
    line.append(corners[-1])

    lengths = [math.dist(a, b) for a, b in zip(line, line[1:])]
    points = []
    for i in range(count - 1):
        left, piece = sum(lengths) * i / (count - 1), 0
        while left >= lengths[piece]:
            left -= lengths[piece]
            piece += 1
        points.append(mix(line[piece], line[piece + 1], left / lengths[piece]))
    return points + [corners[-1]]


def mix(a, b, share):
    return tuple(p + (q - p) * share for p, q in zip(a, b))


def row(first, last, count, wave=0):
    points = [mix(first, last, i / (count - 1)) for i in range(count)]
    return [(x, y + wave * math.sin(2 * math.pi * i / (count - 1))) for i, (x, y) in enumerate(points)]


def arrow_track(wave):
    """A track for ARROWS: squares 21 and 25 share their x, and 41 and 47 their y."""
    return (
        row((-190, 322), (320, 322), 8)
        + [(392, 310), (440, 256), (418, 192)]
        + row((350, 172), (-350, 172), 11, wave)
        + [(-414, 160), (-434, 98), (-414, 36)]
        + row((-350, 22), (290, 22), 9, -wave)
        + [(368, 22), (440, 0), (464, -70)]
        + [(416, -130)]
        + row((346, -140), (-302, -140), 10)
        + [(-374, -148), (-304, -196), (-234, -234), (-164, -264)]
    )


def swell(first, last, count, height, waves):
    """A row that rises and falls like the sea, `waves` times from its first square to its last."""
    points = [mix(first, last, i / (count - 1)) for i in range(count)]
    return [(x, y - height * math.sin(2 * math.pi * waves * i / (count - 1))) for i, (x, y) in enumerate(points)]


def wave_track():
    """The sea's own track, from the bottom right: rows of 9, 11, 10 and 10 squares that rise and fall, joined by
    round turns. As ARROWS wants, squares 21 and 25 share their x, and 41 and 47 their y."""
    return (
        swell((300, 306), (-340, 306), 9, 22, 1)
        + [(-410, 280), (-430, 216)]
        + swell((-380, 160), (380, 160), 11, 26, 1.5)
        + [(448, 146), (472, 86), (448, 26)]
        + swell((380, 10), (-330, 10), 10, 26, 1)
        + [(-400, -4), (-430, -66), (-400, -126)]
        + swell((-330, -140), (300, -140), 10, 24, 1.5)
        + [(370, -160), (320, -218), (250, -258), (172, -280)]
    )


# Square, target, curve, and how far the arrow swerves from the straight line. Arrows that share a curve share a shape.
ARROWS = [
    (8, 11, 0, (-50, 6)),
    (12, 2, 1, (10, 10)),
    (14, 16, 2, (0, -62)),
    (18, 16, 3, (0, 62)),
    (22, 26, 4, (12, 6)),
    (25, 21, 5, (-12, 0)),
    (30, 27, 6, (0, 68)),
    (32, 38, 7, (40, 12)),
    (39, 31, 7, None),
    (45, 48, 8, (0, 68)),
    (47, 41, 9, (0, -92)),
]

# The same arrows on the sea's track, with swerves of their own.
WAVE_ARROWS = [
    (8, 11, 0, (50, 0)),
    (12, 2, 1, (10, 10)),
    (14, 16, 2, (0, -56)),
    (18, 16, 3, (0, 56)),
    (22, 26, 4, (-12, 6)),
    (25, 21, 5, (-30, 0)),
    (30, 27, 6, (0, 64)),
    (32, 38, 7, (40, -12)),
    (39, 31, 7, None),
    (45, 48, 8, (0, 64)),
    (47, 41, 9, (0, -80)),
]

# For the arrows between squares in line: the nudge of the target, and the deviation that magnifies it.
NUDGES = {25: ((-0.01, 0, 0), (10, 0, 0)), 47: ((0, 0.01, 0), (0, 500, 0))}

LUCKY = dict(wheel=(5, 20, 35, 43), sectors=(-6, 1, -1, 3, -3, 6), size=60)

BOARDS = [
    Board(
        name="police",
        scene="BoardGame_Police",
        variant="tovemark.Police",
        backdrop="town",
        figures=("police-car", "police-car"),
        track=along(
            # The top row lies low enough for a token's pin to stay on the screen, and the start low enough for the
            # tokens waiting on it to keep out of the back arrow's corner.
            [(-436, -130), (-436, 330), (-235, 330), (-235, -246), (-30, -246), (-30, 330), (175, 330), (175, -246)]
            + [(345, -246), (345, -130), (440, -130), (440, -10)],
            51,
        ),
        size=56,
        wheel=(5, 9, 14, 19, 24, 29, 32, 37, 43, 47),
        sectors=(-1, 2, -3, 1, -2, 3),
        dice=(420, 290),
        road=("silver+", "road"),
        squares=("white", "sky+"),
        scenery="""
            rect grass+; oval -340,60 70,-40 620,200 -620,-120 300x520 grass++ a=.5
            rect 600,0 80x768 silver+ mirror; rect 600,0 60x768 road+ mirror; line 600,-384 600,384 cream w=5 dash=26,30 mirror
            oncoming-taxi -600,-90 62; oncoming-bus 600,110 66; oncoming-automobile -600,230 600,-170 58
            tree 668,-150 668,40 668,200 668,340 96 mirror; bush 530,350 535,-210 -530,40 70
            townhouse -338,-190 150 rose; hospital -338,-44 104; tree -338,76 104; cottage -338,206 104 red+
            school -132,-186 108; fountain -132,-66 84; townhouse -132,66 140 sand; dog -132,186 62; apple_tree -132,296 110
            apple_tree 72,-316 100; townhouse 72,-176 140 lilac; pond 72,-62 112; duck 72,-82 46
            house-with-garden 72,40 104; poplar 48,190 110; poplar 96,204 90; vertical-traffic-light 260,-206 66
            tree 272,-90 110; cat 340,-70 46; bicycle 290,300 70; flower 254,340 330,356 42; bush -335,-340 90
            rect 374,104 236x130 r=12 blue++; rect 374,40 256x26 r=10 navy; rect 374,136 50x66 r=8 navy
            pane 300,116 448,116 52; star 374,78 42 gold; police-car-light 330,8 46; rect 374,172 260x10 r=5 silver
            police-officer 262,168 78; police-car 456,172 84
        """,
        icon="rect sky; townhouse -56,-16 150 rose; townhouse 56,-16 150 sand; rect 0,90 240x70 road; police-car -6,14 170",
    ),
    Board(
        name="fire",
        scene="BoardGame_Fire",
        variant="FireGame",
        backdrop="farmyard",
        figures=("fire-engine", "fire-engine"),
        track=along(
            [(-310, 330), (180, 330), (180, 176), (-432, 176), (-432, 22), (446, 22), (446, -132), (-310, -132)]
            + [(-310, -286), (120, -286)],
            52,
        ),
        touch_down=False,
        step_wheel=True,
        green=(5, 13, 22, 28, 35, 44),
        red=(11, 17, 26, 33, 39, 46),
        cards=("droplet", "fire"),
        dice=(372, 236),
        road=("earth+", "sand"),
        squares=("white", "yellow+"),
        scenery="""
            rect sky>mist>mist; cloud -560,-250 150; cloud_long -120,-356 170; sunshine 600,-210 150
            land -700,-170 -440,-215 -200,-240 100,-260 330,-225 700,-130 grass++
            land -700,-40 -300,-80 100,-60 700,-70 grass+; land -700,130 -300,90 200,110 700,90 grass
            land -700,290 -300,250 200,270 700,250 grass-
            cottage 262,-272 180 yellow; fire 226,-338 62; fire 314,-322 76; fire 350,-220 44; ladder 186,-224 62
            cat 410,-204 48; tree -440,-130 150; fir -530,-70 130; barn -610,60 130; apple_tree 610,-20 170; poplar 540,100 110
            cow -190,-208 60; ewe -90,-206 48; fence 30,-204 110; tree 620,250 190; tree -620,240 170
            sunflower -330,-54 -296,-52 46; pond -110,-54 170x52; duck -130,-64 40; bush 90,-52 96; horse 260,-56 62
            pig -330,100 56; rooster -180,100 50; fence -20,102 130; toadstool 130,106 36; rabbit 210,96 48
            fire-extinguisher -250,254 50; dog -110,254 56; flower 0,256 40,256 50; bush 560,360 110
            rect -436,316 140x116 r=10 red; rect -436,258 156x20 r=8 slate; rect -436,334 96x80 r=14 cream
            fire-engine -432,332 78 flip; bell -436,280 26; firefighter -550,340 76
        """,
        icon="rect sky; rect 0,90 240x80 grass; cottage 44,-22 120 yellow; fire 62,-66 58; fire-engine -10,26 150 flip",
    ),
    Board(
        name="lucky",
        scene="BoardGame_LuckyUnlucky",
        variant="LuckyUnLucky",
        backdrop="forest",
        figures=("frog", "lady-beetle"),
        track=arrow_track(5),
        arrows=ARROWS,
        quit="",
        dice=(-424, 298),
        road=("earth", "wood+"),
        squares=("cream", "white"),
        scenery="""
            rect sky>mist>mist; rainbow_arc -60,-300 420 a=.85; cloud 330,-340 140; cloud_long -560,-230 170
            land -700,-190 -400,-240 -160,-272 100,-236 400,-262 700,-200 mint
            fir 150,-282 250,-262 540,-230 640,-250 -600,-150 130 pine+; tree 360,-256 116; owl 204,-244 54
            land -700,-90 -300,-200 200,-190 700,-150 grass+; land -700,90 -300,70 200,96 700,60 grass
            land -700,260 -300,240 200,256 700,230 grass-
            castle -168,-308 126; tree 610,-40 200; fir 570,190 170; fir 650,270 200; tree -610,10 190; fir -630,250 210
            deer 80,-52 66; toadstool -20,-54 40; toadstool 12,-44 26; hedgehog -450,-52 52; four-leaf-clover 360,-56 40
            rabbit 300,96 54; daisy 220,100 170,84 -250,250 22; snail 500,350 54; chipmunk -290,330 60; bush -540,360 110
            toadstool -130,250 38; four-leaf-clover -200,246 36; flower 520,60 -520,150 56; butterfly 60,-330 42
        """,
        icon="rect mist; rainbow_arc 0,-20 240; rect 0,84 240x80 grass; frog -40,16 112; four-leaf-clover 52,-40 86",
        **LUCKY,
    ),
    Board(
        name="sea",
        scene="BoardGame_NewLuckyUnlucky",
        variant="NewLuckyUnLucky",
        menu="ToddlerFlyGame",
        backdrop="underwater",
        figures=("turtle", "crab"),
        track=wave_track(),
        arrows=WAVE_ARROWS,
        dice=(424, 296),
        road=("sea+++", "blue-"),
        squares=("white", "sky++"),
        scenery="""
            rect sea++>sea>blue; poly -420,-384 -300,-384 -60,300 -320,300 white/22>white/0 repeat=3,330
            land -700,270 -400,290 -60,290 300,275 700,250 sand-; land -700,340 -380,326 0,336 380,330 700,330 sand
            seaweed -560,230 260 green+; seaweed -650,200 340; seaweed 560,240 240 flip; seaweed 650,200 330 green+
            spouting-whale -600,-150 140; dolphin 600,-150 120; jellyfish 590,20 76; blowfish -590,20 70
            diving-mask -290,-300 76; tropical-fish -200,-216 52 flip; fish -130,-222 40 flip; tropical-fish 290,-78 54
            fish 200,-74 40; octopus 30,64 64; shrimp 370,66 42; bubble -380,-226 -60,54 100,46 520,-250 -500,90 26
            bubble -404,-206 -40,74 530,-220 -486,60 14; coral 110,310 110; coral -440,330 96; seaweed 220,300 140
            spiral-shell 10,346 48; burst 290,350 50 inner=.45 r=6 orange+; boulder -370,360 80 lilac
            glow -160,310 210 yellow; rect -160,286 112x56 r=22 brown-; circle -190,302 -160,294 -130,302 38 gold
            gem-stone -140,284 36; crown -176,276 44; rect -160,336 120x60 r=10 brown; rect -198,336 -122,336 12x60 gold
            rect -160,324 22x26 r=6 gold
        """,
        icon="rect sea+>blue; seaweed 76,10 170 green+; rect 0,96 240x60 sand; turtle 6,-46 120 flip; crab -40,44 100",
        **LUCKY,
    ),
    Board(
        name="fly",
        scene="BoardGame_Fly",
        variant="NewFlyGame",
        backdrop="clouds",
        figures=("helicopter", "small-airplane"),
        track=along(
            [(-436, -130), (-436, 326), (240, 326), (446, 120), (446, -150), (300, -282), (-290, -282), (-290, 176)]
            + [(170, 176), (296, 54), (296, -146), (-134, -146), (-134, 26), (10, 26)],
            52,
        ),
        size=68,
        touch_down=False,
        quit="QuitButton",
        green=(5, 14, 23, 35, 41, 46),
        red=(11, 20, 29, 32, 38, 48),
        cards=("sun", "cloud-with-lightning"),
        dice=(428, 300),
        road=("mist", "white"),
        squares=("sky", "lilac+"),
        scenery="""
            rect blue>blue+>sky; sunshine 600,-200 190; rainbow_arc -620,250 420 a=.9; cloud -500,350 220; cloud -670,300 200; cloud 620,330 220
            air_balloon -600,-140 160 pink; air_balloon 600,80 140 teal; kite -363,-90 50; cloud_long -570,-10 150 a=.8
            cloud -370,120 74; parrot -210,40 58; birds -200,-214 84; cloud 70,-220 96; eagle 220,-222 56 flip
            air_balloon 374,-50 84 orange; cloud_long -160,252 130; birds 40,252 84; dove 230,224 52; cloud -40,-366 120 a=.8
            rainbow_arc 130,-30 210; cloud 140,76 190; castle 140,8 120; star -40,-62 32; star -60,104 24; star 380,70 24
        """,
        icon="rect sky; rainbow_arc 0,56 260; cloud -50,76 150; cloud 60,-70 90; small-airplane -10,-16 150",
    ),
]
