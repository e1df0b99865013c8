"""Backgrounds, wide enough for the widest window. What they show is laid out for a 1664 wide screen and stands in the
middle of the wider picture, whose margins carry on the sky and the floor, so that every narrower window shows the
same middle."""

import math
import random

from .palette import *
from .svg import *
from .effects import glow

SCREEN_W, SCREEN_H = 1664, 768
WIDE_W = 1820
MARGIN = (WIDE_W - SCREEN_W) / 2


def moon(size):
    """The full moon; its halo fills the drawing."""
    craters = [circle(x, y, r, "#EBD9A0", opacity=0.4) for x, y, r in ((45, 44, 3.2), (56, 54, 4.2), (46, 57, 1.8))]
    return canvas(100, 100, glow(100, CREAM, 0.6), circle(50, 50, 17, radial(("#FFFBE6", "#FDEFC0"), 0.4, 0.35, 0.7)),
                  craters).fit(size)


def hills(level, height, colour, seed):
    chance = random.Random(seed)
    waves = [(chance.uniform(0.7, 1.3) / length, chance.uniform(0, math.tau), share)
             for length, share in ((95, 0.6), (210, 0.5), (47, 0.1))]
    ridge = [(x + MARGIN, level + height * sum(share * math.sin(x * rate + phase) for rate, phase, share in waves))
             for x in range(-int(MARGIN) - 8, SCREEN_W + int(MARGIN) + 16, 8)]
    return polygon(ridge + [(WIDE_W, SCREEN_H), (0, SCREEN_H)], colour)


def night_sky(*behind_hills):
    chance = random.Random(7)
    stars = [circle(MARGIN + chance.uniform(0, SCREEN_W), 430 * chance.random() ** 1.4, chance.uniform(0.7, 2.1),
                    WHITE, opacity=chance.uniform(0.25, 0.85)) for _ in range(130)]
    edges = random.Random(8)
    stars += [circle(edges.choice((0, MARGIN + SCREEN_W)) + edges.uniform(0, MARGIN), 430 * edges.random() ** 1.4,
                     edges.uniform(0.7, 2.1), WHITE, opacity=edges.uniform(0.25, 0.85)) for _ in range(12)]
    sky = (("#14204A", 1, 0), ("#2C3F86", 1, 0.36), ("#6B4F9E", 1, 0.62), ("#E58B6B", 1, 0.86))
    return canvas(WIDE_W, SCREEN_H, rect(0, 0, WIDE_W, SCREEN_H, sky), stars, behind_hills,
                  hills(525, 42, ("#52448F", "#3E3780"), 3), hills(600, 36, ("#35326F", "#2A2A63"), 11),
                  hills(668, 40, ("#20224F", "#181B44"), 5))


def felt_table(felt=("#2AA583", "#14705F", "#0A3C3C")):
    """The card table seen from the player's seat; its far corners show from a width of about 1000. Its lettering is
    a picture of its own (`table_mark`), which the table hides while a banner rests over it."""

    def outline(inset, fill, **attributes):
        return rect(MARGIN + 70 + inset, 70 + inset, SCREEN_W - 140 - 2 * inset, 1100, fill, 340 - inset, **attributes)

    return canvas(WIDE_W, SCREEN_H, rect(0, 0, WIDE_W, SCREEN_H, ("#08222A", "#0B2C33")),
                  outline(0, ("#8A5428", "#4E2B12", "#4E2B12")), outline(3, "none", stroke="#B67A42", stroke_width=1.5, opacity=0.6),
                  outline(18, radial(felt, 0.5, 0.33, 0.62)), outline(21, "none", stroke="#000", stroke_width=6, opacity=0.16),
                  rect(MARGIN + 270, 190, SCREEN_W - 540, 800, "none", 240, stroke=WHITE, stroke_width=3, opacity=0.09))


def table_mark(mark="Dravelune", size=104):
    """The name printed faintly on the felt, in a picture just large enough for it."""
    w, h = math.ceil(text_width(mark, size) + size * 0.45), math.ceil(size * 1.35)
    return canvas(w, h, text(mark, w / 2, h / 2, size, WHITE, opacity=0.12))
