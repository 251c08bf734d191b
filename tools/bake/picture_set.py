"""The ready-made vector pictures, installed from npm into the cache on first use."""

import functools
import hashlib
import json
import shutil
import tempfile
from pathlib import Path

from .jobs import cache_folder, call

SIDE = 32
_TOOL = Path(__file__).parent
_PICTURES = "node_modules/@iconify-json/fluent-emoji-flat/icons.json"


def _install():
    pin = hashlib.sha256((_TOOL / "package-lock.json").read_bytes()).hexdigest()[:16]
    file = cache_folder() / f"pictures-{pin}.json"
    if not file.exists():
        file.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=file.parent) as folder:
            for name in ("package.json", "package-lock.json"):
                shutil.copy(_TOOL / name, folder)
            call("npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund", folder=folder)
            Path(folder, _PICTURES).replace(file)
    return file


@functools.cache
def pictures():
    """Each picture's SVG body by name, drawn in a square of SIDE from the origin."""
    return {name: icon["body"] for name, icon in json.loads(_install().read_bytes())["icons"].items()}
