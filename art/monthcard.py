"""The month card plug-in: its bar button and glint, the cards of its shop and the daily returns of each card."""

from kit import *

RES = "plugin/qxPluginMonthCard/res/"
IMG = RES + "images/"


def month_card(tone, words, size=100, days=True):
    """A card standing a little askew, with its name and its thirty days."""
    w, h = size, size * 0.66
    card = group(rect((size - w) / 2, (size - h) / 2, w, h, tone, size * 0.1, stroke=RIM, stroke_width=size * 0.03),
                 transform=f"rotate(-8 {size / 2} {size / 2})")
    if not days:
        return canvas(size, size, card, text(words, size / 2, size * 0.5, size * 0.36, SHINE, tone.edge, TITLE_FONT))
    return canvas(size, size, card, text(words, size / 2, size * 0.5, size * 0.2, SHINE, tone.edge, TITLE_FONT),
                  text("30天", size / 2, size * 0.7, size * 0.13, WHITE, tone.edge, TITLE_FONT))


picture(RES + "monthCard_btn.png", round_icon(month_card(GOLD, "30", days=False), "月卡", 64))
picture("plugin/images/animation/month_card_glint.png", sparkle(40))

picture(IMG + "card_1.png", canvas(260, 200, glow(220, "#FFE58A").at(130, 100), month_card(GOLD, "月卡").at(130, 100, 190)))
picture(IMG + "card_2.png", canvas(260, 200, glow(220, "#B892FF").at(130, 100),
                                   month_card(PURPLE, "至尊").at(130, 100, 190), crown(GOLD).at(200, 40, 56)))


def daily(eggs, words, extra=voucher(PURPLE, "🧮", "记牌器")):
    """A day's return: a heap of eggs, what comes beside them (the card counter of every card), and how much a day."""
    return canvas(480, 260, glow(260, "#FFE58A").at(160, 120), heap(gold_egg(), eggs).at(160, 120, 170),
                  as_art(extra).at(340, 110, 110),
                  text(words, 240, 236, 30, SHINE, GOLD.edge, TITLE_FONT))


picture(IMG + "daily_legacy.png", daily(3, "每天领2万金蛋"))
picture(IMG + "daily_1.png", daily(6, "每天领3万金蛋"))
picture(IMG + "daily_2.png", daily(10, "每天领10万金蛋"))
