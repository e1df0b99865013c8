"""The sign-in plug-ins: the 28-day cycle's button, day cards, week tabs and marks, and the gift icons that the
plug-ins' gift tables name."""

from kit import *

LONG = "plugin/qxPluginLongSignIn/res/"


def gift_icons(res):
    """The icons of a plug-in's gift table: eggs heaped by the count, beans, diamonds, cards and the unknown gift."""
    for count in (1, 3, 6):
        picture(res + f"gifts/wealth_{count}.png", canvas(100, 100, heap(gold_egg(), count).at(50, 54, 92)))
        picture(res + f"gifts/beans_{count}.png", canvas(100, 100, heap(silver_egg(), count).at(50, 54, 92)))
    picture(res + "gifts/diamond.png", canvas(100, 100, gem(BLUE).at(50, 50, 84)))
    picture(res + "gifts/ticket.png", canvas(100, 100, ticket("奖券", RED).at(50, 50, 92)))
    picture(res + "gifts/card.png", canvas(100, 100, emoji("🃏", 80).at(50, 50)))
    picture(res + "gifts/item_000.png", canvas(100, 100, gift_box(RED).at(50, 52, 86)))


gift_icons(LONG)
picture(LONG + "signin_btn.png", round_icon("📝", "签到", 64))
picture(LONG + "ui/day_card.png", panel(118, 166, PAPER, 16, RIM, 3))
picture(LONG + "ui/day_card_big.png", panel(118, 166, ("#FFF1C9", "#FFD98A"), 16, GOLD.edge, 3))
picture(LONG + "ui/week_tab.png", panel(206, 104, ("#FFFFFF", "#FBF1DC"), 18, RIM, 3))
picture(LONG + "ui/week_choose.png", canvas(214, 112, panel(214, 112, ("#FFE58A00", "#FFB62E00"), 20, GOLD.edge, 6)))
picture(LONG + "ui/day_choose.png", canvas(130, 178, glow(170, "#FFE58A", 0.7).at(65, 89),
                                           panel(124, 172, ("#FFFFFF00", "#FFFFFF00"), 18, "#FFB62E", 6).at(65, 89)))
picture(LONG + "ui/day_choose_big.png", canvas(130, 178, glow(180, "#FF8F6B", 0.8).at(65, 89),
                                               panel(124, 172, ("#FFFFFF00", "#FFFFFF00"), 18, "#DE3D3D", 7).at(65, 89)))
picture(LONG + "ui/btn_glow.png", canvas(300, 130, blurred(18, ellipse(150, 65, 125, 42, "#FFF3C4"))), scale=1)
picture(LONG + "ui/sparkle.png", sparkle(44, "#FFF3C4"))
picture(LONG + "ui/push_box.png", panel(40, 40, WHITE, 8, RIM, 3))
picture(LONG + "ui/push_tick.png", symbol("check", 34, GREEN.stops[-1]))

# The calendar-month sign-in.
MONTH = "plugin/qxPluginNaturalMonthSignIn/res/"
gift_icons(MONTH)
picture(MONTH + "signin_btn.png", round_icon("🗓️", "月签", 64))
picture(MONTH + "ui/day_card.png", panel(118, 170, PAPER, 16, RIM, 3))
picture(MONTH + "ui/day_mask.png", panel(118, 170, ("#3A2A1A80", "#3A2A1A80"), 16))
picture(MONTH + "ui/day_highlight.png", canvas(132, 184, glow(180, "#FFE58A", 0.7).at(66, 92),
                                               panel(124, 176, ("#FFFFFF00", "#FFFFFF00"), 18, "#FFB62E", 6).at(66, 92)))
picture(MONTH + "ui/bubble.png", bubble(270, 62, WHITE, SAND, 40))
picture(MONTH + "ui/arrow_left.png", round_button(56, BLUE, "left"))
picture(MONTH + "ui/arrow_right.png", round_button(56, BLUE, "right"))
picture(MONTH + "ui/records_btn.png", pill(96, 40, BLUE, "记录", size=22))
picture(MONTH + "imgs/img_toggle_1.png", corner_flag("抽奖", RED, 60))
picture(MONTH + "imgs/img_toggle_2.png", corner_flag("银蛋", BLUE, 60))
picture(MONTH + "imgs/img_bottom_bg_1.png", canvas(104, 104, circle(52, 52, 48, CREAM, stroke=RIM, stroke_width=4)))
picture(MONTH + "imgs/img_bottom_bg_2.png", canvas(104, 104, glow(104, "#FFE58A", 0.6).at(52, 52),
                                                    circle(52, 52, 46, GOLD.stops, stroke=GOLD.edge, stroke_width=4)))
for day in (7, 14, 21, 28):
    picture(MONTH + f"imgs/milestone_{day}.png", badge(f"{day}天", RED, 30, 70))
picture(MONTH + "imgs/lottery_icon.png", canvas(100, 100, glow(100, "#FFE58A", 0.8).at(50, 50),
                                                gift_box(PURPLE).at(50, 54, 80), sparkle(30).at(80, 20)))
picture("items/img/3201.png", icon(ticket("补签", GREEN)))
picture("items/img/3202.png", icon(ticket("抽奖", GOLD)))

# The five-day digit sign-in.
DIGIT = "plugin/qxPluginDigitalSignIn/res/"
FIVE = DIGIT + "images/fiveDaySigin/"
WELFARE = DIGIT + "images/newWelfare/"
picture(DIGIT + "digital_signin_btn.png", round_icon("🔢", "翻数字", 64))
for day in range(1, 6):
    picture(FIVE + f"face_{day}.png", canvas(160, 220, panel(160, 220, RED.stops, 20, RED.edge, 4),
                                              gift_box(GOLD).at(80, 96, 96), label("点击翻开", 24).at(80, 176)))
    picture(FIVE + f"d{day}.png", canvas(160, 220, panel(160, 220, PAPER, 20, GOLD.edge, 4),
                                         glow(150, "#FFE58A", 0.6).at(80, 96)))
picture(FIVE + "face_open.png", canvas(160, 220, panel(160, 220, PAPER, 20, GOLD.edge, 4),
                                       glow(150, "#FFE58A", 0.6).at(80, 96)))
picture(FIVE + "txt_tip.png", label("明天再来翻开下一个数字", 28, "#B0501A", None, TEXT_FONT))
picture(FIVE + "btn_welfare.png", pill(240, 82, BLUE, "去做任务"))
picture(FIVE + "btn_recive.png", pill(240, 82, GOLD, "领取大奖"))
picture(FIVE + "today.png", canvas(150, 48, panel(150, 48, RED.stops, 24, RED.edge, 3)))
picture(FIVE + "roller_frame.png", panel(120, 150, ("#FFFFFF", "#FBF1DC"), 18, GOLD.edge, 5))
picture(FIVE + "final_wealth.png", canvas(220, 160, glow(200, "#FFE58A", 0.8).at(110, 80),
                                          heap(gold_egg(), 10).at(110, 84, 150)))
picture(WELFARE + "btn_goto.png", pill(150, 62, BLUE, "前往"))
picture(WELFARE + "btn_recive.png", pill(150, 62, GOLD, "领取"))
picture(WELFARE + "btn_exchange.png", pill(220, 72, GOLD, "兑换奖品"))
picture(WELFARE + "btn_goto_game.png", pill(220, 72, BLUE, "去赢奖券"))
picture(WELFARE + "process_bg.png", panel(300, 18, ("#E9DCC0", "#F3E8D2"), 9))
picture(WELFARE + "process.png", panel(300, 18, GREEN.stops, 9))
picture(WELFARE + "ticket.png", canvas(48, 48, ticket("奖券", RED).at(24, 24, 46)))
picture(DIGIT + "anim/spine/star.png", sparkle(48, "#FFF3C4"))
picture(DIGIT + "anim/spine/cloud.png", canvas(160, 90, cloud().at(80, 45, 150)))
picture(DIGIT + "anim/spine/finger.png", emoji("👆", 64))
sound(DIGIT + "music/fp.mp3", arpeggio("E5 G5 C6", step=0.06), volume=0.4)
picture(FIVE + "digits.png", digits("0123456789", 46, 80, SHINE, GOLD.edge))
