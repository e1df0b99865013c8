"""The small dialogs that every screen shares: message box, busy overlay, toast, rewards, sharing and web pages."""

from kit import *

picture("images/Common/msgbox/ok.png", pill(220, 82, BLUE, "确定"))
picture("images/Common/msgbox/service.png", pill(220, 82, GOLD, "联系客服"))
picture("images/Common/msgbox/goto_recharge.png", pill(220, 82, GOLD, "去充值"))
picture("images/Dialog/ok_title.png", label("确定", 38, WHITE, GOLD.edge))
picture("images/Dialog/close_btn_big.png", round_button(84, GOLD, "close"))

picture("images/Common/waiting_bg.png", panel(190, 190, NIGHT, 28, RIM, 2, opacity=0.92))
picture("images/Common/waiting_ring.png", canvas(112, 112, [
    circle(*polar(56, 56, 47, i * 30), 3 + i * 0.35, RIM, opacity=0.15 + i * 0.077) for i in range(12)]))

# The toast is a tab that hangs from the window's top edge, which cuts off its top: plain paper up to there, a slim
# gold rim down its sides, so that wrapped words reach the sides without crossing it, and a rounder, shaded rim along
# its foot. Its middle, which stretches, is x 80 to 90 and y 10 to 15.
picture("images/Common3/img_exit_hosting.png", canvas(170, 40, shadowed(
    path("M0 0H170V20Q170 36 154 36H16Q0 36 0 20Z", linear(("#FFD978", "#F2A93B"))),
    path("M2 0H168V19Q168 33 153 33H17Q2 33 2 19Z", "#FFF8E4"),
    clipped(path("M2 0H168V19Q168 33 153 33H17Q2 33 2 19Z", "#000"),
            rect(0, 24, 170, 9, linear(("#FFF8E4", "#F6E3BC")))),
    blur=1.5, dy=2, opacity=0.3)))

picture("images/Rewards/title.png", ribbon(560, 112, "恭喜获得"))
# An opaque band with round ends, so that nothing of the screen behind reads through the rewards.
picture("images/Rewards/band.png", canvas(650, 145, rect(1, 1, 648, 143, PURPLE, 30, stroke=RIM, stroke_width=2),
                                          light_band(560, 40, WHITE, 0.12).at(325, 24)))


def picture_frame():
    return canvas(100, 100, rect(6, 14, 88, 72, WHITE, 12), circle(69, 36, 9, GOLD),
                  path("M16 76L39 42L55 64L65 54L84 76Z", BLUE))


def speech():
    return bubble(100, 88, WHITE, WHITE, 32).plus([circle(x, 38, 7, GREEN) for x in (28, 50, 72)])


picture("images/Share/friend_btn.png", round_button(168, GREEN, speech()))
picture("images/Share/moments_btn.png", round_button(168, BLUE, picture_frame()))

picture("images/Web/bar.png", panel(16, 80, RED, 0).plus(rect(0, 77, 16, 3, RIM)))
for sign in ("left", "right", "reload", "stop", "share"):
    picture(f"images/Web/{sign}_btn.png", round_button(62, BLUE, sign))

# What a shared picture shows; the sharing screen lays the channel's QR code over its top right corner.
ACES = card_fan([card("A", name) for name in ("spade", "heart", "club", "diamond")])
picture("images/Share/share_img.png", canvas(
    1364, 768, night_sky(moon(620).at(MARGIN + 500, 250)).at(682, 384), ACES.at(360, 480, 460),
    title("Dravelune", 130, NIGHT).at(930, 340), label("两副牌 · 四人对家", 52, WHITE, MIDNIGHT).at(930, 460),
    ribbon(560, 96, "扫码一起玩").at(930, 590)), scale=1)
picture("images/Share/logo.png", title("Dravelune", 72, NIGHT))
