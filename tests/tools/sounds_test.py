"""Measures every baked sound with sox: a short sound, such as a click or a step, is never sharp."""

import os
import re
import subprocess
import unittest
from pathlib import Path

BUILD = Path(os.environ.get("TOVEMARK_BUILD", Path(__file__).resolve().parents[2] / "build"))
SHORT_SECONDS = 0.5
SHORT_PEAK_DB = -6  # The kit's clicks peak well below this; a woodblock levelled like them cuts through.


def measured(ogg):
    """(length in seconds, peak in dBFS) as sox's statistics give them."""
    stats = subprocess.run(["sox", ogg, "-n", "stats"], capture_output=True, text=True, check=True).stderr
    length = float(re.search(r"^Length s\s+(\S+)", stats, re.M)[1])
    peak = float(re.search(r"^Pk lev dB\s+(\S+)", stats, re.M)[1])
    return length, peak


class BakedSoundsTest(unittest.TestCase):
    def test_short_sounds_peak_at_minus_6_dbfs_or_less(self):
        sounds = sorted((BUILD / "resources").rglob("*.ogg"))
        self.assertGreater(len(sounds), 50, "the resources are baked with the build")
        sharp = []
        for ogg in sounds:
            length, peak = measured(ogg)
            if length < SHORT_SECONDS and peak > SHORT_PEAK_DB:
                sharp.append(f"{ogg.relative_to(BUILD / 'resources')}: {peak} dBFS in {length} s")
        self.assertEqual(sharp, [])


if __name__ == "__main__":
    unittest.main()
