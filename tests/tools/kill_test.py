"""Kills the app at random moments while it saves, and checks that what it had stored is whole each time."""

import contextlib
import os
import pathlib
import random
import sqlite3
import subprocess
import tempfile
import time
import unittest
import zlib

ROOT = pathlib.Path(__file__).parents[2]
PLAYTEST = pathlib.Path(os.environ.get("TOVEMARK_BUILD", ROOT / "build")) / "playtest"
KILLS = int(os.environ.get("SOAK_KILLS", 5))
SEED = int(os.environ.get("SOAK_SEED", 1))
PATIENCE_SECONDS = 60
ROUTE = ROOT / "tests/routes/garage_paint.play"
PAINT_AND_SAVE = "drag 40%,40% 60%,70% 0.2\ntap save_btn\nwait 2\n"


def is_whole_png(data):
    at = 8
    while at + 12 <= len(data):
        end = at + 8 + int.from_bytes(data[at:at + 4], "big")
        if zlib.crc32(data[at + 4:end]).to_bytes(4, "big") != data[end:end + 4]:
            return False
        if data[at + 4:at + 8] == b"IEND":
            return True
        at = end + 4
    return False


class KillTest(unittest.TestCase):
    def setUp(self):
        # The kill times come from this source alone, so that SOAK_SEED replays a failure's kills.
        self.chance = random.Random(SEED)
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = folder / "data"
        self.endless = folder / "endless.play"
        self.endless.write_text(f"shot {folder / 'ready.png'}\n" + PAINT_AND_SAVE * 5000)
        self.ready = folder / "ready.png"

    def play(self, script):
        command = [PLAYTEST, "--data", self.data, ROUTE, "-"]
        result = subprocess.run(command, input=script, text=True, capture_output=True, timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr)

    def files(self, pattern):
        """What can be seen from outside of the files with such names."""
        seen = {}
        for path in self.data.glob(pattern):
            with contextlib.suppress(FileNotFoundError):
                seen[path.name] = path.stat().st_mtime_ns
        return seen

    def kill_while_saving(self, pattern):
        """A save is over in a moment, so the kill is aimed: it follows closely on a change to one of those files."""
        self.ready.unlink(missing_ok=True)
        with subprocess.Popen([PLAYTEST, "--data", self.data, ROUTE, self.endless], stderr=subprocess.DEVNULL) as app:
            try:
                while not self.ready.exists() and app.poll() is None:
                    time.sleep(0.005)
                time.sleep(self.chance.uniform(0, 0.5))
                before, deadline = self.files(pattern), time.monotonic() + PATIENCE_SECONDS
                while self.files(pattern) == before and app.poll() is None:
                    self.assertLess(time.monotonic(), deadline, f"it never saved {pattern}")
                time.sleep(self.chance.choice([0, self.chance.uniform(0, 0.005)]))
                self.assertIsNone(app.poll(), "it had stopped by itself")
            finally:
                app.kill()

    def test_the_store_and_the_paintings_are_whole_after_every_kill(self):
        print(f"kill test: SOAK_SEED={SEED} replays these kills", flush=True)
        self.play(PAINT_AND_SAVE * 6)
        for kill in range(KILLS):
            with contextlib.ExitStack() as stack:
                # Writing over a painting would leave it broken too briefly for a kill to hit. An open file shows it.
                old = {stack.enter_context((self.data / name).open()): at for name, at in self.files("Image?").items()}
                self.kill_while_saving("preferences*" if kill % 2 else "Image*")
                for file, written_at in old.items():
                    self.assertEqual(os.fstat(file.fileno()).st_mtime_ns, written_at, "it was written in place")
            for slot in range(1, 7):
                self.assertTrue(is_whole_png((self.data / f"Image{slot}").read_bytes()), slot)

            self.play("tap gallery_btn\nwait 1\n")
            with sqlite3.connect(self.data / "preferences.db") as store:
                self.assertEqual(store.execute("PRAGMA integrity_check").fetchone(), ("ok",))
                self.assertIn("'Paint.Images.Count',6", "".join(store.iterdump()))
            store.close()

    def test_one_app_at_a_time_on_a_data_folder_however_the_last_one_ended(self):
        """The first waits for the rest of its script on standard input, holding its folder meanwhile."""
        ready = self.data.parent / "ready.play"
        ready.write_text(f"shot {self.ready}\n")
        for ending in (subprocess.Popen.terminate, subprocess.Popen.kill):
            self.ready.unlink(missing_ok=True)
            with subprocess.Popen([PLAYTEST, "--data", self.data, ready, "-"], stdin=subprocess.PIPE) as first:
                deadline = time.monotonic() + PATIENCE_SECONDS
                while not self.ready.exists():
                    self.assertLess(time.monotonic(), deadline, "the first never got going")
                    time.sleep(0.01)
                second = subprocess.run([PLAYTEST, "--data", self.data, "-"], input="wait 0.1\n", text=True,
                                        capture_output=True, timeout=120)
                self.assertEqual(second.returncode, 1)
                self.assertIn("in use by another process", second.stderr)
                self.play_elsewhere()
                ending(first)
            self.play("wait 0.1\n")

    def play_elsewhere(self):
        result = subprocess.run([PLAYTEST, "-"], input="wait 0.1\n", text=True, capture_output=True, timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr)
