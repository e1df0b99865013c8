"""Buttons, panels, titles, badges and the other pieces that screens are made of."""

import math

from .effects import glow, sparkles
from .palette import *
from .svg import *

# White strokes on a 100 by 100 grid.
_SYMBOLS = {
    "close": "M30 30L70 70M70 30L30 70",
    "plus": "M50 27V73M27 50H73",
    "minus": "M27 50H73",
    "check": "M26 52L44 69L75 33",
    "left": "M58 27L35 50L58 73",
    "right": "M42 27L65 50L42 73",
    "up": "M27 60L50 37L73 60",
    "down": "M27 40L50 63L73 40",
    "back": "M48 27L25 50L48 73M27 50H76",
    "reload": "M72 60A24 24 0 1 1 68 34M72 22V38H56",
    "stop": "M36 36H64V64H36ZM45 45H55V55H45Z",
    "share": "M50 58V22M37 34L50 21L63 34M27 52V75H73V52",
    "help": "M36 38C36 20 65 20 65 38C65 49 50 48 50 59M50 76V76.1",
    "menu": "M28 32H72M28 50H72M28 68H72",
    "play": "M40 30L70 50L40 70ZM48 45V55",
    "search": "M62 45A17 17 0 1 1 62 44.9M59 59L74 74",
    "edit": "M28 72L31 59L61 29L71 39L41 69Z",
}


def symbol(name, size=100, colour=WHITE, outline=None, weight=11):
    """One of: close plus minus check left right up down back reload stop share help menu play search edit."""
    d = _SYMBOLS[name]
    return canvas(100, 100, outline and line(d, outline, weight + 6), line(d, colour, weight)).fit(size)


def label(words, size=32, fill=WHITE, outline=None, font=TITLE_FONT):
    """Words alone, in a picture just large enough for them."""
    w, h = math.ceil(text_width(words, size, font) + size * 0.45), math.ceil(size * 1.35)
    return canvas(w, h, text(words, w / 2, h / 2, size, fill, outline, font))


def title(words, size=54, tone=RED, fill=SHINE):
    """Gradient lettering, outlined in the edge colour of the tone that it stands on."""
    plain = label(words, size, fill, tone.edge)
    return canvas(plain.w, plain.h, shadowed(plain, blur=size / 40, dy=size / 24))


def _fitted(words, size, room):
    return min(size, room / text_width(words, 1))


def pill(w, h, tone=GOLD, words="", icon=None, size=None, radius=None):
    """A button with a lip, a gloss band and a soft shadow, all inside w by h."""
    lip, x, y = max(3, h * 0.06), 4, 1
    bw, bh = w - 2 * x, h - y - lip - 6
    r = bh / 2 if radius is None else radius
    gloss = rect(x + r * 0.32, y + bh * 0.06, bw - r * 0.64, bh * 0.42, WHITE, min(r, bh * 0.21), opacity=0.3)
    parts = [shadowed(rect(x, y + lip, bw, bh, tone.edge, r), blur=1.8, dy=2), rect(x, y, bw, bh, tone, r), gloss]
    icon_room = bh * 0.78 if icon else 0
    size = _fitted(words, size or bh * 0.54, bw - r * 0.9 - icon_room) if words else 0
    words_room = text_width(words, size)
    if icon:
        parts.append(as_art(icon).at((w - words_room) / 2, y + bh / 2, bh * 0.68))
    if words:
        parts.append(text(words, (w + icon_room) / 2, y + bh / 2, size, WHITE, tone.edge))
    return canvas(w, h, parts)


def round_button(size, tone=GOLD, sign="close"):
    """A round button that shows a `symbol` by name, an emoji or a drawing."""
    mark = symbol(sign).at(50, 47, 84) if sign in _SYMBOLS else as_art(sign).at(50, 47, 58)
    return canvas(100, 100, shadowed(circle(50, 47, 43, tone, stroke=tone.edge, stroke_width=4), blur=2, dy=3),
                  ellipse(50, 27, 28, 17, WHITE, opacity=0.22), mark).fit(size)


def round_icon(subject, words="", size=72):
    """A lobby bar button: an icon on a pale disc, with its name below."""
    w, h = (size + 24, size + 22) if words else (size, size)
    return canvas(w, h, circle(w / 2, size / 2, size / 2 - 1, WHITE, opacity=0.15),
                  as_art(subject).at(w / 2, size / 2, size * 0.74),
                  words and text(words, w / 2, size + 4, _fitted(words, size / 3, w - 6), WHITE, MIDNIGHT))


def icon(subject, size=128):
    """An emoji or a drawing with a soft shadow: an item, a prize, a reward."""
    return canvas(size, size, shadowed(as_art(subject).at(size / 2, size * 0.485, size * 0.88), blur=size / 80,
                                       dy=size / 60, opacity=0.28))


def panel(w, h, fill=PAPER, radius=16, edge=None, edge_width=2, opacity=1):
    """A rounded rectangle; also the source of a nine-slice whose insets are a little over `radius`."""
    inset = edge_width / 2 if edge else 0
    return canvas(w, h, rect(inset, inset, w - 2 * inset, h - 2 * inset, fill, radius, fill_opacity=opacity,
                             stroke=edge, stroke_width=edge_width))


def dialog_frame(w, h, tone=RED, header=82):
    """The frame of a dialog: a gold rim, a band for the title and a sheet of paper."""
    return canvas(w, h, rect(2, 2, w - 4, h - 4, tone, 32, stroke=RIM, stroke_width=4),
                  rect(10, 8, w - 20, header * 0.42, ((WHITE, 0.22), (WHITE, 0)), 24),
                  rect(18, header - 2, w - 36, h - header - 16, tone.edge, 22, opacity=0.25),
                  rect(18, header, w - 36, h - header - 18, PAPER, 22))


def tile(w, h, tone, subject=None, words="", caption=""):
    """A large lobby entry: a glowing picture over a title and a caption. Without words, room is left for them."""
    size = _fitted(words or "四个汉字", min(54, h * 0.2), w - 40)
    title_y = h - size * 0.62 - (52 if caption else 22)
    room = title_y - size / 2
    cx, cy, span = w / 2, room * 0.55, min(w * 0.7, room * 0.76)
    shape = rect(5, 3, w - 10, h - 12, tone, 26)
    return canvas(w, h, shadowed(shape, blur=2, dy=3),
                  clipped(shape, glow(span * 1.9, CREAM, 0.75).at(cx, cy), sparkles(w - 30, room, 5, seed=len(words) + h)
                          .at(cx, room / 2 + 10, opacity=0.7), ellipse(cx, h + 10, w * 0.8, h - room + 10, tone.edge,
                                                                       opacity=0.16)),
                  rect(5, 3, w - 10, h - 12, "none", 26, stroke=CREAM, stroke_width=3),
                  subject and shadowed(as_art(subject).at(cx, cy, span), opacity=0.25),
                  words and title(words, size, tone).at(cx, title_y),
                  caption and text(caption, cx, h - 40, 20, WHITE, font=TEXT_FONT, bold=False))


def badge(words, tone=RED, h=30, w=None):
    """A small capsule with a word or two."""
    w = w or math.ceil(text_width(words, h * 0.6, TEXT_FONT) + h * 0.9)
    return canvas(w, h, rect(1, 1, w - 2, h - 2, tone, h / 2 - 1, stroke=WHITE, stroke_opacity=0.7, stroke_width=1.5),
                  text(words, w / 2, h / 2, h * 0.6, WHITE, font=TEXT_FONT))


def corner_flag(words, tone=RED, size=84):
    """A sash across the top left corner of a cell."""
    return canvas(100, 100, shadowed(path("M0 50L50 0H94L0 94Z", tone), blur=1.5, dy=1.5),
                  text(words, 36, 36, _fitted(words, 24, 66), WHITE, tone.edge, transform="rotate(-45 36 36)")).fit(size)


def ribbon(w, h, words="", tone=RED):
    """A banner with folded ends."""
    fold, top, low = h * 0.8, h * 0.05, h * 0.78
    tail = [path(f"M2 {h * 0.25}H{fold * 1.4}V{h - 2}H2L{fold * 0.42} {h * 0.62}Z", tone.stops[-1], stroke=tone.edge,
                 stroke_width=2), path(f"M{fold} {low}H{fold * 1.4}V{h - 2}Z", tone.edge)]
    band = rect(fold, top, w - 2 * fold, low - top, tone, 8, stroke=RIM, stroke_width=3)
    return canvas(w, h, tail, canvas(w, h, tail).at(w / 2, h / 2, flip=True), band,
                  words and title(words, _fitted(words, h * 0.54, w - 2.4 * fold), tone).at(w / 2, (top + low) / 2))


def stamp(words, colour="#DE3D3D", size=110, backing=None):
    """A tilted round seal, such as "already received"; a backing keeps its words readable on a busy picture."""
    seal = canvas(100, 100, circle(50, 50, 46, backing or "none", fill_opacity=0.85, stroke=colour, stroke_width=4),
                  circle(50, 50, 39, "none", stroke=colour, stroke_width=1.5, stroke_dasharray="4 3"),
                  text(words, 50, 50, _fitted(words, 32, 68), colour))
    return canvas(size, size, seal.at(size / 2, size / 2, size, rotate=-18))


def bubble(w, h, fill=WHITE, edge=SAND, tail_x=30):
    """A speech bubble whose tail points down at `tail_x`."""
    b, r = h - 14, 16
    d = (f"M{r + 2} 2H{w - r - 2}q{r} 0 {r} {r}V{b - r}q0 {r} -{r} {r}H{tail_x + 11}L{tail_x} {h - 2}"
         f"L{tail_x - 11} {b}H{r + 2}q-{r} 0 -{r} -{r}V{r + 2}q0 -{r} {r} -{r}Z")
    return canvas(w, h, path(d, fill, stroke=edge, stroke_width=2))


def face(glyph, tone, size=128):
    """An avatar: an animal on a gradient disc."""
    c = size / 2
    return canvas(size, size, circle(c, c, c, tone), emoji(glyph).at(c, c * 1.02, size * 0.7))


# Each cell of a digit atlas is its character's box of w by h with a gutter of half of w on either side, as
# AtlasText reads it: an outline reaches into the gutter, and a wide character such as 万 takes it as room, so that no
# ink crosses into a neighbour's cell.
DIGIT_GUTTER = 0.5
# A Chinese character's ink stands as tall as a digit's at this share of the digits' size.
_WIDE_TO_DIGIT = 0.87


def digits(characters, w, h, fill=SHINE, outline=GOLD.edge, font=TITLE_FONT):
    """A digit atlas: one cell for each character, left to right, each w by h with a gutter on either side."""
    size = h * (0.92 if font == TITLE_FONT else 0.8)
    pitch = w * (1 + 2 * DIGIT_GUTTER)
    edge = 0 if outline is None else 1

    def cell(index, character):
        left = index * pitch
        face = TEXT_FONT if character == "×" else font
        if ord(character) > 0x2E7F:
            # As wide as the cell leaves room for with a little air, its outline included.
            room = pitch * 0.92
            fitted = (room - 2 * edge) / (text_width(character, 1, face) + 0.11 * edge)
            return text(character, left + pitch / 2, h * 0.5, min(size * _WIDE_TO_DIGIT, fitted), fill, outline, face)
        # The title font's times sign reads as a letter x, so that one comes from the text font, kept to the box,
        # since a point beside it is drawn from its ink alone.
        room = w * (0.8 if character == "×" else 1.15)
        return text(character, left + w * (DIGIT_GUTTER + 0.47), h * 0.5,
                    min(size, room / text_width(character, 1, face)), fill, outline, face)

    return canvas(pitch * len(characters), h, [cell(index, character) for index, character in enumerate(characters)])
