"""The twelve snake truck levels, from one list of routes: each level's template, its icon for the level board, and
the list of turns that drives it, which the tests follow."""

import json

STEP = 75
HALF_COLUMNS, HALF_ROWS = 10, 7  # The fence stands on these grid lines.
WALL = 60                         # A hedge's side: it keeps more than the truck's half size from every route.
TRUCK_BOX = 54                    # The truck's collider, under 58 so that a turn clears its first cart.
MOVES = {"R": (1, 0), "U": (0, 1), "L": (-1, 0), "D": (0, -1)}
THEMES = ("meadow", "farm", "park")
GRASS = ("grass", "lime", "mint-")

# Start point, moves in cells, carts, hedges, speed. Carts stand on the route's points, the last at its end.
ROUTES = [
    ((-4, 0), "R8", 2, 0, 120),
    ((-5, -2), "R5 U4", 3, 2, 125),
    ((-6, -3), "R6 U5 L4", 4, 4, 130),
    ((-6, 3), "D5 R8 U4", 5, 6, 135),
    ((-7, -4), "R5 U6 R5 D5", 5, 7, 140),
    ((-7, 4), "R6 D3 L4 D4 R8", 6, 8, 145),
    ((6, -4), "L10 U3 R8 U4 L6", 7, 9, 150),
    ((-7, -5), "U9 R3 D7 R3 U7 R3 D6", 7, 10, 155),
    ((-8, 5), "R14 D3 L12 D3 R12 D3 L6", 8, 11, 160),
    ((-8, -5), "R16 U10 L15 D8 R13 U6 L10", 9, 12, 165),
    ((8, 5), "D10 L3 U9 L3 D9 L3 U9 L3 D8", 9, 13, 170),
    ((0, 0), "R1 U1 L2 D2 R3 U3 L4 D4 R5 U5 L6 D6 R7", 10, 14, 180),
]


def walk(start, moves):
    """The route's grid points, and its turns as (point, side, new heading)."""
    points, turns, heading = [start], [], None
    for move in moves.split():
        step = MOVES[move[0]]
        if heading:
            side = "L" if (heading[0] * step[1] - heading[1] * step[0]) > 0 else "R"
            turns.append((points[-1], side))
        heading = step
        for _ in range(int(move[1:])):
            x, y = points[-1]
            points.append((x + step[0], y + step[1]))
    assert len(set(points)) == len(points), f"{moves} crosses itself"
    assert all(abs(x) < HALF_COLUMNS - 1 and abs(y) < HALF_ROWS - 1 for x, y in points), f"{moves} leaves the field"
    return points, turns


def spread(points, count):
    """Carts along the route, evenly, with the last at its end; never at the start."""
    length = len(points) - 1
    return [points[round(length * (i + 1) / count)] for i in range(count)]


def hedges(points, count):
    """Hedges on grid points right beside the route, spread along it."""
    taken, around = set(points), []
    for x, y in points:
        for dx, dy in ((0, 1), (1, 0), (0, -1), (-1, 0), (1, 1), (-1, -1), (1, -1), (-1, 1)):
            spot = (x + dx, y + dy)
            inside = abs(spot[0]) < HALF_COLUMNS - 1 and abs(spot[1]) < HALF_ROWS - 1
            if inside and spot not in taken and spot not in around:
                around.append(spot)
    stride = max(1, len(around) // max(count, 1))
    return around[stride // 2 :: stride][:count]


def units(point, z=0):
    return [point[0] * STEP, point[1] * STEP, z]


def picture(theme):
    return f"games/arcade/snake/ground_{theme}"


lines = []
routes = []
for number, (start, moves, cart_count, hedge_count, speed) in enumerate(ROUTES):
    name = f"Snake{number // 4 + 1}.{number % 4 + 1}"
    theme = THEMES[number // 4]
    points, turns = walk(start, moves)
    carts = spread(points, cart_count)
    walls = hedges(points, hedge_count)
    assert not set(walls) & set(points)
    heading = MOVES[moves.split()[0][0]]
    times_x = start[0] + heading[0] if heading[0] else start[0]
    times_y = start[1] + heading[1] if heading[1] else start[1]
    face = {(1, 0): "truck_left", (-1, 0): "truck_left", (0, 1): "truck_up", (0, -1): "truck_down"}[heading]

    root = [{"name": "ground", "at": [0, 0, 20], "SpriteRenderer": picture(theme)},
            {"name": "meadow", "at": [0, 0, 25], "SpriteRenderer": {"sprite": "textures/white", "size": [4400, 3200],
                                                                    "color": colour("leaf")}}]
    fence = [("fence_top", [0, HALF_ROWS * STEP, 2], "fence_h", [2 * HALF_COLUMNS * STEP + 60, 50, 10]),
             ("fence_bottom", [0, -HALF_ROWS * STEP, 2], "fence_h", [2 * HALF_COLUMNS * STEP + 60, 50, 10]),
             ("fence_left", [-HALF_COLUMNS * STEP, 0, 2], "fence_v", [50, 2 * HALF_ROWS * STEP, 10]),
             ("fence_right", [HALF_COLUMNS * STEP, 0, 2], "fence_v", [50, 2 * HALF_ROWS * STEP, 10])]
    for part, at, art_name, size in fence:
        root.append({"name": part, "at": at, "SpriteRenderer": f"games/arcade/snake/{art_name}",
                     "BoxCollider": {"size": size}, "ObsScript": {"Truck": "../truck"}})
    for i, spot in enumerate(walls, start=1):
        root.append({"name": f"hedge{i}", "at": units(spot, 2), "SpriteRenderer": "games/arcade/snake/hedge",
                     "BoxCollider": {"size": [WALL, WALL, 10]}, "ObsScript": {"Truck": "../truck"}})
    for i, spot in enumerate(carts, start=1):
        root.append({"name": f"cart{i}", "at": units(spot, 1), "SpriteRenderer": "games/arcade/snake/cart_waiting"})
    root.append({
        "name": "truck", "at": units(start, 0), "rotation": [0, 180, 0] if heading == (1, 0) else 0,
        "SpriteRenderer": f"games/arcade/snake/{face}", "BoxCollider": {"size": [TRUCK_BOX, TRUCK_BOX, 10]},
        "TruckScript": {
            "CartList": [f"../cart{i}" for i in range(1, len(carts) + 1)],
            "CartL": {"asset": "Sprite", "texture": "games/arcade/snake/cart_h", "density": 100},
            "CartD": {"asset": "Sprite", "texture": "games/arcade/snake/cart_v", "density": 100},
            "SLeft": "games/arcade/snake/truck_left", "SDown": "games/arcade/snake/truck_down",
            "SUp": "games/arcade/snake/truck_up", "Direction": [heading[0], heading[1], 0], "Speed": speed,
            "TimesX": times_x, "TimesY": times_y, "OtherMoveTransform": "..",
            "TBRigth": "/turn_right", "TBLeft": "/turn_left"}})
    level = {"name": name, "children": [
        # The truck starts in front of the camera: beyond 200 of it the level scrolls instead of the truck.
        {"name": "root", "at": [-start[0] * STEP, -start[1] * STEP, 0], "children": root},
        {"name": "turn_left", "at": [0, 0, -5], "cameraRelative": [[0, 0], [110, 110]],
         "SpriteRenderer": "games/arcade/snake/btn_turn_left", "BoxCollider": {"size": [170, 170, 10]}, "TruckButton": {}},
        {"name": "turn_right", "at": [0, 0, -5], "cameraRelative": [[1, 0], [-110, 110]],
         "SpriteRenderer": "games/arcade/snake/btn_turn_right", "BoxCollider": {"size": [170, 170, 10]}, "TruckButton": {}},
    ]}
    write(f"/Prefab/{name}.yaml", json.dumps(level))
    routes.append(name + " " + " ".join(f"{x},{y},{side}" for (x, y), side in turns))

    # The icon: the route in small, with its hedges and carts, filling the frame.
    spots = points + walls
    low_x, high_x = min(x for x, _ in spots), max(x for x, _ in spots)
    low_y, high_y = min(y for _, y in spots), max(y for _, y in spots)
    scale = min(170 / max(high_x - low_x, 1), 130 / max(high_y - low_y, 1), 30)
    mid_x, mid_y = (low_x + high_x) / 2, (low_y + high_y) / 2

    def small(spot):
        return f"{(spot[0] - mid_x) * scale:.0f},{-(spot[1] - mid_y) * scale:.0f}"

    hedge_size, cart_size = max(10, scale * 0.8), max(12, scale * 0.75)
    lines.append(
        f"/games/arcade/snake/icons/{name.replace('.', '_')} 232x196: rect {GRASS[number // 4]}; "
        f"line {' '.join(small(p) for p in points)} sand+ w={max(6, scale * 0.3):.0f}; "
        + (f"hedge {' '.join(small(w) for w in walls)} {hedge_size:.0f}; " if walls else "")
        + f"cart_h {' '.join(small(c) for c in carts)} {cart_size:.0f}; "
        + f"truck_left {small(start)} {max(24, scale * 0.95):.0f}"
        + (" flip" if heading == (1, 0) else " rot=90" if heading == (0, 1) else " rot=-90" if heading == (0, -1) else "")
        + "; keep level_window; level_frame " + ("lime", "orange", "teal")[number // 4]
    )

write("/Prefab/snake_routes.txt", "\n".join(routes) + "\n")
art("@use /app/level_board.art snake.art\n@pictures\n" + "\n".join(lines) + "\n")
