"""Labelled contact sheets, for looking at what was drawn."""

import base64
import fnmatch
import math
import re
from html import escape

from . import picture_set, raster
from .art import Scope, Shape
from .jobs import Job, run_all, write_whole
from .source import BakeError, Entry, Place

_WIDTH = 1600
_GAP = 10
_LABEL = 32
_MOST_PICTURES = 300
_SCENE_SIDE = 700  # Pictures this large are shown three times the size of the others.
_SKIN_TONE = re.compile(r"-(light|medium|dark)$")


def draw(project, folder, patterns, file, workers):
    """Writes the sheet of a folder's or file's shapes, or else of the kit's and the set's. Returns their names."""
    shapes = _from_sources(project, folder.resolve(), patterns) if folder else _from_names(project, patterns)
    if not shapes:
        raise BakeError("no picture matches")
    shapes = shapes[:_MOST_PICTURES]

    sizes = _thumbnail_sizes(shapes)
    jobs = [Job(shape.place, ".png", raster.render, shape.svg(), *size) for shape, size in zip(shapes, sizes)]
    if errors := run_all(jobs, workers):
        raise BakeError("\n".join(errors))
    write_whole(file, _page(sorted(zip(shapes, sizes, jobs), key=lambda cell: _is_scene(cell[0]))))
    return [shape.name for shape in shapes]


def _from_sources(project, folder, patterns):
    sources = [folder] if folder.is_file() else [file for file in project.sources() if file.is_relative_to(folder)]
    shapes = [shape for source in sources for shape in project.plan(source).art.shapes]
    return [shape for shape in shapes if any(fnmatch.fnmatch(shape.name, pattern) for pattern in patterns or ["*"])]


def _from_names(project, patterns):
    scope = Scope(project.palette, project.kit)
    known = [*scope.names(), *(name for name in picture_set.pictures() if not _SKIN_TONE.search(name))]
    names = []
    for pattern in patterns:
        names += fnmatch.filter(known, pattern) or fnmatch.filter(known, f"*{pattern}*")
    return [Shape(Entry(name, None, [], [], Place("NAMES")), scope) for name in dict.fromkeys(names)]


def _is_scene(shape):
    return max(shape.size) >= _SCENE_SIDE


def _thumbnail_sizes(shapes):
    """The fewer the pictures, the larger each is shown."""
    cells = sum(6 if _is_scene(shape) else 1 for shape in shapes)
    columns = min(12, 3 * math.ceil(math.sqrt(cells) / 2.6))
    cell = (_WIDTH - _GAP) // columns
    sizes = []
    for shape in shapes:
        scale = (cell * (3 if _is_scene(shape) else 1) - _GAP) / max(shape.size)
        sizes.append(tuple(max(1, round(side * scale)) for side in shape.size))
    return sizes


def _page(cells):
    body = ""
    x, y, row_height = _GAP, _GAP, 0
    for shape, (width, height), job in cells:
        side = max(width, height)
        if x + side > _WIDTH:
            x, y, row_height = _GAP, y + row_height + _LABEL + _GAP, 0
        box = f'x="{x + (side - width) // 2}" y="{y + _LABEL}" width="{width}" height="{height}"'
        image = base64.b64encode(job.file.read_bytes()).decode()
        body += f'<rect {box} fill="#c5ced8"/><image {box} href="data:image/png;base64,{image}"/>'
        body += f'<text x="{x + side // 2}" y="{y + 13}">{escape(shape.name[-side // 6 :])}</text>'
        body += f'<text x="{x + side // 2}" y="{y + 27}" opacity=".5">{shape.size[0]:g}x{shape.size[1]:g}</text>'
        x, row_height = x + side + _GAP, max(row_height, height)

    height = y + row_height + _LABEL + _GAP
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {_WIDTH} {height}" font-family="Andika" font-size="13" '
        f'text-anchor="middle"><rect width="100%" height="100%" fill="#e6ebf0"/>{body}</svg>'
    )
    return raster.render(svg, _WIDTH, height)
