"""Sound lists (.sounds)."""

import re

from . import synth
from .item import work_out
from .jobs import Job
from .source import entries, number, resource_path

# General MIDI programs. Drums have a channel of their own instead.
INSTRUMENTS = {
    **dict(piano=0, celesta=8, glockenspiel=9, musicbox=10, vibraphone=11, marimba=12, xylophone=13, bells=14),
    **dict(organ=16, accordion=21, harmonica=22, guitar=24, bass=32, violin=40, cello=42, pizzicato=45, harp=46),
    **dict(timpani=47, strings=48, choir=52, trumpet=56, trombone=57, tuba=58, horn=60, brass=61, oboe=68),
    **dict(bassoon=70, clarinet=71, piccolo=72, flute=73, recorder=74, panflute=75, bottle=76, whistle=78),
    **dict(ocarina=79, pad=89, sitar=104, banjo=105, kalimba=108, tinkle=112, agogo=113, steeldrum=114),
    **dict(woodblock=115, taiko=116, tom=117, seashore=122, bird=123, telephone=124, helicopter=125, applause=126),
    "drums": None,
}
_MUSIC_DB = -8
_LEVEL = re.compile(r"([+-]\d+(?:\.\d+)?)dB")


def job(entry):
    """The Job that makes an entry's Ogg file."""
    place = entry.place
    tempo, key, loops, decibels, longest = 120, "C", False, 0, 0
    for word in entry.options:
        if word in ("loop", "music"):
            loops = True
            decibels += _MUSIC_DB if word == "music" else 0
        elif level := _LEVEL.fullmatch(word):
            decibels += float(level[1])
        elif word.startswith("key="):
            key = word.removeprefix("key=")
        elif word.startswith("max="):
            longest = number(word.removeprefix("max="), place)
        elif (tempo := number(word, place)) <= 0:
            raise place.error("a tempo must be above zero")
    return Job(place, ".ogg", synth.sound, *_parts(entry), tempo, key, loops, decibels, longest)


def _parts(entry):
    voices, recipes = [], []
    for line in entry.body:
        name, *rest = " ".join([line.text, *(child.text for child in line.children)]).split()
        level = _LEVEL.fullmatch(rest[0]) if rest else None
        decibels, rest = (float(level[1]), rest[1:]) if level else (0, rest)
        if name == "sox":
            recipes.append((decibels, [work_out(word, line.place) for word in rest]))
        elif name in INSTRUMENTS or name.isdigit():
            voices.append((int(name) if name.isdigit() else INSTRUMENTS[name], decibels, " ".join(rest)))
        else:
            raise line.place.unknown("instrument", name, INSTRUMENTS)
    if not voices and not recipes:
        raise entry.place.error("a sound needs an instrument with notes, or a sox recipe")
    return voices, recipes


def outputs(lines, folder):
    """Yields (path, place, Job) for each sound."""
    for line in lines:
        if line.text.startswith("@folder "):
            folder = resource_path("", line.text.split()[1])
            continue
        for entry in entries(line):
            yield resource_path(folder, entry.name) + ".ogg", entry.place, job(entry)
