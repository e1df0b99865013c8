"""The turn clocks: an alarm clock for every turn, and a purple one for a VIP player's extra time."""

from kit import *

FOLDER = "dravelune/images/clock/"


def alarm_clock(tone, face=("#FFFFFF", "#F3ECDD")):
    bells = [circle(x, 20, 13, tone, stroke=tone.edge, stroke_width=3) for x in (22, 78)]
    feet = [line(d, tone.edge, 6) for d in ("M26 90L18 98", "M74 90L82 98")]
    return canvas(100, 100, feet, bells, shadowed(circle(50, 56, 40, tone, stroke=tone.edge, stroke_width=3)),
                  circle(50, 56, 31, face, stroke=tone.edge, stroke_width=2),
                  rect(44, 8, 12, 10, tone, 3, stroke=tone.edge, stroke_width=2),
                  path("M30 36A28 28 0 0 1 50 28", "none", stroke=WHITE, stroke_width=4, opacity=0.7))


picture(FOLDER + "clock.png", alarm_clock(GOLD))
picture(FOLDER + "clock_aristocrat.png", canvas(100, 100, alarm_clock(PURPLE).at(50, 50, 100),
                                                crown(GOLD).at(50, 12, 30)))
picture(FOLDER + "shockwave.png", canvas(160, 160, ring(150, "#D9C4FF", 8), glow(160, "#B892FF", 0.5).at(80, 80)))
