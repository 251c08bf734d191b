"""The cut-out puzzle's pictures. Each vehicle's scene, line drawing and piece meshes come from one line of the table."""

import math
from itertools import accumulate

SIZE = 500  # Of a drawing.
HOME = (-170, 30)  # Its middle on the screen; y points down. It keeps clear of the back arrow and the page buttons.
PIECES_IN_ROWS = (2, 3)
WAVE_HEIGHT, WAVE_LENGTH = 9, 150
SAMPLES = 70  # Across the drawing, when it is weighed.

PICTURES = {
    "fire_engine": ("set:fire-engine", "town"),
    "tractor": ("set:tractor", "farmyard"),
    "train": ("set:locomotive", "meadow; rails"),
    "car": ("set:automobile", "forest"),
    "ship": ("set:ship", "harbour"),
    "helicopter": ("set:helicopter", "clouds"),
}


def solid_points(subject):
    _, _, rgba = pixels(f"{SAMPLES} density=1: {subject}")
    step = SIZE / SAMPLES
    return [
        ((i % SAMPLES + 0.5) * step - SIZE / 2, (i // SAMPLES + 0.5) * step - SIZE / 2)
        for i, alpha in enumerate(rgba[3::4])
        if alpha > 127
    ]


def divide(values, shares):
    """The spans that split the values in these proportions. The outer ones reach the drawing's edges."""
    values = sorted(values)
    cuts = [values[len(values) * share // sum(shares)] for share in accumulate(shares[:-1])]
    limits = [-SIZE / 2, *cuts, SIZE / 2]
    return list(zip(limits, limits[1:]))


def cut(points):
    """The (edge, middle) of pieces that each hold as much of the subject. A piece's middle is that of its box, around
    which it grows when it is taken from the tray."""
    for (top, bottom), count in zip(divide([y for _, y in points], PIECES_IN_ROWS), PIECES_IN_ROWS):
        row = [(x, y) for x, y in points if top <= y < bottom]
        for left, right in divide([x for x, _ in row], [1] * count):
            edge = wavy_box(left, top, right, bottom)
            xs, ys = zip(*edge)
            yield edge, (round((min(xs) + max(xs)) / 2), round((min(ys) + max(ys)) / 2))


def wavy_box(left, top, right, bottom):
    def wave(at, along):
        return at if abs(at) == SIZE / 2 else at + WAVE_HEIGHT * math.sin(along * math.tau / WAVE_LENGTH)

    corners = [(left, top), (right, top), (right, bottom), (left, bottom)]
    edge = []
    for (x0, y0), (x1, y1) in zip(corners, corners[1:] + corners[:1]):
        steps = math.ceil(math.dist((x0, y0), (x1, y1)) / 14)
        edge += [(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps) for i in range(steps)]
    return [(round(wave(x, y), 1), round(wave(y, x), 1)) for x, y in edge]


def mesh(edge, middle):
    """A fan of triangles around the middle of the piece's box, which sees all of its edge, with its origin at the
    piece's middle."""
    xs, ys = zip(*edge)
    points = [((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2), *edge]
    vertices = [[round(x - middle[0], 1), round(middle[1] - y, 1)] for x, y in points]
    uv = [[round(0.5 + x / SIZE, 4), round(0.5 - y / SIZE, 4)] for x, y in points]
    triangles = [index for i in range(len(edge)) for index in (0, i + 1, (i + 1) % len(edge) + 1)]
    return f"{{asset: Mesh, vertices: {vertices}, uv: {uv}, triangles: {triangles}}}"


def template(name, pieces):
    homes = "".join(
        f"  - name: home{i}\n    at: [{HOME[0] + x}, {-HOME[1] - y}]\n    children:\n"
        f"      - {{use: games/puzzle/cutouts/piece, name: piece{i}, MeshRenderer: {{mesh: {mesh(edge, (x, y))}}}}}\n"
        for i, (edge, (x, y)) in enumerate(pieces)
    )
    return f"use: games/puzzle/cutouts/picture\nwith: {{picture: {name}}}\nGame1PuzzleContainer: {{AnyPiece: piece0}}\nchildren:\n{homes}"


art("@use _scenery.art")
for name, (subject, scenery) in PICTURES.items():
    pieces = list(cut(solid_points(subject)))
    # The pieces show the subject as the finished picture does. The cuts between them are a little see-through,
    # which the covers' shader draws as lines, on the subject shown pale.
    cuts = "; ".join("erase poly none stroke=black w=9 a=.1 " + " ".join(f"{x},{y}" for x, y in edge) for edge, _ in pieces)
    art(f"/puzzles_cutouts/{name}_outline {SIZE}: {subject}; {cuts}")
    art(f"/puzzles_cutouts/{name} 1366x768 jpg: {scenery}; tray; {subject} {HOME[0]},{HOME[1]} {SIZE}")
    write(f"pictures/{name}.yaml", template(name, pieces))
