"""One statement of a drawing: what to draw, where, how large and in which manner."""

import re
from dataclasses import dataclass, field

from .source import Place, number, numbers, words

FLAGS = {"flip", "flipy", "mirror", "cover", "grey", "shadow"}
SETTINGS = {
    *("r", "w", "n", "inner", "stroke", "dash", "cap"),
    *("a", "rot", "scale", "spin", "repeat", "only", "not"),
    *("solid", "tint", "swap", "lines", "outline", "blur"),
}

_NUMBER = r"-?(?:\d+\.?\d*|\.\d+)(?:e-?\d+)?"
_POINT = re.compile(f"({_NUMBER}),({_NUMBER})")
_SIZE = re.compile(f"({_NUMBER})(?:x({_NUMBER}))?")
_SUM = re.compile(r"\(((?:[\d.+\-/%]|\*(?!\*))+)\)")


def parse_size(word):
    """(width, height) for '30x20', (side, None) for '30', and None for anything else."""
    match = _SIZE.fullmatch(word)
    return match and (float(match[1]), float(match[2]) if match[2] else None)


def work_out(word, place):
    """`word` with each bracketed sum, such as (3*40+10), replaced by its value."""
    while match := _SUM.search(word):
        try:
            # The pattern lets through nothing but digits and arithmetic signs.
            value = eval(re.sub(r"(?<![\d.])0+(?=\d)", "", match[1]), {"__builtins__": {}})
            word = f"{word[: match.start()]}{value:g}{word[match.end() :]}"
        except (SyntaxError, TypeError, ZeroDivisionError):
            raise place.error(f"cannot work out {match[0]}") from None
    return word


@dataclass
class Item:
    name: str
    place: Place
    children: list
    points: list = field(default_factory=list)
    size: tuple = None
    colour: str = None
    text: str = None
    settings: dict = field(default_factory=dict)

    @classmethod
    def parse(cls, line):
        name, *rest = words(line.text)
        item = cls(name, line.place, line.children)
        for word in rest:
            item._take(word if word.startswith('"') else work_out(word, line.place))
        return item

    def _take(self, word):
        key, is_setting, value = word.partition("=")
        if word.startswith('"'):
            self.text = word.strip('"')
        elif point := _POINT.fullmatch(word):
            self.points.append((float(point[1]), float(point[2])))
        elif size := parse_size(word):
            if self.size or min(side for side in size if side is not None) <= 0:
                raise self.place.error(f"'{word}': an item has one size, above zero")
            self.size = size
        elif key in (SETTINGS if is_setting else FLAGS):
            self.settings[key] = value
        elif is_setting or self.colour:
            raise self.place.unknown("option", key, SETTINGS | FLAGS)
        else:
            self.colour = word

    def __contains__(self, key):
        return key in self.settings

    def number(self, key, default=0):
        return number(self.settings[key], self.place) if key in self else default

    def numbers(self, key, *counts):
        return numbers(self.settings[key], self.place, counts)

    def colour_and_number(self, key, default):
        """The two halves of a setting such as outline=white,8."""
        colour, _, amount = self.settings[key].partition(",")
        return colour, number(amount, self.place) if amount else default

    def is_shown_in(self, variant):
        if "only" in self and variant not in self.settings["only"].split(","):
            return False
        return "not" not in self or variant not in self.settings["not"].split(",")
