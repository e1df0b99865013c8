"""Draws every digit atlas of the art as the bake does, one character at a time."""

import struct
import sys
import unittest
import zlib
from pathlib import Path

sys.dont_write_bytecode = True
ART = Path(__file__).resolve().parents[2] / "art"
sys.path.insert(0, str(ART))

import kit
from kit import canvas, clipped, oven, rect

SCALE = 2


def atlases():
    """The arguments of each call of digits() in the recipes."""
    calls, draw = [], kit.digits

    def recorded(*arguments, **options):
        calls.append((arguments, options))
        return draw(*arguments, **options)

    kit.digits = recorded
    try:
        oven.load_recipes(ART)
    finally:
        kit.digits = draw
    return calls


def pixels_of(png):
    """The width of an RGBA picture of 8 bits, and its pixel data as filtered, a filter byte before each row."""
    chunks, at = [], 8
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        if kind == b"IHDR":
            width, _, depth, colour = struct.unpack(">IIBB", png[at + 8:at + 18])
            assert (depth, colour) == (8, 6), "an RGBA picture of 8 bits"
        elif kind == b"IDAT":
            chunks.append(png[at + 8:at + 8 + length])
        at += 12 + length
    return width, zlib.decompress(b"".join(chunks))


def rows_of(png):
    """The rows of an RGBA picture, each as bytes."""
    width, data = pixels_of(png)
    stride, rows = width * 4, []
    previous = bytearray(stride)
    for y in range(len(data) // (stride + 1)):
        kind, row = data[y * (stride + 1)], bytearray(data[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left, up = row[x - 4] if x >= 4 else 0, previous[x]
            corner = previous[x - 4] if x >= 4 else 0
            if kind == 1:
                row[x] = (row[x] + left) & 255
            elif kind == 2:
                row[x] = (row[x] + up) & 255
            elif kind == 3:
                row[x] = (row[x] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                row[x] = (row[x] + nearest[2]) & 255
        rows.append(bytes(row))
        previous = row
    return rows


def is_clear(png):
    """Whether every pixel is clear. However a row is filtered, only clear rows filter to nothing but zeros."""
    width, data = pixels_of(png)
    stride = width * 4 + 1
    return not any(data[start + 1:start + stride].strip(b"\0") for start in range(0, len(data), stride))


class DigitAtlasTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.atlases = atlases()

    def alone(self, arguments, options, index):
        """The atlas with only the character at that index drawn, the others left blank."""
        characters = "".join(c if i == index else " " for i, c in enumerate(arguments[0]))
        return kit.digits(characters, *arguments[1:], **options)

    # A point beside a digit shows a speck of "万" when the ink of one cell reaches into the next.
    def test_no_ink_crosses_into_a_neighbours_cell(self):
        self.assertGreater(len(self.atlases), 10, "the recipes' atlases are found")
        for arguments, options in self.atlases:
            characters = arguments[0]
            for index, character in enumerate(characters):
                if character == " ":
                    continue
                art = self.alone(arguments, options, index)
                cell = art.w / len(characters)
                outside = rect(0, 0, index * cell, art.h, "#000") + rect((index + 1) * cell, 0, art.w, art.h, "#000")
                others = canvas(art.w, art.h, clipped(outside, art.body))
                png = oven._make_picture(others.document(), int(art.w * SCALE), int(art.h * SCALE))
                with self.subTest(atlas=arguments[:3], character=character):
                    self.assertTrue(is_clear(png), f"{character} reaches into a neighbour's cell")

    def test_a_chinese_character_stands_as_tall_as_a_digit(self):
        def ink_height(arguments, options, index):
            art = self.alone(arguments, options, index)
            cell = art.w / len(arguments[0])
            one = canvas(cell, art.h, f'<g transform="translate({-index * cell:g} 0)">{art.body}</g>')
            rows = rows_of(oven._make_picture(one.document(), int(cell * SCALE), int(art.h * SCALE)))
            inked = [y for y, row in enumerate(rows) if any(row[3::4])]
            return inked[-1] + 1 - inked[0]

        wide = [(arguments, options) for arguments, options in self.atlases if any(ord(c) > 0x2E7F for c in arguments[0])]
        self.assertTrue(wide)
        for arguments, options in wide:
            digit = ink_height(arguments, options, arguments[0].index("0"))
            for index, character in enumerate(arguments[0]):
                if ord(character) > 0x2E7F:
                    with self.subTest(atlas=arguments[:3], character=character):
                        self.assertAlmostEqual(ink_height(arguments, options, index) / digit, 1, delta=0.12)


if __name__ == "__main__":
    unittest.main()
