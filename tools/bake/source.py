"""What the picture and sound languages share: errors with a place, indented outlines, and variants."""

import difflib
import os
import re
from dataclasses import dataclass, field


class BakeError(Exception):
    """A fault in the content, worded for whoever wrote it."""


@dataclass(frozen=True)
class Place:
    """A line of a source file."""

    file: str
    line: int = 1

    def __str__(self):
        return f"{os.path.relpath(self.file)}:{self.line}"

    def error(self, message):
        return BakeError(f"{self}: error: {message}")

    def unknown(self, kind, name, known):
        """The error for a misspelt name, with the nearest real ones."""
        near = difflib.get_close_matches(name, known, 4) + sorted((n for n in known if name in n), key=len)[:4]
        hint = f" (try {', '.join(dict.fromkeys(near))})" if near else ""
        return self.error(f"unknown {kind} '{name}'{hint}")


@dataclass
class Line:
    """A line with the lines that are indented under it."""

    text: str
    place: Place
    children: list = field(default_factory=list)

    def replaced(self, change):
        return Line(change(self.text), self.place, [child.replaced(change) for child in self.children])


_COMMENT = re.compile(r'("[^"]*")|(?:^|\s)#(?:\s.*|$)')
_STATEMENT = re.compile(r'\s*(<.*|(?:"[^"]*"|[^;])+)')
_WORD = re.compile(r'(?:"[^"]*"|\S)+')
_CHOICES = re.compile(r"\{([^{}]+)\}")
_RANGE = re.compile(r"(\d+)\.\.(\d+)")


def outline(text, place_of):
    """Parses indented text into Lines. `place_of` maps a line number to its Place."""
    root = Line("", place_of(1))
    open_lines = [(-1, root)]
    for number, raw in enumerate(text.splitlines(), 1):
        code = _COMMENT.sub(lambda match: match[1] or "", raw).rstrip()
        if not code:
            continue

        previous = open_lines[-1][1]
        if _is_unfinished(previous.text):
            previous.text += " " + code.strip()
            continue

        indent = len(code) - len(code.lstrip())
        while open_lines[-1][0] >= indent:
            open_lines.pop()
        line = Line(code.strip(), place_of(number))
        open_lines[-1][1].children.append(line)
        open_lines.append((indent, line))
    return root.children


def _is_unfinished(text):
    return text.count('"') % 2 == 1 or (text.startswith("<") and not text.endswith(">"))


def words(text):
    """Splits at blanks, keeping quoted text whole."""
    return _WORD.findall(text)


def statements(lines):
    """Splits lines at semicolons. What is indented under a line belongs to its last statement."""
    result = []
    for line in lines:
        parts = [Line(text.strip(), line.place) for text in _STATEMENT.findall(line.text) if text.strip()]
        if parts:
            parts[-1].children = statements(line.children)
        result += parts
    return result


def choices(pattern):
    """Expands 'a{1..2,x=cow/red}' into (name, key, values): (a1, 1, [1]), (a2, 2, [2]), (ax, x, [cow, red])."""
    match = _CHOICES.search(pattern)
    if not match:
        return [(pattern, None, [])]

    result = []
    for choice in match[1].split(","):
        key, _, values = choice.partition("=")
        keys = [key]
        if span := _RANGE.fullmatch(key):
            keys = [str(n).zfill(len(span[1])) for n in range(int(span[1]), int(span[2]) + 1)]
        for key in keys:
            name = pattern[: match.start()] + key + pattern[match.end() :]
            result.append((name, key, values.split("/") if values else [key]))
    return result


@dataclass
class Entry:
    """One 'name options: body' of a list, with its variant filled in."""

    name: str
    variant: str
    options: list
    body: list
    place: Place


def entries(line):
    """The entries that a top-level line defines: one, or one for each choice in its name."""
    pattern = line.text.partition(":")[0].split()
    if not pattern:
        raise line.place.error("a name must come before the colon")

    for name, variant, values in choices(pattern[0]):
        filled = line.replaced(lambda text: _fill(text, [variant, *values], line.place)) if values else line
        head, _, rest = filled.text.partition(":")
        first = statements([Line(rest, line.place)])
        yield Entry(name, variant, head.split()[1:], first + statements(filled.children), line.place)


def _fill(text, values, place):
    def value(match):
        index = int(match[1] or 1)
        if index >= len(values):
            raise place.error(f"a variant has no value for {match[0]}")
        return values[index]

    return re.sub(r"\{(\d?)\}", value, text)


def number(text, place):
    try:
        return float(text)
    except ValueError:
        raise place.error(f"'{text}' is not a number") from None


def numbers(text, place, counts):
    """Comma-separated numbers, as many as one of `counts`."""
    values = [number(part, place) for part in text.split(",")]
    if len(values) not in counts:
        raise place.error(f"'{text}' should be {' or '.join(map(str, counts))} numbers")
    return values


def resource_path(folder, name):
    """`name` inside `folder`, or from the top when it starts with a slash."""
    return os.path.normpath(os.path.join("/", folder, name)).lstrip("/")
