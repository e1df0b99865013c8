"""The sign-in plug-ins: the 28-day cycle's button, day cards, week tabs and marks, and the gift icons that the
plug-ins' gift tables name."""

from kit import *

LONG = "plugin/qxPluginLongSignIn/res/"


def gift_icons(res):
    """The icons of a plug-in's gift table: eggs heaped by the count, beans, diamonds, cards and the unknown gift."""
    for count in (1, 3, 6):
        picture(res + f"gifts/wealth_{count}.png", canvas(100, 100, heap(gold_egg(), count).at(50, 54, 92)))
        picture(res + f"gifts/beans_{count}.png", canvas(100, 100, heap(silver_egg(), count).at(50, 54, 92)))
    picture(res + "gifts/diamond.png", canvas(100, 100, gem(BLUE).at(50, 50, 84)))
    picture(res + "gifts/ticket.png", canvas(100, 100, ticket("奖券", RED).at(50, 50, 92)))
    picture(res + "gifts/card.png", canvas(100, 100, emoji("🃏", 80).at(50, 50)))
    picture(res + "gifts/item_000.png", canvas(100, 100, gift_box(RED).at(50, 52, 86)))


gift_icons(LONG)
picture(LONG + "signin_btn.png", round_icon("📅", "签到", 64))
picture(LONG + "ui/day_card.png", panel(118, 166, PAPER, 16, RIM, 3))
picture(LONG + "ui/day_card_big.png", panel(118, 166, ("#FFF1C9", "#FFD98A"), 16, GOLD.edge, 3))
picture(LONG + "ui/week_tab.png", panel(206, 104, ("#FFFFFF", "#FBF1DC"), 18, RIM, 3))
picture(LONG + "ui/week_choose.png", canvas(214, 112, panel(214, 112, ("#FFE58A00", "#FFB62E00"), 20, GOLD.edge, 6)))
picture(LONG + "ui/day_choose.png", canvas(130, 178, glow(170, "#FFE58A", 0.7).at(65, 89),
                                           panel(124, 172, ("#FFFFFF00", "#FFFFFF00"), 18, "#FFB62E", 6).at(65, 89)))
picture(LONG + "ui/day_choose_big.png", canvas(130, 178, glow(180, "#FF8F6B", 0.8).at(65, 89),
                                               panel(124, 172, ("#FFFFFF00", "#FFFFFF00"), 18, "#DE3D3D", 7).at(65, 89)))
picture(LONG + "ui/btn_glow.png", canvas(300, 130, blurred(18, ellipse(150, 65, 125, 42, "#FFF3C4"))), scale=1)
picture(LONG + "ui/sparkle.png", sparkle(44, "#FFF3C4"))
picture(LONG + "ui/push_box.png", panel(40, 40, WHITE, 8, RIM, 3))
picture(LONG + "ui/push_tick.png", symbol("check", 34, GREEN.stops[-1]))
