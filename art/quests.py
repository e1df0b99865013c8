"""The table's quest panel: its frame and glow, the quest button and arrow, the row digits, the red pack and the
limited offer's badge."""

from kit import *

TASK = "dravelune/images/task/"

picture(TASK + "list_bg.png", panel(120, 60, "#0A1A3A", 18, "#6FC3FF", 2, opacity=0.85))
picture(TASK + "kuang.png", canvas(140, 80, rect(4, 4, 132, 72, "none", 20, stroke="#FFE58A", stroke_width=5),
                                   blurred(4, rect(4, 4, 132, 72, "none", 20, stroke="#FFB62E", stroke_width=8))))
picture(TASK + "btn_task.png", round_icon("📜", "任务", 64))
picture(TASK + "arrow.png", symbol("down", 30, WHITE, BLUE.edge))
# Rows: "." is the times sign before a reward's count and a gap before the progress; "/" joins the progress.
picture(TASK + "count_digits.png", digits("×/0123456789", 15, 26, SHINE, GOLD.edge))
picture(TASK + "progress_digits.png", digits(" /0123456789", 15, 26, WHITE, BLUE.edge))
# A floating reward: "/" is its plus sign.
picture(TASK + "reward_digits.png", digits("×+0123456789", 22, 38))
picture(TASK + "red_pack.png", canvas(110, 110, glow(110, "#FF8F6B", 0.5).at(55, 55), lucky_bag(RED).at(55, 52, 92)))
picture(TASK + "red_pack_open.png", canvas(110, 110, rays(110, "#FFE58A", 12).at(55, 55), lucky_bag(GOLD, "开").at(55, 52, 92)))
picture(TASK + "red_pack_opened.png", canvas(110, 110, glow(110, "#FFE58A", 0.8).at(55, 55), heap(gold_egg(), 3).at(55, 58, 84)))
picture(TASK + "timelimit.png", canvas(120, 120, glow(120, "#FFB62E", 0.6).at(60, 60), gift_box(RED).at(60, 52, 84),
                                       badge("限时", RED, 28, 70).at(60, 100, 70)))

# The banners of our other games that the leave reminder may show.
REMINDER = "dravelune/spine/reminder/"
for name, glyph, words, tone in (("merrowick", "🏴‍☠️", "海港寻宝", BLUE), ("torvane", "🐉", "托瓦尼", PURPLE),
                                 ("pellastry", "🍬", "糖果消消乐", PINK)):
    picture(REMINDER + f"{name}.png", tile(170, 230, tone, glyph, words, "去玩玩"))
