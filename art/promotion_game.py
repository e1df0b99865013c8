"""The cross-promotion: its lobby button, and for each promoted game a banner for its dialog and an icon for the list."""

from kit import *

RES = "plugin/qxPluginPromotionGame/res/"
BANNER_W, BANNER_H = 720, 210
ICON = 200


def banner(tone, *parts):
    return canvas(BANNER_W, BANNER_H, panel(BANNER_W, BANNER_H, tone, 28, edge=tone.edge, edge_width=4),
                  light_band(BANNER_W - 40, 70, WHITE, 0.25).at(BANNER_W / 2, 40), *parts)


def game_icon(tone, subject, words):
    return canvas(ICON, ICON, panel(ICON, ICON, tone, 40, edge=tone.edge, edge_width=5),
                  glow(170, WHITE, 0.35).at(ICON / 2, 82), subject.at(ICON / 2, 82, 118),
                  label(words, 30, WHITE, tone.edge).at(ICON / 2, 164))


merrowick_cards = card_fan([joker(True), card("A", "heart"), card("K", "spade"), card("A", "diamond")], 14)
pellastry_cards = card_fan([card("3", "club"), card("4", "diamond"), card("5", "heart")], 12)

picture(RES + "promotionGame_btn.png", round_icon("🎲", "好游推荐", 64))

picture(RES + "images/merrowick_banner.png",
        banner(GREEN, glow(220, WHITE, 0.4).at(170, 105), merrowick_cards.at(170, 112, 190),
               title("百变畅玩", 62, GREEN).at(470, 86), label("癞子随心变 · 四人组队", 28, WHITE, GREEN.edge).at(470, 150),
               sparkles(260, 160, 6, CREAM, 3).at(600, 100)))
picture(RES + "images/pellastry_banner.png",
        banner(BLUE, glow(220, WHITE, 0.4).at(170, 105), pellastry_cards.at(160, 112, 170),
               emoji("⚡", 80).at(250, 70), title("极速对局", 62, BLUE).at(470, 86),
               label("三分钟一局 · 节奏飞快", 28, WHITE, BLUE.edge).at(470, 150), emoji("⏱️", 64).at(650, 60)))
picture(RES + "images/torvane_banner.png",
        banner(PURPLE, sparkles(700, 190, 14, CREAM, 9).at(360, 105), emoji("🪐", 120).at(160, 100),
               emoji("🚀", 70).at(260, 60), title("星途奇旅", 62, PURPLE).at(480, 86),
               label("网页小游戏 · 登录即玩", 28, WHITE, PURPLE.edge).at(480, 150)))

picture(RES + "images/merrowick_icon.png", game_icon(GREEN, merrowick_cards, "百变畅玩"))
picture(RES + "images/pellastry_icon.png", game_icon(BLUE, pellastry_cards.plus(emoji("⚡", 70).at(150, 60)), "极速对局"))
picture(RES + "images/torvane_icon.png", game_icon(PURPLE, emoji("🪐", 110), "星途奇旅"))
