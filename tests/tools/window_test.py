"""The real program in a real window, on a virtual display."""

import contextlib
import os
import pathlib
import shutil
import signal
import sqlite3
import struct
import subprocess
import tempfile
import time
import unittest

BUILD = pathlib.Path(os.environ.get("TOVEMARK_BUILD", pathlib.Path(__file__).parents[2] / "build"))
PATIENCE_SECONDS = 60
BOX_SECONDS = 10  # A box that is to go, goes at once.
WIDTH, HEIGHT = 1024, 768

# A green square on blue. A click on it hides it.
SCENE = """
objects:
  - {at: [0, 0, -100], Camera: {background: "#0000ff"}}
  - at: [-256, 192]
    scale: 100
    MeshRenderer: {mesh: meshes/quad, color: "#00ff00"}
    BoxCollider: {}
    HideOnClick: {}
"""

COUNTING_SCENE = SCENE.replace("HideOnClick: {}", "HideOnClick: {}\n    CountOnClick: {}")


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.environment = {"PATH": os.environ["PATH"], "HOME": str(self.folder), "ALSOFT_DRIVERS": "none"}
        self.environment["ASAN_OPTIONS"] = "detect_leaks=0"  # The GL driver is unloaded without freeing all it holds.

    def install(self, program, scene=None):
        if scene:
            (self.folder / "resources/scenes").mkdir(parents=True, exist_ok=True)
            (self.folder / "resources/scenes/Home.yaml").write_text(scene)
        if program == "tovemark":  # The program and the app's library, which it finds beside itself.
            shutil.copy(BUILD / "libtovemark.so", self.folder)
        return shutil.copy(BUILD / program, self.folder)

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, **options))
        self.addCleanup(process.terminate)
        return process

    def start_display(self, width=WIDTH, height=HEIGHT):
        self.size = width, height
        server = self.start("Xvfb", "-displayfd", "1", "-screen", "0", f"{width}x{height}x24", "-fbdir", self.folder,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()

    def colour_at(self, x, y):
        """Reads the display's memory, an X window dump whose pixels come last."""
        width, height = self.size
        pixels = (self.folder / "Xvfb_screen0").read_bytes()[-4 * width * height:]
        return struct.unpack_from("<I", pixels, 4 * (y * width + x))[0] & 0xFFFFFF

    def await_colour(self, x, y, colour):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while self.colour_at(x, y) != colour and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertEqual(hex(self.colour_at(x, y)), hex(colour))

    def assert_refuses_to_run(self, program, reason):
        result = subprocess.run([program], env=self.environment, capture_output=True, text=True,
                                timeout=PATIENCE_SECONDS)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, rf"\Aerror: Tovemark cannot run: {reason}.*\n\Z")

    def test_draws_a_scene_file_reacts_to_a_click_and_ends_cleanly(self):
        self.start_display()
        app = self.start(self.install("window_probe", SCENE))
        self.await_colour(256, 192, 0x00FF00)

        subprocess.run("xdotool mousemove 256 192 click 1 mousemove 900 700".split(), env=self.environment, check=True)
        self.await_colour(256, 192, 0x0000FF)

        app.terminate()
        self.assertEqual(app.wait(PATIENCE_SECONDS), 0)

    def test_opens_full_screen_and_f11_gives_a_window_that_the_next_start_keeps(self):
        self.start_display(1280, 720)
        program = self.install("window_probe", SCENE)
        app = self.start(program)
        self.await_colour(1279, 719, 0x0000FF)  # The corners too: a window of 1024 x 768 would leave them black.
        self.await_colour(0, 0, 0x0000FF)

        subprocess.run("xdotool mousemove 900 600 key F11".split(), env=self.environment, check=True)
        self.await_colour(1279, 719, 0x000000)  # A window of 16:9 at most, less room for a title bar.
        self.await_colour(640, 360, 0x0000FF)
        app.terminate()
        self.assertEqual(app.wait(PATIENCE_SECONDS), 0)

        self.start(program)
        self.await_colour(640, 360, 0x0000FF)
        self.assertEqual(hex(self.colour_at(1279, 719)), "0x0")

    def test_a_hidden_app_writes_what_was_made_while_another_held_its_store_once_it_comes_free(self):
        store = self.folder / ".local/share/window_probe/preferences.db"
        store.parent.mkdir(parents=True)
        with contextlib.closing(sqlite3.connect(store)) as database, database:
            database.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID")
            database.execute("INSERT INTO preferences VALUES ('Clicks', 5)")
        holder = sqlite3.connect(store, isolation_level=None)
        self.addCleanup(holder.close)
        holder.execute("BEGIN EXCLUSIVE")  # Held past the app's wait.

        self.start_display()
        app = self.start(self.install("window_probe", COUNTING_SCENE), stderr=subprocess.DEVNULL)
        self.await_colour(256, 192, 0x00FF00)
        subprocess.run("xdotool mousemove 256 192 click 1".split(), env=self.environment, check=True)
        self.await_colour(256, 192, 0x0000FF)
        subprocess.run("xdotool search --name Window.probe windowunmap %@".split(), env=self.environment, check=True)
        time.sleep(1)  # The app hides, and so pauses, before the store comes free.
        holder.execute("COMMIT")

        def clicks():
            with contextlib.closing(sqlite3.connect(store)) as database:
                return database.execute("SELECT value FROM preferences WHERE key = 'Clicks'").fetchone()[0]

        deadline = time.monotonic() + BOX_SECONDS
        while clicks() != 6 and time.monotonic() < deadline:
            time.sleep(0.1)
        self.assertEqual(clicks(), 6, "the click waits for the window to show again")
        app.kill()  # As the system may end a hidden app.

    @staticmethod
    def is_held(lock):
        """Whether some process has the file locked. Asking by taking the lock would keep the app out."""
        with contextlib.suppress(FileNotFoundError):
            inode = f":{lock.stat().st_ino} "
            return any(" FLOCK " in line and inode in line for line in pathlib.Path("/proc/locks").read_text().splitlines())
        return False

    def boxes(self):
        """The message boxes: windows that show, smaller than the screen."""
        shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", ""], env=self.environment,
                               text=True, capture_output=True).stdout.split()
        for window in shown:
            size = subprocess.run(["xdotool", "getwindowgeometry", window], env=self.environment, text=True,
                                  capture_output=True).stdout
            if "Geometry:" in size and f"Geometry: {WIDTH}x{HEIGHT}" not in size:
                yield window

    def await_box(self):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while time.monotonic() < deadline:
            if box := next(self.boxes(), None):
                return box
            time.sleep(0.05)
        self.fail("no message box showed")

    def await_no_box(self, why):
        deadline = time.monotonic() + BOX_SECONDS
        while next(self.boxes(), None):
            self.assertLess(time.monotonic(), deadline, why)
            time.sleep(0.05)

    def test_a_second_copy_on_the_same_data_says_so_in_a_box_and_a_killed_one_holds_nothing_back(self):
        self.start_display()
        program = self.install("tovemark")
        (self.folder / "resources").symlink_to((BUILD / "resources").resolve())
        lock = self.folder / ".local/share/tovemark/.lock"
        first = self.start(program, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not self.is_held(lock):
            self.assertLess(time.monotonic(), deadline, "the first copy never took its data folder")
            time.sleep(0.05)

        second = self.start(program, stderr=subprocess.PIPE, text=True)
        self.assertEqual(second.stderr.readline(), "error: Tovemark is already running.\n")
        box = self.await_box()
        self.assertIsNone(second.poll(), "it did not wait for the box to be read")
        subprocess.run(["xdotool", "key", "--window", box, "Return"], env=self.environment, check=True)
        self.assertEqual(second.wait(PATIENCE_SECONDS), 1)

        # Ended while the box shows, the copy takes its box with it, however it is ended.
        for ending in signal.SIGTERM, signal.SIGKILL:
            with self.subTest(ending):
                second = self.start(program, stderr=subprocess.DEVNULL)
                self.await_box()
                second.send_signal(ending)
                try:
                    self.assertEqual(second.wait(BOX_SECONDS), 1 if ending == signal.SIGTERM else -ending)
                except subprocess.TimeoutExpired:
                    second.kill()  # Else the clean-up would wait for it.
                    self.fail("it went on showing the box")
                self.await_no_box("the box outlived its app")

        first.kill()
        first.wait(PATIENCE_SECONDS)
        third = self.start(program, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not self.is_held(lock):
            self.assertLess(time.monotonic(), deadline, "the killed copy held the folder back")
            self.assertIsNone(third.poll())
            time.sleep(0.05)
        third.terminate()
        self.assertEqual(third.wait(PATIENCE_SECONDS), 0)

    def test_a_lock_that_cannot_be_taken_says_so_in_a_box_and_ends_the_app(self):
        self.start_display()
        program = self.install("tovemark")
        (self.folder / "resources").symlink_to((BUILD / "resources").resolve())
        lock = self.folder / ".local/share/tovemark/.lock"
        lock.mkdir(parents=True)
        app = self.start(program, stderr=subprocess.PIPE, text=True)
        box = self.await_box()
        subprocess.run(["xdotool", "key", "--window", box, "Return"], env=self.environment, check=True)
        self.assertEqual(app.wait(PATIENCE_SECONDS), 1)
        self.assertEqual(app.stderr.read(), f"error: Tovemark cannot take its data folder: {lock} cannot be opened: Is a directory. "
                                            "Another copy of Tovemark may be running, or the folder is damaged.\n")
        self.assertFalse((lock.parent / "preferences.db").exists())

    def test_a_damaged_or_missing_first_scene_is_named_in_a_box_and_ends_the_app(self):
        self.start_display()
        # Copied once: writing over a program that a process of the last case may still be leaving fails.
        program = self.install("tovemark")
        for scene, said in [("objects: [{name: door", "scenes/Home.yaml cannot be read"),
                            (None, "scenes/Home.yaml cannot be read")]:
            with self.subTest(scene):
                shutil.rmtree(self.folder / "resources", ignore_errors=True)
                (self.folder / "resources").mkdir()
                if scene:
                    (self.folder / "resources/scenes").mkdir()
                    (self.folder / "resources/scenes/Home.yaml").write_text(scene)
                app = self.start(program, stderr=subprocess.PIPE, text=True)
                box = self.await_box()
                self.assertIsNone(app.poll(), "it did not wait for the box to be read")
                subprocess.run(["xdotool", "key", "--window", box, "Return"], env=self.environment, check=True)
                self.assertEqual(app.wait(PATIENCE_SECONDS), 1)
                told = app.stderr.read()
                self.assertIn(f"error: The files of Tovemark are damaged: {said}. Please install Tovemark again.\n", told)

    def test_says_in_a_line_and_a_box_that_the_apps_library_cannot_be_loaded(self):
        self.start_display()
        program = self.install("tovemark")
        (self.folder / "libtovemark.so").unlink()
        app = self.start(program, stderr=subprocess.PIPE, text=True)
        box = self.await_box()
        self.assertIsNone(app.poll(), "it did not wait for the box to be read")
        subprocess.run(["xdotool", "key", "--window", box, "Return"], env=self.environment, check=True)
        self.assertEqual(app.wait(PATIENCE_SECONDS), 1)
        self.assertEqual(app.stderr.read(), f"error: Tovemark cannot run: {self.folder}/libtovemark.so: cannot open "
                                            "shared object file: No such file or directory\n")

    def test_says_in_one_line_that_resources_are_missing(self):
        self.assert_refuses_to_run(self.install("tovemark"), "its resources are not in")

    def test_says_in_one_line_that_there_is_no_display(self):
        self.assert_refuses_to_run(self.install("tovemark", "objects: []"), "there is no display")
