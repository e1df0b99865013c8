"""The month's ranking: the lobby widget's card and tab, the cups of the first three places, the row backgrounds and
head frames by place, the round mask of a head and the mark of a user not on the list."""

from kit import *

RES = "plugin/qxPluginNewRank/res/images/"
PLACES = {1: (GOLD, "#FFF3C4", "#FFD86B"), 2: (SILVER, "#F4F6FA", "#D5DBE6"), 3: (BRONZE, "#FBE8DA", "#EFC3A0")}

picture(RES + "rank_btn_bg.png", canvas(
    132, 352, panel(132, 352, NIGHT, 26, edge="#8FA6FF", edge_width=3),
    rect(10, 10, 112, 54, ("#FFE58A", "#F08A12"), 16), text("月榜", 66, 38, 30, WHITE, "#A85408", TITLE_FONT)))
picture(RES + "expansion.png", canvas(
    34, 96, rect(0, 0, 34, 96, ("#FFE58A", "#F08A12"), 14, stroke="#A85408", stroke_width=2),
    symbol("right", 26, WHITE).at(17, 48)))
for place, (tone, top, bottom) in PLACES.items():
    picture(RES + f"cup_{place}.png", medal(tone, str(place)).fit(64))
    picture(RES + f"item_bg_{place}.png", panel(540, 88, (top, bottom), 18, edge=tone.edge, edge_width=2))
    picture(RES + f"head_bg_{place}.png", ring(72, tone.stops[1], 6))
picture(RES + "item_bg_4.png", panel(540, 88, PAPER, 18, edge=PAPER.edge, edge_width=2))
picture(RES + "head_bg_4.png", ring(72, RIM, 5))
picture(RES + "mask.png", panel(96, 96, WHITE, 48))
picture(RES + "head_empty.png", canvas(72, 72, circle(36, 36, 34, "#2C3F86", stroke="#8FA6FF", stroke_width=3),
                                        text("?", 36, 38, 34, "#8FA6FF", font=TITLE_FONT)))
picture(RES + "not_rank.png", badge("未上榜", GREY, 40, 104))
