"""From notes and sox recipes to levelled Ogg files. Samples are mono floats."""

import math
import operator
import re
import struct
import tempfile
from array import array
from pathlib import Path

from .jobs import call
from .source import BakeError

RATE = 44100
_SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
_RAW = ("-t", "f32", "-r", RATE, "-c", 1)
_LOUDNESS_DB = -17  # Of a sound's loudest tenth of a second.
_PEAK_DB = -2
_SILENCE = 0.004  # Of the peak.
_FADE_IN = RATE // 1000
_FADE_OUT = RATE // 30
_CROSSFADE = RATE // 10
_RING_OUT = "z16"


def _gain(decibels):
    return 10 ** (decibels / 20)


def _mixed(first, second):
    longer, shorter = (first, second) if len(first) >= len(second) else (second, first)
    return array("f", map(operator.add, longer, shorter)) + longer[len(shorter) :]


def _loudness(samples):
    window = RATE // 10
    starts = range(0, len(samples), window // 2)
    return max((math.hypot(*samples[start : start + window]) for start in starts), default=0) / math.sqrt(window)


def _levelled(samples, decibels):
    loudness = _loudness(samples)
    if loudness < 1e-5:
        raise BakeError("the sound is silent")
    factor = _gain(_LOUDNESS_DB + decibels) / loudness
    return array("f", (sample * factor for sample in samples))


def _score(voices, tempo, key, ending=""):
    score = f"X:1\nM:none\nL:1/8\nQ:1/4={tempo:g}\nK:{key}\n"
    for index, (program, decibels, notes) in enumerate(voices, 1):
        channel = 10 if program is None else index + (index >= 10)
        volume = min(127, round(100 * 10 ** (decibels / 40)))
        score += f"V:{index}\n%%MIDI channel {channel}\n%%MIDI program {program or 0}\n%%MIDI control 7 {volume}\n"
        score += f"%%MIDI beat 88 88 88 1\n{notes} {ending}\n"
    return score


def _midi(score, folder):
    Path(folder, "tune.abc").write_text(score)
    report = call("abc2midi", "tune.abc", "-o", "tune.mid", folder=folder).decode(errors="replace")
    if faults := re.findall(r"Error in line-char \S+ : (.*)", report):
        raise BakeError(f"in the notes: {faults[0]}")
    return Path(folder, "tune.mid")


def _beats(midi):
    """The length of a MIDI file's longest track, to the nearest sixteenth note."""

    def quantity():
        value = 0
        while (byte := next(stream)) & 0x80:
            value = (value | byte & 0x7F) << 7
        return value | byte

    longest, start = 0, 14
    while start < len(midi):
        end = start + 8 + struct.unpack_from(">I", midi, start + 4)[0]
        stream, ticks, kind = iter(midi[start + 8 : end]), 0, None
        while kind != 0x2F:
            ticks += quantity()
            status = next(stream)
            kind = next(stream) if status == 0xFF else None
            for _ in range(quantity() if status == 0xFF else 1 if status >> 4 in (0xC, 0xD) else 2):
                next(stream)
        longest, start = max(longest, ticks), end
    return round(longest / struct.unpack_from(">H", midi, 12)[0] * 4) / 4


def _played(voices, tempo, key, loops):
    with tempfile.TemporaryDirectory() as folder:
        call(
            *("fluidsynth", "-niq", "-r", RATE, "-g", 0.5, "-C", 0, "-o", "synth.dynamic-sample-loading=1"),
            *("-o", "synth.default-soundfont=", "-T", "raw", "-O", "float", "-F", "tune.raw"),
            *(_SOUND_FONT, _midi(_score(voices, tempo, key, _RING_OUT), folder)),
            folder=folder,
        )
        stereo = array("f", Path(folder, "tune.raw").read_bytes())
        samples = _mixed(stereo[0::2], stereo[1::2])
        if not loops:
            return samples
        beats = [_beats(_midi(_score([voice], tempo, key), folder).read_bytes()) for voice in voices]

    if len(set(beats)) > 1 or not beats[0]:
        raise BakeError(f"the voices of a loop must be equally long, but have {beats} beats")
    return _wrapped(samples, round(beats[0] * 60 / tempo * RATE))


def _wrapped(samples, length):
    """A loop of `length` in which whatever rings on past the end is heard at the start."""
    loop = array("f", bytes(4 * length))
    for start in range(0, len(samples), length):
        loop = _mixed(loop, samples[start : start + length])
    return loop


def _crossfaded(samples):
    """A loop whose start fades in over what followed its end."""
    overlap = min(_CROSSFADE, len(samples) // 4)
    loop = samples[: len(samples) - overlap]
    for i in range(overlap):
        angle = i / overlap * math.pi / 2
        loop[i] = samples[i] * math.sin(angle) + samples[len(loop) + i] * math.cos(angle)
    return loop


def _trimmed(samples, longest):
    floor = max(map(abs, samples)) * _SILENCE
    first = next(i for i, sample in enumerate(samples) if abs(sample) > floor)
    last = next(i for i in reversed(range(len(samples))) if abs(samples[i]) > floor)
    whole = samples[first : last + 1]
    samples = whole[: round(longest * RATE)] if longest else whole

    fade_out = len(samples) // 3 if len(samples) < len(whole) else min(_FADE_OUT, len(samples) // 4)
    for i in range(fade_out):
        samples[-1 - i] *= i / fade_out
    for i in range(min(_FADE_IN, len(samples))):
        samples[i] *= i / _FADE_IN
    return samples


def _synthesized(recipe):
    # The cap keeps a recipe that names no length from running for ever.
    return array("f", call("sox", "-R", "-r", RATE, "-n", *_RAW, "-", *recipe, "trim", 0, 120))


def sound(voices, recipes, tempo, key, loops, decibels, longest):
    """The Ogg file of voices (program, decibels, notes) and recipes (decibels, sox effects) heard together."""
    samples = array("f")
    for level, recipe in recipes:
        samples = _mixed(samples, _levelled(_synthesized(recipe), level))
    if voices:
        tune = _levelled(_played(voices, tempo, key, loops), 0)
        samples = _wrapped(_mixed(samples, tune), len(tune)) if loops else _mixed(samples, tune)
    elif loops:
        samples = _crossfaded(samples)

    samples = _levelled(samples if loops else _trimmed(samples, longest), decibels)
    volume = min(1, _gain(_PEAK_DB) / max(map(abs, samples)))
    data = array("f", (sample * volume for sample in samples)).tobytes()
    return call("sox", "-R", *_RAW, "-", "-t", "ogg", "-C", 4, "--comment", "", "-", stdin=data)
