"""Light: glows, rays, sparkles and sweeps."""

import random

from .palette import *
from .svg import *


def glow(size, colour=CREAM, strength=0.9):
    fade = radial(((colour, strength), (colour, strength * 0.38, 0.45), (colour, 0)))
    return canvas(size, size, circle(size / 2, size / 2, size / 2, fade))


def rays(size, colour=RIM, count=14, strength=0.85):
    """A sunburst that fades out towards its rim; meant to turn slowly."""
    c, step = size / 2, 360 / count
    wedges = [polygon([(c, c), polar(c, c, size, i * step), polar(c, c, size, (i + 0.48) * step)], WHITE)
              for i in range(count)]
    light = circle(c, c, c, radial(((colour, strength), (colour, strength * 0.45), (colour, 0))))
    return canvas(size, size, clipped("".join(wedges), light), glow(size * 0.7, CREAM, strength).at(c, c))


def sparkle(size, colour=WHITE):
    star = path("M50 0Q55 45 100 50Q55 55 50 100Q45 55 0 50Q45 45 50 0Z", colour)
    return canvas(100, 100, glow(70, colour, 0.7).at(50, 50), star).fit(size)


def sparkles(w, h, count=8, colour=CREAM, seed=1, largest=26):
    chance = random.Random(seed)
    margin = largest / 2
    return canvas(w, h, [sparkle(chance.uniform(0.4, 1) * largest, colour).at(
        chance.uniform(margin, w - margin), chance.uniform(margin, h - margin), opacity=chance.uniform(0.5, 1))
        for _ in range(count)])


def ring(size, colour=WHITE, width=6):
    return canvas(size, size, circle(size / 2, size / 2, (size - width) / 2 - 1, "none", stroke=colour,
                                     stroke_width=width))


def light_band(w, h, colour=WHITE, strength=0.6):
    """A band that fades out to the left and to the right: a sweep of light, or a dark strip behind words."""
    fade = linear(((colour, 0), (colour, strength, 0.3), (colour, strength, 0.7), (colour, 0)), across=True)
    return canvas(w, h, rect(0, 0, w, h, fade))


def burst(size, tone=GOLD, points=12, depth=0.72):
    """A star-shaped sticker or explosion."""
    c = size / 2
    corners = [polar(c, c, (c - 3) * (depth if i % 2 else 1), i * 180 / points) for i in range(points * 2)]
    return canvas(size, size, polygon(corners, tone, stroke=tone.edge, stroke_width=2))
