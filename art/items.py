"""Currencies, rewards and backpack items."""

from kit import *

REWARDS = {"wealth": heap(gold_egg(), 3), "happybeans": heap(silver_egg(), 3), "diamond": gem(), "ticket": ticket(),
           "star": star(), "aristocrat_point": crown(), "vc": coin()}
for name, thing in REWARDS.items():
    picture(f"images/Task3/{name}.png", icon(thing))

for name, thing in {"wealth": gold_egg(), "vc": coin(), "diamond": gem(), "ticket": ticket()}.items():
    picture(f"images/Misc3/{name}_img.png", thing.fit(48))

picture("images/Package3/default.png", icon(gift_box()))
picture("lottery/lucky_bag_img.png", icon(lucky_bag()))


def voucher(tone, subject, words):
    """An item that is a card: a picture or a few large characters over its name."""
    return canvas(100, 100, canvas(100, 100, rect(15, 5, 70, 90, tone, 10, stroke=RIM, stroke_width=3),
                                   glow(70).at(50, 39), as_art(subject).at(50, 39, 52),
                                   text(words, 49, 78, 21, WHITE, tone.edge)).at(50, 50, rotate=-8))


# By the image id of the item's prototype.
ITEMS = {
    2: "📣",
    5: voucher(RED, title("×2", 40), "双倍卡"),
    7: voucher(GREEN, "🧹", "清零卡"),
    27: voucher(BLUE, "✏️", "改名卡"),
    1011: "👍",
    1012: "🥚",
    1013: "🌹",
    1014: "🧱",
    1015: "❤️",
    1016: "💣",
    2003: voucher(PURPLE, "🧮", "记牌器"),
}
for image_id, subject in ITEMS.items():
    picture(f"items/img/{image_id:03}.png", icon(subject))
