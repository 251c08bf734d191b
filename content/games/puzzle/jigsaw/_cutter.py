"""Cuts a rectangle around the origin into interlocking pieces. As in the picture lists, y points down."""

import math
import random

# One side from its middle to its end: Bézier points (along, across) in knob heights.
_HALF_KNOB = [(0.62, 1.0), (0.66, 0.46), (0.36, 0.24), (0.16, 0.08), (0.34, -0.06), (0.7, -0.04)]


def _side(start, end, bulge):
    """The cubic Bézier points from start to end, with a knob that reaches `bulge` to the right or down."""
    (x0, y0), (x1, y1) = start, end
    if not bulge:
        return [start, start, end, end]
    half = math.dist(start, end) / 2
    second = [(along * abs(bulge), across * bulge) for along, across in _HALF_KNOB]
    second += [(half * 0.7, 0), (half * 0.85, 0), (half, 0)]
    points = [(-along, across) for along, across in reversed(second)] + [(0, bulge)] + second
    x, y = (x0 + x1) / 2, (y0 + y1) / 2
    return [(x + along, y + across) if y0 == y1 else (x + across, y + along) for along, across in points]


class Piece:
    def __init__(self, points):
        self._points = points
        xs, ys = zip(*points)
        self.x, self.y = round((min(xs) + max(xs)) / 2), round((min(ys) + max(ys)) / 2)
        self.width, self.height = math.ceil(max(xs) - min(xs)), math.ceil(max(ys) - min(ys))

    def path(self, x=0, y=0):
        """Its edge as a statement, seen from x, y."""
        first, *rest = (f"{px - x:.1f} {py - y:.1f}" for px, py in self._points)
        return f'path "M{first}C{" ".join(rest)}Z"'


def cut(width, height, columns, rows, knob):
    """The pieces, row by row. The knobs of a row or column all point one way, so a piece has at most one on each axis."""
    along_row = [random.choice((-knob, knob)) for _ in range(rows)]
    along_column = [random.choice((-knob, knob)) for _ in range(columns)]

    def corner(column, row):
        return width * (column / columns - 0.5), height * (row / rows - 0.5)

    def top(column, row):
        return _side(corner(column, row), corner(column + 1, row), along_column[column] if 0 < row < rows else 0)

    def left(column, row):
        return _side(corner(column, row), corner(column, row + 1), along_row[row] if 0 < column < columns else 0)

    return [
        Piece(top(c, r) + left(c + 1, r)[1:] + top(c, r + 1)[-2::-1] + left(c, r)[-2::-1])
        for r in range(rows)
        for c in range(columns)
    ]
