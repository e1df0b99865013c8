"""Playing cards as vectors."""

from .palette import *
from .svg import *

CARD_RED = "#D8263C"
CARD_BLACK = "#1E2433"

_SUITS = {
    "spade": (CARD_BLACK, "M50 2C62 24 94 40 94 61C94 82 66 87 55 71C56 84 60 92 67 98H33C40 92 44 84 45 71"
                          "C34 87 6 82 6 61C6 40 38 24 50 2Z"),
    "heart": (CARD_RED, "M50 95C36 76 4 58 4 32C4 4 41 -1 50 25C59 -1 96 4 96 32C96 58 64 76 50 95Z"),
    "club": (CARD_BLACK, "M50 3A22 22 0 0 1 67 39A22 22 0 1 1 55 70C56 84 60 92 67 98H33C40 92 44 84 45 70"
                         "A22 22 0 1 1 33 39A22 22 0 0 1 50 3Z"),
    "diamond": (CARD_RED, "M50 1Q68 28 89 50Q68 72 50 99Q32 72 11 50Q32 28 50 1Z"),
}


def suit(name, size=100, colour=None):
    """spade, heart, club or diamond."""
    own_colour, d = _SUITS[name]
    return canvas(100, 100, path(d, colour or own_colour)).fit(size)


def card_blank(fill=("#FFFFFF", "#F1EDE4")):
    """Every card is 124 by 166; use `fit` or `at` for another size."""
    return canvas(124, 166, rect(1, 1, 122, 164, fill, 10, stroke="#B5AE9F", stroke_width=1.5))


def card(rank, suit_name, blank=None):
    """`rank` is the text in the corner: "A", "10", "K"."""
    spacing = -3 if len(rank) > 1 else None
    index = text(rank, 23, 28, 35 if spacing else 38, _SUITS[suit_name][0], font=TEXT_FONT, letter_spacing=spacing)
    return (blank or card_blank()).plus(index, suit(suit_name).at(23, 67, 29), suit(suit_name).at(80, 118, 64))


def jester_cap(tone):
    bells = [circle(x, y, 7, GOLD, stroke=GOLD.edge, stroke_width=1.5) for x, y in ((9, 50), (50, 9), (91, 50))]
    return canvas(100, 100, path("M24 82Q28 52 9 46Q36 26 50 66Q64 26 91 46Q72 52 76 82Z", tone.stops[-1]),
                  path("M34 82Q34 40 50 12Q66 40 66 82Z", tone, stroke=WHITE, stroke_width=2),
                  rect(20, 78, 60, 14, GOLD, 7, stroke=GOLD.edge, stroke_width=1.5), bells)


def joker(big, blank=None):
    colour, tone = (CARD_RED, RED) if big else (CARD_BLACK, Tone(("#7C869E", "#2F3850"), CARD_BLACK))
    letters = [text(letter, 20, 21 + 24 * i, 26, colour, font=TEXT_FONT) for i, letter in enumerate("JOKER")]
    return (blank or card_blank()).plus(letters, jester_cap(tone).at(77, 112, 80))


def card_back(tone=BLUE, emblem=True):
    """Without the emblem, the middle stays plain for a figure laid over it."""
    inner = rect(8, 8, 108, 150, tone, 6)
    lattice = "".join(f"M{x} 0l166 166M{x + 166} 0l-166 166" for x in range(-168, 124, 16))
    back = card_blank().plus(inner, clipped(inner, line(lattice, WHITE, 1.2, opacity=0.25)))
    if not emblem:
        return back
    moon = path("M68 64A20 20 0 1 0 81 93A17 17 0 0 1 68 64Z", CREAM)
    return back.plus(circle(62, 83, 30, tone.edge, stroke=RIM, stroke_width=3), moon)


def card_fan(cards, spread=15):
    """Cards held as a fan, in a drawing that fits them."""
    middle = (len(cards) - 1) / 2
    reach = polar(0, 0, 215, middle * spread)[0]
    w = 2 * reach + 140
    return canvas(w, 210, [shadowed(one.at(*polar(w / 2, 225, 130, (i - middle) * spread), rotate=(i - middle) * spread))
                           for i, one in enumerate(cards)])
