"""Runs a Python file of the content folder. The public methods of Generator are its global functions."""

import random
import sys
import tempfile
import textwrap
import traceback
from pathlib import Path

from . import raster, sounds
from .art import Shape
from .jobs import Job, call, run_all
from .source import BakeError, Place, entries, outline, resource_path


def _run_program(result, *command):
    with tempfile.TemporaryDirectory() as folder:
        call(*command, folder=folder)
        if not Path(folder, result).exists():
            raise BakeError(f"{command[0]} made no file {result}")
        return Path(folder, result).read_bytes()


class Generator:
    def __init__(self, plan):
        self._plan = plan
        self._file = str(plan.source)

    def art(self, text):
        """Adds lines to this source's picture list."""
        self._plan.art.read(self._lines(text))

    def sounds(self, text):
        """Bakes the lines of a sound list."""
        self._plan.add_all(sounds.outputs(self._lines(text), self._plan.folder))

    def write(self, path, data):
        """Makes a resource file from text, bytes, or the result of picture(), sound() or run()."""
        self._plan.add(resource_path(self._plan.folder, path), self._place(), data)

    def read(self, name):
        """The bytes of a file beside this one, or of an absolute path. A change to it runs the generator again."""
        return self._plan.read(self._plan.source.parent / name, self._place())

    def colour(self, name):
        """A palette colour as #rrggbb."""
        return self._plan.art.scope.palette.resolve(name, self._place())

    def picture(self, text):
        """The PNG file of 'size: statements', for write() or run()."""
        return self._shape(text).job(raster.png, ".png")

    def pixels(self, text):
        """The (width, height, RGBA bytes) of 'size: statements', top row first."""
        shape = self._shape(text)
        job = shape.job(raster.render, ".png")
        if errors := run_all([job], 1):
            raise BakeError(errors[0])
        return (*shape.pixel_size, raster.decode(job.file.read_bytes()))

    def sound(self, text):
        """The Ogg file of 'options: voices', for write() or run()."""
        return sounds.job(self._entry(text))

    def run(self, *command):
        """The file that a program makes under its last argument's name. Other results may be among the arguments."""
        return Job(self._place(), Path(command[-1]).suffix, _run_program, command[-1], *command)

    def _shape(self, text):
        return Shape(self._entry(text), self._plan.art.scope)

    def _entry(self, text):
        return next(entries(self._lines("unnamed " + text.lstrip())[0]))

    def _lines(self, text):
        place = self._place()
        return outline(textwrap.dedent(text), lambda _: place)

    def _place(self, frames=None):
        lines = [frame.lineno for frame in frames or traceback.extract_stack() if frame.filename == self._file]
        return Place(self._file, lines[-1] if lines else 1)

    def _execute(self, code):
        names = {name: getattr(self, name) for name in dir(self) if not name.startswith("_")}
        random.seed(self._plan.source.name)
        modules = set(sys.modules)
        sys.path.insert(0, str(self._plan.source.parent))
        try:
            exec(compile(code, self._file, "exec"), {"__name__": "__main__", "__file__": self._file, **names})
        except BakeError:
            raise
        except SyntaxError as error:
            raise Place(error.filename, error.lineno).error(error.msg) from None
        except Exception as error:
            raise self._place(traceback.extract_tb(error.__traceback__)).error(repr(error)) from None
        finally:
            sys.path.pop(0)
            self._forget_helpers(set(sys.modules) - modules)

    def _forget_helpers(self, imported):
        """Another folder may have a helper module of the same name."""
        for name in imported:
            if str(getattr(sys.modules[name], "__file__", "")).startswith(str(self._plan.project.root)):
                del sys.modules[name]


def generate(plan, code):
    Generator(plan)._execute(code)
