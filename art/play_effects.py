"""The table's play effects: straights and runs, the bombs by their line, the king bomb, the meteor shower, the
flying multiplier and the finishing-place spark. All drawn as vectors around their centre."""

from kit import *

A = "dravelune/animation/"
ORANGE = Tone(("#FFD36B", "#FF8A1F", "#E0520E"), "#8A2A06")
EMBER = Tone(("#FFB08A", "#E8412B", "#A3161C"), "#5C0A10")
VIOLET = Tone(("#E2B8FF", "#9C4DFF", "#5A1FB8"), "#2C0D66")
NUMERALS = {4: "四", 5: "五", 6: "六", 7: "七", 8: "八", 9: "九", 10: "十", 11: "十一", 12: "十二", 13: "十三",
            14: "十四", 15: "十五", 16: "十六", 17: "十七", 18: "十八", 19: "十九", 20: "二十"}

# Light shared by every effect.
picture(A + "common/flash.png", glow(420, "#FFF6D8", 1.0))
picture(A + "common/spark.png", sparkle(48, "#FFF1B0"))
picture(A + "common/ring.png", ring(320, "#FFE9A8", 10))
picture(A + "common/rays.png", rays(640, "#FFD36B", 18))
picture(A + "common/smoke.png", canvas(220, 160, [circle(x, y, r, ("#8D8A93", "#4B4852"), opacity=0.85)
                                                  for x, y, r in ((70, 96, 54), (126, 78, 62), (160, 110, 46),
                                                                  (96, 56, 44))]))


def flame(w=60, h=120, tone=ORANGE):
    outer = path(f"M{w / 2} 0C{w} {h * 0.4} {w} {h * 0.75} {w / 2} {h}C0 {h * 0.75} 0 {h * 0.4} {w / 2} 0Z", tone)
    inner = path(f"M{w / 2} {h * 0.35}C{w * 0.8} {h * 0.6} {w * 0.8} {h * 0.85} {w / 2} {h}"
                 f"C{w * 0.2} {h * 0.85} {w * 0.2} {h * 0.6} {w / 2} {h * 0.35}Z", ("#FFFBE0", "#FFE070"))
    return canvas(w, h, outer, inner)


def oil_drum():
    body = rect(14, 20, 92, 128, EMBER, 10, stroke=EMBER.edge, stroke_width=3)
    hoops = [rect(10, y, 100, 10, "#5C6270", 4) for y in (44, 104)]
    mark = text("危", 60, 78, 34, WHITE, outline=EMBER.edge, font=TEXT_FONT)
    return canvas(120, 160, ellipse(60, 20, 46, 10, "#5C6270"), body, hoops, mark,
                  flame(34, 56).at(60, 10, 56))


def meteor():
    """A burning rock, head on the left, its fiery tail streaming right."""
    tail = polygon([(44, 18), (220, 2), (220, 36), (44, 70)],
                   linear((("#FFF3C4", 0.95), ("#FF8A1F", 0.7, 0.35), ("#E0520E", 0)), across=True))
    rock = path("M14 44C12 24 30 12 48 14C66 12 78 30 74 46C76 64 58 78 40 74C22 76 12 60 14 44Z",
                ("#8A5A3C", "#4A2A1A"), stroke="#2A140A", stroke_width=2.5)
    craters = [circle(x, y, r, "#3A2012", opacity=0.7) for x, y, r in ((34, 36, 7), (56, 52, 5), (40, 60, 4))]
    return canvas(220, 88, glow(110, "#FFB23E", 0.9).at(44, 44), tail, rock, craters)


# Throwables and the launch.
picture(A + "cardType/firecracker.png", icon("🧨", 140))
picture(A + "cardType/black_ball.png", icon("💣", 140))
picture(A + "cardType/oil_drum.png", oil_drum())
picture(A + "cardType/rocket.png", icon("🚀", 150))
picture(A + "cardType/flame.png", flame())
picture(A + "cardType/fire_ball.png", canvas(380, 380, glow(380, "#FF9A3A", 1.0).at(190, 190),
                                             glow(220, "#FFF3C4", 1.0).at(190, 190)))
picture(A + "cardType/pop.png", burst(120, ORANGE, 9, 0.5))
picture(A + "cardType/crown.png", canvas(180, 180, glow(180, "#FFE58A", 0.8).at(90, 90), crown(GOLD).at(90, 90, 140)))
for name, tone, points in ("orange", ORANGE, 12), ("red", EMBER, 14), ("violet", VIOLET, 16), ("gold", GOLD, 18):
    picture(f"{A}cardType/burst_{name}.png", burst(440, tone, points, 0.62))
for line, words in NUMERALS.items():
    tone = ORANGE if line < 7 else EMBER if line < 10 else VIOLET if line < 14 else GOLD
    picture(f"{A}cardType/title_{line}.png", title(words + "炸", 96 if len(words) == 1 else 88, tone))
picture(A + "cardType/title_king.png", title("王炸", 110, GOLD))

# Straights and runs.
picture(A + "shunzi/cards.png", card_fan([card(r, "heart") for r in ("5", "6", "7", "8", "9")], 12))
picture(A + "shunzi/title.png", title("顺子", 72, BLUE))
picture(A + "shunzi/band.png", light_band(420, 60, "#BFE6FF", 0.8))
picture(A + "liandui/ship.png", icon("🚢", 160))
picture(A + "liandui/wave.png", canvas(600, 60, path("M0 30" + "q25 -24 50 0t50 0" * 6 + "V60H0Z", ("#6FC3FF", "#2C7BE0"),
                                                     opacity=0.85)))
picture(A + "liandui/title.png", title("连对", 80, BLUE))
picture(A + "sanshun/plane.png", icon("✈️", 160))
picture(A + "sanshun/trail.png", light_band(420, 36, "#FFFFFF", 0.9))
picture(A + "sanshun/title.png", title("三顺", 80, TEAL))

# The meteor shower of a VIP player's big bomb.
picture(A + "ani_meteoricSwarm/meteor.png", meteor())
picture(A + "ani_meteoricSwarm/title.png", title("陨石天降", 92, PURPLE))

# The multiplier that flies to its label, and the burst on a changed multiplier.
picture(A + "ani_add_sub/orb.png", canvas(90, 90, glow(90, "#FFE58A", 1.0).at(45, 45), star(GOLD).at(45, 45, 46)))
