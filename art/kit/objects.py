"""Currencies and other things as vectors, sharp at any size. Each is 100 by 100 unless it says otherwise."""

from .effects import glow, sparkle
from .palette import *
from .svg import *


def _egg(colours, edge):
    shell = path("M50 3C71 3 87 38 87 61C87 84 70 97 50 97C30 97 13 84 13 61C13 38 29 3 50 3Z",
                 radial(colours, 0.36, 0.3, 0.8), stroke=edge, stroke_width=1.6)
    return canvas(100, 100, shell, ellipse(36, 29, 6, 12, WHITE, opacity=0.75, transform="rotate(22 36 29)"),
                  line("M76 66Q73 84 56 89", WHITE, 3, opacity=0.3))


def gold_egg():
    return _egg(("#FFF2B0", "#F9C440", "#DE8C10"), "#C27A10")


def silver_egg():
    return _egg(("#FFFFFF", "#D3DAE8", "#8F9BB6"), "#7F8AA3")


def coin(mark="V", tone=GOLD):
    return canvas(100, 100, circle(50, 53, 44, tone.edge), circle(50, 48, 44, tone, stroke=tone.edge, stroke_width=1.5),
                  circle(50, 48, 34, tone.stops[::-1], stroke=CREAM, stroke_width=2.5),
                  text(mark, 49, 48, 48, WHITE, tone.edge))


def gem(tone=BLUE):
    light, dark = tone.stops[0], tone.stops[-1]
    return canvas(100, 100, path("M25 14H75L96 40L50 92L4 40Z", tone, stroke=tone.edge, stroke_width=2),
                  path("M25 14L32 40H4ZM50 14L68 40H32Z", WHITE, opacity=0.6), path("M75 14L96 40H68Z", WHITE, opacity=0.3),
                  path("M32 40H68L50 92Z", light), path("M68 40H96L50 92Z", dark), sparkle(26).at(27, 22))


def star(tone=GOLD):
    points = [polar(50, 54, 25 if i % 2 else 46, i * 36) for i in range(10)]
    return canvas(100, 100, polygon(points, tone.edge, stroke=tone.edge, stroke_width=7),
                  polygon(points, tone, stroke=tone, stroke_width=3), ellipse(43, 42, 5, 9, WHITE, opacity=0.5,
                                                                              transform="rotate(35 43 42)"))


def ticket(words="奖券", tone=RED):
    d = "M10 22H90q6 0 6 6V41a9 9 0 0 0 0 18V72q0 6 -6 6H10q-6 0 -6 -6V59a9 9 0 0 0 0 -18V28q0 -6 6 -6Z"
    slip = canvas(100, 100, path(d, tone, stroke=tone.edge, stroke_width=2),
                  rect(18, 29, 64, 42, "none", 5, stroke=RIM, stroke_width=2, stroke_dasharray="4 3"),
                  text(words, 49, 50, min(30, 56 / text_width(words, 1)), SHINE, tone.edge))
    return canvas(100, 100, slip.at(50, 50, 94, rotate=-14))


def voucher(tone, subject, words):
    """An item that is a card: a picture or a few large characters over its name."""
    return canvas(100, 100, canvas(100, 100, rect(15, 5, 70, 90, tone, 10, stroke=RIM, stroke_width=3),
                                   glow(70).at(50, 39), as_art(subject).at(50, 39, 52),
                                   text(words, 49, 78, 21, WHITE, tone.edge)).at(50, 50, rotate=-8))


def crown(tone=GOLD):
    tips = [circle(x, y, 6.5, tone, stroke=tone.edge, stroke_width=2) for x, y in ((9, 32), (50, 15), (91, 32))]
    return canvas(100, 100, path("M9 34L32 52L50 18L68 52L91 34L81 78H19Z", tone, stroke=tone.edge, stroke_width=2), tips,
                  rect(16, 75, 68, 13, tone, 5, stroke=tone.edge, stroke_width=2),
                  path("M50 49L59 60L50 71L41 60Z", PURPLE, stroke=WHITE, stroke_width=1.5))


def shield(tone, mark=""):
    """A rank emblem with a character or two."""
    d = "M50 4Q68 15 89 16V50Q87 80 50 97Q13 80 11 50V16Q32 15 50 4Z"
    return canvas(100, 100, path(d, tone, stroke=RIM, stroke_width=4), path("M50 8Q32 18 15 19V50Q17 77 50 92Z", WHITE,
                                                                            opacity=0.16),
                  mark and text(mark, 49, 48, min(44, 60 / text_width(mark, 1)), SHINE, tone.edge))


def medal(tone, mark):
    return canvas(100, 100, path("M28 56L16 94L32 88L41 99L52 62ZM72 56L84 94L68 88L59 99L48 62Z", RED),
                  coin(mark, tone).at(50, 41, 84))


def lucky_bag(tone=RED, mark="福"):
    edge = dict(stroke=tone.edge, stroke_width=1.2)
    return canvas(100, 100, path("M37 30Q24 18 27 10Q35 5 41 11Q50 1 59 11Q65 5 73 10Q76 18 63 30Z", tone, **edge),
                  path("M37 29C17 41 6 61 10 79Q14 96 50 96Q86 96 90 79C94 61 83 41 63 29Z",
                       radial(tone.stops, 0.38, 0.3, 0.75), **edge),
                  line("M48 31Q34 42 30 40M52 31Q66 42 71 41", RIM, 2.2),
                  rect(34, 26, 32, 7, GOLD, 3.5, stroke=GOLD.edge, stroke_width=0.8),
                  rect(34, 49, 32, 32, GOLD, 4, stroke=CREAM, stroke_width=1.2, transform="rotate(45 50 65)"),
                  text(mark, 50, 65, 23, tone.edge, font=TEXT_FONT), line("M25 50Q18 59 17 69", WHITE, 3, opacity=0.35))


def gift_box(tone=RED):
    edge = dict(stroke=GOLD.edge, stroke_width=1.2)
    return canvas(100, 100, path("M50 30C30 0 8 20 30 30ZM50 30C70 0 92 20 70 30Z", GOLD, **edge),
                  rect(15, 44, 70, 51, tone, 5, stroke=tone.edge, stroke_width=1.2),
                  rect(15, 46, 70, 7, tone.edge, opacity=0.3), rect(9, 29, 82, 19, tone, 5, stroke=tone.edge, stroke_width=1.2),
                  rect(42, 29, 16, 66, GOLD, **edge))


def chest(tone=RED, opened=False):
    edge = dict(stroke=tone.edge, stroke_width=1.5)
    trim = dict(stroke=GOLD.edge, stroke_width=1.2)
    if opened:
        lid = [path("M14 52L8 18Q8 10 18 10H82Q92 10 92 18L86 52Z", tone.edge, stroke=RIM, stroke_width=3),
               [gold_egg().at(x, y, 30, rotate=x - 50) for x, y in ((30, 46), (70, 46), (50, 41))]]
    else:
        lid = [path("M8 52V40Q8 18 30 18H70Q92 18 92 40V52Z", tone, **edge), rect(22, 19, 9, 33, GOLD, **trim),
               rect(69, 19, 9, 33, GOLD, **trim)]
    return canvas(100, 100, lid, rect(10, 52, 80, 38, tone, 5, **edge), rect(22, 52, 9, 38, GOLD, **trim),
                  rect(69, 52, 9, 38, GOLD, **trim), rect(6, 48, 88, 8, GOLD, 3, **trim),
                  rect(41, 45, 18, 22, GOLD, 5, **trim), circle(50, 56, 3.5, GOLD.edge))


def heap(thing, count):
    """A pile of 1, 3, 6 or 10 of a thing."""
    rows = {1: 1, 3: 2, 6: 3, 10: 4}[count]
    size = 100 / (1 + (rows - 1) * 0.62)
    top = 50 - (rows - 1) * size * 0.22
    return canvas(100, 100, [thing.at(50 + (i - row / 2) * size * 0.62, top + row * size * 0.44, size)
                             for row in range(rows) for i in range(row + 1)])


def lantern():
    ribs = [ellipse(50, 45, rx, 29, "none", stroke=RED.edge, stroke_width=0.8, opacity=0.45) for rx in (9, 21)]
    return canvas(100, 100, line("M50 0V14M50 76V84", RIM, 1.5), line("M46 85V98M50 85V99M54 85V98", "#F0563C", 2.6),
                  ellipse(50, 45, 32, 29, radial(("#FFD66B", "#FF6B3D", "#C9232D"))), ribs,
                  rect(37, 12, 26, 7, GOLD, 2), rect(37, 71, 26, 7, GOLD, 2), circle(50, 84, 3.5, GOLD))


def cloud(colours=(WHITE, "#D5D9F5")):
    """200 by 100."""
    return canvas(200, 100, path("M36 94A30 30 0 0 1 38 36A38 38 0 0 1 104 22A30 30 0 0 1 152 40A27 27 0 1 1 166 94Z",
                                 colours))
