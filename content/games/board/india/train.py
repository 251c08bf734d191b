"""The path board: a railway for two little trains through a valley, with three switches and two stop signals, the
step wheel and the duel of hands, all from the one list of tracks below."""

import json
import math

ART = 100  # Picture units to a world unit.
STEP = 17.77778
SCREENS = ("main", "select", "play", "win")

# The special squares, on the play screen.
START = (-5.3, -3.0)
SPECIAL = {
    "switch1": ("SWITCH", (-1.9, -3.0)),
    "switch2": ("SWITCH", (2.3, -3.0)),
    "switch3": ("SWITCH", (2.8, 1.2)),
    "stop1": ("STOP", (-3.2, -0.4)),
    "stop2": ("STOP", (0.1, 2.8)),
}
END = (-4.4, 2.8)


def at(name):
    return SPECIAL[name][1]


# The tracks, in the board's order: a marker list, the way it runs, how many squares it has and whether it is the
# short green road or a red detour. A list's squares lie evenly between the ends; the first list starts on its first
# point, the last one ends on it.
TRACKS = [
    ("greenPath1", [START, at("switch1")], 4, "green"),
    ("greenPath2", [at("switch1"), at("switch2")], 4, "green"),
    ("greenPath3", [at("switch2"), (3.25, -2.2), (3.25, 0.4), at("switch3")], 4, "green"),
    ("greenPath4", [at("switch3"), (2.0, 2.6), at("stop2")], 3, "green"),
    ("greenPath5", [at("stop1"), (-2.6, 1.0), (-1.3, 1.65), at("stop2")], 4, "green"),
    ("greenPath6", [at("stop2"), END], 5, "green"),
    ("redPath1", [at("switch1"), (-1.45, -4.25), (1.85, -4.25), at("switch2")], 6, "red"),
    ("redPath2", [at("switch2"), (1.5, -1.85), (-2.75, -1.85), at("stop1")], 7, "red"),
    ("redPath3", [at("switch3"), (1.4, 0.35), (-1.6, 0.15), at("stop1")], 5, "red"),
]
COUNTS = [4, 4, 4, 3, 4, 5, 6, 7, 5]  # What the board's links assume.

# The step wheel: sectors of 1, 2 and 3 steps, counter-clockwise from the pointer at the top, as the game reads the
# wheel's angle (a turn of z degrees brings the sector at 360 - z under the pointer).
SECTORS = [(-30, 33, 3), (33, 93, 2), (93, 150, 1), (150, 210, 3), (210, 270, 2), (270, 330, 1)]
SECTOR_COLOURS = {1: "sky", 2: "yellow", 3: "orange"}
WHEEL = 2.25  # Its diameter: turned at any angle, its square picture stays on a 4:3 screen.

HANDS = {"rock": ("raised-fist", 196, 149), "paper": ("hand-with-fingers-splayed", 199, 211),
         "scissor": ("victory-hand", 191, 202)}


def screen_x(name):
    return round(STEP * SCREENS.index(name), 5)


def along(points, t):
    """The point at a share t of the way along a polyline."""
    left = t * sum(math.dist(a, b) for a, b in zip(points, points[1:]))
    for a, b in zip(points, points[1:]):
        length = math.dist(a, b)
        if left <= length:
            s = left / length
            return (a[0] + (b[0] - a[0]) * s, a[1] + (b[1] - a[1]) * s)
        left -= length
    return points[-1]


def squares(index):
    name, points, count, _ = TRACKS[index]
    if index == 0:
        shares = [i / count for i in range(count)]
    elif name == "greenPath6":
        shares = [(i + 1) / count for i in range(count)]
    else:
        shares = [(i + 1) / (count + 1) for i in range(count)]
    return [along(points, t) for t in shares]


assert [t[2] for t in TRACKS] == COUNTS
SQUARES = [p for i in range(len(TRACKS)) for p in squares(i)]
assert len(SQUARES) == 42


def px(point):
    return f"{round(point[0] * ART)},{round(-point[1] * ART)}"


def entry(head, statements):
    art(head + ":\n" + "".join(f"  {s}\n" for s in statements))


def railway(points, colour):
    line = " ".join(px(p) for p in points)
    return [f"line {line} {colour}-- w=64", f"line {line} {colour}+ w=50", f"line {line} bark w=30 dash=8,14 cap=butt",
            f"line {line} silver w=22", f"line {line} {colour}+ w=12"]


def square_art(point, colour):
    return f"circle {px(point)} 64 white; circle {px(point)} 50 {colour}"


def draw():
    art("@pictures\n")
    scenery = ["peak -560,-300 520x320", "peak 300,-330 460x300 sky-", "peak 700,-280 400x260",
               "hill -500,-150 1100x300 lime", "hill 520,-130 1000x300 grass", "rect 0,200 1778x700 lime+",
               "cloud -260,-440 150", "cloud 160,-450 120", "fir -660,60 130", "apple_tree -700,-120 150",
               "fir 590,-40 120", "fir 660,40 150", "cottage 600,380 140", "tree 150,120 110", "daisy -80,-80 50",
               "flower 100,-120 50", "barn 430,-250 130", "bush -420,70 90", "pond -160,60 150x70",
               "toadstool 300,380 50"]
    rails = [s for _, points, _, colour in TRACKS if colour == "red" for s in railway(points, "red")]
    rails += [s for _, points, _, colour in TRACKS if colour == "green" for s in railway(points, "green")]
    plates = [square_art(SQUARES[i], "green++" if i < 24 else "red++") for i in range(42)]
    marks = []
    for name, (kind, point) in SPECIAL.items():
        if kind == "SWITCH":
            marks.append(f"train_switch {px(point)} 96")
        else:
            marks.append(f"stop-sign {px(point)} 92 outline=white,6")
    marks += [f"station {px((START[0], START[1] - 0.95))} 80", f"chequered-flag {px((END[0] - 0.45, END[1] + 0.55))} 80"]
    entry("train_board 1778x1000 jpg", ["rect sky++>lime+", *scenery, *rails, *plates, *marks])
    entry("train_switch 100", ["circle 0,4 98 ink/20", "circle 96 white", "circle 84 gold",
                               "line 0,30 0,0 -24,-28 green-- w=14 cap=butt", "line 0,0 24,-28 red w=14 cap=butt",
                               "poly -34,-22 -14,-40 -14,-18 green--", "poly 34,-22 14,-40 14,-18 red"])
    for colour in ("green", "red"):
        cab = f"swap=#f92f60,{colour},#636363,{colour}--"
        entry(f"train_{colour} 160x128", [f"locomotive 0,0 128 {cab}"])
        entry(f"train_back_{colour} 300", ["circle 0,6 296 ink/20", "circle 296 white", f"circle 272 {colour}",
                                            f"circle 0,0 236 {colour}+"])
        entry(f"train_choose_{colour} 330", [f"button {colour}", f"circle 0,-8 230 {colour}++",
                                             f"train_{colour} 0,-8 190"])
        cup = (f"circle 0,30 500 white/45; trophy 0,60 400; ribbon_banner 0,250 380 {colour}; "
               f"star 0,242 -80,242 80,242 46; train_{colour} 0,-215 210")
        write(f"train_cup_{colour}.bytes", picture(f"500x620: {cup}"))
    write("train_medal_won.bytes", picture("420: circle 0,8 404 ink/20; circle 404 white; circle 380 green; "
                                           "sports-medal 0,-10 240; icon_yes 0,120 120 white"))
    write("train_medal_lost.bytes", picture("420: circle 0,8 404 ink/20; circle 404 white; circle 380 orange++; "
                                            "line 0,150 0,30 -90,-80 stone+ w=44 cap=round; "
                                            "line 0,30 90,-80 red w=44 cap=round; poly 125,-120 45,-105 110,-40 red"))
    write("train_medal_stopped.bytes", picture("420: circle 0,8 404 ink/20; circle 404 white; circle 380 red++; "
                                               "stop-sign 0,-10 250 outline=white,8"))
    drape = "path \"M0 -130C40 -40 10 60 70 130L0 130Z\""
    write("train_curtain_closed.bytes", picture(
        "320x260: rect 0,0 320x260 r=24 purple--; rect 0,0 300x240 r=18 red; "
        "line -110,-120 -110,120 red-- w=10; line -55,-120 -55,120 red-- w=10; line 0,-120 0,120 red-- w=12; "
        "line 55,-120 55,120 red-- w=10; line 110,-120 110,120 red-- w=10; rect 0,-112 320x36 r=12 gold; "
        "text \"?\" 0,10 120 white/80"))
    write("train_curtain_open.bytes", picture(
        "320x260: rect 0,0 320x260 r=24 purple--; erase rect 0,0 300x240 r=18; "
        "path \"M-150 -120H-90C-120 -20 -100 60 -70 120H-150Z\" red; "
        "path \"M150 -120H90C120 -20 100 60 70 120H150Z\" red; rect 0,-112 320x36 r=12 gold"))
    for hand, (picture_name, w, h) in HANDS.items():
        # Drawn to the hidden hand's shape, which takes a button's picture at the scale of its hand.
        w, h = round(w * 1.3), round(h * 1.3)
        r = min(w, h) // 2
        entry(f"train_{hand}_button {w}x{h}", [f"rect 0,4 {w - 4}x{h - 4} r={r} ink/18",
                                               f"rect 0,-2 {w - 4}x{h - 4} r={r} white",
                                               f"rect 0,-2 {w - 24}x{h - 24} r={r - 10} teal",
                                               f"{picture_name} 0,-4 {min(w, h) - 70}"])
    entry("train_panel 900x780", ["rect 0,8 900x770 r=80 ink/25", "rect 0,0 900x770 r=80 sky+++"])
    entry("train_frame 900x780", ["rect 0,0 900x770 r=80 none stroke=gold w=22", "train_green -360,-300 110",
                                  "train_red 360,-300 110 flip"])
    entry("train_score 260x100", ["rect 0,4 250x90 r=45 ink/20", "rect 0,0 250x90 r=45 white"])
    for n in (1, 2, 3):
        entry(f"train_slot_{n} 64", ["circle 0,2 62 ink/25", "circle 60 white", "circle 48 cream", f'text "{n}" 0,-2 38 ink/50'])
    entry("train_slot_won 64", ["circle 0,2 62 ink/25", "circle 60 white", "circle 50 green", "star 0,-2 40 white"])
    entry("train_slot_lost 64", ["circle 0,2 62 ink/25", "circle 60 white", "circle 50 red", "circle 0,-2 14 white"])
    r = round(WHEEL / 2 * ART)
    statements = []
    for first, last, steps in SECTORS:
        def point(angle):
            # Counter-clockwise from the top, in the picture's y-down space.
            return f"{round(-r * math.sin(math.radians(angle)))} {round(-r * math.cos(math.radians(angle)))}"
        statements.append(f'path "M0 0L{point(first)}A{r} {r} 0 0 0 {point(last)}Z" {SECTOR_COLOURS[steps]} '
                          f"stroke=white w=6")
        mid = math.radians((first + last) / 2)  # Its dots count the steps.
        for k in range(steps):
            a = mid + math.radians((k - (steps - 1) / 2) * 17)
            x, y = -0.68 * r * math.sin(a), -0.68 * r * math.cos(a)
            statements.append(f"circle {round(x)},{round(y)} 30 white; circle {round(x)},{round(y)} 18 ink")
    entry(f"train_wheel {2 * r}", statements + ["circle 44 white", "circle 26 gold"])
    entry("train_pointer 84x96", ["poly -42,-46 42,-46 0,52 r=12 white", "poly -29,-37 29,-37 0,34 r=7 ink"])
    entry("train_title 760x330", ["rect 0,20 700x260 r=60 sky++", *railway([(-3.2, -0.7), (3.2, -0.7)], "green"),
                                  "train_green -150,-10 190", "train_red 170,-10 190 flip", "stop-sign -300,-60 80",
                                  "train_switch 310,-60 90"])
    entry("/icons/garage_train 240", ["rect sky++>lime+", "peak -40,-30 220x140", "hill 60,30 320x90 grass",
                                      "rect 0,100 240x80 lime+", "line -130,72 130,72 green-- w=30",
                                      "line -130,72 130,72 bark w=18 dash=6,10 cap=butt",
                                      "line -130,72 130,72 silver w=12", "train_green -52,30 112",
                                      "train_red 62,38 86 flip", "stop-sign 66,-58 44",
                                      "keep icon_window; icon_frame teal"])


def sprite(name, picture, height, at, **more):
    return {"name": name, "at": at, "SpriteRenderer": {"sprite": picture, "height": height}, **more}


def button(name, picture, at, size=1.35):
    return {"use": "dice_race/button", "name": name, "with": {"picture": picture, "size": size}, "at": at}


def back(name):
    return {"use": "dice_race/back_button", "name": name}


def backdrop(picture, z=2, flip=False):
    return {"name": "backdrop", "at": [0, 0, z], "SpriteRenderer": {"sprite": picture, "height": 10, "flipX": flip}}


def units(point, z=0):
    return [round(point[0], 4), round(point[1], 4), z]


def play_screen():
    markers = []
    index = 0
    for name, _, count, _ in TRACKS:
        for i in range(count):
            markers.append({"name": f"square{index}", "at": units(SQUARES[index])})
            index += 1
    markers += [{"name": name, "at": units(point)} for name, (_, point) in SPECIAL.items()]
    wheel_at = [5.0, -1.3, -0.5]
    wheel = {"name": "Wheel", "at": wheel_at, "BoxCollider": {"size": [2.55, 2.55, 0.01]},
             "ButtonX": {"Target": {"LocalScale": [0.9, 0.9, 1]}, "AnimationLength": 0.18,
                         "FromNormalToClickedAnimation": [[0, 0, 0, 3], [0.6, 1.25], [1, 1]]},
             "children": [{"name": "_AnimationChild",
                           "SpriteRenderer": {"sprite": "india/train_back_green", "height": 2.7},
                           "children": [sprite("disc", "india/train_wheel", WHEEL, [0, 0, -0.05]),
                                        sprite("pointer", "india/train_pointer", 0.55, [0, 1.2, -0.1])]}]}
    hands = [button(hand.capitalize(), f"india/train_{hand}_button", [x, -2.3, -0.3], size)
             for hand, x, size in (("rock", -2.7, 1.6), ("paper", 0, 2.1), ("scissor", 2.7, 2.1))]
    board_width = 3.3  # The score board's scale: the duel slides it in and out by its width.
    score = {"name": "score", "at": [-2.1, 1.45, -0.2], "scale": [board_width, 1, 1], "children": [
        {"name": "back", "SpriteRenderer": {"sprite": "india/train_score", "size": [1, 1.25]}},
        *[{"name": f"slot{n}", "at": [round((n - 2) * 0.29, 3), 0, -0.05], "scale": [round(1 / board_width, 5), 1, 1],
           "SpriteRenderer": {"sprite": f"india/train_slot_{n}", "height": 0.92}} for n in (1, 2, 3)]]}
    duel = {"name": "duel", "active": False, "at": [0, 0, -7], "children": [
        {"name": "dim", "at": [0, 0, 0.5],
         "SpriteRenderer": {"sprite": "textures/white", "size": [24, 14], "color": [0, 0, 0, 0]}},
        sprite("panel", "india/train_panel", 7.8, [0, 0, 0.3]),
        sprite("frame", "india/train_frame", 7.8, [0, 0, 0.2]),
        {"name": "hidden", "at": [1.9, 1.45, 0.1],
         "SpriteRenderer": {"sprite": "india/train_rock_button", "size": [1, 1]}},
        {"name": "curtain", "at": [1.9, 1.45, 0],
         "SpriteRenderer": {"sprite": "textures/white", "size": [3.3, 2.68]}},
        score,
        *hands,
    ]}
    children = [
        {"name": "board", "at": [0, 0, 1], "SpriteRenderer": {"sprite": "india/train_board", "height": 10}},
        *markers,
        {"name": "train1", "at": [0, 0, -1], "SpriteRenderer": {"sprite": "india/train_green", "height": 0.95}},
        {"name": "train2", "at": [0, 0, -2], "SpriteRenderer": {"sprite": "india/train_red", "height": 0.95}},
        wheel,
        {"name": "turn", "active": False, "at": [0, 7, -5],
         "SpriteRenderer": {"sprite": "india/train_back_green", "height": 3.2},
         "children": [sprite("symbol", "india/train_green", 1.9, [0, 0, -0.1])]},
        {**button("music", "dice_race/music_on", [5.95, 4.3, -0.2], 1.1),
         "ButtonX": {"horizontalAnchor": "Right", "DoRepositionAccordingToScreen": True}},
        {**back("Back"), "at": [-5.78, 4.11, -9.5]},  # Over the duel: it works during turns.
        duel,
        {"name": "medal", "active": False, "at": [0, 0, -9],
         "SpriteRenderer": {"sprite": "textures/white", "height": 4.6}},
    ]
    return {"name": "play", "at": [screen_x("play"), 0, 0], "children": children}


def template():
    linear = [[0, 0], [1, 1]]
    cols = ["Wheel", "music", "Rock", "Paper", "Scissor", "ResetGame"]
    lists = {name: [f"square{i}" for i in range(sum(COUNTS[:k]), sum(COUNTS[:k + 1]))]
             for k, (name, _, _, _) in enumerate(TRACKS)}
    game = {
        "enabled": False, **lists,
        "switch1Trans": "switch1", "switch2Trans": "switch2", "switch3Trans": "switch3", "stop1Trans": "stop1",
        "stop2Trans": "stop2", "Player1Trans": "train1", "Player2Trans": "train2",
        "Wheel": "Wheel/_AnimationChild/disc", "WheelBack": "Wheel/_AnimationChild",
        "greenBack": "india/train_back_green", "redBack": "india/train_back_red",
        "turnIndicator": "turn", "turnIndicatorMaterial": "turn/symbol", "turnIndicatorMaterialBG": "turn",
        "greenSymbol": "india/train_green", "redSymbol": "india/train_red",
        "winScreen": "win", "Winner": "cup", "fireWork": "firework",
        "CupAsset": ["india/train_cup_green", "india/train_cup_red"],
        "MedalAsset": ["india/train_medal_won", "india/train_medal_lost", "india/train_medal_stopped"],
        "BG": "tune", "clickSound": "sounds/click", "musicButtonMaterial": "music/_AnimationChild",
        "musicOn": "dice_race/music_on", "musicOff": "dice_race/music_off", "MainCam": "camera",
        "cols": cols, "that": "game", "linear": linear,
        "RPSGame": "duel", "rock": "Rock/_AnimationChild", "paper": "Paper/_AnimationChild",
        "scissor": "Scissor/_AnimationChild", "frame": "frame", "blueBG": "panel", "darkBGMaterial": "dim",
        "randomObject": "hidden", "randomObjectTrans": "hidden", "curtainMaterial": "curtain",
        "curtainAsset": ["india/train_curtain_closed", "india/train_curtain_open"],
        "scoreBoardTrans": "score", "scores": [f"score/slot{n}" for n in (1, 2, 3)],
        "numberTextures": [f"india/train_slot_{n}" for n in (1, 2, 3)],
        "greenTexture": "india/train_slot_won", "redTexture": "india/train_slot_lost",
        "splashScreen": "medal", "medal": "medal",
    }
    menu = {
        "MianCam": "camera", "main": "main", "select": "select", "play": "play", "win": "win", "that": "game",
        "wheelSource": "wheel_source", "SourceS": "sounds", "green": "Green", "red": "Red",
        "greenPlayer": "india/train_green", "redPlayer": "india/train_red", "player1": "train1", "player2": "train2",
        "playerSelectionHint": "hint", "playerTextures": ["dice_race/chooser_1", "dice_race/chooser_2"],
        "wheelBack": "Wheel/_AnimationChild", "greenBack": "india/train_back_green",
        "redBack": "india/train_back_red", "musicMat": "music/_AnimationChild", "MusicOn": "dice_race/music_on",
        "linear": linear, "clickSound": "sounds/click",
    }
    info = {
        "clap": "sounds/applause", "wheelSound": "india/train_ratchet", "firstStepAfterRPS": "india/train_whistle",
        "swoosch": "sounds/whoosh", "fireWork": "sounds/firework", "wins": "sounds/right", "loose": "sounds/wrong",
        "same": "india/train_same", "main": "main", "select": "select", "play": "play", "win": "win",
        "Player1Rend": "train1", "Player2Rend": "train2",
    }
    sounds = {"musicTex": ["dice_race/music_off", "dice_race/music_on"], "musicMat": "music/_AnimationChild",
              "clap": "sounds/applause", "click": "sounds/click", "firework": "sounds/firework",
              "Bg": "india/train_tune", "indicator": "sounds/whoosh", "dice": "india/train_step",
              "goodcard": "sounds/right", "badcard": "sounds/wrong", "wheel": "india/train_ratchet"}
    return {"name": "train", "layer": "Board", "children": [
        {"name": "camera", "at": [0, 0, -20],
         "Camera": {"size": 5, "far": 100, "depth": 5, "cullingMask": "Board", "background": "$sky"},
         "AudioListener": {}},
        {"name": "tune", "AudioSource": {"clip": "india/train_tune", "loop": True, "playOnAwake": True}},
        {"name": "sounds", "AudioSource": {}, "India.Sounds": sounds},
        {"name": "wheel_source", "AudioSource": {}},
        {"name": "game", "India.GameInfo": info, "India.MainScreenAndPlayerSelect": menu, "India.GameState": game},
        {"use": "dice_race/firework", "name": "firework", "active": False},
        {"name": "main", "children": [
            backdrop("backgrounds/meadow", -1),
            sprite("title", "india/train_title", 3.3, [0, 2.2, -1.2]),
            button("OnePlayer", "dice_race/one_player", [-2.3, -1.9, -1.4], 3.7),
            button("TwoPlayer", "dice_race/two_players", [2.3, -1.9, -1.4], 3.7),
            {**back("Quit"), "at": [-5.78, 4.11, -1.4]},
        ]},
        {"name": "select", "at": [screen_x("select"), 0, 0], "children": [
            backdrop("backgrounds/meadow", 2, True),
            sprite("hint", "dice_race/chooser_1", 2.4, [0, 3.3, 0]),
            button("Green", "india/train_choose_green", [-2.4, -1.2, -0.2], 4),
            button("Red", "india/train_choose_red", [2.4, -1.2, -0.2], 4),
            back("Back"),
        ]},
        play_screen(),
        {"name": "win", "active": False, "at": [screen_x("win"), 0, 0], "children": [
            backdrop("backgrounds/stage"),
            {"name": "confetti", "at": [0, 5.4, 0.5],
             "ParticleSystem": {"sprite": "particles/confetti", "rate": 14, "prewarm": True, "local": True,
                                "area": [13, 0, 0], "direction": 270, "spread": 30, "speed": [1.4, 2.4],
                                "lifetime": 5, "size": [.2, .34], "spin": [-200, 200],
                                "colors": ["$yellow", "$pink", "$lime", "$sky", "$white"]}},
            sprite("cup", "textures/white", 7.4, [0, -0.4, 0]),
            back("ResetGame"),
        ]},
    ]}


draw()
write("/Games/TrainGame.yaml", json.dumps(template(), indent=1))
