"""Makes each colouring page's lines and colour map from its one drawing."""

import re

import _regions
from bake import raster

art("@use _pages.art")

for name in re.findall(r"^page_(\w+):", read("_pages.art").decode(), re.MULTILINE):
    art(f"_lines_{name} 704: page_{name} lines=7; keep _window; rect 680 r=190 none stroke=black w=9")
    width, height, drawn = pixels(f"704 density=1: rect white; _lines_{name}")
    for suffix, image in zip(("outline", "color"), _regions.split(drawn, width)):
        write(f"/paintgame/paintings/{name}_drawing_{suffix}.png", raster.encode(image, width, height))
