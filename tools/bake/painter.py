"""Turns a shape's statements into one self-contained SVG document."""

import math
import re
from dataclasses import dataclass, replace
from html import escape
from xml.parsers import expat

from . import outlines, picture_set
from .item import Item
from .palette import channels, mix
from .source import Line, Place, statements

_SET_PICTURE_SIZE = 128
_LINE_WIDTH = 8
_TEXT_SIZE = 48
_CAPITAL_MIDDLE = 0.355  # Of the font size, above the baseline.
_FAR = 8000
_EVERYWHERE = f'x="{-_FAR}" y="{-_FAR}" width="{2 * _FAR}" height="{2 * _FAR}"'
_AROUND = 'x="-50%" y="-50%" width="200%" height="200%"'
_BOXES = ("rect", "circle", "oval", "burst")
_THROUGH_POINTS = ("line", "curve", "poly", "blob", "land")
_PAINT = re.compile(r'\b(fill|stroke|stop-color)="(#[0-9a-fA-F]{8}|#[0-9a-fA-F]{6}|#[0-9a-fA-F]{3})"')
_PUT = re.compile(r"<put>(.*?)</put>", re.DOTALL)


def check_markup(svg, place, has_lines=False):
    """Fails unless `svg` is well formed. With `has_lines`, its lines are those of the source file."""
    try:
        expat.ParserCreate().Parse(svg, True)
    except expat.ExpatError as error:
        place = Place(place.file, error.lineno) if has_lines else place
        raise place.error(f"broken SVG: {expat.ErrorString(error.code)}") from None


@dataclass(frozen=True)
class Pen:
    """What a statement inherits from those around it."""

    shapes: tuple  # The shapes being drawn, outermost first.
    colour: str  # What 'c' stands for.
    scale: float = 1  # Picture units per local unit.
    changes: tuple = ()  # Functions from colour to colour, innermost first.
    lines: float = 0  # The line width of a colouring page, in picture units.

    def changed(self, change):
        return replace(self, changes=(change, *self.changes))

    def paint(self, colour):
        for change in self.changes:
            colour = change(colour)
        return colour


class Painter:
    """Draws one picture."""

    def __init__(self, palette):
        self._palette = palette
        self._definitions = {}

    def document(self, shape):
        width, height = shape.size
        body = self._shape(shape, Pen((), self._palette.resolve("ink", shape.place)), None)
        crisp = ' shape-rendering="crispEdges"' if "crisp" in shape.options else ""
        definitions = "".join(f'<{tag} id="{name}"{rest}</{tag}>' for (tag, rest), name in self._definitions.items())
        svg = (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="{-width / 2:g} {-height / 2:g} {width:g} {height:g}" preserveAspectRatio="none"{crisp}>'
            f"<defs>{definitions}</defs>{body}</svg>"
        )
        check_markup(svg, shape.place)
        return svg

    def _define(self, tag, attributes, content):
        name = self._definitions.setdefault((tag, f" {attributes}>{content}"), f"bake{len(self._definitions)}")
        return f"url(#{name})"

    def _shape(self, shape, pen, colour):
        """The shape at its own size, around the origin."""
        if not colour and shape.colour:
            colour = self._palette.resolve(shape.colour, shape.place)
        lines = [Line(f"{shape.body[0].text} c", shape.place)] if shape.is_bare and colour else shape.body
        body = self._sequence(lines, replace(pen, shapes=(*pen.shapes, shape), colour=colour or pen.colour))

        width, height = shape.size
        if "corner" in shape.options:
            body = f'<g transform="translate({-width / 2:g} {-height / 2:g})">{body}</g>'
        if "clip" in shape.options:
            box = f'<rect x="{-width / 2:g}" y="{-height / 2:g}" width="{width:g}" height="{height:g}"/>'
            body = f'<g clip-path="{self._define("clipPath", "", box)}">{body}</g>'
        return body

    def _sequence(self, lines, pen):
        drawn = ""
        for line in lines:
            verb, _, rest = line.text.partition(" ")
            if line.text.startswith("<"):
                drawn += self._markup(line, pen) + self._sequence(line.children, pen)
            elif verb in ("keep", "erase") and rest:
                drawn = self._cut(drawn, Item.parse(Line(rest, line.place, line.children)), verb == "keep", pen)
            else:
                drawn += self._item(Item.parse(line), pen)
        return drawn

    def _cut(self, drawn, item, keeps, pen):
        if not item.is_shown_in(pen.shapes[0].variant):
            return drawn
        ink = "#ffffff" if keeps else "#000000"
        stencil = self._item(item, replace(pen, changes=(lambda colour: ink + colour[7:],), lines=0))
        ground = "" if keeps else f'<rect {_EVERYWHERE} fill="#ffffff"/>'
        mask = self._define("mask", f'maskUnits="userSpaceOnUse" {_EVERYWHERE}', ground + stencil)
        return f'<g mask="{mask}">{drawn}</g>'

    def _markup(self, line, pen):
        """Plain SVG, in which <put> holds statements."""
        drawn = ""
        place = line.place
        for index, part in enumerate(_PUT.split(line.text)):
            if index % 2:
                drawn += self._sequence(statements([Line(part.replace("\n", ";"), place)]), pen)
            else:
                drawn += self._repaint(self._palette.substitute(part, place, pen.colour), pen, place)
            place = Place(place.file, place.line + part.count("\n"))
        return drawn

    def _repaint(self, markup, pen, place):
        def paint(match):
            colour = match[2] if len(match[2]) > 4 else self._palette.resolve(match[2], place)
            if pen.lines:
                return f'{match[1]}="{self._ink(place) if match[1] == "stroke" else "#ffffff"}"'
            return f'{match[1]}="{pen.paint(colour.lower())}"'

        return _PAINT.sub(paint, markup) if pen.changes or pen.lines else markup

    def _ink(self, place):
        return self._palette.resolve("black", place)

    def _item(self, item, pen):
        if not item.is_shown_in(pen.shapes[0].variant):
            return ""
        if item.children and item.name != "group":
            raise item.children[0].place.error("only a group has statements indented under it")

        inner = replace(self._recoloured(item, pen), scale=pen.scale * (abs(item.number("scale", 1)) or 1))
        if item.name in _THROUGH_POINTS:
            body, spots = self._through_points(item, inner), [(0, 0)]
        elif item.name == "path":
            body, spots = self._path(item, inner), item.points or [(0, 0)]
        elif item.name == "group":
            body, spots = self._group(item, inner), item.points or [(0, 0)]
        else:
            body, spots = self._centred(item, inner), item.points or [pen.shapes[-1].centre]

        turn = self._turn(item)
        copies = "".join(_transformed(f"translate({outlines.pair(spot)}){turn}", body) for spot in spots)
        return self._with_effects(item, _multiplied(item, copies), pen)

    def _centred(self, item, pen):
        if item.name in _BOXES:
            return self._box(item, pen)
        return self._text(item, pen) if item.name == "text" else self._named(item, pen)

    @staticmethod
    def _turn(item):
        scale = item.number("scale", 1)
        across, down = (-scale if flag in item else scale for flag in ("flip", "flipy"))
        rotation = f" rotate({item.number('rot'):g})" if "rot" in item else ""
        return rotation + (f" scale({across:g} {down:g})" if (across, down) != (1, 1) else "")

    def _colour(self, text, item, pen):
        return self._palette.resolve(text, item.place, pen.colour)

    def _recoloured(self, item, pen):
        if "solid" in item:
            solid = self._colour(item.settings["solid"], item, pen)
            pen = pen.changed(lambda colour: solid[:7] + colour[7:])
        if "tint" in item:
            name, amount = item.colour_and_number("tint", 0.4)
            tint = self._colour(name, item, pen)
            pen = pen.changed(lambda colour: mix(colour, tint, amount))
        if "grey" in item:
            pen = pen.changed(lambda colour: mix("#404040" + colour[7:], "#ffffff", sum(channels(colour)) / 3))
        if "swap" in item:
            listed = [self._colour(text, item, pen).lower() for text in item.settings["swap"].split(",")]
            swaps = dict(zip(listed[0::2], listed[1::2]))
            pen = pen.changed(lambda colour: swaps.get(colour, colour))
        return replace(pen, lines=item.number("lines") * pen.scale) if "lines" in item else pen

    def _fill(self, text, item, pen):
        """A colour, 'none', or a gradient: a>b from the top down, a>>b to the right, a@b from the middle out."""
        if text == "none":
            return text
        stops = [pen.paint(self._colour(stop, item, pen)) for stop in re.split(">>|>|@", text)]
        if len(stops) == 1:
            return stops[0]

        content = "".join(f'<stop offset="{i / (len(stops) - 1):g}" stop-color="{s}"/>' for i, s in enumerate(stops))
        if "@" in text:
            return self._define("radialGradient", "", content)
        return self._define("linearGradient", "" if ">>" in text else 'x2="0" y2="1"', content)

    def _style(self, item, pen, is_line=False):
        fill = self._fill(item.colour or "c", item, pen)
        stroke = self._fill(item.settings.get("stroke", "none"), item, pen)
        width = item.number("w", _LINE_WIDTH)
        if is_line:
            fill, stroke = "none", fill
        if pen.lines:
            width = width if fill == "none" else pen.lines / pen.scale
            fill, stroke = fill if fill == "none" else "#ffffff", self._ink(item.place)
        if stroke == "none":
            return f'fill="{fill}"'

        dashes = f' stroke-dasharray="{outlines.pair(item.numbers("dash", 2))}"' if "dash" in item else ""
        ends = f'stroke-linecap="{item.settings.get("cap", "round")}" stroke-linejoin="round"'
        return f'fill="{fill}" stroke="{stroke}" stroke-width="{width:g}" {ends}{dashes}'

    def _box(self, item, pen):
        width, height = item.size or pen.shapes[-1].size
        height = height or width
        style = self._style(item, pen)
        if item.name == "rect":
            radius = min(item.number("r"), width / 2, height / 2)
            corner = f'x="{-width / 2:g}" y="{-height / 2:g}"'
            return f'<rect {corner} width="{width:g}" height="{height:g}" rx="{radius:g}" {style}/>'
        if item.name == "burst":
            data = outlines.burst(width, height, int(item.number("n", 5)), item.number("inner", 0.5), item.number("r"))
            return f'<path d="{data}" {style}/>'
        return f'<ellipse rx="{width / 2:g}" ry="{height / 2:g}" {style}/>'

    def _through_points(self, item, pen):
        if len(item.points) < 2 or item.size:
            raise item.place.error(f"a {item.name} takes two or more points and no size (w= is the line's width)")
        if item.name == "land":
            data = outlines.land(item.points)
        elif item.name in ("curve", "blob"):
            data = outlines.spline(item.points, item.name == "blob")
        else:
            data = outlines.polygon(item.points, item.number("r"), item.name == "poly")
        return f'<path d="{data}" {self._style(item, pen, item.name in ("line", "curve"))}/>'

    def _path(self, item, pen):
        if not item.text:
            raise item.place.error("a path needs its data in double quotes")
        return f'<path d="{item.text}" {self._style(item, pen, "w" in item and "stroke" not in item)}/>'

    def _text(self, item, pen):
        if item.text is None:
            raise item.place.error("a text needs its words in double quotes")
        size = item.size[0] if item.size else _TEXT_SIZE
        font = f'font-family="Andika" font-weight="bold" font-size="{size:g}" text-anchor="middle" paint-order="stroke"'
        return f'<text y="{size * _CAPITAL_MIDDLE:g}" {font} {self._style(item, pen)}>{escape(item.text)}</text>'

    def _group(self, item, pen):
        if item.size:
            raise item.place.error("a group has no size; use scale=")
        colour = self._colour(item.colour or "c", item, pen)
        return self._sequence(item.children, replace(pen, colour=colour))

    def _named(self, item, pen):
        """A shape of ours, or a picture of the set."""
        owner = pen.shapes[-1]
        shape = owner.scope.find(item.name, pen.shapes)
        colour = item.colour and self._colour(item.colour, item, pen)
        across, down = _stretch(item, shape.size if shape else (_SET_PICTURE_SIZE,) * 2, owner.size)
        pen = replace(pen, scale=pen.scale * math.sqrt(across * down))
        body = self._shape(shape, pen, colour) if shape else self._set_picture(item, pen, colour)
        return _transformed(f"scale({across:g} {down:g})", body)

    def _set_picture(self, item, pen, colour):
        name = item.name.removeprefix("set:")
        if name not in picture_set.pictures():
            known = [*pen.shapes[-1].scope.names(), *_BOXES, *_THROUGH_POINTS, *picture_set.pictures()]
            raise item.place.unknown("picture", name, known)

        pen = pen.changed(lambda _: colour) if colour else pen
        body = self._repaint(picture_set.pictures()[name], pen, item.place)
        scale = _SET_PICTURE_SIZE / picture_set.SIDE
        if pen.lines:
            width = pen.lines / pen.scale / scale
            body = f'<g stroke="{self._ink(item.place)}" stroke-width="{width:g}" stroke-linejoin="round">{body}</g>'
        middle = picture_set.SIDE / 2
        return f'<g fill="{pen.paint("#000000")}" transform="scale({scale:g}) translate(-{middle} -{middle})">{body}</g>'

    def _with_effects(self, item, body, pen):
        if "outline" in item:
            name, width = item.colour_and_number("outline", 6)
            body = self._filtered(item, body, _outline_filter(pen.paint(self._colour(name, item, pen)), width))
        if "shadow" in item:
            body = self._filtered(item, body, _shadow_filter(self._colour("ink", item, pen)))
        if "blur" in item:
            body = self._filtered(item, body, f'<feGaussianBlur stdDeviation="{item.number("blur"):g}"/>')
        return f'<g opacity="{item.number("a"):g}">{body}</g>' if "a" in item else body

    def _filtered(self, item, body, steps):
        # A stroke's bounding box leaves out its width, so a margin around that box would cut it off.
        is_stroke = item.name in ("line", "curve", "path")
        region = f'filterUnits="userSpaceOnUse" {_EVERYWHERE}' if is_stroke else _AROUND
        effect = self._define("filter", f'{region} color-interpolation-filters="sRGB"', steps)
        return f'<g filter="{effect}">{body}</g>'


def _transformed(transform, body):
    return body if transform in ("translate(0 0)", "scale(1 1)") else f'<g transform="{transform}">{body}</g>'


def _stretch(item, natural, room):
    """The scale factors of a placed picture: to its stated size, else as it is if it has a place, else to fit."""
    if item.size and item.size[1]:
        return item.size[0] / natural[0], item.size[1] / natural[1]
    if item.size:
        return (item.size[0] / max(natural),) * 2
    if item.points:
        return 1, 1
    return ((max if "cover" in item else min)(room[0] / natural[0], room[1] / natural[1]),) * 2


def _multiplied(item, body):
    if "repeat" in item:
        count, across, down = (*item.numbers("repeat", 2, 3), 0)[:3]
        body = "".join(_transformed(f"translate({i * across:g} {i * down:g})", body) for i in range(int(count)))
    if "spin" in item:
        count = int(item.number("spin"))
        body = "".join(_transformed(f"rotate({360 * i / count:g})", body) for i in range(count))
    return body + _transformed("scale(-1 1)", body) if "mirror" in item else body


def _under_source(colour, opacity):
    return (
        f'<feFlood flood-color="{colour}" flood-opacity="{opacity}"/><feComposite in2="form" operator="in"/>'
        '<feComposite in="SourceGraphic"/>'
    )


def _outline_filter(colour, width):
    # A blur cut off near its foot grows a shape with round corners.
    return (
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width / 1.5:g}"/>'
        '<feComponentTransfer result="form"><feFuncA type="linear" slope="22" intercept="-0.9"/></feComponentTransfer>'
    ) + _under_source(colour, 1)


def _shadow_filter(colour):
    return '<feOffset in="SourceAlpha" dy="5" result="form"/>' + _under_source(colour, 0.2)
