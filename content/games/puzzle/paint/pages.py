"""Makes each colouring page's lines and colour map from its one drawing."""

import re

import _regions
from bake import raster

# Drawn at 704, and laid out smaller: a page of 608 fits between the back arrow's corner and the palette on a 4:3
# screen, so that a stroke begun at its top left corner is never a tap on back.
PAGE = 608

art("@use _pages.art")

for name in re.findall(r"^page_(\w+):", read("_pages.art").decode(), re.MULTILINE):
    art(f"_lines_{name} 704: page_{name} lines=7; keep _window; rect 680 r=190 none stroke=black w=9")
    width, height, drawn = pixels(f"{PAGE} density=1: rect white; _lines_{name}")
    for suffix, image in zip(("outline", "color"), _regions.split(drawn, width)):
        write(f"/paintgame/paintings/{name}_drawing_{suffix}.png", raster.encode(image, width, height))
