"""The lobby scene, its pages, the currency bar, the head, the plug-in bars and their shortcut buttons."""

from kit import *

# The main page's game buttons, before their entry's picture and title are laid on them.
for name, (w, h, tone) in {"btn_1": (256, 416, RED), "btn_2": (256, 416, GREEN), "btn_3": (240, 204, BLUE),
                           "btn_more": (240, 204, PURPLE)}.items():
    picture(f"images/Hall3/major/{name}.png", tile(w, h, tone))
    picture(f"images/Hall3/major/{name}_mask.png", panel(w - 10, h - 12, WHITE, 26))
picture("images/Hall3/major/more_title.png", title("更多游戏", 38, PURPLE))
picture("images/Hall3/major/more_img.png", icon("🎮", 112))
picture("images/Hall3/major/fast_start.png", pill(330, 112, GOLD, "快速开始", size=52))
picture("images/Hall3/major/fast_start_mask.png", panel(314, 92, WHITE, 46))
picture("images/Hall3/major/bar_bottom.png", panel(200, 96, MIDNIGHT, 46, opacity=0.55))
for number, words in {1: "新玩法上线", 2: "点我试试"}.items():
    picture(f"images/Hall3/more_tip/more_tip_{number}.png", bubble(150, 56, RED, RIM, 40).plus(
        text(words, 75, 24, 24, SHINE, RED.edge)))

# The sub-lobby's frame.
picture("images/Hall3/minor/board.png", panel(1240, 520, MIDNIGHT, 36, RIM, 3, opacity=0.45))
# The side windows are as wide as the pages' margins, so that no room column or game tile passes under them.
CURTAIN = 50
for side, flip in (("left", False), ("right", True)):
    curtain = canvas(CURTAIN, 768, rect(0, 0, CURTAIN, 768, ("#6A45D0", "#3D2487"), 0),
                     [rect(9 + 16 * i, 0, 6, 768, WHITE, 3, opacity=0.08) for i in range(4)],
                     lantern().at(CURTAIN / 2, 120, 44))
    picture(f"images/Hall3/minor/window_{side}.png",
            canvas(CURTAIN, 768, curtain.at(CURTAIN / 2, 384, 768, flip=flip)), scale=1)
picture("images/Hall3/minor/upper.png", panel(400, 96, MIDNIGHT, 0, opacity=0.6))
picture("images/Hall3/minor/fast_start.png", pill(280, 96, GOLD, "快速开始"))
picture("images/Hall3/minor/inner_btn.png", round_icon("🏠", "游戏大厅", 80))
picture("images/Hall3/minor/inner_light.png", rays(120, RIM, 10))
picture("images/Hall3/minor/switch_track.png", panel(220, 200, MIDNIGHT, 24, opacity=0.5))

# Game list cells.
picture("images/Hall3/gamelist/stage_badge.png", badge("闯关", RED, 40, 110))

# The currency bar and the VC hint.
for name, thing in {"wealth": gold_egg(), "hpbean": silver_egg(), "gold": coin("V", BLUE), "ticket": ticket()}.items():
    picture(f"images/Hall3/resource/{name}.png", icon(thing, 56))
picture("images/Hall3/resource/capsule.png", panel(200, 48, MIDNIGHT, 24, opacity=0.7))
def bubble_up(w, h, fill, edge, tail_x, r=16, t=14):
    """A speech bubble whose tail points up at `tail_x`, for a hint that hangs under what it is about."""
    d = (f"M{r + 2} {t}H{tail_x - 11}L{tail_x} 2L{tail_x + 11} {t}H{w - r - 2}q{r} 0 {r} {r}V{h - r - 2}"
         f"q0 {r} -{r} {r}H{r + 2}q-{r} 0 -{r} -{r}V{t + r}q0 -{r} {r} -{r}Z")
    return canvas(w, h, path(d, fill, stroke=edge, stroke_width=2))


picture("images/Hall3/resource/vc_guide.png", bubble_up(220, 70, GREEN, GREEN.edge, 40).plus(
    text("V币到账，去兑换", 110, 42, 24, WHITE, GREEN.edge)))

# The head.
picture("images/Hall3/head/frame.png", canvas(104, 104, circle(52, 52, 49, "none", stroke=RIM, stroke_width=5)))
for name, tone in {"normal": PURPLE, "frozen": GREY}.items():
    picture(f"images/Hall3/head/vip_{name}.png", badge("VIP", tone, 34, 96))
picture("images/Hall3/head/frozen.png", icon("❄️", 34))
for level in range(1, 11):
    picture(f"images/Hall3/aristocratHead/level_{level}.png", badge(f"V{level}", PURPLE, 34, 64))

# The plug-in bars and their buttons.
picture("plugin/images/more_btn.png", round_icon("➕", "更多", 72))
picture("plugin/images/more_bg.png", panel(480, 130, MIDNIGHT, 30, RIM, 2))
picture("plugin/images/separator.png", canvas(4, 90, rect(1, 0, 2, 90, WHITE, 1, opacity=0.3)))
for name, (glyph, words) in {"qxPluginGameHelp/res/game_help_btn": ("📖", "玩法"),
                             "qxPluginNoviceBoot/res/boot_btn": ("🎓", "新手"),
                             "qxPluginShare/res/share_btn": ("📣", "分享"),
                             "qxPluginService/res/service_btn": ("🎧", "客服"),
                             "qxPluginBank/res/bank_btn": ("🏦", "银行"),
                             "qxPluginContact/res/contact_btn": ("👥", "好友"),
                             "qxPluginExchange/res/exchange_btn": ("🎁", "兑换"),
                             "qxPluginMessage/res/message_btn": ("✉️", "邮件"),
                             "qxPluginNewContact/res/btn_contact": ("👥", "好友"),
                             "qxPluginRecommend/res/recommend_btn": ("🔗", "邀请码"),
                             "qxPluginSetting/res/setting_btn": ("⚙️", "设置"),
                             "qxPluginTask/res/task_btn": ("📜", "任务"),
                             "qxPluginShop/res/shop_btn": ("🛍️", "商城")}.items():
    picture(f"plugin/{name}.png", round_icon(glyph, words, 64))
picture("plugin/images/activity_default.png", round_icon("🎉", "活动", 72))
picture("images/addin/hall/extra_activity/summer.png", round_icon("🏖️", "夏日活动", 64))

# The first-login gift and the beginner guide.
picture("images/Hall3/firstLogin/open_btn.png", pill(300, 96, GOLD, "打开福袋"))
picture("images/Hall3/firstLogin/title.png", title("新人福利", 72, RED))
picture("images/Hall3/novice/figure.png", canvas(360, 300, glow(320).at(180, 150),
                                                 card_fan([card("A", "heart"), card("A", "spade")], 20).at(180, 150, 260)))

# Skeleton parts that only the lobby draws.
# A puff round on every side, since the transition's clouds float free over the whole screen.
picture("animation/parts/cloud_puff.png", canvas(200, 120, path(
    "M34 74A28 28 0 0 1 52 30A36 36 0 0 1 112 22A30 30 0 0 1 160 44A26 26 0 0 1 168 92"
    "A30 30 0 0 1 124 104A34 34 0 0 1 70 104A26 26 0 0 1 34 74Z", (WHITE, "#D5D9F5"))).fit(420))
picture("animation/parts/finger.png", icon("👆", 96))
picture("animation/parts/inner_star.png", star().fit(40))
picture("images/Hall3/room/mask.png", panel(290, 208, WHITE, 24))

# The picture guide's pages and buttons.
GUIDE_PAGES = {1: ("欢迎来到 Dravelune", "两副牌，四个人，两两组队，先出完牌的一队获胜", "🃏"),
               2: ("选择玩法，进入房间", "点击玩法进入房间列表，按自己的金蛋选一个房间", "🎪"),
               3: ("快速开始，马上开局", "不想挑房间？点右下角的快速开始，系统帮你找桌", "🚀")}
for number, (heading, words, glyph) in GUIDE_PAGES.items():
    # The frame of every dialog, its title in the band; the buttons stand on the paper's lower part.
    picture(f"images/Guide/page_{number}.png", canvas(
        900, 520, dialog_frame(900, 520), title(heading, 46, RED).at(450, 44), glow(300, CREAM, 0.9).at(450, 200),
        icon(glyph, 130).at(450, 196), text(words, 450, 330, 28, INK, font=TEXT_FONT)))
for name, (tone, words) in {"next": (GOLD, "下一页"), "previous": (BLUE, "上一页"), "done": (GREEN, "知道了"),
                            "skip": (BLUE, "跳过")}.items():
    picture(f"images/Guide/btn_{name}.png", pill(200, 76, tone, words))

# Today's record and its share card.
picture("images/TodayRecord/title.png", title("今日战绩", 56, RED))

# The welfare centre.
picture("plugin/qxPluginWelfareCentre/res/welfareCentre_btn.png", round_icon("🎁", "福利", 64))
picture("plugin/qxPluginWelfareCentre/res/icon_novice.png", icon("🎓", 88))
picture("plugin/qxPluginWelfareCentre/res/icon_share.png", icon("📣", 88))

# The score room's gate.
picture("images/Hall3/scoreRoom/ticket.png", icon(ticket("入场券", PURPLE), 120))
