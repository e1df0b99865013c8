"""Currencies, rewards and backpack items."""

from kit import *

REWARDS = {"wealth": heap(gold_egg(), 3), "happybeans": heap(silver_egg(), 3), "diamond": gem(), "ticket": ticket(),
           "star": star(), "aristocrat_point": crown(), "vc": coin()}
for name, thing in REWARDS.items():
    picture(f"images/Task3/{name}.png", icon(thing))

for name, thing in {"wealth": gold_egg(), "happybean": silver_egg(), "vc": coin(), "diamond": gem(), "ticket": ticket()}.items():
    picture(f"images/Misc3/{name}_img.png", thing.fit(48))

picture("images/Package3/default.png", icon(gift_box()))
picture("lottery/lucky_bag_img.png", icon(lucky_bag()))


def times(count, size=40, tone=RED):
    """A multiple in lettering, as "×2". The title font's times sign reads as a letter x, so that one is the text
    font's."""
    sign = label("×", size * 0.9, SHINE, tone.edge, TEXT_FONT)
    number = label(str(count), size, SHINE, tone.edge)
    w, h = sign.w + number.w - size * 0.35, number.h
    plain = canvas(w, h, sign.at(sign.w / 2, h / 2 + size * 0.04), number.at(w - number.w / 2, h / 2))
    return canvas(w, h, shadowed(plain, blur=size / 40, dy=size / 24))


def incense_burner():
    sticks = [[line(f"M{x} 54L{tip} 20", RED.edge, 2.5), circle(tip, 20, 2.5, "#FF8F4B"),
               line(f"M{tip} 15q-5 -4 0 -7t0 -6", SILVER.stops[2], 2)] for x, tip in ((44, 36), (50, 50), (56, 64))]
    edge = dict(stroke=BRONZE.edge, stroke_width=1.5)
    return canvas(100, 100, sticks, line("M31 84L27 96M69 84L73 96M20 58Q4 50 9 66L19 70M80 58Q96 50 91 66L81 70",
                                         BRONZE.stops[2], 6),
                  path("M19 56Q12 90 50 90Q88 90 81 56Z", BRONZE, **edge), rect(15, 50, 70, 9, GOLD, 4, **edge),
                  text("吉", 50, 74, 19, CREAM, font=TEXT_FONT))


# By the image id of the item's prototype.
ITEMS = {
    2: "📣",
    5: voucher(RED, times(2), "双倍卡"),
    7: voucher(GREEN, "🧹", "清零卡"),
    27: voucher(BLUE, "✏️", "改名卡"),
    1011: "👍",
    1012: "🥚",
    1013: "🌹",
    1014: "🧱",
    1015: "❤️",
    1016: "💣",
    1023: "🍵",
    1024: "🍅",
    1025: "🧧",
    1026: "🥊",
    1027: "👏",
    1028: "🌩️",
    2003: voucher(PURPLE, "🧮", "记牌器"),
    23005: ticket("参赛券", BLUE),
    23017: medal(GREEN, "新"),
    23020: voucher(PURPLE, crown(), "体验卡"),
    23047: incense_burner(),
}
for image_id, subject in ITEMS.items():
    picture(f"items/img/{image_id:03}.png", icon(subject))


def head_frame(colour, ornament):
    """A head frame for sale: a face in the frame's ring, its ornament at the top."""
    return canvas(100, 100, face("🐱", NIGHT).at(50, 56, 78), ring(88, colour, 9).at(50, 56),
                  icon(ornament, 40).at(50, 16, 34))


# Each head frame of the shop by its own look.
HEAD_FRAMES = {2201: ("#FF6B5E", "🧧"), 2202: ("#FFD24D", "🐶"), 2203: ("#FF9EC7", "💕"), 2214: ("#9ED8FF", "⛄"),
               2215: ("#5FE0B0", "🎄"), 2216: ("#FFB3C6", "🐷")}
for image_id, (colour, ornament) in HEAD_FRAMES.items():
    picture(f"items/img/{image_id}.png", icon(head_frame(colour, ornament)))
