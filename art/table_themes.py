"""The table themes that a player can wear: each a felt of its own colour, with something moving over it."""

from kit import *

FOLDER = "public/images/theme/"
FELTS = {
    "2101": ("#3E7FD6", "#1F4E9A", "#0E2756"),  # royal blue
    "2102": ("#D8504A", "#9E2631", "#4E0E18"),  # festival red
    "2103": ("#8A62D8", "#543297", "#24134C"),  # violet night
    "2503": ("#6C4BC0", "#3B2486", "#170B3E"),  # the VIP violet
    "2104": ("#2FA8C8", "#136E92", "#07344C"),  # ocean
    "2105": ("#D48A3A", "#8E5220", "#40220B"),  # autumn
    "2106": ("#E889B0", "#B24E7E", "#5A1D3F"),  # spring
}
for theme, felt in FELTS.items():
    picture(f"{FOLDER}bg_{theme}.png", felt_table(felt), scale=1)
for theme in ("2101", "2102", "2103", "2104", "2105", "2106"):
    # The theme as the shop and the backpack show it: a small table of its felt. The VIP's own has a picture of its
    # own (aristocrat.py).
    felt = FELTS[theme]
    picture(f"items/img/{theme}.png",
            icon(canvas(100, 100, ellipse(50, 52, 46, 33, radial(felt), stroke="#8A5428", stroke_width=7),
                        card_fan([card_back(), card("A", "heart")], 26).at(50, 52, 58))))

picture(FOLDER + "lantern.png", lantern().fit(90, 90))
picture(FOLDER + "leaf.png", icon("🍁", 48))
picture(FOLDER + "petal.png", icon("🌸", 44))
picture(FOLDER + "bubble.png", canvas(40, 40, circle(20, 20, 17, "none", stroke="#DFF6FF", stroke_width=2.5, opacity=0.8),
                                      circle(14, 13, 4, WHITE, opacity=0.7)))
picture(FOLDER + "star.png", sparkle(36, "#FFF1B0"))
picture(FOLDER + "crown_glow.png", canvas(220, 160, glow(220, "#C9A6FF", 0.6).at(110, 80), crown(GOLD).at(110, 80, 90),
                                          ), scale=1)
