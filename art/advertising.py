"""Rewarded adverts: the top bar's button, the television of the panel, the ladder's track and balls, the happy-bean
reward, the mark of a day used up and the rule picture."""

from kit import *

RES = "plugin/qxPluginAdvertising/res/"

picture(RES + "btn.png", round_icon("📺", "看视频", 64))
picture(RES + "images/tv.png", canvas(
    240, 200, glow(220, "#FFE58A", 0.8).at(120, 100), emoji("📺", 150).at(120, 96),
    circle(120, 100, 30, "#16A077", stroke="#0B6148", stroke_width=3), symbol("play", 34, WHITE).at(123, 100)))
picture(RES + "images/ladder_bg.png", panel(800, 140, ("#FFF3D6", "#FBE2B0"), 24, edge="#EBD9B4", edge_width=2))
picture(RES + "images/ball_off.png", canvas(46, 46, circle(23, 23, 20, ("#C9CED8", "#9299A8"), stroke="#5C6270",
                                                           stroke_width=3)))
picture(RES + "images/ball_on.png", canvas(46, 46, glow(46, "#FFE58A", 0.9).at(23, 23),
                                          circle(23, 23, 19, ("#FFE58A", "#F08A12"), stroke="#A85408", stroke_width=3),
                                          symbol("check", 24, WHITE).at(23, 23)))
picture(RES + "img/hpbean_img.png", icon(silver_egg(), 52))
picture(RES + "images/no_chance.png", badge("今日次数已用完，明天再来吧", GREY, 52))

RULES = ["① 每天可观看5个视频，每看完一个视频领取一份奖励。", "② 奖励依次为银蛋、金蛋，看得越多奖励越丰厚。",
         "③ 视频需完整观看，中途关闭不能领取奖励。", "④ 次数每天零点重置，当天未用完的次数不累计。"]
# As large as the panel that opens it, which it covers whole while it is read.
picture(RES + "images/rule.png", canvas(
    960, 600, dialog_frame(960, 600), title("活动规则", 48, RED).at(480, 44),
    *[text(line, 110, 190 + 78 * index, 28, INK, font=TEXT_FONT, anchor="start") for index, line in enumerate(RULES)],
    text("点击任意处关闭", 480, 548, 24, "#8A6A4A", font=TEXT_FONT)))
