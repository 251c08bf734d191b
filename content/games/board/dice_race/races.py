"""Draws each board of _boards.py, and writes the scene that plays on it from the same lists."""

import json
import math

from _boards import BOARDS, NUDGES, SECTOR_BOUNDS

PIXELS_A_UNIT = 76.8
STEP_COLOURS = ("red", "orange", "gold", "green", "blue", "purple")
CARDS = ("forward", "extra_turn", "back", "skip_turn", "good", "bad")
WHEEL_RADIUS = 230
ARROW_WIDTH = 13


def text_of(*points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def units(point, z=0):
    return [round(point[0] / PIXELS_A_UNIT, 4), round(-point[1] / PIXELS_A_UNIT, 4), z]


def entry(head, statements):
    lines = [line.strip() for statement in statements for line in statement.splitlines()]
    art(head + ":\n" + "".join(f"  {line}\n" for line in lines if line))


# Wheels. One that has turned by an angle shows, under its pointer, what is drawn that far clockwise from the top.


def on_wheel(angle, radius):
    return radius * math.sin(math.radians(angle)), -radius * math.cos(math.radians(angle))


def wheel(name, sectors):
    """Each sector is its first angle, its last, its colour, its label and its number of dots."""
    statements = []
    for first, last, fill, label, dots in sectors:
        start, end = (text_of(on_wheel(angle, WHEEL_RADIUS - 4)) for angle in (first, last))
        radius, middle = WHEEL_RADIUS - 4, (first + last) / 2
        statements.append(f'path "M0 0L{start}A{radius} {radius} 0 0 1 {end}Z" {fill} stroke=white w=7')
        statements.append(f'text "{label}" {text_of(on_wheel(middle, 128))} 78 white rot={middle}')
        places = [on_wheel(middle + (i - (dots - 1) / 2) * 7.5, 192) for i in range(dots)]
        statements.append(f"circle {text_of(*places)} 19 white")
    entry(f"{name} {2 * WHEEL_RADIUS}", statements + ["circle 84 white; star 0,-2 60"])


def move_wheel(board):
    ends = SECTOR_BOUNDS[1:] + (SECTOR_BOUNDS[0] + 360,)
    sectors = zip(SECTOR_BOUNDS, ends, board.sectors)
    wheel(f"{board.name}/wheel", [(a, b, "green" if n > 0 else "red", f"{n:+}", abs(n)) for a, b, n in sectors])


def step_wheel():
    wheel("step_wheel", [(60 * i - 30, 60 * i + 30, fill, i + 1, i + 1) for i, fill in enumerate(STEP_COLOURS)])


# Arrows. Each is a parabola, so that a tween's curve of two or three keys follows it exactly.


def arrow_curves(board):
    """For each curve and axis: the swerve as a share of the way, and the deviation that its inner key will get."""
    curves = {}
    for square, target, curve, swerve in board.arrows:
        if swerve:
            nudge, deviation = NUDGES.get(square, ((0, 0, 0), (1, 1, 1)))
            way = way_of(board, square, target, nudge)
            curves[curve] = [(swerve[axis] / way[axis] if swerve[axis] else 0, deviation[axis]) for axis in (0, 1)]
    return [curves[index] for index in range(len(curves))]


def way_of(board, square, target, nudge):
    (x0, y0), (x1, y1) = board.track[square], board.track[target]
    return x1 - x0 + nudge[0] * PIXELS_A_UNIT, y1 - y0 - nudge[1] * PIXELS_A_UNIT


def curve_keys(share, deviation):
    middle = [[0.5, (0.5 + share) / deviation, 1, 1]] if deviation else []
    return [[0, 0, 0, 1 + 4 * share], *middle, [1, 1, 1 - 4 * share, 0]]


def arrow_statements(board):
    curves = arrow_curves(board)
    for square, target, curve, _ in board.arrows:
        start, end = board.track[square], board.track[target]
        way = way_of(board, square, target, NUDGES.get(square, ((0, 0),))[0])
        points = [
            tuple(start[axis] + way[axis] * (t + 4 * curves[curve][axis][0] * t * (1 - t)) for axis in (0, 1))
            for t in (i / 60 for i in range(61))
        ]
        points = [p for p in points if math.dist(p, start) > board.size / 2 and math.dist(p, end) > board.size / 2 + 8]
        (x0, y0), (x1, y1) = points[-2:]
        heading = math.degrees(math.atan2(y1 - y0, x1 - x0))
        fill = "green-" if target > square else "red"
        yield f"line {text_of(*points)} white w={ARROW_WIDTH + 8}"
        yield f"_arrow_head {text_of(points[-1])} {fill} rot={heading:.0f}"
        yield f"line {text_of(*points)} {fill} w={ARROW_WIDTH}"


# Boards.


def square_statement(board, index):
    at, size = text_of(board.track[index]), board.size
    targets = {square: target for square, target, *_ in board.arrows}
    if index == 0:
        return f"_square {at} {size + 10} blue; icon_play {at} {size}"
    if index == len(board.track) - 1:
        return f"_square {at} {size + 16} purple; trophy {at} {size - 10}"
    if index in board.wheel:
        return f"_square {at} {size + 4} gold; _little_wheel {at} {size - 12}"
    if index in board.green or index in board.red:
        fill, sign = ("green", board.cards[0]) if index in board.green else ("red", board.cards[1])
        return f"_square {at} {size + 4} {fill}; rect {at} 32x42 r=6 white rot=10; {sign} {at} 29"
    if index in targets:
        return f"_square {at} {size} " + (f"green; _glad {at}" if targets[index] > index else f"red; _glum {at}")
    return f'_square {at} {size} {board.squares[index % 2]}; text "{index}" {at} 25 ink/55'


def draw_board(board):
    edge, surface = board.road
    line = text_of(*board.track)
    road = [f"curve {line} {edge} w={board.size + 24}", f"curve {line} {surface} w={board.size + 12}"]
    squares = [square_statement(board, index) for index in range(len(board.track))]
    entry(f"{board.name}/board 1366x768 jpg clip", [board.scenery, *road, *squares, *arrow_statements(board)])


def draw_pieces(board):
    name = board.name
    for side, figure in zip(("green", "red"), board.figures):
        pin = 'path "M0 114C-30 84 -92 44 -92 -22A92 92 0 0 1 92 -22C92 44 30 84 0 114Z"'
        face = f"circle 0,-22 132 {side}+++; {figure} 0,-28 112"
        entry(f"_{name}_{side} 200x240", [f"{pin} {side} stroke=white w=10", face])
        entry(f"{name}/token_{side} 200x240", [f"_{name}_{side}"])
        entry(f"{name}/choose_{side} 310", [f"button {side}; circle 0,-8 190 {side}+++; {figure} 0,-14 150"])
        entry(
            f"{name}/trophy_{side} 460x580",
            [f"trophy 0,66 420; ribbon_banner 0,244 380 {side}; star 0,234 -70,234 70,234 50; _{name}_{side} 0,-150 270"],
        )
    entry(
        f"{name}/title 620x280",
        [
            f"_{name}_green -200,10 220 rot=-14; _{name}_red 200,10 220 rot=14",
            "dice_5 0,10 180 rot=-12 shadow; sparkle -100,-104 96,-110 44 yellow",
        ],
    )
    entry(f"/icons/race_{name} 240", [board.icon, "dice_5 60,58 66 rot=12 shadow; keep icon_window; icon_frame orange"])


def draw_cards(board):
    """Writes the cards as image files. The white disc lies under the step text."""
    good, bad = board.cards
    disc = "circle -56,-84 72 white"
    faces = (
        f"_card green++; {disc}; {good} 40,-80 64; {board.figures[0]} 0,6 100 flip; icon_back 0,92 130 green- flip",
        f"_card green++; icon_again 0,4 330 green-; {'step_wheel' if board.step_wheel else 'dice_6'} 0,-2 76; star 0,100 44",
        f"_card red+++; {disc}; {bad} 40,-80 64; {board.figures[1]} 0,6 100; icon_back 0,92 130 red",
        "_card red+++; sleeping-face 0,-30 130; icon_pause 0,84 120 red",
        f"_card green; circle 0,-2 136 green+++; {good} 0,-2 104; sparkle 58,-100 58,96 30 mirror",
        f"_card red; circle 0,-2 136 red+++; {bad} 0,-2 100; sparkle 58,-100 58,96 30 mirror",
    )
    for card, face in zip(CARDS, faces):
        write(f"{board.name}/card_{card}.bytes", picture(f"200x280: {face}"))


# Scenes.


def sprite(name, picture_name, height, at):
    return {"name": name, "at": at, "SpriteRenderer": {"sprite": f"dice_race/{picture_name}", "height": height}}


def button(board, name, picture_name, size, at):
    settings = {"picture": f"dice_race/{picture_name}", "size": size, "touchDown": board.touch_down}
    return {"use": "dice_race/button", "name": name, "with": settings, "at": at}


def add_dice(board, game, objects):
    objects.append(sprite("dice_circle", "circle_green", 2.15, units(board.dice)))
    objects.append(button(board, "Dice", "dice_1", 1.3, units(board.dice, -0.2)))
    objects[-1]["BoxCollider"] = {"size": [2.1, 2.1, 0.01]}
    game.update(diceMat="Dice/_AnimationChild", cols=["Dice", "BackW"])


def add_step_wheel(board, game, objects):
    x, y = board.dice
    objects.append(sprite("dice_circle", "circle_green", 3.7, units(board.dice)))
    objects.append(button(board, "Wheel", "step_wheel", 2.9, units(board.dice, -0.2)))
    objects.append(sprite("step_pointer", "pointer", 0.65, units((x, y - 122), -0.4)))
    game.update(Wheel="Wheel", cols=["Wheel", "BackW"])


def add_cards(board, game, objects):
    cards = [f"card$${n}" for n in (1, 2, 3)]
    objects.append({"use": "dice_race/cards"})
    game["cols"] += cards
    game.update(
        CardParent="card_row",
        cards=cards,
        text="step_text",
        CardAssets=[f"dice_race/{board.name}/card_{card}" for card in CARDS],
        cardsAnimation=[[0, 0, 0, 2.5], [0.7, 1.03], [1, 1]],
        cardsHideAnimation=[[0, 0], [0.25, -0.03], [1, 1, 2.5, 0]],
    )
    game["layout"].update(green=board.green, red=board.red)


def add_move_wheel(board, game, objects):
    objects.append({"use": "dice_race/move_wheel", "with": {"wheel": f"dice_race/{board.name}/wheel"}})
    game.update(wheelparent="move_wheel", wheelTrans="wheel_face", wheelMat="wheel_face")
    game.update(wheelBackMat="wheel_back", arrowMat="wheel_pointer")
    game["layout"].update(wheel=board.wheel, sectors=list(zip(SECTOR_BOUNDS, board.sectors)))


def add_arrows(board, game, objects):
    game["shortcutCurves"] = [{"Curve_X": curve_keys(*x), "Curve_Y": curve_keys(*y)} for x, y in arrow_curves(board)]
    game["layout"]["shortcuts"] = [[*arrow[:3], *NUDGES.get(arrow[0], ())] for arrow in board.arrows]


def write_scene(board):
    game, objects = {"layout": {}}, []
    (add_step_wheel if board.step_wheel else add_dice)(board, game, objects)
    for wanted, add in ((board.cards, add_cards), (board.wheel, add_move_wheel), (board.arrows, add_arrows)):
        if wanted:
            add(board, game, objects)

    way_out = {"use": "dice_race/back_button", "name": board.quit, "with": {"touchDown": board.touch_down}}
    race = {
        "use": "dice_race/race",
        "with": {
            "gameClass": f"{board.variant}.Game",
            "soundsClass": f"{board.variant}.Sounds",
            "menuClass": f"{board.menu or board.variant}.MainScreenAndPlayerSelect",
            "art": f"dice_race/{board.name}",
            "backdrop": f"backgrounds/{board.backdrop}",
            "touchDown": board.touch_down,
        },
        "change": {
            "game": {f"{board.variant}.Game": game},
            "Mainscreen": {"children": [way_out if board.quit else {"use": "dice_race/exit"}]},
            "Board": {"children": objects},
            "Board/squares": {"children": [{"name": f"square{i}", "at": units(at)} for i, at in enumerate(board.track)]},
        },
    }
    write(f"/scenes/{board.scene}.yaml", json.dumps({"objects": [race]}, indent=1))


art(
    """@use pieces.art
_square 64 white: circle 0,1 62 c--; circle 0,-1 62x60 c
_glad 40: oval 9,-7 7x9 white mirror; path "M-10 5Q0 16 10 5" white w=4.5
_glum 40: oval 9,-7 7x9 white mirror; path "M-9 11Q0 2 9 11" white w=4.5
_arrow_head 48 green: poly -12,-21 22,0 -12,21 r=4 c stroke=white w=4
_little_wheel 64:
  circle white; path "M0 0L-14 -24A28 28 0 0 1 14 -24Z" green spin=3; path "M0 0L14 24A28 28 0 0 1 -14 24Z" red spin=3
  circle 14 white
_card 200x280 green: rect 0,3 198x274 r=24 ink/30; rect 0,-2 198x274 r=24 white; rect 0,-2 180x256 r=17 c
"""
)
step_wheel()
for each in BOARDS:
    draw_board(each)
    draw_pieces(each)
    if each.cards:
        draw_cards(each)
    if each.wheel:
        move_wheel(each)
    write_scene(each)
