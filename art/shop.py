"""The shop: its tabs, package cells and tips, the item dialog's prices and the keeper."""

from kit import *

# The tabs down the shop's left side: a plain one, and the chosen one lit in gold.
TABS = {"wealth": (gold_egg(), "金蛋"), "happybeans": (silver_egg(), "银蛋"), "vc": (coin(), "V币"),
        "item": (gift_box(RED), "道具"), "dressup": (crown(PURPLE), "装扮"), "scene": ("🃏", "场景")}
for kind, (subject, words) in TABS.items():
    for number, (tone, ink) in {1: (NIGHT, CREAM), 2: (GOLD, WHITE)}.items():
        picture(f"images/RechargeFull3/recharge_type_{kind}_{number}.png",
                canvas(180, 78, shadowed(rect(4, 4, 172, 68, tone.stops, 22,
                                              stroke=tone.edge, stroke_width=3), blur=2, dy=2),
                       icon(subject, 60).at(42, 39), text(words, 116, 40, 30, ink, tone.edge, TITLE_FONT)))

picture("images/RechargeFull3/title.png", title("商城", 56, GOLD))
picture("images/RechargeFull3/img_bonus.png", badge("加赠", RED, 30))
picture("images/RechargeFull3/img_extra.png", canvas(96, 44, rect(2, 2, 92, 40, RED.stops, 20, stroke=WHITE,
                                                                   stroke_width=2)))
picture("images/RechargeFull3/cell_bg.png", panel(120, 120, NIGHT.stops, 28, RIM, 3))
# The plank that the first cell of each row stands on, reaching under the row.
picture("images/RechargeFull3/shelf.png", canvas(900, 28, shadowed(rect(0, 6, 900, 16, ("#C89A5B", "#8A5A2B"), 6), blur=2, dy=3),
                                                 rect(0, 6, 900, 4, CREAM, 2, opacity=0.6)))
picture("images/RechargeFull3/price_plate.png", panel(60, 34, RED.stops, 14, RED.edge, 2))
picture("images/RechargeFull3/role.png", icon(canvas(100, 100, gift_box(GOLD).at(64, 66, 56), emoji("🐱", 70).at(40, 40)),
                                             80))

# The keeper's tip: a bubble in the strip under the goods whose tail points back at him.
def bubble_left(w, h, fill, edge, r=12, t=12):
    """A speech bubble whose tail points left from the middle of its height."""
    m = h / 2
    d = (f"M{t + r} 2H{w - r - 2}q{r} 0 {r} {r}V{h - r - 2}q0 {r} -{r} {r}H{t + r}q-{r} 0 -{r} -{r}V{m + 8}"
         f"L2 {m}L{t} {m - 8}V{r + 2}q0 -{r} {r} -{r}Z")
    return canvas(w, h, path(d, fill, stroke=edge, stroke_width=2))


# The plain tip and the one that points at the first-buy gifts, for the wealth and the happy-bean pages.
for suffix, currency in {"": "金蛋", "_2": "银蛋"}.items():
    for name, words in {"img_tip_txt": "充值即时到账，放心购买", "img_more_tip": f"首次购买{currency}有加赠哦"}.items():
        if name == "img_tip_txt" and suffix:
            words = "银蛋即时到账，放心购买"
        picture(f"images/RechargeFull3/{name}{suffix}.png",
                canvas(330, 48, bubble_left(330, 48, WHITE, SAND), text(words, 171, 24, 22, INK, None, TEXT_FONT)))


# The pay-channel chooser: a card for each payment plug-in, the one with extra rewards in gold with its mark.
picture("images/Recharge3/default_pay_btn.png", canvas(240, 150, shadowed(rect(4, 4, 232, 138, ("#FFFFFF", "#EEF3FB"), 22,
                                                                               stroke=BLUE.stops[1], stroke_width=3),
                                                                          blur=2, dy=3)))
picture("images/Recharge3/recommend_pay_btn.png", canvas(240, 150, shadowed(rect(4, 4, 232, 138, ("#FFFBEA", "#FFE9B0"),
                                                                                 22, stroke=GOLD.stops[2],
                                                                                 stroke_width=4), blur=2, dy=3)))
picture("images/Recharge3/recommend.png", corner_flag("推荐", RED, 64))
picture("images/Recharge3/give_ex.png", canvas(190, 44, rect(2, 2, 186, 40, RED.stops, 20, stroke=WHITE, stroke_width=2)))
for plugin, (glyph, words) in {"Alipay": ("💳", "支付宝"), "WeiXin": ("💬", "微信支付")}.items():
    picture(f"plugins/{plugin}/btn_img.png", icon(glyph, 80))
    picture(f"plugins/{plugin}/btn_title.png", label(words, 30, INK, None, TEXT_FONT))
    picture(f"plugins/{plugin}/recharge_2.png", pill(200, 82, BLUE, words))
    picture(f"plugins/{plugin}/recharge_1.png", pill(200, 82, GOLD, words))

picture("images/Bank/vault.png", icon("🏦", 48))

# The units after an item's price on its buy button, in the price's white and outline; the digits of a money price,
# whose "/" is the yuan sign before it (the narrow sign, which stands as tall as the digits), and of a bonus, whose "/"
# is the per-cent sign after it.
for folder in ("images/RechargeFull3/", "images/Recharge3/gameRecharge/"):
    picture(folder + "wan.png", label("万", 28, WHITE, GOLD.edge))
    picture(folder + "yi.png", label("亿", 28, WHITE, GOLD.edge))
picture("images/RechargeFull3/price_digits.png", digits("¥0123456789.", 16, 30, WHITE, GOLD.edge))
picture("images/RechargeFull3/bonus_digits.png", digits("%0123456789.", 12, 22, WHITE, RED.edge))
