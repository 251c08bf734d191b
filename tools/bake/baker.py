"""Brings a resource folder up to date with the content, touching only what changed."""

import fcntl
import hashlib
import json
import os
import zlib
from pathlib import Path

from .jobs import Job, run_all, write_whole
from .project import check_yaml, stamp
from .source import BakeError, Place


def bake(project, out, workers):
    """Returns the paths that were written. Sound sources are baked even when others fail."""
    out.mkdir(parents=True, exist_ok=True)
    # What was baked from what is kept beside the folder, so that the folder holds nothing but resources.
    with open(out.with_name(out.name + ".state"), "a+", encoding="utf-8") as file:
        fcntl.flock(file, fcntl.LOCK_EX)
        file.seek(0)
        baker = _Baker(project, out, _parsed(file.read()))
        try:
            baker.run(workers)
        finally:  # Also when interrupted, or a file already replaced would pass for its older self.
            baker.state["digests"] = list_digests(out, baker.previous_digests())
            file.truncate(0)
            json.dump(baker.state, file)

    if baker.errors:
        raise BakeError("\n".join(dict.fromkeys(baker.errors)))
    return baker.written


# The list of every file of a resource folder, with its size and CRC-32, by which the app tells a damaged file.
DIGESTS = ".digests"


def list_digests(out, known):
    """Writes the folder's list, and returns what it found, by path, as the size, time and CRC-32 of each file.
    A file whose size and time are known is not read again. A folder with no files has no list."""
    found = {}
    for folder, names, files in os.walk(out):
        names[:] = [name for name in names if not name.startswith(".")]  # As the app skips them.
        for name in files:
            if name.startswith("."):
                continue
            file = Path(folder, name)
            path = file.relative_to(out).as_posix()
            status = file.stat()
            stamp = [status.st_size, status.st_mtime_ns]
            previous = known.get(path)
            found[path] = stamp + [previous[2] if previous and previous[:2] == stamp else _crc(file)]
    if found:
        lines = "".join(f"{crc:08x} {size} {path}\n" for path, (size, _, crc) in sorted(found.items()))
        write_whole(out / DIGESTS, lines.encode())
    else:
        (out / DIGESTS).unlink(missing_ok=True)
    return found


def _crc(file):
    crc = 0
    with open(file, "rb") as data:
        while chunk := data.read(1 << 20):
            crc = zlib.crc32(chunk, crc)
    return crc


def _parsed(text):
    try:
        return json.loads(text)
    except ValueError:
        return {"shared": None, "sources": {}, "files": {}}


def _key(data):
    return data.key if isinstance(data, Job) else hashlib.sha256(data).hexdigest()[:32]


class _Baker:
    def __init__(self, project, out, previous):
        self._project = project
        self._out = out
        self._previous = previous
        tool = sorted(file for file in Path(__file__).parent.iterdir() if file.is_file())
        shared = {str(file): stamp(file) for file in (*tool, *project.shared_inputs())}
        self.state = {"shared": shared, "sources": {}, "files": dict(previous["files"])}
        self.errors = []
        self.written = []

    def previous_digests(self):
        return self._previous.get("digests", {})

    def run(self, workers):
        plans = [plan for source in self._project.sources() if (plan := self._plan(source))]
        plans = self._drop_broken_yaml(plans)
        self._check_claims()

        due = [(path, data) for plan in plans for path, _, data in plan.outputs if not self._holds(path, _key(data))]
        self.errors += run_all([data for _, data in due if isinstance(data, Job)], workers)
        for path, data in due:
            if not isinstance(data, Job) or data.file.exists():
                write_whole(self._out / path, data.file.read_bytes() if isinstance(data, Job) else data)
                self.state["files"][path] = _key(data)
                self.written.append(path)
        if not self.errors:
            self._remove_leftovers()

    def _holds(self, path, key):
        return self.state["files"].get(path) == key and (self._out / path).exists()

    def _is_fresh(self, record):
        return (
            self._previous["shared"] == self.state["shared"]
            and all(stamp(file) == known for file, known in record["inputs"].items())
            and all(self._holds(path, key) for path, _, key in record["outputs"])
        )

    def _plan(self, source):
        """Records what the source makes, and returns its plan unless it is up to date or broken."""
        record = self._previous["sources"].get(str(source))
        if record and self._is_fresh(record):
            self.state["sources"][str(source)] = record
            return None

        try:
            plan = self._project.plan(source)
        except BakeError as error:
            self.errors.append(str(error))
            return None
        outputs = [(path, place.line, _key(data)) for path, place, data in plan.outputs]
        self.state["sources"][str(source)] = {"inputs": plan.inputs, "outputs": outputs}
        return plan

    def _drop_broken_yaml(self, plans):
        """A plan whose YAML does not read is broken, and its source is planned again next time."""
        broken = check_yaml(self._project.yaml_checker, plans)
        for plan, error in broken.items():
            self.errors.append(error)
            del self.state["sources"][str(plan.source)]
        return [plan for plan in plans if plan not in broken]

    def _claims(self):
        for source, record in self.state["sources"].items():
            for path, line, _ in record["outputs"]:
                yield path, Place(source, line)

    def _check_claims(self):
        """The engine finds a resource by its path without suffix, in any case."""
        owners = {}
        for path, place in self._claims():
            name = path.rpartition(".")[0]
            if not path.endswith(".import") and (owner := owners.setdefault(name.lower(), place)) is not place:
                self.errors.append(str(place.error(f"the resource '{name}' is also made at {owner}")))

    def _remove_leftovers(self):
        for path in self.state["files"].keys() - {path for path, _ in self._claims()}:
            (self._out / path).unlink(missing_ok=True)
            del self.state["files"][path]
