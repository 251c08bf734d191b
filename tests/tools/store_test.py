"""Starts the app on a store that another process holds, or that is damaged, and counts what the city kept."""

import os
import pathlib
import sqlite3
import subprocess
import tempfile
import threading
import time
import unittest

ROOT = pathlib.Path(__file__).parents[2]
PLAYTEST = pathlib.Path(os.environ.get("TOVEMARK_BUILD", ROOT / "build")) / "playtest"
CITY = ROOT / "tests/routes/city.play"
ROAD = 1  # A straight road, left to right.
CITY_CELLS = {f"Square_Int_{x}_5": ROAD for x in range(10)}
OPEN_THE_CITY_AND_GO_BACK = "tap back\nuntil button_car_brolf\nwait 0.5\n"
# A straight road pulled up from the carousel and laid on the board, at 13, 6 on a screen of 1024 by 768.
LAY_A_ROAD = "down 0 item_AstraitRoadLR\nwait 0.15\nmove 0 45%,55%\nwait 0.05\nmove 0 42%,50%\nwait 0.05\n" \
             "move 0 40%,45%\nwait 0.2\nup 0\nwait 0.5\n"


class StoreTest(unittest.TestCase):
    def setUp(self):
        self.data = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory())) / "data"
        self.data.mkdir()
        self.store = self.data / "preferences.db"
        with sqlite3.connect(self.store) as store:
            store.execute("CREATE TABLE preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID")
            # As the city saves itself: every cell, -1 where nothing stands.
            cells = {f"Square_Int_{x}_{y}": -1 for x in range(30) for y in range(20)} | CITY_CELLS
            store.executemany("INSERT INTO preferences VALUES (?, ?)", cells.items())
        store.close()

    def play(self, script, route=CITY):
        command = [PLAYTEST, "--data", self.data, route, "-"]
        return subprocess.run(command, input=script, text=True, capture_output=True, timeout=120)

    def stored_city(self, file=None):
        with sqlite3.connect(file or self.store) as store:
            rows = store.execute("SELECT key, value FROM preferences WHERE key LIKE 'Square_Int_%'").fetchall()
        store.close()
        return {key: value for key, value in rows if value != -1}

    def hold_the_store(self, seconds):
        """Another process's transaction, begun before the app starts."""
        holder = sqlite3.connect(self.store, isolation_level=None, check_same_thread=False)
        holder.execute("BEGIN EXCLUSIVE")
        thread = threading.Thread(target=lambda: (time.sleep(seconds), holder.execute("COMMIT"), holder.close()))
        thread.start()
        self.addCleanup(thread.join)

    def test_a_store_held_for_a_while_at_the_start_is_waited_for(self):
        self.hold_the_store(3)
        result = self.play(OPEN_THE_CITY_AND_GO_BACK)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(self.stored_city(), CITY_CELLS)

    def test_a_store_held_past_the_wait_is_not_written_over_and_is_read_when_it_comes_free(self):
        self.hold_the_store(8)
        result = self.play(OPEN_THE_CITY_AND_GO_BACK)  # The app ends before the other lets go, or soon after.
        self.assertEqual(self.stored_city(), CITY_CELLS)
        self.assertEqual(result.returncode, 1, result.stderr)  # The errors said, and no crash.
        self.assertIn("error: Could not read", result.stderr)
        self.assertIn("Nothing is saved to it until it can be read", result.stderr)
        self.assertIn("could be read at last", result.stderr)

    def test_a_road_laid_while_the_store_is_held_joins_the_stored_city_once_it_comes_free(self):
        self.hold_the_store(8)
        result = self.play(LAY_A_ROAD + OPEN_THE_CITY_AND_GO_BACK)
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertIn("error: Could not save the city in", result.stderr)
        self.assertEqual(self.stored_city(), CITY_CELLS | {"Square_Int_13_6": ROAD})
        self.assertIn("edits made meanwhile were made again on what", result.stderr)

    def test_a_damaged_store_gives_way_to_the_last_good_copy(self):
        result = self.play("wait 0.5\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.store.write_bytes(bytes(byte ^ 0x5A for byte in self.store.read_bytes()))

        result = self.play(OPEN_THE_CITY_AND_GO_BACK)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertRegex(result.stderr, "warning: The preferences were damaged and have been set aside as .*damaged-1; "
                                        "the last good copy, .*preferences.db.good of .* UTC, takes their place")
        self.assertEqual(self.stored_city(), CITY_CELLS)
        self.assertTrue((self.data / "preferences.db.damaged-1").exists())

    def test_a_store_emptied_while_the_app_runs_takes_the_whole_city_at_the_next_save(self):
        """The app holds all the store held, and the city's save writes all of it, not only the road."""
        ready, shoot = self.data.parent / "ready.png", self.data.parent / "ready.play"
        shoot.write_text(f"shot {ready}\n")  # Then the app waits for the rest on standard input.
        command = [PLAYTEST, "--data", self.data, CITY, shoot, "-"]
        with subprocess.Popen(command, stdin=subprocess.PIPE, stderr=subprocess.PIPE, text=True) as app:
            deadline = time.monotonic() + 60
            while not ready.exists():
                self.assertLess(time.monotonic(), deadline, "the app never got going")
                time.sleep(0.01)
            self.store.write_bytes(b"")
            _, errors = app.communicate(LAY_A_ROAD + OPEN_THE_CITY_AND_GO_BACK, timeout=120)
        self.assertEqual(app.returncode, 0, errors)
        self.assertRegex(errors, "warning: .*preferences.db is not the store that was read: it was emptied")
        self.assertEqual(self.stored_city(), CITY_CELLS | {"Square_Int_13_6": ROAD})

    def emptied_store_gives_way_to_the_last_good_copy(self, empty):
        result = self.play("wait 0.5\n")
        self.assertEqual(result.returncode, 0, result.stderr)
        empty()

        for start in range(2):  # Each opens the city and leaves it, which saves every cell it shows.
            result = self.play(OPEN_THE_CITY_AND_GO_BACK)
            self.assertEqual(result.returncode, 0, result.stderr)
            if start == 0:
                self.assertRegex(result.stderr, "warning: The preferences were damaged and have been set aside as "
                                                ".*damaged-1; the last good copy, .*preferences.db.good of .* UTC, "
                                                "takes their place")
        self.assertEqual(self.stored_city(), CITY_CELLS)
        self.assertEqual(self.stored_city(self.data / "preferences.db.good"), CITY_CELLS)
        self.assertFalse((self.data / "preferences.db.damaged-2").exists())

    def test_a_store_of_0_bytes_gives_way_to_the_last_good_copy(self):
        self.emptied_store_gives_way_to_the_last_good_copy(lambda: self.store.write_bytes(b""))

    def test_a_store_without_its_table_gives_way_to_the_last_good_copy(self):
        def drop_the_table():
            with sqlite3.connect(self.store) as store:
                store.execute("DROP TABLE preferences")
            store.close()
        self.emptied_store_gives_way_to_the_last_good_copy(drop_the_table)


if __name__ == "__main__":
    unittest.main()
