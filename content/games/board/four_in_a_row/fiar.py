"""Four in a row: the characters, the tokens, the board and its screens, from the one list of sizes below."""

import json

# The board: a token's side, and the gap to the next cell, as the menu lays the grid out.
TOKEN = 0.9
COL_SPACE, ROW_SPACE = 0.2537824, 0.2538798
PITCH_X, PITCH_Y = TOKEN + COL_SPACE, TOKEN + ROW_SPACE
ROWS, COLS = 6, 7
BOARD_Y = -0.6  # The middle of the board, on the play screen.
CELL_Z = -1
ART = 100  # Picture units to a world unit.

# The characters, in the carousel's order: a picture of the set, a colour and the base scale's width.
CHARACTERS = [
    ("frog", "green", 2.4),
    ("fox", "orange", 2.4),
    ("panda", "purple", 2.4),
    ("pig-face", "pink", 2.4),
    ("tiger-face", "yellow", 2.4),
    ("monkey-face", "teal", 2.4),
]
CHARACTER_SIZE = (260, 300)  # A character's card, and the picture that stands on it.
FIGURE = 200

SCREEN_STEP = 17.77778
SCREENS = ("main", "difficulty", "player_select", "play", "win")


def screen_x(name):
    return round(SCREEN_STEP * SCREENS.index(name), 5)


def cell(row, col):
    """A cell's centre on the play screen."""
    return ((col - (COLS - 1) / 2) * PITCH_X, BOARD_Y + (row - (ROWS - 1) / 2) * PITCH_Y)


def key(name):
    return name.replace("-face", "")


BOARD_W, BOARD_H = COLS * PITCH_X + 0.5, ROWS * PITCH_Y + 0.5
TOP_EDGE = BOARD_Y + BOARD_H / 2


# Pictures.


def entry(head, statements):
    art(head + ":\n" + "".join(f"  {s}\n" for s in statements))


def draw():
    lines = ["@pictures"]
    art("\n".join(lines) + "\n")
    w, h = round(BOARD_W * ART), round(BOARD_H * ART)
    holes = " ".join(f"{round(x * ART)},{round(-(y - BOARD_Y) * ART)}" for x, y in
                     (cell(r, c) for r in range(ROWS) for c in range(COLS)))
    entry(f"board {w}x{h}", [
        f"rect 0,8 {w}x{h - 8} r=40 ink/25",
        f"rect 0,0 {w}x{h - 8} r=40 blue",
        f"rect 0,-4 {w - 24}x{h - 32} r=30 blue+",
        f"circle {holes} {round(TOKEN * ART) + 6} blue--",
        f"circle {holes} {round(TOKEN * ART) - 4} sky++",
    ])
    cw, ch = CHARACTER_SIZE
    entry(f"card {cw}x{ch}", [f"rect 0,6 {cw}x{ch - 6} r=50 ink/20", f"rect 0,0 {cw}x{ch - 6} r=50 white",
                              f"rect 0,0 {cw - 20}x{ch - 26} r=42 cream"])
    for name, colour, _ in CHARACTERS:
        token = f"token_{key(name)}"
        entry(f"{token} 180", [f"circle 0,5 176 {colour}--", f"circle 176 {colour}", f"circle 140 {colour}++",
                               f"{name} 0,0 112"])
        # The figure alone, so that the menu's black tint darkens the character and not its card.
        write(f"character_{key(name)}.bytes", picture(f"{cw}x{ch}: {name} 0,0 {FIGURE}"))
    entry("title 760x330", [
        "rect 0,20 560x300 r=40 blue; circle -180,-60 -60,-60 60,-60 180,-60 -180,40 60,40 180,40 92 sky++",
        "token_frog -180,40 96; token_fox 60,40 96; token_frog -60,-60 96; token_fox 180,-60 96",
        "token_frog -180,-60 96; token_fox 60,-60 96 a=0; frog -300,90 190 rot=-12; fox 300,90 190 rot=12",
    ])
    for level, colour, stars in (("easy", "green", 1), ("medium", "orange", 2), ("hard", "red", 3)):
        places = " ".join(f"{round((i - (stars - 1) / 2) * 74)},-6" for i in range(stars))
        entry(f"level_{level} 300", [f"tile {colour}", f"star {places} 72"])
    entry("slot 64", ["circle 0,2 62 ink/25", "circle 60 white", "circle 48 cream"])
    for n in (1, 2, 3):
        entry(f"slot_{n} 64", ["slot", f'text "{n}" 0,-2 38 ink/50'])
    entry("slot_won 64", ["circle 0,2 62 ink/25", "circle 60 white", "circle 50 green", "star 0,-2 40 white"])
    entry("slot_lost 64", ["circle 0,2 62 ink/25", "circle 60 white", "circle 50 stone+", "circle 0,-2 14 white"])
    entry("box 220x220", ["rect 0,12 210x200 r=36 ink/20", "rect 0,0 210x200 r=36 wood", "rect 0,-6 180x160 r=26 wood++"])
    entry("drop_here 80", ["poly -26,-14 26,-14 0,22 r=8 white/70"])
    entry("/icons/four_in_a_row 240", [
        "rect sky+; rect 0,26 200x150 r=20 blue; circle -64,-10 -20,-10 24,-10 68,-10 -64,40 24,40 68,40 34 sky++",
        "token_frog -64,40 36; token_fox -20,40 36; token_frog -20,-10 36; token_fox 24,40 36",
        "token_frog 68,40 36; fox -62,-72 86; frog 60,-72 86; keep icon_window; icon_frame blue",
    ])
    entry("/icons/garage_four_in_a_row 240", [
        "rect cream; rect 0,30 196x146 r=20 blue; circle -62,-6 -20,-6 22,-6 64,-6 -62,44 22,44 64,44 32 sky++",
        "token_panda -62,44 34; token_tiger -20,44 34; token_panda -20,-6 34; token_tiger 22,44 34",
        "token_panda 64,44 34; panda -60,-70 84; tiger-face 60,-70 84; keep icon_window; icon_frame green",
    ])


# The template.


def units(x, y, z=0):
    return [round(x, 5), round(y, 5), z]


def sprite(name, picture, height, at, **more):
    return {"name": name, "at": at, "SpriteRenderer": {"sprite": picture, "height": height, **more}}


def quad(name, picture, at, scale, **more):
    """A unit picture, which its scale sizes."""
    return {"name": name, "at": at, "scale": scale, "SpriteRenderer": {"sprite": picture, "size": [1, 1]}, **more}


def button(name, picture, at, size=1.35):
    return {"use": "dice_race/button", "name": name, "with": {"picture": picture, "size": size}, "at": at}


def back(name):
    return {"use": "dice_race/back_button", "name": name}


def backdrop(picture, flip=False):
    return {"name": "backdrop", "at": [0, 0, 2], "SpriteRenderer": {"sprite": picture, "height": 10, "flipX": flip}}


# Under each character's picture, sized by the picture's scale: the menu gives it the picture's alpha.
CARD = {"name": "card", "at": [0, 0, 0.05], "SpriteRenderer": {"sprite": "four_in_a_row/card", "size": [1, 1]}}


def character_scale(width):
    cw, ch = CHARACTER_SIZE
    return [width, round(width * ch / cw, 4), 1]


def play_screen():
    x0, y0 = cell(0, 0)
    children = [
        backdrop("backgrounds/tabletop"),
        sprite("board", "four_in_a_row/board", round(BOARD_H, 4), units(0, BOARD_Y, 0.5)),
        {"name": "top_edge", "at": units(0, TOP_EDGE)},
        {"name": "drop_area", "at": units(0, 0.7, -3), "BoxCollider": {"size": [round(BOARD_W, 3), 9, 6]}},
        {**quad("Token", "four_in_a_row/token_frog", units(x0, y0, CELL_Z), [TOKEN, TOKEN, 1]),
         "BoxCollider": {"size": [1, 1, 0.2]}},
    ]
    for c in range(COLS):
        x, _ = cell(0, c)
        children.append({"name": f"column{c}", "at": units(x, 0.9, CELL_Z),
                         "BoxCollider": {"size": [round(PITCH_X, 4), 9, 1]},
                         "children": [sprite("drop_here", "four_in_a_row/drop_here", 0.5,
                                             units(0, TOP_EDGE + 0.45 - 0.9, 0.2))]})
    for player, side in ((1, -1), (2, 1)):
        x = side * 5.35
        children += [
            {"name": f"player{player}Box", "at": units(x, -2.6, -5), "BoxCollider": {"size": [2, 2, 1]},
             "children": [sprite("picture", "four_in_a_row/box", 2, [0, 0, 0.3])]},
            {**quad(f"player{player}Character", "four_in_a_row/token_frog", units(x, 2.0, -0.5), [2, 2, 2]),
             "children": [CARD]},
        ]
        for slot in range(3):
            children.append(sprite(f"p{player}Score{slot + 1}", f"four_in_a_row/slot_{slot + 1}", 0.58,
                                   units(x + (slot - 1) * 0.66, 0.25, -0.5)))
    children += [
        back("Back_PA"),
        {**button("Music", "dice_race/music_on", [5.95, 4.3, -0.2], 1.1),
         "ButtonX": {"horizontalAnchor": "Right", "DoRepositionAccordingToScreen": True}},
        {"use": "dice_race/firework", "name": "firework", "active": False},
    ]
    return {"name": "play", "at": [screen_x("play"), 0, 0], "children": children}


def template():
    cols = [f"column{c}" for c in range(COLS)]
    play = {
        "sounds": "sounds", "BG": "tune", "DropBoxCol": "drop_area",
        "player1Character": "player1Character", "player2Character": "player2Character",
        "player1CharTrans": "player1Character", "player2CharTrans": "player2Character",
        "leftDown": "Token", "refForColumnCount": "top_edge",
        "bounce": [[0, 0, 0, 0], [0.55, 1, 3, -1.6], [0.78, 0.9, 0, 0], [1, 1, 1.2, 0]],
        "linear": [[0, 0], [1, 1]],
        "columnColls": cols, "winMaterial": "winner", "WinTransform": "winner", "mainCam": "camera",
        "that": "menu", "play": "play", "diff": "difficulty", "winTrans": "win", "winScreen": "win",
        "musicButtonMaterial": "Music/_AnimationChild", "musicOn": "dice_race/music_on",
        "musicOff": "dice_race/music_off", "player1Box": "player1Box", "player2Box": "player2Box",
        "p1Scores": [f"p1Score{n}" for n in (1, 2, 3)], "p2Scores": [f"p2Score{n}" for n in (1, 2, 3)],
        "numbersScore": [f"four_in_a_row/slot_{n}" for n in (1, 2, 3)],
        "greenScore": "four_in_a_row/slot_won", "redScore": "four_in_a_row/slot_lost", "fireWork": "firework",
    }
    menu = {
        "sounds": "sounds", "SourceS": "sounds",
        "CharactherAsset": [f"four_in_a_row/character_{key(n)}" for n, _, _ in CHARACTERS],
        "tokensTex": [f"four_in_a_row/token_{key(n)}" for n, _, _ in CHARACTERS],
        "scales": [character_scale(w) for _, _, w in CHARACTERS],
        "mainCam": "camera", "mainCamTrans": "camera", "mainScreen": "main", "DifSelect": "difficulty",
        "diffChooseScreen": "difficulty", "PlayerSelect": "player_select", "playerChooseScreen": "player_select",
        "playArea": "play", "linear": [[0, 0], [1, 1]], "that": "game", "leftDown": "Token",
        "playerInd": "chooser", "p1Texture": "dice_race/chooser_1", "p2Texture": "dice_race/chooser_2",
        "leftTrans": "left", "centerTrans": "centre", "rightTrans": "right", "tempTrans": "spare",
        "leftMat": "left", "centerMat": "centre", "rightMat": "right", "tempMat": "spare",
        "musicMat": "Music/_AnimationChild", "MusicOn": "dice_race/music_on",
    }
    base = character_scale(CHARACTERS[0][2])
    slots = [{**quad(name, "four_in_a_row/token_frog", units(x, -0.7, z), scale), "children": [CARD]}
             for name, x, z, scale in (("left", -4.3, 0, base), ("centre", 0, -0.2, [round(v * 1.4, 4) for v in base]),
                                       ("right", 4.3, 0, base), ("spare", 7.3, 0, base))]
    return {
        "name": "four_in_a_row",
        "layer": "Board",
        "children": [
            {"name": "camera", "at": [0, 0, -20],
             "Camera": {"size": 5, "far": 100, "depth": 5, "cullingMask": "Board", "background": "$sky"},
             "AudioListener": {}},
            {"name": "tune", "AudioSource": {"clip": "four_in_a_row/tune", "loop": True, "playOnAwake": True}},
            {"name": "sounds", "AudioSource": {},
             "FIARN.Sounds": {"clap": "sounds/applause", "click": "sounds/click", "firework": "dice_race/fanfare",
                              "Bg": "four_in_a_row/tune", "tokenDrop": "four_in_a_row/drop",
                              "tokenInBox": "four_in_a_row/in_box", "blink": "four_in_a_row/blink"}},
            {"name": "menu", "FIARN.MainScreenAndChoosePlayer": menu},
            {"name": "game", "FIARN.FIAR": {}, "FIARN.PlayArea": {"enabled": False, **play}},
            {"name": "main", "children": [
                backdrop("backgrounds/meadow"),
                sprite("title", "four_in_a_row/title", 3.3, [0, 2.2, 0]),
                button("Single", "dice_race/one_player", [-2.3, -1.9, -0.2], 3.7),
                button("Multi", "dice_race/two_players", [2.3, -1.9, -0.2], 3.7),
                back("Quit"),
            ]},
            {"name": "difficulty", "at": [screen_x("difficulty"), 0, 0], "children": [
                backdrop("backgrounds/meadow"),  # Not mirrored: its sun stays clear of the back arrow.
                button("Easy", "four_in_a_row/level_easy", [-3.9, -0.4, -0.2], 3.4),
                button("Medium", "four_in_a_row/level_medium", [0, -0.4, -0.2], 3.4),
                button("Hard", "four_in_a_row/level_hard", [3.9, -0.4, -0.2], 3.4),
                back("Back"),
            ]},
            {"name": "player_select", "at": [screen_x("player_select"), 0, 0], "children": [
                backdrop("backgrounds/meadow"),
                sprite("chooser", "dice_race/chooser_1", 2.4, [0, 3.3, 0]),
                *slots,
                back("BackPC"),
            ]},
            play_screen(),
            {"name": "win", "at": [screen_x("win"), 0, 0], "children": [
                backdrop("backgrounds/stage"),
                {"name": "confetti", "at": [0, 5.4, 0.5],
                 "ParticleSystem": {"sprite": "particles/confetti", "rate": 14, "prewarm": True, "local": True,
                                    "area": [13, 0, 0], "direction": 270, "spread": 30, "speed": [1.4, 2.4],
                                    "lifetime": 5, "size": [.2, .34], "spin": [-200, 200],
                                    "colors": ["$yellow", "$pink", "$lime", "$sky", "$white"]}},
                sprite("trophy", "four_in_a_row/trophy", 7.4, [0, -0.6, 0.4]),
                quad("winner", "four_in_a_row/token_frog", [0, 0.3, 0], [2, 2, 2]),
                back("Back_WS"),
            ]},
        ],
    }


draw()
entry("trophy 520x600", ["trophy 0,60 470", "ribbon_banner 0,250 420 blue", "star 0,240 -80,240 80,240 52",
                         "circle 0,-70 250 white"])
write("/Games/FourInARowGame.yaml", json.dumps(template(), indent=1))
write("/FourInARowGame.yaml", json.dumps({"use": "Games/FourInARowGame", "name": "four_in_a_row", "active": False}))
write("/scenes/BoardGame_FIAR.yaml", json.dumps({"objects": [
    {"use": "app/stage", "change": {"main_camera": {"Camera": {"cullingMask": "none"}},
                                    "[Runtime]": {"resourceCollector": {"SpriteCameraSettings": [
                                        [2, "main_camera"], [2, "overlay_camera"], [2, "/four_in_a_row/camera"]]}},
                                    "main_camera/ear": {"active": False}}},
    {"use": "Games/FourInARowGame", "change": {"menu": {"FIARN.MainScreenAndChoosePlayer": {"MENU_SCENE": "IndaiScene"}}}},
]}, indent=1))
