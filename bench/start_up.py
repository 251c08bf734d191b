"""Starts the app in a real window under Xvfb, and measures the time to its home screen, its memory there, and its use
of the processor while the home screen stands still and while its window is hidden. Starts an empty window in turn with
it, the floor that nothing drawn with OpenGL ES can go below, and prints the app's start and memory as ratios to it."""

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


def run_once(program, display, folder, is_app=True):
    environment = {**os.environ, "DISPLAY": display.name, "XDG_DATA_HOME": folder}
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
        if not is_app:
            return milliseconds, memory

        time.sleep(1)  # The cover has lifted and the doors have settled.
        before = processor_seconds(app)
        time.sleep(2)
        shown = (processor_seconds(app) - before) * 50

        subprocess.run(["xdotool", "search", "--name", "Tovemark", "windowunmap", "--sync"], env=environment, check=True)
        time.sleep(0.3)
        before = processor_seconds(app)
        time.sleep(1)
        return milliseconds, memory, shown, (processor_seconds(app) - before) * 100
    finally:
        app.terminate()
        app.wait()


def main(program, floor):
    with tempfile.TemporaryDirectory() as folder:
        display = Display(folder)
        try:
            runs, floors = [], []
            for _ in range(RUNS):  # Alternating, so that a busy moment of the machine falls on both.
                runs.append(run_once(program, display, folder))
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
        else:
            line += " | |"
        print(line)


main(sys.argv[1], sys.argv[2])
