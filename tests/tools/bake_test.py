"""Bakes small recipe folders for real, each with a cache of its own."""

import struct
import sys
import tempfile
import unittest
import wave
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))

from kit import oven


def png_size(file):
    return struct.unpack(">II", file.read_bytes()[16:24])


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.folder / "out"
        self.baked = {}
        oven.CACHE = self.folder / "cache"

    def bake(self, **features):
        for name, recipes in features.items():
            (self.folder / f"{name}.py").write_text("from kit import *\n" + recipes)
        self.baked = oven.bake(oven.load_recipes(self.folder), self.out, self.baked)

    def test_files_have_the_formats_that_the_engine_reads(self):
        self.bake(a='picture("a/b.png", round_icon("🎁", size=40))\n'
                    'sheet("s.plist", {"x.png": panel(30, 20), "y.png": panel(10, 10)})\n'
                    'sound("n.mp3", note("A4", length=0.5))')
        self.assertEqual(png_size(self.out / "a/b@2x.png"), (80, 80))

        head, *frames = [line.split() for line in (self.out / "s.plist").read_text().splitlines()]
        self.assertEqual(head, ["sheet", "s.png", "2"])
        self.assertEqual([(name, w, h) for name, _, _, w, h in frames], [("x.png", "60", "40"), ("y.png", "20", "20")])
        width, height = png_size(self.out / "s.png")
        for _, x, y, w, h in frames:
            self.assertTrue(int(x) + int(w) <= width and int(y) + int(h) <= height)

        with wave.open(str(self.out / "n.mp3")) as sound:
            self.assertAlmostEqual(sound.getnframes() / sound.getframerate(), 0.5, places=2)

    def test_only_changes_are_baked_and_what_has_no_recipe_goes(self):
        kept = 'picture("kept.png", panel(8, 8), 1)\n'
        self.bake(a=kept + 'picture("changed.png", panel(8, 8), 1)\npicture("gone.png", panel(8, 8), 1)')
        before = (self.out / "kept.png").stat().st_ino
        self.bake(a=kept + 'picture("changed.png", panel(9, 9), 1)')
        self.assertEqual((self.out / "kept.png").stat().st_ino, before)
        self.assertEqual(png_size(self.out / "changed.png"), (9, 9))
        self.assertFalse((self.out / "gone.png").exists())

    def test_a_broken_or_repeated_recipe_fails_with_its_path(self):
        with self.assertRaisesRegex(SystemExit, "bad@2x.png"):
            self.bake(a='picture("bad.png", canvas(8, 8, "<g>"))')
        with self.assertRaisesRegex(SystemExit, "twice.png.*a.py and b.py"):
            self.bake(a='picture("twice.png", panel(8, 8))', b='picture("twice.png", panel(8, 8), scale=1)')


if __name__ == "__main__":
    unittest.main()
