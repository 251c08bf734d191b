"""Units of slow work, named by a digest of their inputs and kept in a cache that all checkouts share."""

import functools
import hashlib
import inspect
import os
import subprocess
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from .source import BakeError


def cache_folder():
    if folder := os.environ.get("TOVEMARK_BAKE_CACHE"):
        return Path(folder)
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "tovemark-bake"


def write_whole(file, data):
    """Writes so that no reader ever sees half a file."""
    file.parent.mkdir(parents=True, exist_ok=True)
    draft = file.with_name(f".{file.name}.{os.getpid()}")
    draft.write_bytes(data)
    draft.replace(file)


def call(*command, stdin=b"", folder=None):
    """Runs a program and returns its output."""
    try:
        done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, cwd=folder)
    except FileNotFoundError:
        raise BakeError(f"{command[0]} is not installed (see packages.txt)") from None
    if done.returncode != 0:
        raise BakeError(f"{command[0]}: {(done.stderr or done.stdout).decode(errors='replace').strip()[-600:]}")
    return done.stdout


@functools.cache
def _code_digest(function):
    return hashlib.sha256(Path(inspect.getfile(function)).read_bytes()).hexdigest() + function.__name__


class Job:
    """A call that returns the bytes of a file. An argument that is a Job arrives as the path of its result."""

    def __init__(self, place, suffix, function, *arguments):
        self.place = place
        self.function = function
        self.arguments = arguments
        self.inputs = [argument for argument in arguments if isinstance(argument, Job)]
        self.depth = max((job.depth + 1 for job in self.inputs), default=0)
        self.key = hashlib.sha256(repr((_code_digest(function), arguments)).encode()).hexdigest()[:32] + suffix

    def __repr__(self):
        return f"Job({self.key})"

    @property
    def file(self):
        return cache_folder() / self.key[:2] / self.key


def _run(job):
    try:
        arguments = [argument.file if isinstance(argument, Job) else argument for argument in job.arguments]
        write_whole(job.file, job.function(*arguments))
    except BakeError as error:
        return str(job.place.error(error))
    return None


def run_all(jobs, workers):
    """Fills the cache with the results of `jobs`, inputs first, and returns the messages of those that failed."""
    missing = {}
    waiting = list(jobs)
    while waiting:
        job = waiting.pop()
        if job.key not in missing and not job.file.exists():
            missing[job.key] = job
            waiting += job.inputs
    if not missing:
        return []

    errors = []
    with ProcessPoolExecutor(min(workers, len(missing))) as pool:
        for depth in sorted({job.depth for job in missing.values()}):
            ready = [j for j in missing.values() if j.depth == depth and all(i.file.exists() for i in j.inputs)]
            errors += filter(None, pool.map(_run, ready))
    return errors
