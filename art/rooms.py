"""The table list of a room where players choose their seats."""

from kit import *

FELT = ("#2AA583", "#14705F", "#0A3C3C")

# A round card table seen from above: a wooden rim around the felt.
picture("images/table/table.png", canvas(200, 200, shadowed(
    circle(100, 100, 92, ("#C98A4B", "#8A5220")), blur=4, dy=4),
    circle(100, 100, 78, radial(FELT, 0.5, 0.45, 0.55)),
    ring(150, "#FFFFFF", 2).at(100, 100, opacity=0.25)))
picture("images/table/mask.png", canvas(200, 200, circle(100, 100, 92, "#000000", opacity=0.35)))
picture("images/table/seat_empty.png", canvas(84, 84, shadowed(
    circle(42, 42, 36, ("#4A5A96", "#233066"), stroke=RIM, stroke_width=3), blur=2, dy=2),
    symbol("plus", 34, WHITE).at(42, 42, opacity=0.8)))
picture("images/table/seat_ring.png", canvas(84, 84, circle(42, 42, 38, "none", stroke=RIM, stroke_width=4)))
picture("images/table/img_playing.png", badge("游戏中", RED, 34, 110))
picture("images/table/img_nostart.png", badge("等待中", GREEN, 34, 110))
# A row's two side posts, each a whole rounded post with its rim, standing clear of the window's edge. The right
# post's picture is wider by the list's scroll-bar gutter, so that the bar runs beside the post rather than on its rim.
BAR_GUTTER = 12
for n, tone in ((1, ("#2C3F86", "#1A2758")), (2, ("#3A2F78", "#221A52"))):
    picture(f"images/table/cell_bg_l{n}.png", canvas(24, 340, rect(6, 10, 14, 320, tone, 7, stroke=RIM, stroke_width=2,
                                                                 opacity=0.9)))
    picture(f"images/table/cell_bg_r{n}.png", canvas(24 + BAR_GUTTER, 340, rect(4, 10, 14, 320, tone, 7, stroke=RIM,
                                                                              stroke_width=2, opacity=0.9)))
picture("images/table/find_btn.png", round_button(84, BLUE, "search"))
picture("images/table/setting_btn.png", round_button(84, BLUE, "menu"))
picture("images/table/add_btn.png", round_button(44, GOLD, "plus"))
picture("images/Contact3/male.png", canvas(40, 40, circle(20, 20, 18, ("#6FC3FF", "#2C7BE0"), stroke=WHITE, stroke_width=2),
                                           emoji("♂", 24).at(20, 20)))
picture("images/Contact3/female.png", canvas(40, 40, circle(20, 20, 18, ("#FF9BC0", "#E0487A"), stroke=WHITE, stroke_width=2),
                                             emoji("♀", 24).at(20, 20)))
