"""Bakes small content folders with the real programs and looks at what comes out."""

import os
import shutil
import sys
import tempfile
import textwrap
import unittest
import zlib
from array import array
from pathlib import Path
from unittest import mock
from xml.etree import ElementTree

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from bake import baker, picture_set, raster, synth
from bake.jobs import call
from bake.project import Project
from bake.source import BakeError

BUILD = Path(os.environ.get("TOVEMARK_BUILD", Path(__file__).resolve().parents[2] / "build"))
RED, BLUE = (255, 0, 0, 255), (0, 0, 255, 255)


class BakeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        picture_set.pictures()  # From the real cache, before the tests get empty ones.

    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        self.enterContext(mock.patch.dict(os.environ, TOVEMARK_BAKE_CACHE=str(self.root / "cache")))
        self.bake({"kit/colours.palette": "ink #333333\nblack #000000\nred #ff0000\nblue #0000ff"})

    def bake(self, files):
        """Writes the files (None deletes one), bakes, and returns the paths that were written."""
        for name, text in files.items():
            file = self.root / "content" / name
            file.parent.mkdir(parents=True, exist_ok=True)
            if text is None:
                file.unlink()
            else:
                file.write_text(textwrap.dedent(text))
        return sorted(baker.bake(Project(self.root / "content", BUILD / "check_yaml"), self.out, 2))

    def picture(self, name):
        """The picture's size, and a function from x and y to RGBA."""
        data = (self.out / name).read_bytes()
        width, height = (int.from_bytes(data[at : at + 4], "big") for at in (16, 20))
        pixels = raster.decode(data)
        return (width, height), lambda x, y: tuple(pixels[(y * width + x) * 4 :][:4])

    def samples(self, name):
        return array("f", call("sox", self.out / name, "-t", "f32", "-"))

    def test_shapes_are_placed_coloured_and_cut(self):
        self.bake(
            {
                "kit/shapes.art": "@shapes\nhalf 20: rect -5,0 10x20 c",
                "a.art": "p_{1=red,2=blue} 40x20: half 10,0 {} flip; erase rect 0,-10 40x10 only=2\n"
                "black-large-square\nsquare 16: black-large-square red",
            }
        )
        size, first = self.picture("p_1.png")
        _, second = self.picture("p_2.png")
        self.assertEqual(size, (80, 40))
        self.assertEqual([first(70, 2), second(70, 30), self.picture("square.png")[1](16, 16)], [RED, BLUE, RED])
        self.assertEqual([first(50, 20)[3], second(70, 2)[3]], [0, 0])
        self.assertEqual(first(59, 20), (255, 0, 0, 0), "colour bleeds under the clear edge")
        self.assertEqual((self.out / "p_1.import").read_text(), "density=2\n")

    def test_an_svg_hands_its_own_style_down(self):
        self.bake({"a.svg": '<svg viewBox="2 2 8 8" fill="$red"><rect x="2" y="2" width="8" height="8"/></svg>'})
        self.assertEqual(self.picture("a.png")[1](1, 1), RED)

    def test_atlas_definition_points_at_its_frames(self):
        self.bake(
            {
                "farm/a.art": """
                    @atlas things lazy
                    tall 10x30 pivot=0,15: rect blue; rect 0,-10 10 red
                    wide 25x6: rect blue; rect 0,-2 25x2 red
                    @anim hero.walk once: tall/.25 wide!3
                    """
            }
        )
        (width, height), pixel = self.picture("farm/things_tex.png")
        self.assertEqual((width & (width - 1), height & (height - 1)), (0, 0))
        sheet = ElementTree.parse(self.out / "farm/things_xml.xml")
        for frame, size in zip(sheet.find("frames"), [(20, 60), (50, 12)], strict=True):
            x, y, across, up = (round(float(v) * s) for v, s in zip(frame.get("uvs").split(), (width, height) * 2))
            self.assertEqual((across, up), size)
            self.assertEqual([pixel(x - 2, height - y + 1), pixel(x + across, height - y - up - 2)], [BLUE, RED])

        self.assertEqual(sheet.find("frames/frame").get("offset"), "-0.5 0 0.5 1")
        walk = sheet.find("animations/animation")
        self.assertEqual((walk.get("resourceId"), walk.get("loopCycles")), ("hero.walk", "0"))
        self.assertEqual([(step.get("time"), step.get("event")) for step in walk], [("0.25", "-1"), ("0.1", "3")])
        self.assertEqual(sheet.find("sprites/sprite[@name='hero']/animation").get("name"), "walk")
        self.assertIn("ResourcePath: farm/things_tex", (self.out / "farm/things.yaml").read_text())

    def test_only_what_changed_is_baked_again(self):
        svg = '<svg viewBox="0 0 8 8"><rect width="8" height="8" fill="${}"/></svg>'
        self.bake({"_part.svg": svg.format("red"), "a.art": "@use _part.svg\nuser: _part\nother 8: rect"})
        self.assertEqual(self.bake({}), [])
        self.assertEqual(self.bake({"_part.svg": svg.format("blue")}), ["user.png"])
        (self.out / "other.png").unlink()
        self.assertEqual(self.bake({}), ["other.png"])
        self.bake({"a.art": None})
        self.assertEqual(list(self.out.iterdir()), [])

    def test_sources_claim_paths_and_use_the_palette(self):
        written = self.bake(
            {
                "game/.path": "Paint",
                "game/deep/a.txt": "$kept",
                "game/b.yaml": "# path: Games/B\ncolour: $red/50",
                "game/make.py": "write('c.xml', colour('blue'))\nwrite('/d.png', run('cp', picture('4: rect'), 'x.png'))",
            }
        )
        self.assertEqual(written, ["Games/B.yaml", "Paint/c.xml", "Paint/deep/a.txt", "d.png"])
        self.assertEqual((self.out / "Games/B.yaml").read_text(), '# path: Games/B\ncolour: "#ff00007f"')
        self.assertEqual(self.picture("d.png")[0], (8, 8))

    def test_faults_name_their_file_and_line_until_mended(self):
        faults = [
            ("a.art", "a:\n  rect\n  elefant", r"a.art:3: .*unknown picture 'elefant'.*elephant"),
            ("a.art", "\na: rect mauve", r"a.art:2: .*unknown colour 'mauve'"),
            ("a.art", "a 4: rect\nA 4 jpg: rect", r"a.art:2: .*also made at .*a.art:1"),
            ("a.art", "@atlas a\nb: rect\n@anim b.c: d", r"a.art:3: .*unknown frame 'd'"),
            ("a.svg", '<svg viewBox="0 0 1 1">\n<g>\n</svg>', r"a.svg:3: .*broken SVG"),
            ("a.svg", '<svg viewBox="0 0 1 1">\n\n<put>nothing</put></svg>', r"a.svg:3: .*unknown picture"),
            ("a.yaml", "a: 1\nb: $mauve", r"a.yaml:2: .*unknown colour"),
            ("a.yaml", "a: 1\nb: [2}", r"a.yaml:2: .*broken YAML"),
            ("a.yaml", "a: 1\nb: 2\na: 3", r"a.yaml:3: .*given twice"),
            ("a.py", "\nwrite('b.yaml', 'a: [1}')", r"a.py:2: .*broken YAML in line 1 of b.yaml"),
            ("a.py", "x = 0\n1 / x", r"a.py:2: .*ZeroDivision"),
            ("a.sounds", "\na: sox nonsense", r"a.sounds:2: .*sox"),
            ("a.sounds", "a loop: harp C4; flute C2", r"a.sounds:1: .*equally long"),
        ]
        for name, text, message in faults:
            with self.subTest(text):
                self.assertRaisesRegex(BakeError, message, self.bake, {name: text})
                self.assertRaisesRegex(BakeError, message, self.bake, {})
            self.bake({name: None})

    def test_all_yaml_is_checked_in_one_run(self):
        runs = self.root / "runs"
        checker = self.root / "counting_checker"
        checker.write_text(f'#!/bin/sh\necho run >> "{runs}"\nexec "{BUILD / "check_yaml"}"\n')
        checker.chmod(0o755)
        files = {f"y{i}.yaml": f"a: {i}" for i in range(5)} | {"bad.yaml": "a: 1\nb: [2}", "w.py": "write('c.yaml', 'a: 1')"}
        for name, text in files.items():
            (self.root / "content" / name).write_text(text)
        with self.assertRaisesRegex(BakeError, r"bad.yaml:2: .*broken YAML") as raised:
            baker.bake(Project(self.root / "content", checker), self.out, 2)
        self.assertNotIn("y1.yaml", str(raised.exception))
        self.assertEqual(runs.read_text().count("run"), 1)
        self.assertTrue((self.out / "y4.yaml").exists() and (self.out / "c.yaml").exists())
        self.assertFalse((self.out / "bad.yaml").exists())

    def test_sounds_are_trimmed_levelled_and_loop_without_a_click(self):
        self.bake(
            {
                "a.sounds": """
                    faint: sox synth .5 sine 440 vol .02 pad 1 1
                    loud: sox synth .5 sine 440 vol .9
                    hum loop: sox synth 1.01 sine 63
                    tune 120 loop: flute C2 E2 G2 z2
                    """
            }
        )
        faint, loud, hum, tune = (self.samples(f"{name}.ogg") for name in ("faint", "loud", "hum", "tune"))
        self.assertAlmostEqual(len(faint) / synth.RATE, 0.5, delta=0.02)
        self.assertAlmostEqual(max(faint), max(loud), delta=0.02)
        self.assertEqual(len(tune), 2 * synth.RATE)
        for loop in (hum, tune):
            self.assertLess(abs(loop[0] - loop[-1]), 0.02)

    def test_the_folder_lists_each_file_with_its_size_and_crc(self):
        def listed():
            lines = (self.out / baker.DIGESTS).read_text().splitlines()
            return {path: (int(crc, 16), int(size)) for crc, size, path in (line.split(" ", 2) for line in lines)}

        def actual():
            files = (file for file in self.out.rglob("*") if file.is_file() and not file.name.startswith("."))
            return {file.relative_to(self.out).as_posix(): (zlib.crc32(file.read_bytes()), file.stat().st_size)
                    for file in files}

        svg = '<svg viewBox="0 0 8 8"><rect width="8" height="8" fill="${}"/></svg>'
        self.bake({"_part.svg": svg.format("red"), "a.art": "@use _part.svg\nuser: _part\nother 8: rect"})
        self.assertEqual(listed().keys(), {"user.png", "user.import", "other.png", "other.import"})
        self.assertEqual(listed(), actual())
        self.bake({"_part.svg": svg.format("blue")})
        self.assertEqual(listed(), actual())

    def test_a_bake_from_nothing_gives_the_same_bytes(self):
        paths = self.bake({"a.sounds": "a: marimba C; sox synth .2 noise", "b.art": "b jpg: cow\n@atlas c\npig"})
        first = [(self.out / path).read_bytes() for path in paths]
        shutil.rmtree(self.out)
        shutil.rmtree(self.root / "cache")
        self.assertEqual([(self.out / path).read_bytes() for path in self.bake({})], first)


if __name__ == "__main__":
    unittest.main()
