"""The card table: pass marks, count cards, the action panel's notices, the header's badges and figures, the menu,
the rising tips, the settings and rules dialogs, the bomb badges and the wild-card reveal."""

from kit import *

GAME = "dravelune/images/game/"
MAIN = "dravelune/images/main/"
MENU = "dravelune/images/menu/"
TIP = "dravelune/images/tip/"
DARK = "#0A2A2A"


def dark_band(w, h, words, size=26, colour=WHITE, tone=None):
    """A soft dark capsule with words, for notices laid over the felt."""
    edge = tone.edge if tone else RIM
    return canvas(w, h, shadowed(rect(2, 2, w - 4, h - 4, DARK, h / 2 - 2, fill_opacity=0.82, stroke=edge,
                                      stroke_opacity=0.7, stroke_width=2), blur=2, dy=2),
                  text(words, w / 2, h / 2, size, colour, "#05201F"))


# What a seat says when it passes, in the lettering of the table.
picture(GAME + "pass.png", canvas(150, 84, shadowed(text("不出", 75, 42, 58, SHINE, "#0B3B36"), blur=2, dy=3)))

# The small card that carries a seat's count, and its warning form.
for name, tone in ("pai_1", BLUE), ("pai_2", RED):
    picture(GAME + f"{name}.png", canvas(52, 68, shadowed(card_back(tone, emblem=False).at(26, 34, 66), blur=1.5, dy=2)))

for name, words, tone in (("tip_nodouble", "不加倍", GREY), ("tip_double", "加倍", GOLD),
                          ("tip_double_super", "超级加倍", RED)):
    picture(GAME + f"{name}.png", badge(words, tone, 48))

picture(GAME + "no_card.png", dark_band(420, 44, "没有牌大过上家，点击桌面不出", 22, "#FFE58A"))
picture(GAME + "friend_card.png", dark_band(380, 44, "您已出完，正在显示对家手牌", 22, "#B9F5DD"))
picture(GAME + "delegate_cancel.png", pill(250, 62, BLUE, "取消托管", "🤖", 28))

# A hand's bombs, shown after the deal.
for count in range(1, 10):
    picture(f"dravelune/images/bombCount/bomb_{count}.png", canvas(230, 96, shadowed(
        rect(4, 8, 222, 80, DARK, 40, fill_opacity=0.88, stroke=GOLD.edge, stroke_width=3), blur=2, dy=3),
        icon("💣", 70).at(52, 48, 70), text(f"{count}个炸弹", 144, 48, 32, SHINE, GOLD.edge)))

# The header: play mode, room level, base score, the two multipliers and the contribution.
for index, words in enumerate(["经典", "火拼", "千变", "癞子"]):
    picture(MAIN + f"{index}.png", label(words, 26, SHINE, "#0B3B36"))
for name, words in (("xinshou", "新手场"), ("chuji", "初级场"), ("zhongji", "中级场"), ("gaoji", "高级场"),
                    ("notShuffle", "不洗牌")):
    picture(MAIN + f"{name}.png", label(words, 24, WHITE, "#0B3B36"))
picture(MAIN + "base_score.png", label("底分", 24, WHITE, "#0B3B36"))


def info_panel(h, with_contribution):
    """The multipliers' row lies 50.5 from the bottom in the classic panel, 82.5 in the other; below it the
    contribution."""
    row = h - (82.5 if with_contribution else 50.5)
    rows = [text("我方", 48, row, 20, "#B9F5DD", None, TEXT_FONT), text("对方", 145, row, 20, "#FFC2B0", None, TEXT_FONT)]
    if with_contribution:
        rows.append(text("贡献", 48, h - 32, 20, "#FFE58A", None, TEXT_FONT))
    return canvas(230, h, rect(2, 2, 226, h - 4, DARK, 16, fill_opacity=0.72, stroke=RIM, stroke_opacity=0.35,
                               stroke_width=2), rows)


picture(MAIN + "info_1.png", info_panel(113, True))
picture(MAIN + "info_2.png", info_panel(92, False))
# A loss is written with "," and a gain with "-": they show as a minus and a plus.
picture(MAIN + "contribute_digits.png", digits("−+0123456789", 22, 38))


# The lag's level: 1 is a quick answer, 2 a slow one, 3 a very slow one, 4 none measured yet.
LIT_BARS = {1: 4, 2: 3, 3: 1, 4: 0}
BAR_COLOURS = {1: GREEN.stops[0], 2: GOLD.stops[0], 3: RED.stops[0], 4: WHITE}


def signal(kind, level):
    """Bars for the connection, rising to the right; a phone's are narrower than the wireless network's."""
    lit, width = LIT_BARS[level], 5 if kind == "mobile" else 6
    return canvas(50, 34, [rect(8 + i * 9, 28 - i * 6, width, 6 + i * 6, BAR_COLOURS[level] if i < lit else WHITE,
                                1.5, fill_opacity=1 if i < lit else 0.3) for i in range(4)])


for kind in ("wifi", "mobile"):
    for level in range(1, 5):
        picture(f"images/NetworkLag/{kind}_{level}.png", signal(kind, level))

# The menu and the side buttons.
picture(MENU + "menu.png", round_icon("📋", "", 72))
picture(MENU + "chat.png", round_icon("💬", "", 72))
# The sort button shows the sort that a tap turns to.
for name, words in (("sort1", "同花"), ("sort2", "张数"), ("sort3", "叠放")):
    picture(MENU + f"{name}.png", pill(110, 60, TEAL, words, None, 26))
picture(MENU + "lipai.png", pill(110, 60, GOLD, "理牌", None, 26))
picture(MENU + "recover.png", pill(110, 60, BLUE, "还原", None, 26))
picture("dravelune/images/ads/btn_ads.png", round_icon("📺", "看广告", 80))

# Rising tips.
picture(TIP + "tip_bg.png", panel(400, 72, DARK, 36, RIM, 2, opacity=0.86))
picture(TIP + "advance_bg.png", panel(400, 72, ("#FFB62E", "#C8620A"), 36, "#7A3A06", 2, opacity=0.94))
picture(TIP + "result_bg.png", panel(400, 72, ("#5FE0B0", "#16A077"), 36, "#0B6148", 2, opacity=0.94))
picture(TIP + "bang.png", icon("📢", 48))

# The settings and rules dialogs.
picture("dravelune/images/setting/music.png", icon("🎵", 56))
picture("dravelune/images/setting/effect.png", icon("🔔", 56))
for key, words in (("playMethod", "玩法"), ("outCard", "出牌"), ("cardType", "牌型"), ("resultRule", "结算"),
                   ("huoPin", "火拼"), ("qianBian", "千变")):
    picture(f"dravelune/images/rule/tab_{key}.png", pill(180, 64, BLUE, words, None, 28))
    picture(f"dravelune/images/rule/tab_{key}_on.png", pill(180, 64, GOLD, words, None, 28))

# The card that turns over while the wild rank is drawn.
picture("dravelune/images/rand_card/card_back.png", card_back(PURPLE))
