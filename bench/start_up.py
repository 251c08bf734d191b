"""Starts the app in a real window under Xvfb, and measures the time to its home screen, its memory there, and its use
of the processor while the home screen stands still and while its window is hidden; in the first runs it then goes on
through the garage's star door into the city, with an empty board and with one of roads in turn, and measures it still.
Starts an empty window in turn with it, the floor that nothing drawn with OpenGL ES can go below, and prints the app's
start and memory as ratios to it, and its processor use still beside the empty window's."""

import mmap
import os
import statistics
import struct
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WIDTH, HEIGHT, RUNS = 1024, 768, 15  # Enough starts that one busy moment of the machine moves neither median.
DOOR = (512, 308)  # The red car on the garage's door.
CITY_RUNS = 6  # Of those, the first go on into the city, with an empty board and with roads in turn.
# Taps from the home screen to the city, in pixels from the top left, with the time each takes to open its screen.
TO_THE_CITY = [((512, 285), 3), ((70, 410), 2.5), ((512, 179), 4)]  # The garage, its star door, the city.
ROADS = [(x, y) for y in (4, 6, 8) for x in range(9, 22)]  # Cells of three rows of roads.


class Display:
    """An X server whose pixels can be read without asking it."""

    def __init__(self, folder):
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder, "-noreset"],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.name = ":" + self._server.stdout.readline().strip()
        with open(Path(folder, "Xvfb_screen0"), "rb") as file:
            self._memory = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)
        header = struct.unpack(">25I", self._memory[:100])
        self._start, self._row = header[0] + 12 * header[19], header[12]

    def shows_carousel(self):
        """Whether the cream of the city's carousel shows at the bottom of the screen."""
        at = self._start + 740 * self._row + 512 * 4
        blue, green, red = self._memory[at:at + 3]
        return red > 240 and green > 230 and 200 < blue < 240

    def shows_door(self):
        """Whether the door's red is stronger than the blue of the cover that lifts from it."""
        at = self._start + DOOR[1] * self._row + DOOR[0] * 4
        blue, _, red = self._memory[at:at + 3]
        return red > blue + 20

    def close(self):
        self._server.terminate()
        self._server.wait()


def processor_seconds(process):
    fields = Path(f"/proc/{process.pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def resident_mebibytes(process):
    return int(Path(f"/proc/{process.pid}/statm").read_text().split()[1]) * mmap.PAGESIZE / 2**20


def build_roads(playtest, data):
    """Lays the roads on the city's board by touch, as a child would, and leaves it, which saves them."""
    lines = ["tap door_garage", "until button_car_brolf", "wait 0.6", "tap scrollbuttonback", "until button_stardoor",
             "wait 0.8", "tap button_stardoor", "until item_AstraitRoadLR", "wait 0.5"]
    item = (82, 87)  # The straight road in the carousel, from the bottom left.
    for x, y in ROADS:
        to = (WIDTH // 2 + (x - 15) * 64, HEIGHT // 2 + int((y - 6.5) * 64))  # 64 pixels a cell at first.
        lines += ["down 0 item_AstraitRoadLR"] + ["move 0 item_AstraitRoadLR"] * 6  # Rests on it, and pulls it up.
        lines += [f"move 0 {item[0] + (to[0] - item[0]) * k // 12},{item[1] + (to[1] - item[1]) * k // 12}"
                  for k in range(1, 13)]
        lines += [f"move 0 {to[0]},{to[1]}"] * 3 + ["up 0", "wait 0.1"]
    lines += ["tap back", "until button_car_brolf"]
    laid = subprocess.run([playtest, "--size", f"{WIDTH}x{HEIGHT}", "--data", data, "-"], input="\n".join(lines) + "\n",
                          text=True, capture_output=True)
    if laid.returncode != 0:
        sys.exit("The roads could not be laid: " + laid.stderr)


def still_city(app, display, environment):
    """Goes from the home screen into the city and measures the processor there once it has settled."""
    for (x, y), seconds in TO_THE_CITY:
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], env=environment, check=True)
        time.sleep(seconds)
    if not display.shows_carousel():
        sys.exit("The city did not appear.")
    time.sleep(2)  # The pictures have come and the carousel rests.
    before = processor_seconds(app)
    time.sleep(3)
    return (processor_seconds(app) - before) * 100 / 3


def run_once(program, display, folder, is_app=True, city=None):
    data = folder if city is None else str(Path(folder, city))
    environment = {**os.environ, "DISPLAY": display.name, "XDG_DATA_HOME": data}
    while display.shows_door():
        time.sleep(0.01)
    start = time.perf_counter()
    app = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while not display.shows_door():
            if time.perf_counter() - start > 20:
                sys.exit("The home screen did not appear.")
            time.sleep(0.001)
        milliseconds = (time.perf_counter() - start) * 1000
        time.sleep(1)
        memory = resident_mebibytes(app)
        time.sleep(1)  # The cover has lifted and the doors have settled.
        before = processor_seconds(app)
        time.sleep(2)
        shown = (processor_seconds(app) - before) * 50
        if not is_app:
            return milliseconds, memory, shown

        subprocess.run(["xdotool", "search", "--name", "Tovemark", "windowunmap", "--sync"], env=environment, check=True)
        time.sleep(0.3)
        before = processor_seconds(app)
        time.sleep(1)
        hidden = (processor_seconds(app) - before) * 100
        if city is None:
            return milliseconds, memory, shown, hidden
        subprocess.run(["xdotool", "search", "--name", "Tovemark", "windowmap", "--sync"], env=environment, check=True)
        time.sleep(1)
        return milliseconds, memory, shown, hidden, still_city(app, display, environment)
    finally:
        app.terminate()
        app.wait()


def main(program, floor):
    with tempfile.TemporaryDirectory() as folder:
        build_roads(str(Path(program).parent / "playtest"), str(Path(folder, "roads", "tovemark")))
        display = Display(folder)
        try:
            runs, floors, cities = [], [], {"empty": [], "roads": []}
            for index in range(RUNS):  # Alternating, so that a busy moment of the machine falls on both.
                city = None if index >= CITY_RUNS else ("empty", "roads")[index % 2]
                run = run_once(program, display, folder, city=city)
                if city:
                    cities[city].append(run[-1])
                runs.append(run[:4])
                floors.append(run_once(floor, display, folder, is_app=False))
        finally:
            display.close()
    print(f"\n| what | median of {RUNS} | least | most | the empty window, median | ratio |\n|---|--:|--:|--:|--:|--:|")
    labels = ("start to the home screen (ms)", "resident memory there (MiB)",
              "processor use at the still home screen, shown (%)", "processor use while hidden (%)")
    for index, (label, values) in enumerate(zip(labels, zip(*runs))):
        line = f"| {label} | {statistics.median(values):.0f} | {min(values):.0f} | {max(values):.0f} |"
        if index < 2:
            base = statistics.median(run[index] for run in floors)
            line += f" {base:.0f} | {statistics.median(values) / base:.2f} |"
        elif index == 2:
            line += f" {statistics.median(run[index] for run in floors):.0f} | |"
        else:
            line += " | |"
        print(line)
    for city, values in cities.items():
        board = "an empty board" if city == "empty" else f"{len(ROADS)} roads"
        print(f"| processor use in the still city, {board}, shown (%) | {statistics.median(values):.0f} | "
              f"{min(values):.0f} | {max(values):.0f} | | |")


main(sys.argv[1], sys.argv[2])
