"""Draws the snakes and ladders board from its script and looks at the ladders on it."""

import functools
import itertools
import json
import math
import random
import sys
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "content/games/board/india/ladders.py"


# A ladder's drawn half width in the picture's pixels: its rails' outer edges and the white edge around them.
LADDER_HALF = 20 + 12 / 2 + 6


@functools.cache
def _run():
    """The board picture's text, as the script hands it to the painter, drawn from the same seed as when baked, and
    the files that it writes."""
    pictures, files = [], {}
    state = random.getstate()
    random.seed(SCRIPT.name)
    sys.path.insert(0, str(SCRIPT.parent))
    try:
        exec(compile(SCRIPT.read_text(), str(SCRIPT), "exec"),
             {"__name__": "__main__", "__file__": str(SCRIPT), "art": pictures.append, "write": files.__setitem__})
    finally:
        sys.path.remove(str(SCRIPT.parent))
        random.setstate(state)
    return next(text for text in pictures if text.lstrip().startswith("board ")), files


def _board():
    return _run()[0]


def _ends(ladder):
    """A ladder's foot and top, each halfway between its rails' ends, in the picture's pixels."""
    (a, b), (c, d) = ladder["rails"]
    return [((p[0] + q[0]) / 2, (p[1] + q[1]) / 2) for p, q in ((a, c), (b, d))]


def _distance(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    t = max(0, min(1, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / (dx * dx + dy * dy or 1)))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def _end_under(first, second):
    """Whether the first ladder's foot or top lies under the second ladder."""
    return any(_distance(end, *_ends(second)) < 2 * LADDER_HALF for end in _ends(first))


def _ladders(board):
    """Each ladder's colour and its two rails, each rail from one end to the other."""
    ladders = []
    for line in board.splitlines():
        words = line.split()
        if words[:2] == ["group", "shadow"]:
            ladders.append({"colour": None, "rails": []})
        elif ladders and len(words) >= 4 and words[0] == "line" and words[3].endswith("-"):
            ends = [tuple(map(float, point.split(","))) for point in words[1:3]]
            ladders[-1]["colour"] = words[3].rstrip("-")
            ladders[-1]["rails"].append(ends)
    return [ladder for ladder in ladders if ladder["rails"]]


def _cross(first, second):
    (p, q), (r, s) = first, second
    side = lambda a, b, c: (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    return side(p, q, r) * side(p, q, s) < 0 and side(r, s, p) * side(r, s, q) < 0


class LaddersBoardTest(unittest.TestCase):
    def test_ladders_that_cross_are_told_apart_by_colour(self):
        ladders = _ladders(_board())
        self.assertGreaterEqual(len(ladders), 8)
        crossings = 0
        for first, second in itertools.combinations(ladders, 2):
            if any(_cross(a, b) for a in first["rails"] for b in second["rails"]):
                crossings += 1
                self.assertNotEqual(first["colour"], second["colour"], (first["rails"], second["rails"]))
        self.assertGreater(crossings, 0)  # The board has ladders that cross, on rows that turn back.

    def test_no_ladder_ends_under_another(self):
        # The top of 9 -> 31 lay under 30 -> 33, so that it read as going on to 33.
        for first, second in itertools.permutations(_ladders(_board()), 2):
            self.assertFalse(_end_under(first, second), (_ends(first), _ends(second)))

    def test_the_scene_marks_each_ladder_where_the_picture_draws_it(self):
        board, files = _run()
        drawn = sorted((round(x / 100, 2), round(-y / 100, 2)) for ladder in _ladders(board) for x, y in _ends(ladder))
        play = next(c for c in json.loads(files["/Games/BoardGame2.yaml"])["children"] if c["name"] == "play")
        marks = [c for c in play["children"] if c["name"] == "ladder"]
        marked = sorted((round(end["at"][0], 2), round(end["at"][1], 2)) for mark in marks for end in mark["children"])
        self.assertEqual(len(marks), len(_ladders(board)))
        self.assertEqual(drawn, marked)
        self.assertTrue(all(end["SpriteRenderer"]["size"] * 100 >= 2 * LADDER_HALF
                            for mark in marks for end in mark["children"]))


if __name__ == "__main__":
    unittest.main()
