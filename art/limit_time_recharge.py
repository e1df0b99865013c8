"""The flash sale: its bar button with a countdown, the step dialog's hostess, title, seal, packs, prices and buy
button."""

from kit import *

RES = "plugin/qxPluginLimitTimeRecharge/res/images/"


def bolt_clock():
    """An alarm clock struck by a bolt: the sale that does not wait."""
    return canvas(100, 100, emoji("⏰", 84).at(46, 56), emoji("⚡", 44).at(80, 22))


def pack(thing, eggs, words, tone, extra=None):
    """A step's pack: the box on a heap of eggs in a glow, with what it holds on a ribbon."""
    return canvas(360, 280, rays(300, "#FFE58A", 16, 0.5).at(180, 120), glow(260, "#FFF3C4", 0.8).at(180, 120),
                  heap(gold_egg(), eggs).at(110, 170, 130), thing.at(200, 120, 190),
                  extra.at(290, 175, 96) if extra else None, sparkles(340, 220, 7, CREAM, seed=len(words)).at(180, 120),
                  ribbon(320, 70, words, tone).at(180, 240))


# The bar button: the picture in a pale disc, and the window's time in a capsule below it.
picture(RES + "btn.png", round_icon(bolt_clock(), "", 64))
picture(RES + "btn_time_bg.png", panel(84, 26, ("#DE3D3D", "#8E1E24"), 13, RIM, 1.5))
picture(RES + "btn_digits.png", digits("0123456789:", 11, 20, WHITE, RED.edge))

# The dialog.
picture(RES + "title.png", title("限时抢购", 58, RED))
picture(RES + "girl.png", canvas(220, 300, glow(220, "#FFE58A", 0.5).at(110, 170), emoji("💁‍♀️", 168).at(110, 180)))
picture(RES + "girl_call.png", canvas(150, 74, bubble(150, 74, WHITE, SAND, 40),
                                      text("手慢无！", 75, 30, 28, RED.edge, font=TITLE_FONT)))
picture(RES + "seal.png", stamp("限时特惠", "#DE3D3D", 120))
picture(RES + "pack_stage.png", canvas(420, 140, blurred(14, ellipse(210, 90, 180, 34, "#F0C27A")),
                                       ellipse(210, 86, 170, 28, ("#FFE9B8", "#F3C57A"), stroke=RIM, stroke_width=3)))
picture(RES + "step_1.png", pack(gift_box(RED), 3, "八万金蛋·记牌器", RED, icon(emoji("🧮", 90))))
picture(RES + "step_2.png", pack(chest(BLUE), 6, "二十五万金蛋大礼", BLUE, icon(emoji("📣", 90))))
picture(RES + "step_3.png", pack(chest(GOLD, True), 10, "四十五万金蛋豪礼", GOLD, icon(crown(GOLD))))
picture(RES + "time_bg.png", panel(200, 58, ("#3A1A2E", "#1E0E1A"), 14, RIM, 2))
picture(RES + "time_digits.png", digits("0123456789:", 20, 36, SHINE, RED.edge))
picture(RES + "old_price_digits.png", digits("0123456789.元", 15, 28, "#9A7B5C", None, TEXT_FONT))
picture(RES + "price_digits.png", digits("0123456789.元", 26, 46, ("#FF8F6B", "#DE3D3D"), WHITE))
picture(RES + "strike.png", canvas(96, 6, rect(0, 1, 96, 4, "#DE3D3D", 2)))
picture(RES + "buy_btn.png", pill(320, 96, GOLD))
