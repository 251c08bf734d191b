"""The car race: a two-lane road of 81 squares round a town, and its screens, from the one list of squares below."""

import json
import math

# Squares with a meaning, for both cars.
BAD = (2, 12, 24, 32, 46, 50, 58, 64, 70, 78)
GOOD = (8, 18, 26, 38, 52, 56, 62, 72)
ARROW_IN = (4, 16, 22, 28, 36)
ARROW_OUT = (48, 54, 60, 66, 74)
FINISH = 80

ART = 100  # Picture units to a world unit.
OUTER, INNER = (5.5, 3.8), (4.65, 2.95)  # Half sizes of the two lanes' loops.
CENTRE = (0, -0.6)  # The loops' middle, on the track.
SQUARE = 0.62
START = (3.162, 3.216)  # Between the two cars' start places.
STEP = 20  # Apart by the board's half width and a 16:9 screen's, so that no view of the board shows its neighbours.
SCREENS = ("main", "select", "board", "done")
TRACK_Z = -10  # The track's depth: its squares lie at 10, the cars just in front.
# The turn banner slides down left of the middle, between the back arrow's corner and the die that waits with its hint.
BANNER_X = -1.7


def screen_x(name):
    return round(STEP * SCREENS.index(name), 5)


def loop(half, theta):
    """A rounded rectangle, as a superellipse."""
    c, s = math.cos(theta), math.sin(theta)
    return (CENTRE[0] + half[0] * math.copysign(abs(c) ** 0.5, c), CENTRE[1] + half[1] * math.copysign(abs(s) ** 0.5, s))


def squares():
    """Square 0 and the outer lane at equal steps along the outer loop, clockwise; the inner lane beside them."""
    samples = [i * 2 * math.pi / 4000 for i in range(4001)]
    start = min(samples[:1000], key=lambda t: math.dist(loop(OUTER, t), START))
    thetas = [start - t for t in samples]
    points = [loop(OUTER, t) for t in thetas]
    lengths = [0]
    for a, b in zip(points, points[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    at = []
    for i in range(41):
        goal = lengths[-1] * i / 41
        at.append(thetas[min(range(len(lengths)), key=lambda k: abs(lengths[k] - goal))])
    outer = [loop(OUTER, t) for t in at]
    inner = [loop(INNER, t) for t in at[:40]]
    return outer + inner


SQUARES = squares()


def entry(head, statements):
    art(head + ":\n" + "".join(f"  {s}\n" for s in statements))


def px(point, origin=(0, 0)):
    return f"{round((point[0] - origin[0]) * ART)},{round(-(point[1] - origin[1]) * ART)}"


def square_art(index, point):
    at, size = px(point), round(SQUARE * ART)
    if index == 0:
        return f"rect {at} {size}x{size} r=12 blue; icon_play {at} {size - 22} white"
    if index == FINISH:
        return f"rect {at} {size + 8}x{size + 8} r=12 purple; chequered-flag {at} {size - 6}"
    if index in BAD:
        return f"rect {at} {size}x{size} r=12 red; rect {at} 26x36 r=5 white rot=10; text \"!\" {at} 30 red"
    if index in GOOD:
        return f"rect {at} {size}x{size} r=12 green; rect {at} 26x36 r=5 white rot=-10; star {at} 24"
    if index in ARROW_IN:
        return f"rect {at} {size}x{size} r=12 green-; icon_up {at} 40 white"
    if index in ARROW_OUT:
        return f"rect {at} {size}x{size} r=12 orange; icon_down {at} 40 white"
    return f"rect {at} {size}x{size} r=12 {'white' if index % 2 else 'cream'}; text \"{index}\" {at} 22 ink/45"


def draw_board():
    w, h = 2000, 1200  # Wider than 16:9, and room to spare for the zoom.
    road_outer = " ".join(px(loop((OUTER[0] + 0.4, OUTER[1] + 0.4), t * 2 * math.pi / 120)) for t in range(121))
    road_inner = " ".join(px(loop((INNER[0] - 0.4, INNER[1] - 0.4), t * 2 * math.pi / 120)) for t in range(121))
    town = [
        "house -300,-60 150", "office-building -120,-110 170", "school 80,-80 170", "house 260,-40 140",
        "deciduous-tree -420,10 110", "deciduous-tree 400,60 120", "evergreen-tree -200,80 100",
        "evergreen-tree 160,100 100", "house -40,120 120",
    ]
    entry(f"board {w}x{h} jpg", [
        "rect lime+",
        f'poly {road_outer} stone', f'poly {road_inner} lime++',
        *town,
        *[square_art(i, p) for i, p in enumerate(SQUARES)],
    ])


def draw_pictures():
    art("@pictures\n")
    draw_board()
    for name, car, driver, colour in (("tobbo", "police-car", "police-officer", "blue"),
                                      ("kraxo", "racing-car", "crocodile", "red")):
        entry(f"car_{name} 160", [f"{car} 150", f"circle 0,-50 60 white; {driver} 0,-52 52"])
        entry(f"face_{name} 160", [f"circle 0,4 156 ink/20", f"circle 156 white", f"circle 136 {colour}++",
                                   f"{driver} 0,0 110"])
        # The card, and the figure on it that shows dark once the first child has taken it.
        entry(f"choose_{name} 330", [f"button {colour}", f"circle 0,-8 220 {colour}+++"])
        entry(f"figure_{name} 330", [f"{car} 0,10 190", f"{driver} 0,-70 96"])
        entry(f"banner_{name} 520x200", [f"rect 0,6 500x180 r=60 ink/20", f"rect 0,0 500x180 r=60 white",
                                         f"rect 0,0 476x156 r=50 {colour}++", f"{car} -120,0 160",
                                         f"{driver} 40,0 110", "icon_play 170,0 90 white"])
        entry(f"trophy_{name} 460x560", [f"trophy 0,60 420", f"ribbon_banner 0,230 380 {colour}",
                                         "star 0,222 -70,222 70,222 48", f"face_{name} 0,-150 200"])
    entry("title 760x320", ["rect 0,60 700x60 r=30 stone", "car_tobbo -160,-10 260 flip", "car_kraxo 170,-10 260",
                            "chequered-flag 0,-110 140"])
    entry("single 290", ["tile blue", "child -58,-8 118", "robot 60,-8 104 outline=white,4", "circle 0,84 26 white"])
    entry("double 290", ["tile purple", "boy -56,-8 118", "girl 56,-8 118", "circle 20,84 26 white mirror"])
    entry("sound_on 110", ["button teal", "icon_music"])
    entry("sound_off 110", ["button stone", "icon_music", "line -26,20 26,-24 stone- w=14",
                            "line -26,20 26,-24 white w=7"])
    entry("card_back 200x280", ["rect 0,3 198x274 r=24 ink/30", "rect 0,-2 198x274 r=24 white",
                                "rect 0,-2 180x256 r=17 blue", "racing-car 0,-2 120 a=.5"])
    entry("hint 300", ["circle 290 white/50", "circle 250 none stroke=yellow w=16", "kit_hand 60,90 120 rot=-20"])
    entry("panel 380x160", ["rect 0,6 370x150 r=40 ink/20", "rect 0,0 370x150 r=40 white",
                            "face_tobbo -110,0 120", "face_kraxo 110,0 120", 'text "vs" 0,0 40 ink/60'])
    entry("/icons/car_race 240", ["rect lime+", "rect 0,30 240x90 stone", "car_tobbo -50,20 120 flip",
                                  "car_kraxo 56,40 120", "chequered-flag 70,-66 70; keep icon_window; icon_frame red"])
    entry("/icons/garage_car_race 240", ["rect sky+", "rect 0,40 240x80 stone", "car_kraxo -40,30 130 flip",
                                         "car_tobbo 60,40 110", "trophy -60,-70 70; keep icon_window; icon_frame orange"])
    cards = {
        "good": ["_card green++; circle -56,-84 72 white; racing-car 10,20 140", "_card green++; circle -56,-84 72 white; icon_next 10,20 140 green-",
                 "_card green; circle 0,-2 140 green+++; star 0,-2 110", "_card green++; icon_again 0,4 260 green-; racing-car 0,-2 80"],
        "bad": ["_card red+++; circle -56,-84 72 white; police-car 10,20 140 flip", "_card red+++; circle -56,-84 72 white; icon_previous 10,20 140 red",
                "_card red; circle 0,-2 140 red+++; star 0,-2 110 red", "_card red+++; sleeping-face 0,-20 130; icon_pause 0,84 110 red"],
    }
    art("_card 200x280 green: rect 0,3 198x274 r=24 ink/30; rect 0,-2 198x274 r=24 white; rect 0,-2 180x256 r=17 c\n")
    for deck, faces in cards.items():
        for k, face in enumerate(faces):
            entry(f"{deck}_{k} 200x280", [face])


def units(x, y, z=0):
    return [round(x, 5), round(y, 5), z]


def sprite(name, picture, height, at, **more):
    return {"name": name, "at": at, "SpriteRenderer": {"sprite": picture, "height": height}, **more}


def button(name, picture, at, size=1.35):
    return {"use": "dice_race/button", "name": name, "with": {"picture": picture, "size": size}, "at": at}


def choice(name, character, at):
    """A character to pick: its figure on a card."""
    figure = sprite("figure", f"car_race/figure_{character}", 4, [0, 0, -0.01])
    return {**button(name, f"car_race/choose_{character}", at, 4), "change": {"_AnimationChild": {"children": [figure]}}}


def backdrop(picture):
    """A screen's picture, 16:9, and behind it the same picture widened to the screens' step, whose edges fill the
    room between this screen and the next as the view glides from one to the other."""
    widened = {"name": "edges", "at": [0, 0, 1], "scale": [round(STEP / (10 * 16 / 9), 5), 1, 1],
               "SpriteRenderer": {"sprite": picture, "height": 10}}
    return {"name": "backdrop", "at": [0, 0, 2], "SpriteRenderer": {"sprite": picture, "height": 10},
            "children": [widened]}


def deck_of(player, bad):
    kind = "Red" if bad else "Green"
    suffix = "" if bad and player == 1 else f"_player_{player}"
    names = [f"Button_{kind}_Card_{n}{suffix}" for n in (1, 2, 3)]
    deck = f"deck_{'bad' if bad else 'good'}_{player}"
    cards = [{**button(name, "car_race/card_back", [(n - 1) * 2.2, 0, -0.05], 2.6),
              "BoxCollider": {"size": [1.86, 2.6, 0.01]}} for n, name in zip((0, 1, 2), names)]
    return deck, names, {
        "name": deck, "active": False, "at": [0, -12, -2],
        "children": [
            *cards,
            {"name": "face_up", "active": False, "at": [0, 0, -0.07477951],
             "children": [sprite("picture", "car_race/good_0", 2.8, [0, 0, 0])]},
            {"name": "text", "active": False, "at": [0, 0, -0.2],
             "TextMesh": {"fontSize": 120, "characterSize": 0.01, "bold": True, "color": "$ink"}},
        ],
    }


def template():
    decks = {(p, b): deck_of(p, b) for p in (1, 2) for b in (True, False)}
    # The squares and both cars under one parent.
    track = {
        "name": "track", "at": [screen_x("board"), 0, TRACK_Z],
        "children": [
            *[{"name": f"square{i}", "at": units(x, y, 10)} for i, (x, y) in enumerate(SQUARES)],
            {"name": "tobbo", "at": [3.587975, 3.006821, 9.925879], "scale": [1.607769, 0.9028, 0.9028],
             "SpriteRenderer": {"sprite": "car_race/car_tobbo", "size": [0.42, 0.75]}},
            {"name": "kraxo", "at": [2.73748, 3.424427, 9.901531], "scale": [1.454438, 0.8167006, 0.8167006],
             "SpriteRenderer": {"sprite": "car_race/car_kraxo", "size": [0.46, 0.83]}},
        ],
    }
    fireworks = [{"use": "dice_race/firework", "name": f"firework{i}", "active": False,
                  "at": [round(-4 + (i % 4) * 2.6, 2), 2.5 if i < 4 else -1.5, -3]} for i in range(8)]
    overlay_y = 100
    curve = [[0, 0], [1, 1]]
    race = {
        "BackButtonDisable": "Button_BackFromPlayScreenScreen",
        "soundOnButton": "Button_SoundOn", "soundOffButton": "Button_SoundOff",
        "backGroundMusicAudioSource": "tune",
        "clip_Dice_Rolling": "dice_race/rattle", "clip_FireWork": "dice_race/fanfare",
        "clip_CardSelection": "sounds/pick_up", "clip_ButtonSelection": "sounds/click",
        "clip_CarPickUp": "car_race/engine", "clip_SlidUp": "dice_race/slide_up", "clip_SlidDown": "dice_race/slide_down",
        "clip_yeahChield": "sounds/applause", "clip_NextPlayerUp": "dice_race/indicator",
        "clip_stepSound": "car_race/step", "clip_GoodCards": "sounds/right", "clip_BadCards": "sounds/wrong",
        "BadCardColliderForPlayer_2": decks[(2, True)][1], "GoodCardColliderForPlayer_2": decks[(2, False)][1],
        "TobbiButtonAtPlayerSelectionScreen": "Button_Character_Tobbo",
        "KraxoButtonAtPlayerSelectionScreen": "Button_Character__Kraxo",
        "ActualUIZoomOutPosition": "zoom_out", "TrophyObjectRenderer": "trophy",
        "Kraxo_Trophy": "car_race/trophy_kraxo", "Police_Trophy": "car_race/trophy_tobbo",
        "PlayerTurnIndicatorObject": "start_car", "TobbiCarMaterial": "car_race/banner_tobbo",
        "KraxoCarMaterial": "car_race/banner_kraxo",
        "PlayerTurnIndicator_Up_Position": "start_car_up", "PlayerTurnIndicator_Middle_Position": "start_car_middle",
        "PlayerTurnIndicator_Down_Position": "start_car_down",
        "EveryTurnIndicatorObject": "panel", "EveryTurnIndicatorObject_Source_Position": "panel_away",
        "EveryTurnIndicatorObject_Destination_Position": "panel_here",
        "DiceIndicatorObject": "Button_Character_RollDices", "DiceIndicatorObject_Source_Position": "dice_away",
        "DiceIndicatorObject_Destination_Position": "dice_here",
        "MainCameraAtMainScreenPosition": "at_main", "MainCameraAtPlayerSelectioScreenPosition": "at_select",
        "MainCameraAtPlayAreaScreenPosition": "at_board", "MainCameraAtGameCompletionScreenPosition": "at_done",
        "MovementAnimationCurve": curve, "CardsAnimationCurve": [[0, 0, 0, 2.5], [0.7, 1.04], [1, 1]],
        "PlayerContinousAnimation": curve, "CameraTransectionEffectCurve": [[0, 0, 0, 0], [1, 1, 0, 0]],
        "uiCamera": "board_camera", "SecondaryCamera": "secondary_camera",
        "PlayerEmotionAt_UpperLeftCorner": ["car_race/face_tobbo", "car_race/face_tobbo", "car_race/face_kraxo"],
        "playerTurnIndicatoAt_UpperLeftCorner": "corner/face",
        "SetpPositionTransform": "track/square*" if False else [f"square{i}" for i in range(81)],
        "tobie_Object_to_Assign": "tobbo", "Kraxo_Object_to_Assign": "kraxo",
        "DiceMaterial": "Button_Character_RollDices/_AnimationChild",
        "DiceTextures": [f"dice_race/dice_{n}" for n in range(1, 7)], "diceAnimationRate": 0.1,
        "Cards_Source_Position": "cards_away", "Cards_Destination_Position": "cards_here",
        "FireWorkParticle": [f"firework{i}" for i in range(8)],
        "hintIndicastorObject_Around_Dice": "hint",
        "SinglePlayerObjectAtPlayerSelectionScreen": "first_pick",
        "DoublePlayerObjectAtPlayerSelectionScreen": "second_pick",
        "BadCardMAterials": [f"car_race/bad_{k}" for k in range(4)],
        "GoodCardMAterials": [f"car_race/good_{k}" for k in range(4)],
        "followViewBounds": "board/picture", "squareSize": SQUARE,
    }
    for (player, bad), (deck, names, _) in decks.items():
        prefix = "Bad" if bad else "Good"
        second = "_ForSecondPlayer" if player == 2 else ""
        race[f"{prefix}CardsPerent_Obj{second}"] = deck
        race[f"{prefix}_Card_text_1_2{second}"] = f"{deck}/text"
        race[f"{prefix}_Card_ToBeShowned_Object{second}"] = f"{deck}/face_up"
        race[f"{'bad' if bad else 'good'}CardsPositions{second}"] = [f"{deck}/{n}" for n in names]
    turn = {
        "MainCamera": "board_camera", "clip_nextPlayerUp": "dice_race/indicator",
        "BackButtonDisable": "Button_BackFromPlayScreenScreen", "TurnIndicatorCurve": [[0, 0, 0, 0], [1, 1, 0, 0]],
        "UIDiceRollingObject": "race", "zoomingCamera": "board_camera", "uiCameraZoomOutPosition": "zoom_out",
        "material_Kraxo_SmielyFace": "car_race/face_kraxo", "material_Police_SmielyFace": "car_race/face_tobbo",
        "UpperLeftCorner_ForTurnIndicator": "corner/face", "tobie_Object_to_Assign": "tobbo",
        "Kraxo_Object_to_Assign": "kraxo", "hintIndicastorObject_Around_Dice": "hint",
        "PlayerIndication_Upper_Position": "banner_up", "PlayerIndication_Middle_Position": "banner_middle",
        "PlayerIndication_Bottom_Position": "banner_down", "PlayerIndicationObjectAtEveryTurnEnd": "banner",
        "material_Kraxo_TurnIndicator": "car_race/banner_kraxo", "material_Police_TurnIndicator": "car_race/banner_tobbo",
        "Turn_Indicatror_ObjectRenendrar": "banner", "DiceAnimationObject": "Button_Character_RollDices",
        "DiceAnimationSourcePosition": "dice_away", "DiceAnimationDestinationPosition": "dice_here",
        "upperLeft_playerIndicatorObject": "corner", "upperLeft_playerIndicatorSourcePosition": "corner_away",
        "upperLeft_playerIndicatorDestinationPosition": "corner_here",
    }
    # The die waits inside the track, right of the cards' middle: beside the squares it would cover some of them and
    # pass the edge of a 4:3 screen, with its ring and hand.
    overlay = {
        "name": "overlay", "at": [0, overlay_y, 0],
        "children": [
            {"name": m, "at": a} for m, a in (
                ("dice_away", [10, -3.6, -1]), ("dice_here", [2.7, -1.4, -1]), ("cards_away", [-2.2, -12, -2]),
                ("cards_here", [-2.2, 0, -2]), ("panel_away", [0, 7, -1]), ("panel_here", [0, 4.35, -1]),
                ("banner_up", [BANNER_X, 8, -3]), ("banner_middle", [BANNER_X, 0, -3]),
                ("banner_down", [BANNER_X, -8, -3]),
                ("corner_away", [-11, 2.5, -1]), ("corner_here", [-5.9, 2.5, -1]),
                ("start_car_up", [0, 8, -3.5]), ("start_car_middle", [0, 0.5, -3.5]), ("start_car_down", [0, -8, -3.5]))
        ] + [
            {**button("Button_Character_RollDices", "dice_race/dice_1", [10, -3.6, -1], 1.5),
             "BoxCollider": {"size": [2.2, 2.2, 0.01]},
             "ButtonX": {"horizontalAnchor": "Right", "DoRepositionAccordingToScreen": False},
             "IndiaGames.AIAutometicTurnCheckTurn": turn,
             "children": [sprite("hint", "car_race/hint", 2.6, [0, 0, 0.1], active=False)]},
            {"use": "dice_race/back_button", "name": "Button_BackFromPlayScreenScreen"},
            {**sprite("panel", "car_race/panel", 1.2, [0, 7, -1])},
            {"name": "banner", "at": [BANNER_X, 8, -3],
             "SpriteRenderer": {"sprite": "car_race/banner_tobbo", "height": 2.2}},
            {"name": "start_car", "active": False, "at": [0, 8, -3.5],
             "children": [sprite("picture", "car_race/banner_tobbo", 3, [0, 0, 0])]},
            {"name": "corner", "at": [-11, 2.5, -1], "children": [sprite("face", "car_race/face_tobbo", 1.3, [0, 0, 0])]},
            *[d[2] for d in decks.values()],
        ],
    }
    for d in overlay["children"]:
        if d.get("name", "").startswith("deck_"):
            d["at"] = [-2.2, -12, -2]
    return {
        "name": "car_race", "layer": "Board",
        "children": [
            {"name": "board_camera", "at": [0, 0, -20],
             "Camera": {"size": 5, "far": 100, "depth": 5, "cullingMask": "Board", "background": "$sky"},
             "AudioListener": {}},
            {"name": "secondary_camera", "at": [0, overlay_y, -20],
             "Camera": {"size": 5, "far": 100, "depth": 6, "clear": "Depth", "cullingMask": "Board"}},
            {"name": "tune", "AudioSource": {"clip": "car_race/tune", "loop": True, "playOnAwake": True}},
            *[{"name": n, "at": [screen_x(s), 0, -20]} for n, s in
              (("at_main", "main"), ("at_select", "select"), ("at_board", "board"), ("at_done", "done"))],
            {"name": "zoom_out", "at": [screen_x("board"), 0, 0]},
            {"name": "race", "IndiaGames.UIControllerScript": race},
            {"name": "main", "children": [
                backdrop("backgrounds/town"),
                sprite("title", "car_race/title", 3.2, [0, 2.3, 0]),
                button("Button_SinglePlayerGame", "car_race/single", [-2.3, -1.9, -0.2], 3.6),
                button("Button_DoublePlayerGame", "car_race/double", [2.3, -1.9, -0.2], 3.6),
                {**button("Button_SoundOn", "car_race/sound_on", [5.95, 4.3, -0.2], 1.2),
                 "ButtonX": {"horizontalAnchor": "Right", "DoRepositionAccordingToScreen": True}},
                {**button("Button_SoundOff", "car_race/sound_off", [5.95, 4.3, -0.2], 1.2),
                 "ButtonX": {"horizontalAnchor": "Right", "DoRepositionAccordingToScreen": True}},
                {"use": "dice_race/back_button", "name": "Quit"},
            ]},
            {"name": "select", "at": [screen_x("select"), 0, 0], "children": [
                backdrop("backgrounds/town"),
                sprite("first_pick", "dice_race/chooser_1", 2.4, [0, 3.3, 0]),
                sprite("second_pick", "dice_race/chooser_2", 2.4, [0, 3.3, 0]),
                choice("Button_Character_Tobbo", "tobbo", [-2.4, -1.2, -0.2]),
                choice("Button_Character__Kraxo", "kraxo", [2.4, -1.2, -0.2]),
                {"use": "dice_race/back_button", "name": "Button_BackFromCharacterSelectionScreen"},
            ]},
            {"name": "board", "at": [screen_x("board"), 0, 0], "children": [
                {"name": "picture", "at": [0, 0, 0.5], "SpriteRenderer": {"sprite": "car_race/board", "height": 12}},
                *fireworks,
            ]},
            track,
            {"name": "done", "at": [screen_x("done"), 0, 0], "children": [
                backdrop("backgrounds/stage"),
                {"name": "trophy", "at": [0, -0.3, 0], "SpriteRenderer": {"sprite": "car_race/trophy_tobbo", "height": 7.4}},
                {"use": "dice_race/back_button", "name": "Button_BackFromLevelCompletionScreen"},
            ]},
            overlay,
        ],
    }


draw_pictures()
write("/Games/RaceBoardGame.yaml", json.dumps(template(), indent=1))
write("/scenes/BoardGame_RaceBoardGame.yaml", json.dumps({"objects": [
    {"use": "app/stage", "change": {"main_camera": {"Camera": {"cullingMask": "none"}},
                                    "main_camera/ear": {"active": False},
                                    "[Runtime]": {"resourceCollector": {"SpriteCameraSettings": [
                                        [2, "main_camera"], [2, "overlay_camera"], [2, "/car_race/board_camera"],
                                        [2, "/car_race/secondary_camera"]]}}}},
    {"use": "Games/RaceBoardGame"},
]}, indent=1))
