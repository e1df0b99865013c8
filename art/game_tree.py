"""The pictures of the game tree's entries and rooms, by the display ids of res/local/world.json."""

from kit import *

KINGS = card_fan([card("K", "spade"), card("K", "heart")], 26)
JOKERS = card_fan([joker(False), joker(True)], 26)
WILD = card_blank(("#FFF7D6", "#FFE29A"))
SEVENS = card_fan([card("7", name, WILD) for name in ("club", "diamond")], 26)
SEVENS = SEVENS.plus(star().at(SEVENS.w - 36, 40, 64, rotate=14))

# By icon id: the name, the tone of the button, and its picture.
ENTRIES = {
    1: ("经典玩法", RED, KINGS),
    2: ("癞子玩法", GREEN, SEVENS),
    3: ("比赛场", BLUE, emoji("🏆")),
    4: ("特色房间", TEAL, emoji("🎪")),
    5: ("更多玩法", PURPLE, emoji("🎲")),
    6: ("休闲双王", PINK, JOKERS),
    7: ("百变畅玩", GOLD, emoji("🎭")),
    8: ("玩法介绍", BLUE, emoji("📖")),
    9: ("游戏盒子", PURPLE, emoji("🎮")),
    10: ("好友房", TEAL, emoji("🏠")),
    11: ("组队对战", TEAL, emoji("🤝")),
    12: ("极速对局", BLUE, emoji("⚡")),
}


def entry_pictures(folder, key, words, tone, subject):
    """A main button is about 256 by 416 and a small one 240 by 204; a logo is a whole button of the game list, which
    stands larger, so that a short list fills the sub-lobby's board."""
    for size, span, lettering, logo in (("newMain", 200, 54, (300, 488)), ("newSub", 112, 38, (282, 240))):
        picture(f"images/addin/{folder}/{size}/img/{key}.png", icon(subject, span))
        picture(f"images/addin/{folder}/{size}/title/{key}.png", title(words, lettering, tone))
        picture(f"images/addin/{folder}/{size}/logo/{key}.png", tile(*logo, tone, subject, words))


for icon_id, entry in ENTRIES.items():
    entry_pictures("gametree/uibehave", icon_id, *entry)
    picture(f"images/Hall3/title/room_{icon_id}.png", title(entry[0], 48, NIGHT))
entry_pictures("match", "match", *ENTRIES[3])
for game_id, icon_id in {202: 1, 225: 6, 230: 7, 410: 12}.items():
    entry_pictures("game", game_id, *ENTRIES[icon_id])
    picture(f"images/Hall3/title/room_{game_id}.png", title(ENTRIES[icon_id][0], 48, NIGHT))


def room(words, tone, subject, caption=""):
    """300 by 220. The dark foot, 76 high, is for the two lines that the room list writes."""
    shape = rect(5, 3, 290, 208, tone, 24)
    size = min(46, 156 / text_width(words, 1))
    return canvas(300, 220, shadowed(shape, blur=2, dy=3),
                  clipped(shape, glow(230, CREAM, 0.7).at(228, 74), rect(0, 138, 300, 80, tone.edge, opacity=0.55)),
                  rect(5, 3, 290, 208, "none", 24, stroke=CREAM, stroke_width=3),
                  icon(subject, 116).at(230, 72), title(words, size, tone).at(96, 58 if caption else 72),
                  caption and text(caption, 96, 106, 22, WHITE, tone.edge))


# A room's display id is its play mode in the tens and its level in the units.
LEVELS = {1: ("新手场", GREEN, 1), 2: ("初级场", BLUE, 3), 3: ("中级场", PURPLE, 6), 4: ("高级场", RED, 10)}
MODES = {1: "经典玩法", 2: "大王癞子", 3: "双王癞子", 4: "百变癞子"}
ROOMS = {mode * 10 + level: room(words, tone, heap(gold_egg(), eggs), caption)
         for mode, caption in MODES.items() for level, (words, tone, eggs) in LEVELS.items()}
ROOMS |= {
    10: room("体验场", TEAL, "🐣", "轻松上手"),
    51: room("新手场", GREEN, silver_egg(), "银蛋玩法"),
    52: room("初级场", BLUE, heap(silver_egg(), 3), "银蛋玩法"),
    61: room("自选座位", GREEN, "🪑"),
    62: room("密码房", BLUE, "🔐"),
    63: room("看队友牌", PINK, "👀"),
    64: room("随到随玩", TEAL, "⚡"),
    65: room("大师场", PURPLE, crown()),
    71: room("大奖赛", RED, "🏆", "整点开赛"),
    72: room("快速赛", BLUE, "⏱️", "满八人开赛"),
    73: room("积分赛", PURPLE, "🏅", "循环对局"),
}
for display_id, art in ROOMS.items():
    picture(f"images/Hall3/room/{display_id}.png", art)
picture("images/Hall3/room/friend.png", room("好友房", TEAL, "🏠").plus(
    text("邀请好友一起玩", 150, 174, 24, WHITE, font=TEXT_FONT)))
picture("images/Hall3/room/flag_1001_1.png", badge("新", RED, 34))

for display_id, words in {1: "金蛋场", 2: "银蛋场", 3: "百变癞子", 4: "王牌癞子"}.items():
    # The chosen group's button is the disabled one.
    picture(f"images/addin/gametree/station/{display_id}_dis.png", pill(190, 70, GOLD, words))
    picture(f"images/addin/gametree/station/{display_id}_nor.png", pill(190, 70, NIGHT, words))

# The figure beside the main page's buttons.
picture("images/addin/hall/girl.png", canvas(
    480, 560, moon(480).at(240, 240), lantern().at(92, 150, 104), lantern().at(392, 176, 76),
    card_fan([card("A", name) for name in ("spade", "heart", "club", "diamond")]).at(240, 420, 360)))
