"""Draws the snakes and ladders board from its script and looks at the ladders on it."""

import itertools
import random
import sys
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "content/games/board/india/ladders.py"


def _board():
    """The board picture's text, as the script hands it to the painter, drawn from the same seed as when baked."""
    pictures = []
    state = random.getstate()
    random.seed(SCRIPT.name)
    sys.path.insert(0, str(SCRIPT.parent))
    try:
        exec(compile(SCRIPT.read_text(), str(SCRIPT), "exec"),
             {"__name__": "__main__", "__file__": str(SCRIPT), "art": pictures.append, "write": lambda *_: None})
    finally:
        sys.path.remove(str(SCRIPT.parent))
        random.setstate(state)
    return next(text for text in pictures if text.lstrip().startswith("board "))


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


if __name__ == "__main__":
    unittest.main()
