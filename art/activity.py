"""The activity centre: its button, the row labels, and the pictures of its pages (the prize wheel's poster, the
noon and night sign-in, the lucky bag and task page, and the piggy bank with its pig)."""

from kit import *

RES = "plugin/qxPluginActivity/res/"
SIGN_IN = RES + "loginSingnIn/res/"
PIGGY = RES + "piggyBank/res/"

picture(RES + "activity_btn.png", round_icon("🎉", "活动", 64))
picture(RES + "images/img_icon/hot.png", corner_flag("火热", RED, 76))
picture(RES + "images/img_icon/new.png", corner_flag("新", GREEN, 76))


def poster(tone, *parts):
    """A page's picture: a soft panel in the page's tone that the page's words and buttons lie on."""
    return canvas(640, 444, panel(640, 444, tone.stops, 24, tone.edge, 4), rays(520, "#FFF3C4", 16).at(320, 200),
                  *parts)


picture(RES + "images/activity_img_2.png",
        poster(PURPLE, glow(300, "#FFE58A", 0.5).at(320, 200), emoji("🎡", 170).at(320, 200),
               title("幸运转盘", 64, PURPLE).at(320, 60), label("点击图片 立即转一转", 30).at(320, 395)))
picture(RES + "dansheng/activity_img.png",
        poster(RED, lucky_bag(GOLD).at(190, 200, 200), emoji("📜", 150).at(460, 190),
               title("福袋任务节", 60, RED).at(320, 58)))
picture(SIGN_IN + "activity_img.png",
        poster(BLUE, emoji("☀️", 92).at(92, 80), emoji("🌙", 88).at(550, 80),
               title("午间晚间双签到", 52, BLUE).at(320, 40)))
picture(SIGN_IN + "card.png", panel(250, 236, PAPER, 20, RIM, 3))
for name, tone, words in (("btn_receive", GOLD, "领取"), ("btn_replacement", GREEN, "看视频补签"),
                          ("btn_already_received", GREY, "已领取"), ("btn_open_soon", GREY, "即将开启"),
                          ("btn_brought_up", GREY, "已错过")):
    picture(SIGN_IN + f"{name}.png", pill(210, 72, tone, words))
picture(PIGGY + "activity_img.png",
        poster(PINK, title("存钱罐", 60, PINK).at(320, 44), label("每日签到存银蛋 满一周取出", 28, INK).at(320, 100)))
picture(PIGGY + "spine/pig.png", canvas(200, 200, glow(200, "#FFD1DC", 0.7).at(100, 100), emoji("🐷", 150).at(100, 104)))
picture(PIGGY + "spine/coin.png", canvas(60, 60, silver_egg().at(30, 30, 54)))

# The store-launch privilege.
VIVO = "plugin/qxPluginVivoPrivileged/res/"
picture(VIVO + "vivoprivileged.png", round_icon("🏪", "特权", 64))
picture(VIVO + "intro_before.png", canvas(640, 90, label("从应用商店的游戏中心启动游戏", 30, INK, None, TEXT_FONT).at(320, 28),
                                          label("每天领取一次特权礼包", 26, "#B0501A", None, TEXT_FONT).at(320, 70)))
picture(VIVO + "intro_after.png", canvas(640, 90, label("今日特权礼包已领取", 32, "#2C9F08", None, TEXT_FONT).at(320, 30),
                                         label("明天从商店启动还能再领", 26, INK, None, TEXT_FONT).at(320, 72)))
