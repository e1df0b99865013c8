"""The user centre: its profile, backpack and achievement tabs, the face chooser and the account dialogs."""

from kit import *

# The pencil is a picture of its own, since a WeChat login keeps the button but not the pencil.
picture("images/UserInfo3/Info/rename_btn.png", round_button(52, BLUE, canvas(100, 100)))
picture("images/UserInfo3/Info/edit.png", symbol("edit", 28, WHITE, BLUE.edge, 13))
picture("images/UserInfo3/Info/charm.png", icon("💖"))
# The balances in full digits; "/" is the minus of a charm below nothing.
picture("images/UserInfo3/Info/balance_digits.png", digits("−0123456789", 15, 26, "#C8620A", WHITE))
picture("images/UserInfo3/Info/update_account_label_1.png", label("升级账号", 26, WHITE, GREEN.edge))
picture("images/UserInfo3/Info/update_account_label_2.png", label("修改密码", 26, WHITE, GREEN.edge))

# The backpack's one button shows what it will do.
picture("images/Package3/equip.png", pill(200, 76, GOLD, "装扮"))
picture("images/Package3/unequip.png", pill(200, 76, BLUE, "卸下"))
picture("images/UserInfo3/Info/user_label.png", pill(200, 76, GREEN, "使用"))
picture("images/Package3/equiped.png", corner_flag("已装扮", PURPLE, 60))
picture("images/Package3/select.png", canvas(100, 100, rect(3, 3, 94, 94, "none", 16, stroke=GOLD.stops[1],
                                                            stroke_width=5)))

picture("images/UserInfo3/rename/dice_btn.png", round_button(76, PURPLE, "🎲"))

# The achievements: a medal for each step, in the tone of its ladder, and the point box closed and open.
LADDERS = {1: (BLUE, "局"), 2: (RED, "胜"), 3: (GOLD, "富")}
STEPS = {1: 5, 2: 4, 3: 3}
for ladder, (tone, mark) in LADDERS.items():
    for step in range(1, STEPS[ladder] + 1):
        picture(f"achievement/icon/ac_{ladder * 100 + step}.png",
                icon(canvas(100, 100, medal(tone, mark).at(50, 50, 92), [star(GOLD).at(50 + (i - (step - 1) / 2) * 14,
                                                                               90, 14) for i in range(step)])))
picture("images/Achievement/box.png", icon(chest(GOLD)))
picture("images/Achievement/box_open.png", icon(chest(GOLD, True)))
picture("images/Achievement/detail.png", round_button(44, BLUE, "search"))
picture("images/Achievement/done.png", stamp("已完成", RED.stops[1], 90))
picture("images/Achievement/arrow.png", symbol("right", 26, GOLD.stops[1], GOLD.edge))
picture("images/Achievement/box_small.png", icon(chest(GOLD), 60))
# A step's reward count; "." is its times sign.
picture("images/Achievement/reward_digits.png", digits("×0123456789", 13, 22, "#C8620A", WHITE))

picture("images/UserInfo3/upgrade/resend.png", label("重新获取", 28, WHITE, BLUE.edge))
picture("images/UserInfo3/upgrade/photo.png", icon("🖼️", 64))
