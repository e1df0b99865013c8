"""The card atlases: the parts of a card that the card views assemble, whole cards for the wild-card signs, the
worn card frames, and the group backgrounds of the player's hand."""

from kit import *
from kit.cards import CARD_RED, CARD_BLACK, jester_cap

W, H = 120, 159
PREFIX = "dravelune/images/card/"
SUITS = {16: "diamond", 32: "club", 48: "heart", 64: "spade"}
RANKS = {1: "A", 11: "J", 12: "Q", 13: "K"}


def rank_text(rank):
    return RANKS.get(rank, str(rank))


def background():
    return canvas(W, H, shadowed(rect(1.5, 1.5, W - 3, H - 3, ("#FFFFFF", "#F3EEE2"), 9, stroke="#A9A08E",
                                      stroke_width=1.6), blur=1.2, dy=1, opacity=0.25))


def overlay(colours, opacity):
    return canvas(W, H, rect(1.5, 1.5, W - 3, H - 3, colours, 9, opacity=opacity))


def rank_mark(words, colour):
    """Narrow enough to show in the strip that the next card leaves free: the closest hand, 27 cards in the narrowest
    window, steps its cards by about 28 of the mark's 34. So "10" is drawn condensed, its ink from about 4 to 27."""
    if len(words) == 1:
        return canvas(34, 40, text(words, 17, 20, 38, colour, font=TEXT_FONT))
    return canvas(34, 40, group(text(words, 0, 20, 38, colour, font=TEXT_FONT, letter_spacing=-3),
                                transform="translate(23 0) scale(0.64 1)"))


def joker_mark(colour):
    return canvas(22, 90, [text(letter, 11, 9 + 18 * i, 17, colour, font=TEXT_FONT) for i, letter in enumerate("JOKER")])


def joker_picture(big):
    """As wide as a suit's pip, so that it keeps as far from the strip that the next card leaves free."""
    colour, tone = (CARD_RED, RED) if big else (CARD_BLACK, Tone(("#7C869E", "#2F3850"), CARD_BLACK))
    return canvas(64, 80, jester_cap(tone).at(32, 40, 62))


def bomb_count(n):
    return canvas(30, 52, rect(1, 1, 28, 50, RED, 8, stroke=RED.edge, stroke_width=2),
                  text(str(n), 15, 16, 22, WHITE, outline=RED.edge), text("炸", 15, 37, 17, SHINE, font=TEXT_FONT))


frames = {
    "card_bg.png": background(),
    "card_bg_2.png": overlay(("#6FC3FF", "#2C7BE0"), 0.34),
    "card_bg_3.png": overlay(("#FFE58A", "#F08A12"), 0.42),
    "star.png": canvas(30, 30, shadowed(star(GOLD).at(15, 15, 28), blur=1, dy=1)),
    "bomb.png": canvas(30, 52, glow(52, CREAM, 0.7).at(15, 26)),
    # What the size probe of a view asks for: a card with no suit and no rank.
    "flower/0.png": canvas(2, 2),
    "black/0.png": canvas(2, 2),
    "flower/94.png": joker_picture(False),
    "flower/95.png": joker_picture(True),
    "black/joker.png": joker_mark(CARD_BLACK),
    "red/joker.png": joker_mark(CARD_RED),
}
for code, name in SUITS.items():
    frames[f"flower/{code}.png"] = suit(name, 64)
for rank in range(1, 14):
    frames[f"red/{rank}.png"] = rank_mark(rank_text(rank), CARD_RED)
    frames[f"black/{rank}.png"] = rank_mark(rank_text(rank), CARD_BLACK)
for n in range(4, 9):
    frames[f"txt/{n}.png"] = bomb_count(n)
sheet("dravelune/images/card.plist", {PREFIX + name: art for name, art in frames.items()})


def whole_card(byte):
    if byte >> 4 == 5:
        return joker(byte == 0x5F)
    return card(rank_text(byte & 15), SUITS[byte & 0xF0])


BYTES = [suit_code + rank for suit_code in SUITS for rank in range(1, 14)] + [0x5E, 0x5F]
# The wild-card sign beside the table's badges, and the card that the wild-card reveal turns over.
sheet("dravelune/images/card-new.plist",
      {f"dravelune/images/card-new/card_{b:02x}.png": whole_card(b).fit(62, 83) for b in BYTES})
sheet("dravelune/images/card-20102.plist",
      {f"dravelune/images/card-20102/card_{b:02x}.png": whole_card(b) for b in BYTES})


def card_frame(tone, ornament):
    """A worn frame drawn around a card: a coloured rim with corner ornaments."""
    w, h = W + 6, H + 6
    corners = [ornament.at(x, y, 26) for x, y in ((12, 12), (w - 12, 12), (12, h - 12), (w - 12, h - 12))]
    return canvas(w, h, rect(3, 3, w - 6, h - 6, "none", 11, stroke=tone.edge, stroke_width=6),
                  rect(3, 3, w - 6, h - 6, "none", 11, stroke=linear(tone.stops), stroke_width=3.5), corners)


FRAMES = {"frame_hai_1.png": (BLUE, "🐚"), "2702_1.png": (GOLD, "⭐"), "2703_1.png": (PINK, "🌸"),
          "2704_1.png": (PURPLE, "💎"), "2705_1.png": (RED, "🔥"), "2706_1.png": (GREEN, "🍀")}
sheet("public/plist/card_frame.plist",
      {f"public/images/card_frame/{name}": card_frame(tone, icon(glyph, 40)) for name, (tone, glyph) in FRAMES.items()})

# The card frames for sale, each as its worn frame shows it: a fan of cards in the frame's colour, with its ornament.
for item_id, name in (2701, "frame_hai_1.png"), (2702, "2702_1.png"), (2703, "2703_1.png"):
    tone, glyph = FRAMES[name]
    picture(f"items/img/{item_id}.png", icon(canvas(100, 100, card_fan([card_back(tone)] * 3, 16).at(50, 50, 86),
                                                    icon(glyph, 40).at(76, 24, 30))))

# The background band and number of each of the player's groups, in two alternating colours.
for name, tone in ("select_bg1", GOLD), ("select_bg2", TEAL):
    picture(f"dravelune/images/game/{name}.png", canvas(110, 44, rect(2, 2, 106, 40, tone, 10, opacity=0.78,
                                                                        stroke=tone.edge, stroke_width=2)))
