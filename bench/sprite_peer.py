"""Runs the bouncing-sprite case in LÖVE 11.4 (bench/love) and in ours, one after the other under one Xvfb, and prints
our time for moving and batching as a share of the peer's: for quads (plain sprite renderers) and for the framework's
`sprite` components, at 1,000, 10,000 and 100,000. Both leave out the driver's drawing."""

import json
import os
import shutil
import subprocess
import sys
from pathlib import Path

COUNTS = 1_000, 10_000, 100_000
HERE = Path(__file__).parent


def xvfb():
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24", "-noreset"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return server, ":" + server.stdout.readline().strip()


def peer(count, display):
    """The median milliseconds of the peer's moving and batching."""
    done = subprocess.run(["love", str(HERE / "love"), str(count)], env={**os.environ, "DISPLAY": display},
                          capture_output=True, text=True, timeout=300, check=True)
    return float(done.stdout.split()[1])


def ours(program, pattern, display):
    """The median milliseconds of each size of one of our benchmarks, by its count."""
    done = subprocess.run([program, f"--benchmark_filter={pattern}", "--benchmark_format=json"],
                          env={**os.environ, "DISPLAY": display}, capture_output=True, text=True, timeout=600,
                          check=True)
    return {int(run["name"].split("/")[-3]): run["medianMs"]
            for run in json.loads(done.stdout)["benchmarks"]}


def main(program):
    if not shutil.which("love"):
        sys.exit("The peer is missing: install the Debian package love (bench/packages.txt).")
    server, display = xvfb()
    try:
        theirs = {count: peer(count, display) for count in COUNTS}
        quads = ours(program, "^movingQuads/sprites/", display)
        sprites = ours(program, "^movingSprites/", display)
    finally:
        server.terminate()
        server.wait()

    print("\n| bouncing 32 x 32 sprites | LÖVE 11.4 (ms) | our quads (ms) | share | our `sprite` components (ms) | share |")
    print("|--:|--:|--:|--:|--:|--:|")
    for count in COUNTS:
        print(f"| {count:,} | {theirs[count]:.2f} | {quads[count]:.2f} | {quads[count] / theirs[count]:.2f} "
              f"| {sprites[count]:.2f} | {sprites[count] / theirs[count]:.2f} |")


main(sys.argv[1])
