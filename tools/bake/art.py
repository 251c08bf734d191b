"""Picture lists (.art) and single drawings (.svg)."""

import functools
import re
from dataclasses import dataclass

from . import raster
from .atlas import Atlas
from .item import parse_size, work_out
from .jobs import Job
from .painter import Painter, check_markup
from .source import Entry, Line, Place, entries, number, resource_path

DEFAULT_SIZE = (128, 128)
DEFAULT_DENSITY = 2
_IMPORT_WORDS = ("repeat", "point", "mipmaps")
_FLAGS = {"jpg", "corner", "clip", "crisp", *_IMPORT_WORDS}
_SETTINGS = {"density", "pivot"}
_INHERITED = re.compile(r"(fill|stroke|font)(-[a-z]+)?|opacity|style|text-anchor")
_SVG = re.compile(r"<svg\b([^>]*)>(.*)</svg>", re.DOTALL)


class Shape:
    """A named drawing. It can be placed in others, and be baked as a picture or as a frame of an atlas."""

    def __init__(self, entry, scope, defaults=()):
        self.name = entry.name
        self.variant = entry.variant
        self.place = entry.place
        self.is_bare = not entry.body  # It stands for the picture of its own name.
        self.body = entry.body or [Line(entry.name.rpartition("/")[2], entry.place)]
        self.scope = scope
        self.colour = None
        self.options = {}
        self._stated_size = None
        for word in (*defaults, *entry.options):
            self._take(work_out(word, self.place))

    def _take(self, word):
        key, is_setting, value = word.partition("=")
        if size := parse_size(word):
            self._stated_size = (size[0], size[1] or size[0])
            if min(self._stated_size) <= 0:
                raise self.place.error("a size must be above zero")
        elif key in (_SETTINGS if is_setting else _FLAGS):
            self.options[key] = value
        elif is_setting:
            raise self.place.unknown("option", key, _SETTINGS)
        else:
            self.colour = word

    @functools.cached_property
    def size(self):
        return self._size_within(())

    def _size_within(self, outer):
        """The stated size, or else that of the shape it starts with."""
        if self._stated_size:
            return self._stated_size
        first = self.scope.find(self.body[0].text.split()[0], (*outer, self))
        return first._size_within((*outer, self)) if first else DEFAULT_SIZE

    @property
    def centre(self):
        return (self.size[0] / 2, self.size[1] / 2) if "corner" in self.options else (0, 0)

    @property
    def density(self):
        return number(self.options.get("density", DEFAULT_DENSITY), self.place)

    @property
    def pixel_size(self):
        return tuple(max(1, round(side * self.density)) for side in self.size)

    @property
    def import_words(self):
        return " ".join([f"density={self.density:g}", *(word for word in _IMPORT_WORDS if word in self.options)])

    def svg(self):
        return Painter(self.scope.palette).document(self)

    def job(self, function, suffix):
        return Job(self.place, suffix, function, self.svg(), *self.pixel_size)


class Scope:
    """The shapes that a file can place: its own, then those of the files it uses, then the kit's."""

    def __init__(self, palette, kit=()):
        self.palette = palette
        self.shapes = {}
        self.used = []
        self._kit = kit

    def _visible(self):
        return (self, *self.used, *self._kit)

    def find(self, name, being_drawn=()):
        """The shape of that name, or None. A shape never finds itself, so 'cow: cow' places the set's cow."""
        found = (scope.shapes.get(name) for scope in self._visible())
        return next((shape for shape in found if shape and shape not in being_drawn), None)

    def names(self):
        return [name for scope in self._visible() for name in scope.shapes]


@dataclass
class _Section:
    """Where the entries that follow go, and the options they start from."""

    atlas: Atlas = None
    is_baked: bool = True
    defaults: tuple = ()


class Art:
    """The shapes, pictures and atlases of one source."""

    def __init__(self, scope, folder, use):
        self.scope = scope
        self.shapes = []
        self._folder = folder
        self._use = use
        self._section = _Section()
        self._pictures = []
        self._atlases = []

    def read(self, lines):
        for line in lines:
            if line.text.startswith("@"):
                self._directive(line)
            else:
                for entry in entries(line):
                    self._add(entry)

    def read_svg(self, text, path, place):
        check_markup(text, place, has_lines=True)
        root = _SVG.search(text)
        attributes = dict(re.findall(r'([\w-]+)="([^"]*)"', root[1])) if root else {}
        box = [number(word, place) for word in attributes.get("viewBox", "").split()]
        if len(box) != 4:
            raise place.error('the <svg> element needs a viewBox="x y width height"')

        style = "".join(f' {key}="{value}"' for key, value in attributes.items() if _INHERITED.fullmatch(key))
        markup = f'<g transform="translate({-box[0]:g} {-box[1]:g})"{style}>{root[2]}</g>'
        body = Line(markup, Place(place.file, 1 + text.count("\n", 0, root.start(2))))
        options = [f"{box[2]:g}x{box[3]:g}", "corner", *attributes.get("data-bake", "").split()]
        self._add(Entry("/" + path, None, options, [body], place))

    def _directive(self, line):
        verb, *arguments = line.text.split()
        if verb == "@pictures":
            self._section = _Section(defaults=arguments)
        elif verb == "@shapes":
            self._section = _Section(is_baked=False, defaults=arguments)
        elif verb == "@with":
            self._section.defaults = arguments
        elif verb == "@atlas" and arguments:
            atlas = Atlas(resource_path(self._folder, arguments[0]), line.place)
            self._atlases.append(atlas)
            self._section = _Section(atlas, defaults=[word for word in arguments[1:] if not atlas.take_option(word)])
        elif verb == "@anim" and self._section.atlas:
            for entry in entries(Line(line.text.removeprefix(verb), line.place, line.children)):
                self._section.atlas.add_animation(entry)
        elif verb == "@folder" and len(arguments) == 1:
            self._folder = resource_path("", arguments[0])
        elif verb == "@use" and arguments:
            self.scope.used += [self._use(name, line.place) for name in arguments]
        else:
            raise line.place.error(
                "expected @pictures, @shapes, @with, @atlas NAME, @anim (in an atlas), @folder PATH or @use FILE"
            )
        if line.children and verb != "@anim":
            self.read(line.children)

    def _add(self, entry):
        shape = Shape(entry, self.scope, self._section.defaults)
        self.shapes.append(shape)
        self.scope.shapes.setdefault(entry.name.rpartition("/")[2], shape)
        if not self._section.is_baked or entry.name.startswith("_"):
            return
        if self._section.atlas:
            self._section.atlas.add_frame(shape)
        else:
            self._pictures.append((resource_path(self._folder, entry.name), shape))

    def outputs(self):
        """Yields (path, place, data) for each file, where data is text or a Job."""
        for path, shape in self._pictures:
            suffix, function = (".jpg", raster.jpg) if "jpg" in shape.options else (".png", raster.png)
            yield path + suffix, shape.place, shape.job(function, suffix)
            yield f"{path}.import", shape.place, shape.import_words + "\n"
        for atlas in self._atlases:
            yield from atlas.outputs()
