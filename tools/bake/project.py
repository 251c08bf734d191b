"""The content folder: its sources, and the files that each of them asks for."""

import functools
import re
import subprocess
from pathlib import Path

from . import sounds
from .art import Art, Scope
from .generator import generate
from .palette import Palette
from .source import BakeError, Place, outline, resource_path

_PALETTE = "kit/colours.palette"
_FOLDER_PATH = ".path"
_COPIED = {".yaml", ".xml", ".txt", ".bytes", ".glsl"}
_NOT_BAKED = {".md", ".palette"}
_YAML_FAULT = re.compile(r"^(\d+):(\d+): (.*)$", re.MULTILINE)
_CLAIMED_PATH = re.compile(r"(?:#|//|<!--) path: (\S+)")


def stamp(file):
    """Something that changes whenever the file does."""
    try:
        status = Path(file).stat()
    except OSError:
        return None
    return f"{status.st_mtime_ns}:{status.st_size}"


class Project:
    def __init__(self, root, yaml_checker=None):
        if not root.is_dir():
            raise BakeError(f"{root} is not a folder")
        self.root = root.resolve()
        self.yaml_checker = yaml_checker
        self._files = sorted(file for file in self.root.rglob("*") if "__pycache__" not in file.parts and file.is_file())
        self._kit_files = sorted(self.root.glob("kit/*.art"))

    def sources(self):
        return [file for file in self._files if file.name[0] not in "._" and file.suffix not in _NOT_BAKED]

    def shared_inputs(self):
        """The files that any source may depend on without saying so."""
        helpers = [file for file in self._files if file.name == _FOLDER_PATH or file.match("_*.py")]
        return [self.root / _PALETTE, *self._kit_files, *helpers]

    def folder_of(self, folder):
        """The resource folder that a source folder stands for."""
        if (folder / _FOLDER_PATH).exists():
            return resource_path("", (folder / _FOLDER_PATH).read_text("utf-8").strip())
        return "" if folder == self.root else resource_path(self.folder_of(folder.parent), folder.name)

    @functools.cached_property
    def palette(self):
        return Palette(self.root / _PALETTE)

    @functools.cached_property
    def kit(self):
        """The scopes of the kit's files, which all see each other."""
        scopes = []
        for file in self._kit_files:
            scopes.append(Plan(self, file, scopes).load_art().scope)
        return scopes

    def plan(self, source):
        plan = Plan(self, source, self.kit)
        plan.make()
        return plan


def check_yaml(checker, plans):
    """Checks the YAML that the plans make, all in one run of the checker. Returns the broken plans' errors."""
    checks = [(plan, check) for plan in plans for check in plan.yaml_checks]
    if not checker or not checks:
        return {}
    try:
        done = subprocess.run([str(checker)], input=b"".join(data + b"\0" for _, (_, _, data) in checks),
                              capture_output=True)
    except FileNotFoundError:
        raise BakeError(f"{checker} is not installed (see packages.txt)") from None
    faults = {int(index): (int(line), message) for index, line, message in _YAML_FAULT.findall(done.stdout.decode())}
    if done.returncode != 0 and not faults:
        raise BakeError(f"{checker}: {(done.stderr or done.stdout).decode(errors='replace').strip()[-600:]}")
    errors = {}
    for index, (line, message) in sorted(faults.items()):
        plan, check = checks[index]
        errors.setdefault(plan, str(plan.yaml_error(*check, line, message)))
    return errors


class Plan:
    """The files that one source makes, and the files it read to say so."""

    def __init__(self, project, source, kit, users=()):
        self.project = project
        self.source = source
        self.folder = project.folder_of(source.parent)
        self.art = Art(Scope(project.palette, kit), self.folder, self._use)
        self.inputs = {}  # Stamps by file name.
        self.outputs = []  # Of (path, place, bytes or Job).
        self.yaml_checks = []  # Of (path, place, bytes), for `check_yaml`.
        self._kit = kit
        self._users = users
        self._place = Place(str(source))

    def read(self, file, place):
        self.inputs[str(file)] = stamp(file)
        try:
            return file.read_bytes()
        except OSError as error:
            raise place.error(f"cannot read {file}: {error.strerror}") from None

    def add(self, path, place, data):
        if isinstance(data, str):
            data = self.project.palette.substitute(data, place, quote='"') if path.endswith(".yaml") else data
            data = data.encode()
        if path.endswith(".yaml") and isinstance(data, bytes):
            self.yaml_checks.append((path, place, data))
        self.outputs.append((path, place, data))

    def yaml_error(self, path, place, data, line, message):
        if self.source.suffix == ".yaml":
            return Place(place.file, line).error(f"broken YAML: {message}")
        return place.error(f"broken YAML in line {line} of {path}: {message}")

    def add_all(self, outputs):
        for output in outputs:
            self.add(*output)

    def make(self):
        suffix = self.source.suffix
        if suffix in (".art", ".svg", ".py"):
            self.add_all(self.load_art().outputs())
        elif suffix == ".sounds":
            self.add_all(sounds.outputs(self._lines(), self.folder))
        elif suffix == ".bytes":
            self.add(self._path("") + suffix, self._place, self.read(self.source, self._place))
        elif suffix in _COPIED:
            text = self._text()
            self.add(self._path(text) + suffix, self._place, text)
        else:
            raise self._place.error("not a kind of source; start its name with _ if a generator reads it")

    def load_art(self):
        if self.source.suffix == ".py":
            generate(self, self._text())
        elif self.source.suffix == ".svg":
            text = self._text()
            self.art.read_svg(text, self._path(text), self._place)
        else:
            self.art.read(self._lines())
        return self.art

    def _text(self):
        try:
            return self.read(self.source, self._place).decode()
        except UnicodeDecodeError:
            raise self._place.error("not UTF-8 text") from None

    def _lines(self):
        return outline(self._text(), lambda number: Place(str(self.source), number))

    def _path(self, text):
        """The resource path without suffix: the one that the first line claims, or the file's own."""
        claimed = _CLAIMED_PATH.match(text)
        return resource_path("", claimed[1]) if claimed else resource_path(self.folder, self.source.stem)

    def _use(self, name, place):
        file = (self.project.root / name[1:] if name.startswith("/") else self.source.parent / name).resolve()
        if not file.is_file() or not file.is_relative_to(self.project.root):
            raise place.error(f"there is no source {name}")
        if file in (self.source, *self._users):
            raise place.error(f"{name} and this file use each other")

        used = Plan(self.project, file, self._kit, (self.source, *self._users))
        scope = used.load_art().scope
        self.inputs.update(used.inputs)
        return scope
