"""Bakes content into resources, or draws a contact sheet of it."""

import argparse
import os
import sys
from pathlib import Path

sys.path[0] = str(Path(__file__).resolve().parent.parent)

from bake import baker, sheet
from bake.project import Project
from bake.source import BakeError


def main():
    parser = argparse.ArgumentParser(prog="bake", description=__doc__)
    parser.add_argument("--content", type=Path, default=Path("content"), help="the folder of sources")
    parser.add_argument("--out", type=Path, required=True, help="the resource folder, or the sheet's PNG file")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="how many things to render at once")
    parser.add_argument("--check-yaml", type=Path, help="the check_yaml program; without it YAML is not checked")
    parser.add_argument("--sheet", action="store_true", help="draw a contact sheet instead of baking")
    parser.add_argument("--dir", type=Path, help="the sheet's folder or file (default: the kit and the picture set)")
    parser.add_argument("--names", default="", help="the sheet's names, between blanks; * matches anything")
    options = parser.parse_args()

    try:
        project = Project(options.content, options.check_yaml)
        if options.sheet:
            print(*sheet.draw(project, options.dir, options.names.split(), options.out, options.jobs))
            print(options.out)
        elif written := baker.bake(project, options.out, options.jobs):
            print(f"Baked {len(written)} files")
    except BakeError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
