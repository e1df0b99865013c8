"""The pictures of the lobby's resource table (HallUIDefine), and the parts of its animations."""

from kit import *

picture("images/Login3/loading_bg.jpg", night_sky(moon(560).at(MARGIN + 1190, 200)).plus(
    [lantern().at(MARGIN + x, y, size) for x, y, size in ((236, 66, 136), (352, 46, 96), (1440, 58, 120))]), scale=1)
picture("images/Login3/account_up_btn.png", symbol("up", 48, "#CB7D4C"))
picture("images/Login3/account_down_btn.png", symbol("down", 48, "#CB7D4C"))

for name, words in {"gamebox": "好友房", "match": "比赛场", "team_0": "组队对战"}.items():
    picture(f"images/Hall3/title/{name}.png", title(words, 48, NIGHT))

for number, (tone, count) in enumerate(((GREEN, 1), (BLUE, 3), (PURPLE, 6)), 1):
    picture(f"images/PlazaTeam/room_{number}.png", panel(280, 120, tone, 20, CREAM, 3).plus(
        glow(116).at(60, 60), heap(gold_egg(), count).at(60, 60, 78)))
sheet("images/PlazaTeam/buttons.plist", {"plaza_team_start.png": pill(260, 92, GOLD, "开始游戏"),
                                         "plaza_team_start_disable.png": pill(260, 92, GREY, "开始游戏")})

for stage in range(10, 15):
    picture(f"images/Hall3/stage/{stage}.png", shield(PURPLE if stage < 12 else RED, str(stage + 1)).fit(56))

PARTS = {
    "leaf": emoji("🍁", 32),
    "lion": icon("🦁", 84),
    "recommended": bubble(96, 56, RED, RIM, 48).plus(text("推荐", 47, 22, 28, SHINE, RED.edge)),
    "offer_box": icon(gift_box(PURPLE), 96),
    "gift_bag": lucky_bag().fit(340),
    "egg_heap": heap(gold_egg(), 6).fit(180),
    "mist": canvas(460, 140, blurred(12, [ellipse(x, y, rx, 20, "#C9C2F5", opacity=0.16)
                                          for x, y, rx in ((200, 60, 140), (280, 82, 140), (150, 86, 100))])),
    "sky_lantern": canvas(64, 64, glow(64, "#FFB62E", 0.7), path("M22 20Q32 11 42 20L39 45Q32 48 25 45Z",
                                                                  ("#FF8F4B", "#FFE58A"))),
}
for name, part in PARTS.items():
    picture(f"animation/parts/{name}.png", part)
picture("images/PlazaTeam/ready.png", stamp("已准备", GREEN.stops[1], 70))
picture("images/PlazaTeam/add_btn.png", round_button(104, BLUE, "plus"))
# A member's game score, which his rounds won and lost make, and which may stand below nothing: a word, not a star,
# so that "−16147" reads as a score and not as a count of stars.
picture("images/PlazaTeam/score.png", badge("积分", PURPLE, 28))
picture("images/PlazaTeam/select.png", canvas(280, 120, rect(3, 3, 274, 114, "none", 20, stroke=GOLD.stops[0],
                                                           stroke_width=6)))
