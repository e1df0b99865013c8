"""The prize wheel: the two rings of ten prizes, the pointer, the lit and chosen slots, the light ring of the stop,
the titles and buttons of its dialog, its prizes and its lobby button."""

from kit import *

RES = "plugin/qxPluginNewLottery/res/"
SIZE = 500
C = SIZE / 2
SLOT = 36


def wedge(inner, outer, degrees, fill, **attributes):
    """The slot's sector between two radii, centred on `degrees` clockwise from the top."""
    a, b = degrees - SLOT / 2, degrees + SLOT / 2
    (x1, y1), (x2, y2) = polar(C, C, outer, a), polar(C, C, outer, b)
    (x3, y3), (x4, y4) = polar(C, C, inner, b), polar(C, C, inner, a)
    d = (f"M{x1:.2f} {y1:.2f}A{outer} {outer} 0 0 1 {x2:.2f} {y2:.2f}L{x3:.2f} {y3:.2f}"
         f"A{inner} {inner} 0 0 0 {x4:.2f} {y4:.2f}Z")
    return path(d, fill, **attributes)


def wheel(colours, rim, edge, bulbs):
    """Ten sectors in two alternating colours inside a rim of lamps."""
    sectors = [wedge(60, 214, i * SLOT, colours[i % 2], stroke=edge, stroke_width=3) for i in range(10)]
    # The rim and its shadow keep inside the picture, so that no side of the shadow is cut straight.
    lamps = [circle(*polar(C, C, 228, i * 18), 6, bulbs[i % 2], stroke=WHITE, stroke_width=1.5) for i in range(20)]
    return canvas(SIZE, SIZE,
                  shadowed(circle(C, C, 238, rim, stroke=edge, stroke_width=5), blur=4, dy=3),
                  circle(C, C, 218, edge),
                  sectors,
                  circle(C, C, 214, "none", stroke=WHITE, stroke_width=2, opacity=0.6),
                  lamps,
                  circle(C, C, 60, ("#FFFFFF", "#F5E3B0"), stroke=edge, stroke_width=3))


picture(RES + "images/lottery_items.png",
        wheel((("#FFFAEE", "#FFE9B8"), ("#FFD46B", "#FFB62E")), RED.stops, "#C0471F", ("#FFF6C8", "#FFD24D")))
picture(RES + "images/lottery_bg_2.png",
        wheel((("#F4ECFF", "#DCCBFF"), ("#B892FF", "#8E67E8")), PURPLE.stops, "#3D2487", ("#FFFFFF", "#FFD24D")))

# A slot lit by the passing pointer, and the mark of the slot that it stopped on; both turn with their slot.
picture(RES + "images/highlight.png",
        canvas(SIZE, SIZE, blurred(4, wedge(62, 212, 0, "#FFF3C4", opacity=0.75)),
               wedge(64, 210, 0, "none", stroke="#FFFFFF", stroke_width=4, opacity=0.9)), scale=1)
picture(RES + "images/select.png",
        canvas(SIZE, SIZE, blurred(6, wedge(58, 216, 0, "none", stroke="#FFE58A", stroke_width=14)),
               wedge(62, 212, 0, "#FFE58A", opacity=0.25),
               wedge(62, 212, 0, "none", stroke="#F08A12", stroke_width=5)), scale=1)

# The pointer: a hub with an arrow towards slot 1 at rest.
picture(RES + "images/pointer.png", canvas(
    200, 200,
    shadowed(polygon([(100, 4), (128, 62), (72, 62)], ("#FF8F6B", "#DE3D3D"), stroke="#8E1E24", stroke_width=3),
             blur=3, dy=3),
    shadowed(circle(100, 100, 50, GOLD.stops, stroke=GOLD.edge, stroke_width=4), blur=3, dy=3),
    circle(100, 100, 38, ("#FFFBE6", "#FFD24D")),
    star(RED).at(100, 100, 44)))

picture(RES + "images/ring.png", canvas(540, 540, blurred(10, ring(520, "#FFE58A", 22).at(270, 270)),
                                        ring(500, "#FFFFFF", 6).at(270, 270)), scale=1)
picture(RES + "images/sparks.png", canvas(540, 540, [sparkle(40 if i % 2 else 26, "#FFF3C4").at(*polar(270, 270, 240, i * 30))
                                                    for i in range(12)]), scale=1)

picture(RES + "images/title_normal.png", title("幸运转盘"))
picture(RES + "images/title_collection.png", title("聚宝转盘"))
picture(RES + "images/title_surprised.png", title("惊喜转盘"))
picture(RES + "images/right_top_normal.png", pill(170, 66, GREEN, "获取次数", size=28))
picture(RES + "images/right_top_collection.png", pill(170, 66, GOLD, "去充值", size=28))
picture(RES + "images/btn_go.png", pill(150, 62, GREEN, "去完成", size=28))
picture(RES + "images/btn_play.png", pill(150, 62, BLUE, "去玩牌", size=28))
picture(RES + "images/btn_video.png", pill(150, 62, GOLD, "看视频", size=28))
picture(RES + "images/btn_glow.png", canvas(330, 120, blurred(16, ellipse(165, 60, 140, 38, "#FFF3C4"))), scale=1)
picture(RES + "images/dot.png", canvas(16, 16, circle(8, 8, 7, GOLD.stops)))
picture(RES + "images/wan.png", label("万", 28, "#C8620A", None, TEXT_FONT))
picture(RES + "images/yi.png", label("亿", 28, "#C8620A", None, TEXT_FONT))
picture(RES + "images/cost_chance.png", icon(lucky_bag(), 64))


def little_table(felt):
    """A table theme as a prize: a small table of its felt with two cards on it, as the shop shows a theme."""
    return canvas(100, 100, ellipse(50, 52, 46, 33, radial(felt), stroke="#8A5428", stroke_width=7),
                  card_fan([card_back(), card("A", "heart")], 26).at(50, 52, 58))


PRIZES = {
    "thanks": emoji("🍀", 100),
    "wealth_1": heap(gold_egg(), 1),
    "wealth_3": heap(gold_egg(), 3),
    "wealth_6": heap(gold_egg(), 6),
    "wealth_10": heap(gold_egg(), 10),
    "ticket_1": ticket("奖券", RED),
    "ticket_5": heap(ticket("奖券", RED), 3),
    "diamond": gem(BLUE),
    "phone": emoji("📱", 100),
    "earphones": emoji("🎧", 100),
    "counter": voucher(PURPLE, "🧮", "记牌器"),
    "table_1": little_table(("#D48A3A", "#8E5220", "#40220B")),
    "table_2": little_table(("#D8504A", "#9E2631", "#4E0E18")),
    "table_3": little_table(("#2FA8C8", "#136E92", "#07344C")),
}
for name, thing in PRIZES.items():
    picture(RES + f"images/prize/{name}.png", icon(thing, 96))

picture(RES + "lottery_ani_0.png", round_icon("🎡", "抽奖", 64))
picture("plugin/images/tip_flag.png", canvas(24, 24, circle(12, 12, 10, RED.stops, stroke=WHITE, stroke_width=2)))
