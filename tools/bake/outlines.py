"""SVG path data for the basic shapes."""

import math

_FAR_BELOW = 4000


def pair(point):
    return f"{round(point[0], 3):g} {round(point[1], 3):g}"


def _towards(start, end, distance):
    length = math.dist(start, end)
    part = min(distance / length, 0.5) if length else 0
    return (start[0] + (end[0] - start[0]) * part, start[1] + (end[1] - start[1]) * part)


def polygon(points, radius, closed=True):
    """Straight sides whose corners start to turn `radius` early."""
    steps = []
    for i, corner in enumerate(points):
        if radius and (closed or 0 < i < len(points) - 1):
            before = _towards(corner, points[i - 1], radius)
            after = _towards(corner, points[(i + 1) % len(points)], radius)
            steps.append(f"{pair(before)}Q{pair(corner)} {pair(after)}")
        else:
            steps.append(pair(corner))
    return "M" + "L".join(steps) + ("Z" if closed else "")


def spline(points, closed):
    """A smooth curve through all the points."""

    def at(i):
        return points[i % len(points) if closed else min(max(i, 0), len(points) - 1)]

    def handle(i, sign):
        return [at(i)[axis] + sign * (at(i + 1)[axis] - at(i - 1)[axis]) / 6 for axis in (0, 1)]

    spans = range(len(points) if closed else len(points) - 1)
    curves = "".join(f"C{pair(handle(i, 1))} {pair(handle(i + 1, -1))} {pair(at(i + 1))}" for i in spans)
    return f"M{pair(points[0])}{curves}" + ("Z" if closed else "")


def land(points):
    """Everything below a smooth skyline."""
    return f"{spline(points, False)}V{_FAR_BELOW}H{points[0][0]:g}Z"


def burst(width, height, tips, inner, radius):
    """A star whose notches lie at `inner` of its reach, or a regular polygon when that is 1."""
    corners = []
    for i in range(0, tips * 2, 2 if inner == 1 else 1):
        reach = (inner if i % 2 else 1) / 2
        angle = math.pi * i / tips
        corners.append((math.sin(angle) * reach * width, -math.cos(angle) * reach * height))
    return polygon(corners, radius)
