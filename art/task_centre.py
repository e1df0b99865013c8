"""The task centre: its row buttons and their words, the liveness boxes, and the sign-in row."""

from kit import *

# The row's one button either claims a finished quest or leads to where an open one is done; its words lie on it.
picture("images/Dialog/btn_rect_b_s.png", pill(150, 66, GREEN))
picture("images/Dialog/btn_rect_y_s.png", pill(150, 66, BLUE))
picture("images/Task3/get_text.png", label("领取", 30, WHITE, GREEN.edge, TITLE_FONT))
picture("images/Task3/goto_text.png", label("前往", 30, WHITE, BLUE.edge, TITLE_FONT))
picture("images/Task3/signin.png", icon("📝"))
picture("images/Task3/star_big.png", icon(star(GOLD)))
picture("images/Task3/star_small.png", star(GOLD).fit(30))

# Four small boxes along the bar and a large one at its end, closed and opened.
picture("images/Task3/box_btn_1.png", icon(chest(BLUE), 72))
picture("images/Task3/box_open_btn_1.png", icon(chest(BLUE, True), 72))
picture("images/Task3/box_btn_2.png", icon(chest(GOLD), 78))
picture("images/Task3/box_open_btn_2.png", icon(chest(GOLD, True), 78))
# The marks under the bar light up once the points pass them.
# A site not reached yet is an empty ball on the track, not the disabled grey: a press on it shows what it holds.
picture("images/Task3/site_off.png", canvas(30, 30, circle(15, 15, 12, ("#FFFFFF", "#FBE8C4"), stroke="#D9A45A",
                                                         stroke_width=3)))
picture("images/Task3/site_on.png", canvas(30, 30, circle(15, 15, 12, GOLD, stroke=GOLD.edge, stroke_width=3)))

# What a category without quests of its own shows in the liveness bar's place.
picture("images/Task3/img_introduce.png", canvas(730, 150, panel(730, 150, PURPLE, 24, PURPLE.edge, 3),
                                                 rays(300, "#FFE58A", 12).at(620, 75, opacity=0.4),
                                                 gift_box(GOLD).at(620, 75, 110),
                                                 text("精彩活动，好礼等你来拿", 290, 75, 40, WHITE, PURPLE.edge, TITLE_FONT)))
