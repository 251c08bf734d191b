"""Sprite atlases: a packed texture, its sheet definition, its material and the asset that joins them."""

import re
from dataclasses import dataclass

from . import raster
from .jobs import Job
from .source import Place, choices, number, numbers

PADDING = 4
_LARGEST_SIDE = 4096
_FRAME_TIME = 0.1
_NAME = re.compile(r"[\w.\-]+")
_STEP = re.compile(r"([^/!]+)(?:/([\d.]+))?(?:!(\d+))?")
_LOOP_TYPES = {"loop": "loop", "once": "none", "pingpong": "pingPong", "reverse": "reverse"}


def pack(sizes):
    """The smallest power-of-two texture for these sizes as (width, height, boxes), or None if none holds them."""
    padded = [(width + 2 * PADDING, height + 2 * PADDING) for width, height in sizes]
    area = sum(width * height for width, height in padded)
    sides = [1 << shift for shift in range(4, _LARGEST_SIDE.bit_length())]
    textures = sorted(((w, h) for w in sides for h in sides if w * h >= area), key=lambda t: (t[0] * t[1], max(t)))
    for width, height in textures:
        if corners := _fit(padded, width, height):
            return width, height, [(x + PADDING, y + PADDING, *size) for (x, y), size in zip(corners, sizes)]
    return None


def _fit(sizes, width, height):
    """Puts each box, tallest first, in the smallest gap that holds it, and splits what is left of the gap in two."""
    gaps = [(0, 0, width, height)]
    corners = [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda i: sizes[i][::-1], reverse=True):
        across, down = sizes[index]
        roomy = [gap for gap in gaps if gap[2] >= across and gap[3] >= down]
        if not roomy:
            return None
        x, y, gap_width, gap_height = gap = min(roomy, key=lambda gap: gap[2] * gap[3])
        gaps.remove(gap)
        gaps += [(x + across, y, gap_width - across, down), (x, y + down, gap_width, gap_height - down)]
        corners[index] = (x, y)
    return corners


def _decimals(*values):
    """Numbers in full, since the sheet's reader knows no exponents."""
    return " ".join(f"{value:.12f}".rstrip("0").rstrip(".") for value in values)


@dataclass
class _Animation:
    id: str
    attributes: dict
    steps: list  # Of (frame, seconds, event or None).
    place: Place

    def xml(self):
        attributes = "".join(f' {key}="{value}"' for key, value in self.attributes.items())
        yield f'    <animation resourceId="{self.id}" name="{self.id.rpartition(".")[2]}"{attributes}>'
        has_events = any(event for _, _, event in self.steps)
        for frame, seconds, event in self.steps:
            # Frames that name no event would otherwise raise event 0.
            mark = f' event="{event or -1}"' if has_events else ""
            yield f'      <frame frame="{frame}" time="{_decimals(seconds)}"{mark}/>'
        yield "    </animation>"


class Atlas:
    def __init__(self, path, place):
        self._path = path
        self._place = place
        self._frames = {}
        self._animations = {}
        self._flags = set()
        self._shader = "shaders/blended"

    def take_option(self, word):
        """Takes a word of the @atlas line, unless it is meant for the frames."""
        if word.startswith("shader="):
            self._shader = word.removeprefix("shader=")
        elif word in ("lazy", "pixels", "point"):
            self._flags.add(word)
        else:
            return False
        return True

    def add_frame(self, shape):
        if not _NAME.fullmatch(shape.name):
            raise shape.place.error(f"'{shape.name}' cannot name a sprite")
        if shape.name in self._frames:
            raise shape.place.error(f"'{shape.name}' is already a frame, at {self._frames[shape.name].place}")
        self._frames[shape.name] = shape

    def add_animation(self, entry):
        place = entry.place
        if "." not in entry.name or not _NAME.fullmatch(entry.name) or entry.name in self._animations:
            raise place.error("an animation needs a name of its own, of the form sprite.animation")

        seconds, attributes = self._animation_options(entry)
        steps = []
        for word in " ".join(line.text for line in entry.body).split():
            for text, _, _ in choices(word):
                if not (step := _STEP.fullmatch(text)):
                    raise place.error(f"'{text}' should be frame, frame/seconds or frame!event")
                steps.append((step[1], number(step[2] or seconds, place), step[3]))
        if not steps:
            raise place.error("an animation needs frames")
        self._animations[entry.name] = _Animation(entry.name, attributes, steps, place)

    def _animation_options(self, entry):
        seconds = _FRAME_TIME
        attributes = {"loopType": "loop", "loopCycles": -1}
        for word in entry.options:
            key, _, value = word.partition("=")
            if word in _LOOP_TYPES:
                attributes["loopType"] = _LOOP_TYPES[word]
                if word == "once":
                    attributes["loopCycles"] = 0
            elif key in ("cycles", "start"):
                attributes["loop" + key.title()] = int(number(value, entry.place))
            elif key == "next":
                attributes["next"] = value if "." in value else f"{entry.name.rpartition('.')[0]}.{value}"
                if attributes["next"] not in self._animations:
                    raise entry.place.error(f"the next animation, {attributes['next']}, must be listed earlier")
            else:
                seconds = number(word, entry.place)
        return seconds, attributes

    def outputs(self):
        shapes = list(self._frames.values())
        if not shapes:
            raise self._place.error("the atlas has no frames")
        if not (packed := pack([shape.pixel_size for shape in shapes])):
            raise self._place.error(f"the frames do not fit {_LARGEST_SIDE} pixels square; split it or lower density=")

        width, height, boxes = packed
        frames = [shape.job(raster.frame, ".rgba") for shape in shapes]
        sampling = "point" if "point" in self._flags else "mipmaps"
        files = {
            "_tex.png": Job(self._place, ".png", raster.atlas, width, height, PADDING, boxes, *frames),
            "_tex.import": f"density={shapes[0].density:g} {sampling}\n",
            "_xml.xml": "\n".join(self._sheet(width, height, boxes)) + "\n",
            "_mat.yaml": self._material(),
            ".yaml": self._asset(),
        }
        return [(self._path + ending, self._place, data) for ending, data in files.items()]

    def _material(self):
        texture = "" if "lazy" in self._flags else f"texture: {self._path}_tex\n"
        return f"asset: Material\nshader: {self._shader}\n{texture}"

    def _asset(self):
        is_lazy = "lazy" in self._flags
        return (
            "asset: SpriteAtlasAsset\n"
            f"Textures:\n  - {'ResourcePath' if is_lazy else 'ImageAsset'}: {self._path}_tex\n"
            f"Materials: [{self._path}_mat]\n"
            f"DefinitionFile: {self._path}_xml\n"
            f"AutoLoad: {'false' if is_lazy else 'true'}\n"
        )

    def _sheet(self, width, height, boxes):
        keeps_pixels = ' keepPixelsInMemory="true"' if "pixels" in self._flags else ""
        yield f'<spriteSheet name="{self._path.rpartition("/")[2]}"{keeps_pixels}>'
        yield "  <frames>"
        for shape, (x, y, across, down) in zip(self._frames.values(), boxes):
            uvs = _decimals(x / width, 1 - (y + down) / height, across / width, down / height)
            yield f'    <frame id="{shape.name}" flags="isSolidUnknown" uvs="{uvs}" offset="{_offset(shape)}"/>'
        yield "  </frames>"
        yield "  <animations>"
        for animation in self._animations.values():
            for frame, _, _ in animation.steps:
                if frame != "null" and frame not in self._frames:
                    raise animation.place.unknown("frame", frame, self._frames)
            yield from animation.xml()
        yield "  </animations>"
        yield "  <sprites>"
        yield from self._sprites()
        yield "  </sprites>"
        yield "</spriteSheet>"

    def _sprites(self):
        children = {name: f'<frame frame="{name}"/>' for name in self._frames}
        for animation in self._animations:
            sprite, _, name = animation.rpartition(".")
            children[sprite] = children.get(sprite, "") + f'<animation name="{name}"/>'
        return [f'    <sprite name="{name}">{content}</sprite>' for name, content in children.items()]


def _offset(shape):
    """The frame's box around its pivot, in sprite sizes with y upwards."""
    x, y = numbers(shape.options["pivot"], shape.place, [2]) if "pivot" in shape.options else shape.centre
    right = (shape.centre[0] - x) / shape.size[0]
    up = (y - shape.centre[1]) / shape.size[1]
    return _decimals(right - 0.5, up - 0.5, right + 0.5, up + 0.5)
