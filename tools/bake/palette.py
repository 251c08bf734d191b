"""The app's named colours and their shades."""

import colorsys
import re

from .source import Place, outline

_COLOUR = re.compile(r"\$?(#[0-9a-fA-F]{6}|#[0-9a-fA-F]{3}|[a-z][a-z0-9_]*)([+-]*)(?:/(\d+))?")
_MENTION = re.compile(r"\$\$|\$[a-z][a-z0-9_]*[+-]*(?:/\d+)?")
_LIGHTER_STEP = 0.3
_DARKER_STEP = 0.87
_SHADOW_HUE = 0.72  # Shadows lean towards violet, which keeps yellows from turning muddy.
_HUE_STEP = 0.014


def channels(colour):
    return [int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)]


def _hex(rgb):
    return "#" + "".join(f"{round(value * 255):02x}" for value in rgb)


def mix(colour, other, amount):
    """`colour` moved towards `other`, with its own opacity."""
    return _hex(a + (b - a) * amount for a, b in zip(channels(colour), channels(other))) + colour[7:]


def _darker(colour):
    hue, saturation, value = colorsys.rgb_to_hsv(*channels(colour))
    if saturation < 0.02:
        hue = 0.62
    towards = 1 if (_SHADOW_HUE - hue) % 1 < 0.5 else -1
    factor = (1 + _DARKER_STEP) / 2 if value > 0.95 else _DARKER_STEP
    return _hex(colorsys.hsv_to_rgb((hue + towards * _HUE_STEP) % 1, min(1, saturation + 0.07), value * factor))


class Palette:
    """Reads colours such as 'sky', '$sky+' (lighter), 'sky--' (two shades darker) and 'ink/20' (20 % opaque)."""

    def __init__(self, file):
        self.colours = {}
        for line in outline(file.read_text("utf-8") if file.exists() else "", lambda n: Place(str(file), n)):
            name, _, value = line.text.partition(" ")
            self.colours[name] = self.resolve(value.strip(), line.place)

    def resolve(self, text, place, own=None):
        """The colour as #rrggbb or #rrggbbaa. `own` is what 'c' stands for."""
        match = _COLOUR.fullmatch(text)
        name = match[1] if match else text
        if match and name.startswith("#"):
            colour = name if len(name) == 7 else "#" + "".join(digit * 2 for digit in name[1:])
        elif match and name == "c" and own:
            colour = own
        elif match and name in self.colours:
            colour = self.colours[name]
        else:
            raise place.unknown("colour", name, self.colours)

        for sign in match[2]:
            colour = mix(colour, "#ffffff", _LIGHTER_STEP) if sign == "+" else _darker(colour) + colour[7:]
        if match[3]:
            colour = colour[:7] + f"{round(min(int(match[3]), 100) * 2.55):02x}"
        return colour

    def substitute(self, text, place, own=None, quote=""):
        """`text` with each $name replaced by its colour, and $$ by a dollar sign."""

        def replace(match):
            if match[0] == "$$":
                return "$"
            here = Place(place.file, place.line + text.count("\n", 0, match.start()))
            is_quoted = text[match.start() - 1 : match.start()] in ('"', "'")
            return "{0}{1}{0}".format("" if is_quoted else quote, self.resolve(match[0], here, own))

        return _MENTION.sub(replace, text)
