"""The cut-out puzzle's pictures. Each vehicle's scene, line drawing and piece meshes come from one line of the table."""

import math
from itertools import accumulate

SIZE = 500  # Of a drawing.
HOME = (-170, 30)  # Its middle on the screen; y points down. It keeps clear of the back arrow and the page buttons.
PIECES_IN_ROWS = (2, 3)
WAVE_HEIGHT, WAVE_LENGTH = 9, 150
SAMPLES = 70  # Across the drawing, when it is weighed.
FINE_SAMPLES = 250  # Across the drawing, when the pieces are fitted to what they show.

PICTURES = {
    "fire_engine": ("set:fire-engine", "town"),
    "tractor": ("set:tractor", "farmyard"),
    "train": ("set:locomotive", "meadow; rails"),
    "car": ("set:automobile", "forest"),
    "ship": ("set:ship", "harbour"),
    "helicopter": ("set:helicopter", "clouds"),
}


def solid_points(subject, samples=SAMPLES, least_alpha=128):
    _, _, rgba = pixels(f"{samples} density=1: {subject}")
    step = SIZE / samples
    return [
        ((i % samples + 0.5) * step - SIZE / 2, (i // samples + 0.5) * step - SIZE / 2)
        for i, alpha in enumerate(rgba[3::4])
        if alpha >= least_alpha
    ]


def divide(values, shares):
    """The spans that split the values in these proportions. The outer ones reach the drawing's edges."""
    values = sorted(values)
    cuts = [values[len(values) * share // sum(shares)] for share in accumulate(shares[:-1])]
    limits = [-SIZE / 2, *cuts, SIZE / 2]
    return list(zip(limits, limits[1:]))


def cut(points, fine_points):
    """The (edge, middle, cuts) of pieces that each hold as much of the subject. A piece's middle is that of its box,
    around which it grows when it is taken from the tray. Where a piece meets the drawing's edge, its edge is drawn in
    to what it shows of the subject, so that its box is the part that a child sees: the tray lays pieces by their
    boxes. Its cuts are its edge before that, which runs along the drawing's edge there, away from the subject."""
    for (top, bottom), count in zip(divide([y for _, y in points], PIECES_IN_ROWS), PIECES_IN_ROWS):
        row = [(x, y) for x, y in points if top <= y < bottom]
        for left, right in divide([x for x, _ in row], [1] * count):
            cuts = wavy_box(left, top, right, bottom)
            edge = fitted(cuts, (left, top, right, bottom), fine_points)
            xs, ys = zip(*edge)
            yield edge, (round((min(xs) + max(xs)) / 2), round((min(ys) + max(ys)) / 2)), cuts


def fitted(edge, box, points):
    """The edge, cut back on each side that lies on the drawing's edge to what the piece holds of the subject there."""
    inside = [point for point in points if holds(edge, box, point)]
    if not inside:
        return edge
    margin = SIZE / FINE_SAMPLES + 1  # A sample stands for the square around it, and its edge is soft.
    xs, ys = zip(*inside)
    shown = (min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin)
    for side, (limit, held) in enumerate(zip(box, shown)):
        if abs(limit) == SIZE / 2:
            edge = clipped(edge, side % 2, held, keep_above=side < 2)
    return edge


def holds(edge, box, point):
    """Whether the piece holds the point. The waves move its sides by at most their height, so only a point near a side
    needs the edge itself."""
    left, top, right, bottom = box
    x, y = point
    near = WAVE_HEIGHT + 1
    if not (left - near < x < right + near and top - near < y < bottom + near):
        return False
    if left + near < x < right - near and top + near < y < bottom - near:
        return True
    return encloses(edge, point)


def encloses(edge, point):
    """Whether the point lies inside the closed edge: an even-odd count of the crossings to its right."""
    x, y = point
    inside = False
    for (x0, y0), (x1, y1) in zip(edge, edge[1:] + edge[:1]):
        if (y0 > y) != (y1 > y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
            inside = not inside
    return inside


def clipped(edge, axis, limit, keep_above):
    """The closed edge cut by a straight line across one axis, keeping the part above the limit or below it."""

    def keeps(point):
        return point[axis] >= limit if keep_above else point[axis] <= limit

    def crossing(a, b):
        t = (limit - a[axis]) / (b[axis] - a[axis])
        point = [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t]
        point[axis] = limit
        return (round(point[0], 1), round(point[1], 1))

    kept = []
    for a, b in zip(edge, edge[1:] + edge[:1]):
        if keeps(a):
            kept.append(a)
        if keeps(a) != keeps(b):
            kept.append(crossing(a, b))
    return kept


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
        for i, (edge, (x, y), _) in enumerate(pieces)
    )
    return f"use: games/puzzle/cutouts/picture\nwith: {{picture: {name}}}\nGame1PuzzleContainer: {{AnyPiece: piece0}}\nchildren:\n{homes}"


art("@use _scenery.art")
for name, (subject, scenery) in PICTURES.items():
    pieces = list(cut(solid_points(subject), solid_points(subject, FINE_SAMPLES, least_alpha=1)))
    # The pieces show the subject as the finished picture does. The cuts between them are a little see-through,
    # which the covers' shader draws as lines, on the subject shown pale.
    cuts = "; ".join("erase poly none stroke=black w=9 a=.1 " + " ".join(f"{x},{y}" for x, y in edge) for _, _, edge in pieces)
    art(f"/puzzles_cutouts/{name}_outline {SIZE}: {subject}; {cuts}")
    art(f"/puzzles_cutouts/{name} 1366x768 jpg: {scenery}; tray; {subject} {HOME[0]},{HOME[1]} {SIZE}")
    write(f"pictures/{name}.yaml", template(name, pieces))
