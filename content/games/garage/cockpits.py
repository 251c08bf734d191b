"""Three cockpits for each garage: their pictures, their icons and their templates.

A cockpit is 2200 units wide, and all that can be touched lies within the 1600 that a 4:3 screen shows. Whatever turns
is a picture of its own, which points up and has its pivot at its object's position.
"""

import json
from dataclasses import dataclass

DENSITY = 1.28
WHEEL_AT = [0, -30]
ROD_LENGTH = 200
ROD_SWING = 32  # Degrees to each side.


@dataclass
class Theme:
    board: str
    trim: str
    wheel: str
    pattern: str  # A picture that is strewn over the board.
    emblem: str  # On the horn.
    special: str  # On the special button.
    mascot: str
    horn: str
    special_sound: str


THEMES = {
    "brolf": [
        Theme("red", "cream", "ink", "paw-prints", "bear", "bell", "teddy-bear", "horn_truck", "bell"),
        Theme("yellow", "slate", "orange", "gear", "hammer", "light-bulb", "construction", "horn_truck", "siren"),
        Theme("green", "sand", "bark", "bone", "t-rex", "trumpet", "sauropod", "horn_toot", "fanfare"),
    ],
    "wimsa": [
        Theme("pink", "white", "purple", "cherry-blossom", "cat-face", "bell", "tulip", "horn_toot", "bell"),
        Theme("lilac", "yellow+", "pink", "heart", "unicorn", "rainbow", "cupcake", "horn_squeak", "magic"),
        Theme("teal+", "cream", "red", "daisy", "lady-beetle", "trumpet", "duck", "horn_squeak", "fanfare"),
    ],
    "kosmo": [
        Theme("navy", "silver", "red", "star", "frog", "rocket", "telescope", "horn_toot", "laser"),
        Theme("orange", "slate", "teal", "gear", "robot", "light-bulb", "satellite-antenna", "horn_truck", "siren"),
        Theme("purple", "lime", "green", "sparkle", "alien", "glowing-star", "flying-saucer", "horn_squeak", "magic"),
    ],
}

# The left half of the board, from its outer edge to the middle, and the wheel's spokes; one for each place in a garage.
BOARDS = [
    "M-548 270V-60Q-548 -190 -400 -196L60 -204Q150 -206 200 -236Q260 -266 552 -266V270Z",
    "M-548 270V-130L-470 -206H90L150 -266H552V270Z",
    "M-548 270V-80Q-540 -200 -400 -190Q-300 -250 -180 -200Q-60 -250 60 -204Q240 -290 552 -260V270Z",
]
SPOKES = [
    "line -215,10 215,10 {0} w=64; line 0,0 0,215 {0} w=70",
    "line 0,0 200,-70 {0} w=54 mirror; line 0,0 130,170 {0} w=54 mirror",
    'path "M-220 -10Q0 90 220 -10" {0} w=70; circle 0,150 130 none stroke={0} w=34',
]

art(f"""
    @folder games/garage/cockpit
    @pictures density={DENSITY}
    pin 40x150: poly -11,8 0,-66 11,8 r=4 red; circle 30 ink; circle 12 silver
    blinker_off 90x80: poly -42,0 0,-38 0,-17 38,-17 38,17 0,17 0,38 r=7 ink/45
    blinker_on 90x80: poly -42,0 0,-38 0,-17 38,-17 38,17 0,17 0,38 r=7 lime+
    special_on 260: rays 0,0 260 yellow+; circle 164 none stroke=yellow+ w=18
    radio_on 124: circle 112 none stroke=yellow+ w=12
    song_{{1=red,2=green,3=blue}} 112: button {{}}; icon_music
    throttle_{{fast=-84,slow=84}} 250x330: circle 56,{{}} 92 yellow+; rabbit 56,-84 70 flip only=fast
      turtle 56,84 70 flip only=slow; line -54,0 -54,{{}} silver w=26
      rect -54,({{}}+6) 112x72 r=32 red--; rect -54,{{}} 112x68 r=32 red; line -82,({{}}-16) -50,({{}}-16) red++ w=10
""")


def draw(folder, index, theme):
    board, trim, wheel = theme.board, theme.trim, theme.wheel
    shape = folder.replace("/", "_")
    art(f"""
        @shapes
        _{shape}_board 1104x540:
          path "{BOARDS[index]}" {board}--
          group 0,34
            path "{BOARDS[index]}" {board}
          {theme.pattern} -440,-90 -330,30 -450,150 -220,-110 200,190 110,-120 76 solid=white a=.22 rot=12
          rect 0,270 1110x70 {trim}; rect 0,232 1110x12 ink/14
          circle 552,30 600 ink/14
          keep path "{BOARDS[index]}"
        _{shape}_wheel 520:
          {SPOKES[index].format(trim + "-")}
          circle 0,6 440 none stroke={wheel}-- w=64; circle 440 none stroke={wheel} w=62
          path "M-30 -218A220 220 0 0 1 30 -218" {trim} w=62 cap=butt
          path "M-186 -118A220 220 0 0 1 -104 -194" white/40 w=14
        _{shape}_horn 210: circle 0,5 200 {wheel}--; circle 200 {wheel}; circle 166 white; {theme.emblem} 0,0 120
        @folder games/garage/{folder}
        @pictures density={DENSITY}
        board: _{shape}_board
        wheel: _{shape}_wheel
        horn: _{shape}_horn
        rod 100x500: line 0,0 0,-180 slate w=30; circle 0,-{ROD_LENGTH} 92 white; circle 0,-{ROD_LENGTH} 76 {wheel}
          circle -12,-{ROD_LENGTH + 12} 18 white/50
        meter 190: circle 188 {board}--; circle 168 {trim}; circle 148 white
          path "M-48 28A56 56 0 0 1 -28 -48" green w=16 cap=butt; path "M-28 -48A56 56 0 0 1 28 -48" yellow w=16 cap=butt
          path "M28 -48A56 56 0 0 1 48 28" red w=16 cap=butt
        throttle 250x330: rect r=50 {board}--; rect 228x308 r=40 ink; rect -54,0 40x220 r=20 black
          circle 56,-84 56,84 92 slate; rabbit 56,-84 70 flip; turtle 56,84 70 flip
        radio 370x220: rect r=44 {board}--; rect 350x200 r=36 {trim}; rect 0,-58 300x52 r=20 ink
          line -120,-66 -120,-50 teal+ w=10 repeat=5,60; line -90,-72 -90,-44 yellow w=10 repeat=4,60
        special 160: button {wheel}; circle 0,-4 108 white; {theme.special} 0,-4 80
        mascot 190: {theme.mascot}
    """)
    return shape


def template(folder, theme):
    def own(name, **options):
        return {"sprite": f"games/garage/{folder}/{name}", **options}

    def shared(name, **options):
        return {"sprite": f"games/garage/cockpit/{name}", **options}

    def node(name, at, picture=None, *children, **components):
        drawn = {"SpriteRenderer": picture} if picture else {}
        return {"name": name, "at": at, **drawn, **components, "children": list(children)}

    def sound(name):
        return {"Clip": f"games/garage/cockpit/{name}"}

    # The cockpit that is being dragged reports to nobody.
    button = {"ErrorIfNull": False}

    def rod(name, side):
        arc = {"MinAngle": 90 * side - ROD_SWING, "MaxAngle": 90 * side + ROD_SWING}
        lever = {"DragHandle": "./Grip", "LeverHandle": ".", "DragHandleRadius": 95, **arc}
        grip = node("Grip", [0, ROD_LENGTH])
        return node(name, [200 * side, WHEEL_AT[1], -2], own("rod"), grip, rotation=-90 * side, lever=lever)

    def meter(name, side):
        return node(name, [330 * side, 190, -1], own("meter"), node("Pin", [0, 0, -0.5], shared("pin"), rotation=120))

    def blinker(name, side):
        lit = node("ON", [0, 0, -0.5], shared("blinker_on", flipX=side > 0), active=False)
        return node(name, [62 * side, 112, -1], shared("blinker_off", flipX=side > 0), lit)

    def song(number):
        lit = node("on", [0, 2, -0.5], shared("radio_on"), active=False)
        return node(f"Btn{number}", [113 * (number - 2), -34, -1], shared(f"song_{number}"), lit, button=button)

    throttle = node(
        "ThrottleBase",
        [625, -85, -1],
        None,
        node("SpeedButton", [0, 0], own("throttle"), button=button),
        node("Slow", [0, 0, -1], shared("throttle_slow")),
        node("Fast", [0, 0, -1], shared("throttle_fast"), active=False),
    )
    horn = node("Horn", [0, 0, -1], own("horn"), button=button, audioAttachement=sound(theme.horn))
    siren = node("ON", [0, 2, 0.5], shared("special_on"), active=False)
    levers = [
        make(f"{kind}{name}", side)
        for kind, make in [("Rod", rod), ("Meter", meter), ("Blinker", blinker)]
        for name, side in [("Left", -1), ("Right", 1)]
    ]
    return node(
        "cockpit",
        [0, 0],
        None,
        node("board_left", [-548, -40], own("board")),
        node("board_right", [548, -40], own("board", flipX=True)),
        node("mascot", [625, 240, 1], own("mascot")),
        node("SteeringWheel", [*WHEEL_AT, -4], own("wheel"), horn),
        node("Levers", [0, 0], None, *levers, throttle),
        node("SpecialButton", [-612, 62, -2], own("special"), siren, button=button, audioAttachement=sound(theme.special_sound)),
        node("Radio", [-612, -145, -1], own("radio"), *map(song, [1, 2, 3])),
        layer="VectorGraphics",
        active=False,
    )


for garage, themes in THEMES.items():
    icons = []
    for index, theme in enumerate(themes):
        folder = f"{garage}/cockpit{index}"
        shape = draw(folder, index, theme)
        write(f"{folder}.yaml", json.dumps(template(folder, theme), indent=1))
        icons.append(f"{garage}_cockpit{index} 164: rect r=40 {theme.board}; _{shape}_wheel 0,0 148; _{shape}_horn 0,0 76")
        if index == 0:
            icons.append(f"{garage}_steering 140: _{shape}_wheel; _{shape}_horn 0,0 66")
    art(f"@folder games/garage\n@atlas {garage}/{garage}_cockpits lazy\n" + "\n".join(icons))
