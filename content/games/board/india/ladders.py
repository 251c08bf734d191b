"""Snakes and ladders: the garden path of squares 0 to 51, its ladders and slides, and the fortune wheel, from the one
list of squares and jumps below."""

import functools
import json
import math
import random

LADDERS = ((2, 21), (3, 25), (9, 31), (16, 27), (22, 41), (30, 33), (38, 45), (43, 47))
SLIDES = ((12, 10), (24, 20), (28, 15), (37, 5), (44, 23), (48, 29))
WHEEL_SQUARES = (6, 17, 34, 46)
SQUARE_COUNT = 52
PER_ROW = 11  # Of the layouts that fit the screen, the one whose ladders cross least.
PITCH = 1.1  # From one square's middle to the next, in world units.
SIDE = 1.0  # A square's side.
ROWS = -(-SQUARE_COUNT // PER_ROW)
ART = 100
STEP = 17.77778
SCREENS = ("main", "select", "play", "done")
SECTORS = (1, -1, 3, -3, 6, -6)  # Clockwise from the top, as the wheel's markers list them.
WHEEL_RADIUS = 2.2
DICE_SIZE = 1.4
# The close view's half height: as close as keeps a token on the lowest row in sight while the back arrow's corner
# stays above the top row.
CLOSE_VIEW = 3.5
# A number sits in a corner of its square, clear of every ladder and snake: the corners in the order they are
# preferred. A ladder's foot or a snake's end may lean from its square's middle by one of LEANS, and a snake sways
# by one of SNAKE_BENDS; the layout tries them all.
NUMBER_CORNERS = ((-1, 1), (1, 1), (-1, -1), (1, -1))
NUMBER_RADIUS = 0.15
NUMBER_INSET = SIDE / 2 - NUMBER_RADIUS - 0.03
LADDER_HALF = 0.27  # The rails' outer edges.
LADDER_EDGE = 0.06  # The white edge around a ladder.
# A ladder's foot or top keeps this far from another ladder's middle line, so that it reads as ending there and not
# as going on along the other: the halves of two ladders with their edges, and a strip of the board between.
END_CLEARANCE = 2 * (LADDER_HALF + LADDER_EDGE) + 0.06
LEANS = ((0, 0), (-0.2, 0), (0.2, 0), (0, 0.3), (0, -0.3))
LADDER_LEANS = LEANS + ((-0.2, 0.3), (0.2, 0.3), (-0.2, -0.3), (0.2, -0.3))  # A ladder's end may lean into a corner.
SNAKE_BENDS = (0.3, -0.3, 0.5, -0.5, 0.15, -0.15)
SNAKE_HALF = 0.17  # At the head's end; the body narrows to a tail.
HEAD_RADIUS = 0.22
RESTARTS = 8
SNAKE_COLOURS = ("green", "orange", "purple", "teal", "pink", "blue")
LADDER_COLOURS = ("wood", "red", "navy", "yellow")  # Wood, unless it crosses another ladder.


def screen_x(name):
    return round(STEP * SCREENS.index(name), 5)


def square(n):
    """A square's middle on the play screen: rows from the bottom, each turning back, the board centred."""
    row, col = divmod(n, PER_ROW)
    if row % 2:
        col = PER_ROW - 1 - col
    return ((col - (PER_ROW - 1) / 2) * PITCH, (row - (ROWS - 1) / 2) * PITCH)


def dice_place():
    """The die waits in the last row's empty end, beside the finish and on no square."""
    empty = [square(n) for n in range(SQUARE_COUNT, ROWS * PER_ROW)]
    x = sum(p[0] for p in empty) / len(empty)
    return round(x, 4), round(empty[0][1] + 0.15, 4)


def px(point):
    return f"{round(point[0] * ART)},{round(-point[1] * ART)}"


def entry(head, statements):
    art(head + ":\n" + "".join(f"  {s}\n" for s in statements))


def _towards(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def ladder_ends(a, b, lean):
    (x0, y0), (x1, y1) = square(a), square(b)
    (dx0, dy0), (dx1, dy1) = LADDER_LEANS[lean[0]], LADDER_LEANS[lean[1]]
    return (x0 + dx0, y0 + dy0), (x1 + dx1, y1 + dy1)


def snake_spine(a, b, shape):
    """From the head on the higher square to the tail on the lower one: points, and the half width at each."""
    bend, head_lean, tail_lean = shape
    (hx, hy), (tx, ty) = square(a), square(b)
    head = (hx + LEANS[head_lean][0], hy + LEANS[head_lean][1])
    tail = (tx + LEANS[tail_lean][0], ty + LEANS[tail_lean][1])
    length = math.hypot(tail[0] - head[0], tail[1] - head[1])
    nx, ny = -(tail[1] - head[1]) / length, (tail[0] - head[0]) / length
    waves = max(1, round(length / 2.2))
    points, halves = [], []
    for i in range(41):
        t = i / 40
        x, y = _towards(head, tail, t)
        sway = math.sin(t * math.pi * waves) * SNAKE_BENDS[bend] * (1 - 0.3 * t)
        points.append((x + nx * sway, y + ny * sway))
        halves.append(SNAKE_HALF * (1 - 0.75 * t**1.6))
    return points, halves


def _distance(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = max(0, min(1, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy or 1)))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def _shape(index, option):
    """Jump `index` of the ladders and then the snakes, as (points, half widths)."""
    if index < len(LADDERS):
        return list(ladder_ends(*LADDERS[index], option)), [LADDER_HALF, LADDER_HALF]
    points, halves = snake_spine(*SLIDES[index - len(LADDERS)], option)
    return [points[0], *points], [HEAD_RADIUS, *halves]


def _corners(n):
    x, y = square(n)
    return [(x + cx * NUMBER_INSET, y + cy * NUMBER_INSET) for cx, cy in NUMBER_CORNERS]


def _covers(shape, point):
    points, halves = shape
    return any(_distance(point, points[i], points[i + 1]) < max(halves[i], halves[i + 1]) + NUMBER_RADIUS
               for i in range(len(points) - 1))


NUMBERED = range(1, SQUARE_COUNT - 1)


def _covered_corners(index, option):
    """The corners, as (square, corner), that the jump covers; a wheel square's wheel counts as its corner -1."""
    shape = _shape(index, option)
    x0, x1 = min(p[0] for p in shape[0]) - 1, max(p[0] for p in shape[0]) + 1
    y0, y1 = min(p[1] for p in shape[0]) - 1, max(p[1] for p in shape[0]) + 1
    places = [((n, k), c) for n in NUMBERED for k, c in enumerate(_corners(n))]
    places += [((n, -1), square(n)) for n in WHEEL_SQUARES]
    return frozenset(key for key, c in places if x0 < c[0] < x1 and y0 < c[1] < y1 and _covers(shape, c))


def number_places(choice):
    """Square to the first of its corners that no ladder or snake covers, or None."""
    covered = frozenset().union(*(_covered_corners(i, o) for i, o in enumerate(choice)))
    return {n: next((c for k, c in enumerate(_corners(n)) if (n, k) not in covered), None) for n in NUMBERED}


def _meet(first, second):
    """Whether two ladders, each from its foot to its top, cross or touch."""
    (p, q), (r, s) = first, second
    side = lambda a, b, c: (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    near = min(_distance(p, r, s), _distance(q, r, s), _distance(r, p, q), _distance(s, p, q)) < END_CLEARANCE
    return near or (side(p, q, r) * side(p, q, s) < 0 and side(r, s, p) * side(r, s, q) < 0)


def _ends_under(choice):
    """Ladders' feet and tops that lie under another ladder, as (ladder, end, the other ladder)."""
    ends = [ladder_ends(a, b, choice[i]) for i, (a, b) in enumerate(LADDERS)]
    return [(i, k, j) for i, own in enumerate(ends) for k, end in enumerate(own) for j, other in enumerate(ends)
            if i != j and _distance(end, *other) < END_CLEARANCE]


def _crossings(choice):
    """Ladders that cross or touch each other."""
    ends = [ladder_ends(a, b, choice[i]) for i, (a, b) in enumerate(LADDERS)]
    return sum(_meet(ends[i], ends[j]) for i in range(len(ends)) for j in range(i + 1, len(ends)))


def ladder_colours(choice):
    """A colour for each ladder, another than that of every ladder that it crosses or touches, so that the eye can
    follow each from its foot to its top: some must cross, as 38 -> 45 and 43 -> 47 do on rows that turn back."""
    ends = [ladder_ends(a, b, choice[i]) for i, (a, b) in enumerate(LADDERS)]
    colours = []
    for i, own in enumerate(ends):
        taken = {colours[j] for j in range(i) if _meet(own, ends[j])}
        colours.append(next(c for c in LADDER_COLOURS if c not in taken))
    return colours


@functools.cache
def _snakes_touch(i, option, j, other):
    """Whether two snakes lie on each other anywhere, judged at every fourth point of their spines."""
    first, second = (list(zip(*(part[::4] for part in _shape(*jump)))) for jump in ((i, option), (j, other)))
    return any(math.dist(p, q) < a + b for p, a in first for q, b in second)


def layout():
    """How each ladder leans and each snake bends, so that every number stays clear; found by trying each in turn."""
    leans, ladder_leans = range(len(LEANS)), range(len(LADDER_LEANS))
    options = [[(i, j) for i in ladder_leans for j in ladder_leans]] * len(LADDERS)
    options += [[(b, h, t) for b in range(len(SNAKE_BENDS)) for h in leans for t in leans]] * len(SLIDES)
    covered = [{option: _covered_corners(i, option) for option in choices} for i, choices in enumerate(options)]
    snakes = range(len(LADDERS), len(options))

    def cost(c):
        """A hidden number or a ladder that ends under another outweighs all; then piled snakes, covered wheels and
        crossed ladders; then leaning."""
        union = frozenset().union(*(covered[i][o] for i, o in enumerate(c)))
        hidden = sum(all((n, k) in union for k in range(len(NUMBER_CORNERS))) for n in NUMBERED)
        piled = sum(_snakes_touch(i, c[i], j, c[j]) for i in snakes for j in snakes if i < j)
        piled += sum((n, -1) in union for n in WHEEL_SQUARES)
        hidden += len(_ends_under(c))
        return hidden * 100 + piled * 10 + _crossings(c) * 10 + sum(map(bool, (o[-1] for o in c)))

    def improved(choice):
        value = cost(choice)
        for _ in range(3):
            for index, choices in enumerate(options):
                for option in choices:
                    trial = [*choice[:index], option, *choice[index + 1 :]]
                    if (trial_value := cost(trial)) < value:
                        value, choice = trial_value, trial
        return value, choice

    # From the straight layout, then from some drawn at random (the source is seeded), the best that each leads to.
    starts = [[o[0] for o in options]] + [[random.choice(o) for o in options] for _ in range(RESTARTS)]
    choice = min((improved(start) for start in starts), key=lambda found: found[0])[1]
    hidden = [n for n, place in number_places(choice).items() if place is None]
    if hidden:
        raise ValueError(f"the ladders and snakes cover the numbers of squares {hidden}")
    if under := [(LADDERS[i], LADDERS[j]) for i, _, j in _ends_under(choice)]:
        raise ValueError(f"ladders end under others: {under}")
    return choice


@functools.cache
def chosen_layout():
    return tuple(layout())


def ladder_marks():
    """Where each ladder that the board's picture holds ends, for the tools that look at the screen: an unseen box as
    wide as the ladder on its foot and on its top."""
    width = round(2 * (LADDER_HALF + LADDER_EDGE), 4)
    marks = []
    for (a, b), lean in zip(LADDERS, chosen_layout()):
        ends = ladder_ends(a, b, lean)
        marks.append({"name": "ladder", "children": [
            {"name": end, "at": [round(x, 4), round(y, 4), 0],
             "SpriteRenderer": {"sprite": "textures/white", "size": width, "enabled": False}}
            for end, (x, y) in zip(("foot", "top"), ends)]})
    return marks


def ladder(a, b, lean, colour):
    (x0, y0), (x1, y1) = ladder_ends(a, b, lean)
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * 0.2, dx / length * 0.2
    rails = [f"line {px((x0 + s * nx, y0 + s * ny))} {px((x1 + s * nx, y1 + s * ny))} {colour}- w=12" for s in (1, -1)]
    rungs = []
    for i in range(1, int(length / 0.3)):
        cx, cy = _towards((x0, y0), (x1, y1), i * 0.3 / length)
        rungs.append(f"line {px((cx + nx, cy + ny))} {px((cx - nx, cy - ny))} {colour} w=9")
    # A white edge parts it from a ladder that it lies across.
    return ["group shadow outline=white,6", *(f"  {s}" for s in rungs + rails)]


def snake(a, b, shape, colour):
    points, halves = snake_spine(a, b, shape)
    left, right = [], []
    for i, (x, y) in enumerate(points):
        (px0, py0), (px1, py1) = points[max(i - 1, 0)], points[min(i + 1, len(points) - 1)]
        length = math.hypot(px1 - px0, py1 - py0)
        nx, ny = -(py1 - py0) / length, (px1 - px0) / length
        left.append((x + nx * halves[i], y + ny * halves[i]))
        right.append((x - nx * halves[i], y - ny * halves[i]))
    body = " ".join(px(p) for p in left + right[::-1])
    spots = " ".join(px(points[i]) for i in range(5, len(points) - 4, 4))
    (hx, hy), (nx2, ny2) = points[0], points[2]
    ahead = math.atan2(hy - ny2, hx - nx2)
    fx, fy = math.cos(ahead), math.sin(ahead)
    eyes = [(hx + fx * 0.06 + sx * -fy * 0.11, hy + fy * 0.06 + sx * fx * 0.11) for sx in (1, -1)]
    tongue = [(hx + fx * 0.2, hy + fy * 0.2), (hx + fx * 0.36, hy + fy * 0.36)]
    return [
        "group shadow",
        f"  blob {body} {colour}",
        f"  circle {spots} 14 {colour}++",
        f"  line {px(tongue[0])} {px(tongue[1])} red w=6",
        f"  circle {px(points[0])} {round(HEAD_RADIUS * 2 * ART)} {colour}",
        f"  circle {' '.join(px(e) for e in eyes)} 16 white",
        f"  circle {' '.join(px(e) for e in eyes)} 8 ink",
    ]


def square_art(n, number_at):
    at, size = px(square(n)), round(SIDE * ART)
    if n == 0:
        return [f"rect {at} {size}x{size} r=20 blue", f"icon_play {at} 56 white"]
    if n == SQUARE_COUNT - 1:
        return [f"rect {at} {size + 8}x{size + 8} r=20 purple", f"trophy {at} 76"]
    fill = "gold" if n in WHEEL_SQUARES else ("lime++", "cream", "sky++")[n % 3]
    shapes = [f"rect {at} {size}x{size} r=20 {fill}"]
    if n in WHEEL_SQUARES:
        shapes.append(f"_little_wheel {at} 56")
    return shapes + [f'text "{n}" {px(number_at)} {round(NUMBER_RADIUS * 2 * ART)} ink/60']


def draw():
    art("@pictures\n")
    art('_little_wheel 64:\n  circle white; path "M0 0L-14 -24A28 28 0 0 1 14 -24Z" green spin=3; '
        'path "M0 0L14 24A28 28 0 0 1 -14 24Z" red spin=3\n  circle 14 white\n')
    garden = ["sunflower -640,-250 110", "tulip 640,-420 100", "butterfly -620,330 90", "snail 630,360 90",
              "tulip -650,80 80", "sunflower 650,60 90"]
    path = " ".join(px(square(n)) for n in range(SQUARE_COUNT))
    choice = chosen_layout()
    places = number_places(choice)
    squares = [s for n in range(SQUARE_COUNT) for s in square_art(n, places.get(n))]
    ladders = [s for (a, b), lean, colour in zip(LADDERS, choice, ladder_colours(choice))
               for s in ladder(a, b, lean, colour)]
    snakes = [s for i, (a, b) in enumerate(SLIDES)
              for s in snake(a, b, choice[len(LADDERS) + i], SNAKE_COLOURS[i % len(SNAKE_COLOURS)])]
    # Ladders lie under the snakes, and both over the squares but clear of their numbers.
    entry("board 1800x1000 jpg", ["rect lime+", *garden, f"line {path} wood+ w={round(PITCH * ART + 14)}",
                                  *squares, *ladders, *snakes])
    for name, animal, colour in (("green", "turtle", "green"), ("red", "lady-beetle", "red")):
        pin = 'path "M0 114C-30 84 -92 44 -92 -22A92 92 0 0 1 92 -22C92 44 30 84 0 114Z"'
        entry(f"token_{name} 200x240", [f"{pin} {colour} stroke=white w=10", f"circle 0,-22 132 {colour}+++",
                                        f"{animal} 0,-28 112"])
        # The card, and the figure on it that shows dark once the first child has taken it.
        entry(f"choose_{name} 330", [f"button {colour}", f"circle 0,-8 220 {colour}+++"])
        entry(f"figure_{name} 330", [f"{animal} 0,-8 170"])
        entry(f"turn_{name} 520x200", ["rect 0,6 500x180 r=60 ink/20", "rect 0,0 500x180 r=60 white",
                                       f"rect 0,0 476x156 r=50 {colour}++", f"token_{name} -140,0 150",
                                       "icon_play 150,0 90 white", f"{animal} 20,0 110"])
        entry(f"winner_{name} 460x560", ["trophy 0,60 420", f"ribbon_banner 0,230 380 {colour}",
                                         "star 0,222 -70,222 70,222 48", f"token_{name} 0,-150 210"])
        entry(f"dice_back_{name} 180", [f"circle 0,6 176 ink/20", f"circle 176 white", f"circle 156 {colour}"])
    for n in range(1, 7):
        pips = {1: ["0,0"], 2: ["-24,-24", "24,24"], 3: ["-24,-24", "0,0", "24,24"],
                4: ["-24,-24", "24,-24", "-24,24", "24,24"], 5: ["-24,-24", "24,-24", "0,0", "-24,24", "24,24"],
                6: ["-24,-28", "24,-28", "-24,0", "24,0", "-24,28", "24,28"]}[n]
        entry(f"face_{n} 110", ["rect 104 r=22 white", *[f"circle {p} 20 ink" for p in pips]])
    entry("title 760x330", ["rect 0,20 600x280 r=40 lime++", "line -200,120 120,-90 wood- w=16",
                            "line -160,140 160,-70 wood- w=16", "curve 200,-100 100,0 200,60 120,130 red w=30",
                            "token_green -240,-40 140", "token_red 260,-30 140", "face_6 20,80 90 rot=12"])
    entry("single 290", ["tile blue", "child -58,-8 118", "robot 60,-8 104 outline=white,4", "circle 0,84 26 white"])
    entry("double 290", ["tile purple", "boy -56,-8 118", "girl 56,-8 118", "circle 20,84 26 white mirror"])
    entry("sound_on 110", ["button teal", "icon_music"])
    entry("sound_off 110", ["button stone", "icon_music", "line -26,20 26,-24 stone- w=14",
                            "line -26,20 26,-24 white w=7"])
    wheel_r = round(WHEEL_RADIUS * ART)
    statements = []
    for i, value in enumerate(SECTORS):
        first, last = i * 60 - 30, i * 60 + 30
        start = px((wheel_r * math.sin(math.radians(first)) / ART, wheel_r * math.cos(math.radians(first)) / ART))
        end = px((wheel_r * math.sin(math.radians(last)) / ART, wheel_r * math.cos(math.radians(last)) / ART))
        fill = "green" if value > 0 else "red"
        statements.append(f'path "M0 0L{start.replace(",", " ")}A{wheel_r} {wheel_r} 0 0 1 {end.replace(",", " ")}Z" '
                          f"{fill} stroke=white w=8")
        mid = math.radians(i * 60)
        label = px((1.35 * math.sin(mid), 1.35 * math.cos(mid)))
        statements.append(f'text "{value:+}" {label} 80 white rot={i * 60}')
    entry(f"wheel {2 * wheel_r}", statements + ["circle 70 white", "sunflower 0,0 100"])
    entry("wheel_back 520", ["circle 0,8 500 ink/25", "circle 500 white", "circle 476 gold"])
    entry("pointer 84x96", ["poly -42,-46 42,-46 0,52 r=12 white", "poly -29,-37 29,-37 0,34 r=7 ink"])
    entry("/icons/ladders 240", ["rect lime+", "line -70,80 40,-80 wood- w=12", "line -40,90 70,-70 wood- w=12",
                                 "curve 80,-60 20,0 80,40 30,90 red w=22", "token_green -70,-40 80",
                                 "token_red 80,30 70; keep icon_window; icon_frame green"])
    entry("/icons/garage_ladders 240", ["rect sky+", "line -70,80 40,-80 wood- w=12", "line -40,90 70,-70 wood- w=12",
                                        "curve 80,-60 20,0 80,40 30,90 red w=22", "turtle -70,-40 90",
                                        "lady-beetle 80,30 70; keep icon_window; icon_frame purple"])


def sprite(name, picture, height, at, **more):
    return {"name": name, "at": at, "SpriteRenderer": {"sprite": picture, "height": height}, **more}


def button(name, picture, at, size=1.35, touch=False):
    return {"use": "dice_race/button", "name": name, "with": {"picture": picture, "size": size, "touchDown": touch},
            "at": at}


def choice(name, colour, at):
    """A colour to pick: its animal on a card."""
    figure = sprite("figure", f"india/figure_{colour}", 4, [0, 0, -0.01])
    return {**button(name, f"india/choose_{colour}", at, 4), "change": {"_AnimationChild": {"children": [figure]}}}


def backdrop(picture, flip=False):
    return {"name": "backdrop", "at": [0, 0, 2], "SpriteRenderer": {"sprite": picture, "height": 10, "flipX": flip}}


def template():
    curve = [[0, 0], [1, 1]]
    smooth = [[0, 0, 0, 0], [1, 1, 0, 0]]
    x0, y0 = square(0)
    play_x = screen_x("play")
    game = {
        "allPosition": [f"square{n}" for n in range(SQUARE_COUNT)],
        "Player_Green": "token_green", "Player_Red": "token_red",
        "PlayerDefaultPosition_Green": "start_green", "PlayerDefaultPosition_Red": "start_red",
        "Dice_Object": "Button_DiceAnimation", "Dice_Object_UpperPosition": "dice_away",
        "Dice_Object_LowerPosition": "dice_here", "DeceAnimation_Quad": "Button_DiceAnimation/face",
        "DiceMaterials": [f"india/face_{n}" for n in range(1, 7)], "diceAnimationRate": 0.08,
        "DiceAnimated_Object_Bg": "Button_DiceAnimation/_AnimationChild",
        "Green_Button_BG": "india/dice_back_green", "Red_Button_BG": "india/dice_back_red",
        "MainCam": "board_camera", "SecCam": "second_camera", "zoomInValue": CLOSE_VIEW,
        "MainScreenPosition": "at_main", "PlayerSelectionScreenPositiom": "at_select",
        "PlayAreaScreenPosition": "at_play", "GameCompletionScreenPosition": "at_done",
        "SinglePlayerIndicatorAtPlayerSelectionScreen": "first_pick",
        "DoublePlayerIndicatorAtPlayerSelectionScreen": "second_pick",
        "Player_IndicatorAT_PlayerSelectionScreen_Green": "Button_Player_Green",
        "Player_IndicatorAT_PlayerSelectionScreen_Red": "Button_Player_Red",
        "TurnIndicator_Player_Green": "turn_green", "TurnIndicator_Player_Red": "turn_red",
        "TurnIndicatorObject_UpperPosition": "turn_away", "TurnIndicatorObject_MiddlePosition": "turn_here",
        "FortuneWheel_Parent_Object": "wheel", "FortuneWheel_MiddlePosition": "wheel_here",
        "FortuneWheel_DownPosition": "wheel_away", "ScriptObj_FortuneWheelScript": "wheel/disc",
        "Ai_TurnManagerObject": "hand_over", "ai_ManagerScriptObject": "hand_over",
        "Green_PlayerWinningObject": "winner_green", "Red_PlayerWinningObject": "winner_red",
        "FireParticles": [f"fire{i}" for i in range(10)],
        "AudioSource_BackGroundMusic": "tune", "SoundToggle_Renderer": "Button_SoundOnOff_Toggle/_AnimationChild",
        "Sound_On_Material": "india/sound_on", "Sound_Off_Material": "india/sound_off",
        "clip_Step_Move": "india/hop", "clip_Dice_Shake": "dice_race/rattle", "clip_Green_Arrow": "dice_race/slide_up",
        "clip_Red_Arrow": "dice_race/slide_down", "clip_swoosch_in_player_sign": "sounds/whoosh",
        "clip_FireWorkAt_GameCompletion": "dice_race/fanfare", "clip_AppluseAt_GameCompletion_Screen": "sounds/applause",
        "MovementAnimationCurve": curve, "TransectionCurve": smooth, "TransactionEffect_Curve": smooth,
        "curve_TransectionEffect": smooth,
    }
    hand_over = {
        "MainCam": "board_camera", "cameraZoomOutPosition": "at_play", "Dice_Object": "Button_DiceAnimation",
        "Dice_Object_UpperPosition": "dice_away", "Dice_Object_LowerPosition": "dice_here",
        "DiceManager_ScriptObject": "game", "TurnIndicator_Player_Green": "turn_green",
        "TurnIndicator_Player_Red": "turn_red", "TurnIndicatorObject_UpperPosition": "turn_away",
        "TurnIndicatorObject_MiddlePosition": "turn_here",
        "DiceAnimated_Object_Bg": "Button_DiceAnimation/_AnimationChild",
        "Green_Button_BG": "india/dice_back_green", "Red_Button_BG": "india/dice_back_red",
        "curve_TransectionEffect": smooth, "clip_swoosch_in_player_sign": "sounds/whoosh",
    }
    markers = {}
    for i, value in enumerate(SECTORS):
        a = math.radians(i * 60)
        markers[("plus_" if value > 0 else "minus_") + str(abs(value))] = [round(1.6 * math.sin(a), 4),
                                                                          round(1.6 * math.cos(a), 4), 0]
    wheel = {
        "AudioSource_FortuneWheelRotate": "wheel/disc", "clip_FortuneWheel_Green": "sounds/right",
        "clip_FortuneWheel_Red": "sounds/wrong", "clip_FortuneWheel_Spin": "sounds/whoosh", "MainCam": "board_camera",
        "constantValue": 60, **{k: f"disc/{k}" for k in markers}, "ReferencePoint": "wheel/pointer",
        "FortuneWheel_Parent_Object": "wheel", "FortuneWheel_MiddlePosition": "wheel_here",
        "FortuneWheel_DownPosition": "wheel_away", "TransactionEffect_Curve": smooth,
        "diceManeger_ScriptObject": "game",
    }
    dice = dice_place()
    overlay = {"name": "overlay", "at": [0, 100, 0], "children": [
        *[{"name": n, "at": a} for n, a in (("dice_here", [*dice, -1]), ("dice_away", [dice[0], 8, -1]),
                                            ("turn_away", [0, 8, -3]), ("turn_here", [0, 0, -3]),
                                            ("wheel_away", [0, -12, -4]), ("wheel_here", [0, 0.2, -4]))],
        {**button("Button_DiceAnimation", "india/dice_back_green", [*dice, -1], DICE_SIZE, True),
         "BoxCollider": {"size": [DICE_SIZE, DICE_SIZE, 0.01]},
         "children": [sprite("face", "india/face_1", 1.1, [0, 0, -0.05])]},
        {"use": "dice_race/back_button", "name": "Button_GoHomeFrom_PlayAreaScreen"},
        {"name": "turn_green", "active": False, "at": [0, 8, -3],
         "SpriteRenderer": {"sprite": "india/turn_green", "height": 2.4}},
        {"name": "turn_red", "active": False, "at": [0, 8, -3],
         "SpriteRenderer": {"sprite": "india/turn_red", "height": 2.4}},
        {"name": "wheel", "at": [0, -12, -4], "children": [
            sprite("back", "india/wheel_back", 5.2, [0, 0, 0.1]),
            {"name": "disc", "AudioSource": {"clip": "dice_race/wheel", "loop": True}, "India.FortuneWheel": wheel,
             "SpriteRenderer": {"sprite": "india/wheel", "height": 4.4},
             "children": [{"name": k, "at": v} for k, v in markers.items()]},
            {**sprite("pointer", "india/pointer", 0.8, [0, 2.45, -0.2]), "rotation": 180},
        ]},
    ]}
    fires = [{"use": "dice_race/firework", "name": f"fire{i}", "active": False,
              "at": [round(-5 + (i % 5) * 2.5, 2), 2.5 if i < 5 else -1.5, -3]} for i in range(10)]
    return {"name": "ladders", "layer": "Board", "children": [
        {"name": "board_camera", "at": [0, 0, -20],
         "Camera": {"size": 5, "far": 100, "depth": 5, "cullingMask": "Board", "background": "$sky"},
         "AudioListener": {}},
        {"name": "second_camera", "at": [0, 100, -20],
         "Camera": {"size": 5, "far": 100, "depth": 6, "clear": "Depth", "cullingMask": "Board"}},
        {"name": "tune", "AudioSource": {"clip": "india/tune", "loop": True, "playOnAwake": True}},
        *[{"name": n, "at": [screen_x(s), 0, -20]} for n, s in
          (("at_main", "main"), ("at_select", "select"), ("at_play", "play"), ("at_done", "done"))],
        {"name": "game", "India.DiceManager": game},
        {"name": "hand_over", "active": False, "India.AIManager": hand_over},
        {"name": "main", "children": [
            backdrop("backgrounds/farmyard"),
            sprite("title", "india/title", 3.3, [0, 2.2, 0]),
            button("Button_Mode_SinglePlayer", "india/single", [-2.3, -1.9, -0.2], 3.6),
            button("Button_Mode_DoublePlayer", "india/double", [2.3, -1.9, -0.2], 3.6),
            {**button("Button_SoundOnOff_Toggle", "india/sound_on", [5.95, 4.3, -0.2], 1.2),
             "ButtonX": {"horizontalAnchor": "Right", "DoRepositionAccordingToScreen": True}},
            {"use": "dice_race/back_button", "name": "Button_Quit"},
        ]},
        {"name": "select", "at": [screen_x("select"), 0, 0], "children": [
            backdrop("backgrounds/farmyard"),  # Not mirrored: its sun stays clear of the back arrow's corner.
            sprite("first_pick", "dice_race/chooser_1", 2.4, [0, 3.3, 0], active=False),
            sprite("second_pick", "dice_race/chooser_2", 2.4, [0, 3.3, 0], active=False),
            choice("Button_Player_Green", "green", [-2.4, -1.2, -0.2]),
            choice("Button_Player_Red", "red", [2.4, -1.2, -0.2]),
            {"use": "dice_race/back_button", "name": "Button_GoHomeFrom_PlayerSelectionScreen"},
        ]},
        {"name": "play", "at": [play_x, 0, 0], "children": [
            {"name": "board", "at": [0, 0, 0.5], "SpriteRenderer": {"sprite": "india/board", "height": 10}},
            *ladder_marks(),
            *[{"name": f"square{n}", "at": [round(x, 4), round(y, 4), 0]} for n, (x, y) in
              ((n, square(n)) for n in range(SQUARE_COUNT))],
            {"name": "start_green", "at": [round(x0 - 0.25, 4), round(y0 + 0.1, 4), -0.5]},
            {"name": "start_red", "at": [round(x0 + 0.25, 4), round(y0 + 0.1, 4), -0.6]},
            {"name": "token_green", "at": [0, 0, -0.5], "children": [
                sprite("picture", "india/token_green", 0.95, [0, 0.38, 0])]},
            {"name": "token_red", "at": [0, 0, -0.6], "children": [
                sprite("picture", "india/token_red", 0.95, [0, 0.38, 0])]},
            *fires,
        ]},
        {"name": "done", "at": [screen_x("done"), 0, 0], "children": [
            backdrop("backgrounds/stage"),
            sprite("winner_green", "india/winner_green", 7.4, [0, -0.3, 0], active=False),
            sprite("winner_red", "india/winner_red", 7.4, [0, -0.3, 0], active=False),
            {"use": "dice_race/back_button", "name": "Button_GoHomeFrom_LevelCompletionScreen"},
        ]},
        overlay,
    ]}


draw()
write("/Games/BoardGame2.yaml", json.dumps(template(), indent=1))
write("/scenes/BoardGame_Ladders.yaml", json.dumps({"objects": [
    {"use": "app/stage", "change": {"main_camera": {"Camera": {"cullingMask": "none"}},
                                    "main_camera/ear": {"active": False},
                                    "[Runtime]": {"resourceCollector": {"SpriteCameraSettings": [
                                        [2, "main_camera"], [2, "overlay_camera"], [2, "/ladders/board_camera"],
                                        [2, "/ladders/second_camera"]]}}}},
    {"use": "Games/BoardGame2"},
]}, indent=1))
