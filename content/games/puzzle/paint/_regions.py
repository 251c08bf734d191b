"""Finds the regions between the lines of a colouring page."""

import itertools
import re

_SMALLEST = 170  # Pixels. A smaller region, such as a pupil, is inked.
_INK = bytes((0x3B, 0x33, 0x55))

# Any two differ by at least 56 in the sum of their channels, also from the black of empty space.
_COLOURS = [bytes(28 * n for n in c) + b"\xff" for c in itertools.product(range(10), repeat=3) if sum(c) % 2 == 0][1:]

# The lines are drawn in #212121 on white.
_COVER = bytes(min(255, (255 - grey) * 255 // (255 - 0x28)) for grey in range(256))


def _regions(cover, width):
    """Each region as its runs (start, end) of pixels that no line covers fully, the top left one first."""
    runs, parents, above = [], [], []

    def root(i):
        while parents[i] != i:
            parents[i] = parents[parents[i]]
            i = parents[i]
        return i

    for row in range(0, len(cover), width):
        here = []
        for match in re.finditer(rb"[^\xff]+", cover[row : row + width]):
            index = len(runs)
            runs.append((row + match.start(), row + match.end()))
            parents.append(index)
            here.append((*match.span(), index))
            for start, end, other in above:
                if start < match.end() and match.start() < end:
                    parents[root(index)] = root(other)
        above = here

    regions = {}
    for index, run in enumerate(runs):
        regions.setdefault(root(index), []).append(run)
    return list(regions.values())


def _grow_under_lines(labels, width):
    """Gives each pixel without a label that of the nearest region, so that no white shows beside a line."""
    waiting = [i for i, label in enumerate(labels) if label is None]
    while waiting:
        found = [
            (i, next((n for n in (labels[i - 1], labels[i + 1], labels[i - width], labels[i + width]) if n), None))
            for i in waiting
        ]
        for i, label in found:
            labels[i] = label
        waiting = [i for i, label in found if label is None]


def split(pixels, width):
    """The RGBA pixels of the lines and of the colour map. No line may touch the page's border."""
    cover = bytearray(pixels[0::4].translate(_COVER))
    labels = [None] * len(cover)
    colours = iter([bytes(4), *_COLOURS])
    for runs in _regions(cover, width):
        colour = next(colours) if sum(end - start for start, end in runs) >= _SMALLEST else None
        for start, end in runs:
            labels[start:end] = [colour] * (end - start)
            if not colour:
                cover[start:end] = b"\xff" * (end - start)
    _grow_under_lines(labels, width)

    lines = bytearray((_INK + b"\0") * len(cover))
    lines[3::4] = cover
    return bytes(lines), b"".join(labels)
