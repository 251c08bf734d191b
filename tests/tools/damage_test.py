"""Damages one of the app's files at a time, in a copy of its resources, and plays the app on it."""

import os
import pathlib
import shutil
import subprocess
import tempfile
import unittest
import zlib

BUILD = pathlib.Path(os.environ.get("TOVEMARK_BUILD", pathlib.Path(__file__).parents[2] / "build")).resolve()
SCRIPT = "wait 1\nshot {shot}\ntap btn_lang\nuntil english\nwait 0.5\n"
RAN_THROUGH = "playtest: errors were logged\n"
DOORS = {"movies": (195, 300), "garage": (512, 300), "toys": (828, 300)}  # From the top left, in the shot.


def garbled(data):
    return bytes(byte ^ 0x5A for byte in data)


def truncated(data):
    return data[:len(data) // 2]


def cut_in_a_list(data):
    return data[:data.rindex(b", ")]


def cut_at_a_line_end(data):
    """What is left reads as well as the whole did."""
    return data[:data.rindex(b"\n", 0, len(data) // 2) + 1]


def spoiled_within(data):
    """A few bytes in the middle, where no reader looks for what it checks."""
    middle = len(data) // 2
    return data[:middle] + garbled(data[middle:middle + 16]) + data[middle + 16:]


# The file, the damage, what the log must say, and whether the rest still works.
CASES = [
    ("picture", "home/door_toys.png", garbled, "Could not read the picture {}", True),
    ("its import file", "home/door_toys.import", garbled, "Could not read the picture .*home/door_toys.png: {}", True),
    ("sound", "sounds/menu_tune.ogg", garbled, "Could not read the sound {}", True),
    ("text", "languages/english.txt", garbled, "Could not read the text {}", True),
    ("text within", "languages/english.txt", spoiled_within, "Could not read the text {}", True),
    ("font", "fonts/andika.ttf", garbled, "Could not read the font {}", False),  # The first text ends the script.
    ("font within", "fonts/andika.ttf", spoiled_within, "Could not read the font {}", False),
    ("scene", "scenes/Home.yaml", truncated, "scenes/Home.yaml is damaged", False),
    ("template", "app/language_popup.yaml", truncated, "app/language_popup.yaml is damaged", False),
    ("package", "packages/kit.yaml", cut_in_a_list, "packages/kit.yaml is damaged", False),
    ("package cut at a line end", "packages/kit.yaml", cut_at_a_line_end, "packages/kit.yaml is damaged", False),
    ("picture within", "home/door_toys.png", spoiled_within, "Could not read the picture {}", True),
    ("sound within", "sounds/menu_tune.ogg", spoiled_within, "Could not read the sound {}", True),
]


def pixel(png, x, y):
    """A pixel of a PNG that the app shot: 8-bit RGBA, not interlaced."""
    data = png.read_bytes()
    width = int.from_bytes(data[16:20], "big")
    at, chunks = 8, b""
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        if data[at + 4:at + 8] == b"IDAT":
            chunks += data[at + 8:at + 8 + length]
        at += 12 + length
    rows, stride = zlib.decompress(chunks), 4 * width + 1
    previous, row = bytearray(stride - 1), None
    for number in range(y + 1):
        line = rows[number * stride:(number + 1) * stride]
        row = unfilter(line[0], bytearray(line[1:]), previous)
        previous = row
    return tuple(row[4 * x:4 * x + 3])


def unfilter(kind, row, above):
    for i in range(len(row)):
        left = row[i - 4] if i >= 4 else 0
        up, corner = above[i], above[i - 4] if i >= 4 else 0
        if kind == 1:
            row[i] = (row[i] + left) & 255
        elif kind == 2:
            row[i] = (row[i] + up) & 255
        elif kind == 3:
            row[i] = (row[i] + (left + up) // 2) & 255
        elif kind == 4:
            guess = left + up - corner
            near = min((abs(guess - left), left), (abs(guess - up), up), (abs(guess - corner), corner))[1]
            row[i] = (row[i] + near) & 255
    return row


class DamageTest(unittest.TestCase):
    def setUp(self):
        # Beside the build, so that the copies can be links to its files.
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory(dir=BUILD)))
        os.link(BUILD / "playtest", self.folder / "playtest")

    def play(self, damage=None):
        resources = self.folder / "resources"
        shutil.rmtree(resources, ignore_errors=True)
        shutil.copytree(BUILD / "resources", resources, copy_function=os.link)
        if damage:
            file, spoil = damage
            data = (resources / file).read_bytes()
            (resources / file).unlink()  # A link would carry the damage into the build.
            (resources / file).write_bytes(spoil(data))
        shot = self.folder / "home.png"
        shot.unlink(missing_ok=True)
        result = subprocess.run([self.folder / "playtest", "-"], input=SCRIPT.format(shot=shot), text=True,
                                capture_output=True, timeout=120, errors="replace")
        return result, shot

    def test_each_damaged_file_is_named_and_only_what_it_holds_is_lost(self):
        whole, whole_shot = self.play()
        self.assertEqual(whole.returncode, 0, whole.stderr)
        colours = {door: pixel(whole_shot, *point) for door, point in DOORS.items()}

        for kind, file, spoil, said, goes_on in CASES:
            with self.subTest(kind):
                result, shot = self.play((file, spoil))
                self.assertEqual(result.returncode, 1, result.stderr)  # An error, and no crash.
                self.assertRegex(result.stderr, "error: " + said.format(".*" + file))
                if goes_on:
                    self.assertTrue(result.stderr.endswith(RAN_THROUGH), result.stderr)
                else:
                    self.assertNotIn(RAN_THROUGH, result.stderr)
                if file.startswith("home/door_toys"):
                    self.assertNotEqual(pixel(shot, *DOORS["toys"]), colours["toys"], "the damaged door shows")
                    for door in ("movies", "garage"):
                        self.assertEqual(pixel(shot, *DOORS[door]), colours[door], door)
