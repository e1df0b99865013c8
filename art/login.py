"""The login scene, its dialogs and the account dialogs around binding a mobile number."""

from kit import *

ACES = card_fan([card("A", name) for name in ("spade", "heart", "club", "diamond")], 16)

# The emblem over the login buttons: four aces fanned before a glow, with the two eggs at their feet.
# Square, so that the light behind the aces fades out whole instead of ending at the picture's edges.
picture("images/Login3/hero.png", canvas(
    560, 560, glow(520, CREAM, 0.75).at(280, 280), rays(540, CREAM, 14).at(280, 280, opacity=0.35),
    ACES.at(280, 260, 330), heap(gold_egg(), 3).at(118, 390, 150), heap(silver_egg(), 3).at(444, 394, 140),
    sparkles(520, 320, 9, seed=4).at(280, 260)))
picture("images/Login3/logo.png", canvas(
    640, 190, title("Dravelune", 112, NIGHT).at(320, 78), ribbon(420, 70, "两副牌 · 四人对家", PURPLE).at(320, 158)))

picture("images/Login3/guest_btn.png", pill(300, 100, GOLD, "游客登录", emoji("👤")))
picture("images/Login3/account_btn.png", pill(300, 100, BLUE, "账号登录", emoji("🔑")))
picture("images/Login3/mobile_btn.png", pill(300, 100, BLUE, "手机登录", emoji("📱")))
picture("images/Login3/wechat_btn.png", pill(300, 100, GREEN, "微信登录", emoji("💬")))
picture("images/Login3/register_present_img.png", canvas(
    150, 64, gift_box(RED).at(30, 32, 56), badge("注册送礼", RED, 40, 104).at(96, 34)))
picture("images/Login3/fix_btn.png", round_icon("🛠️", "修复", 64))
picture("images/Login3/service_btn.png", round_icon("🎧", "客服", 64))

picture("images/UserAgreement/agreement_title.png", title("用户协议", 52))
picture("images/UserAgreement/privacyclause_title.png", title("隐私政策", 52))

picture("images/Login3/wechat_validate.png", icon("🛡️", 150))
picture("images/Login3/wechat_fail.png", icon("⚠️", 130))
picture("images/Login3/guest_warning.png", icon("📢", 120))

picture("images/BindMobile/title.png", title("绑定手机", 52))
picture("images/BindMobile/phone.png", icon("📱", 110))
picture("images/Exchange/exchange_title.png", title("兑换验证", 52))
picture("images/Hall3/SysProperty/title.png", title("安全验证", 52))

picture("images/Setting/music_on.png", icon("🎵", 56))
picture("images/Setting/music_off.png", icon("🎵", 56).grey())
picture("images/Setting/sound_on.png", icon("🔊", 56))
picture("images/Setting/sound_off.png", icon("🔇", 56).grey())
for name, glyph, words in (("version", "🔄", "检查版本"), ("service", "🎧", "在线客服"), ("guide", "📖", "新手引导"),
                           ("help", "❓", "游戏帮助")):
    picture(f"images/Setting/{name}_btn.png", canvas(150, 130, circle(75, 50, 48, BLUE.stops[0], opacity=0.25),
                                                    icon(glyph, 80).at(75, 50), text(words, 75, 114, 26, INK)))
