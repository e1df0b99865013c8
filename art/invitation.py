"""The invite-friends campaign: its bar button, the help steps, the prize slots and marks, and the titles of the
exchange's confirmation."""

from kit import *

RES = "plugin/qxPluginInvitation/res/"

picture(RES + "plugin_btn.png", round_icon("🤝", "邀请", 64))
picture("items/img/3310.png", icon(ticket("话费", GREEN)))
# The code box of the binding dialog, dark enough for the code's white letters.
picture(RES + "images/code_field.png",
        panel(64, 64, GOLD.edge, 14, RIM).plus(rect(5, 3, 54, 8, ((WHITE, 0.18), (WHITE, 0)), 6)))

# The help pager's pages, each with the dialog frame and its title in the band, and their small tiles.
STEPS = {1: ("复制邀请", "在邀请页点击“复制邀请”，邀请信息就复制好了", "📋"),
         2: ("发给好友", "把邀请信息发给微信好友或者牌友群", "💬"),
         3: ("好友下载", "好友通过邀请信息里的下载地址安装游戏", "📲"),
         4: ("绑定邀请码", "好友注册后24小时内，在“绑定邀请码”中填入你的邀请码", "🔗"),
         5: ("得话费券", "每邀请一位好友你得2元话费券，好友也能得1元", "🎟️"),
         6: ("兑换话费", "在邀请页点击“兑换话费”，把话费券换成手机话费", "📱")}
for number, (heading, words, glyph) in STEPS.items():
    picture(RES + f"images/step/step_{number}.png", canvas(
        820, 520, dialog_frame(820, 520), title(f"第{number}步  {heading}", 44, RED).at(410, 44),
        glow(300, CREAM, 0.9).at(410, 220), icon(glyph, 150).at(410, 216),
        text(words, 410, 400, 28, INK, font=TEXT_FONT)))
    picture(RES + f"images/step/thumb_{number}.png", canvas(
        132, 132, rect(3, 3, 126, 126, ("#FFF8E6", "#FBE6BC"), 20, stroke=RIM, stroke_width=3),
        circle(26, 26, 17, RED.stops[-1]), text(str(number), 26, 27, 22, WHITE, font=TITLE_FONT),
        icon(glyph, 62).at(66, 58), text(heading, 66, 108, 20, INK, font=TEXT_FONT)))

# The exchange's prize cards, by amount, and the marks of a slot.
for slot, amount in enumerate((1, 2, 5, 10), start=1):
    picture(RES + f"images/exchange/prize_{slot}.png", canvas(
        150, 120, glow(150, "#FFE58A", 0.6).at(75, 60), emoji("📱", 84).at(52, 60),
        badge(f"{amount}元", RED, 44).at(104, 86)))
picture(RES + "images/exchange/img_have.png", badge("有货", GREEN, 36))
picture(RES + "images/exchange/img_not.png", badge("暂不可换", GREY, 36))
picture(RES + "images/exchange/mask.png", panel(200, 300, ("#3A2A1A99", "#3A2A1A99"), 22))
picture(RES + "images/exchange/detail_icon.png", canvas(150, 150, glow(150, "#FFE58A", 0.7).at(75, 75),
                                                        emoji("📱", 104).at(75, 75)))

for name, words in ("tip_title", "温馨提示"), ("confirm_title", "兑换确认"), ("exhcange_title", "兑换成功"):
    picture(RES + f"images/bindTip/{name}.png", title(words, 48, RED))
