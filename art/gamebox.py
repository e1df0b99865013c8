"""The private rooms: the entry tiles, the game buttons of the create dialog and the cost mark of a rule page."""

from kit import *

ENTRIES = {
    "create": (GOLD, "🏠", "创建包厢", "自定规则"),
    "join": (BLUE, "🔢", "加入包厢", "输入包厢号"),
    "record": (PURPLE, "📜", "包厢战绩", "回看牌局"),
    "list": (GREEN, "🗂️", "我的包厢", "进行中的包厢"),
}
for name, (tone, glyph, words, caption) in ENTRIES.items():
    picture(f"images/GameBox/big_{name}.png", tile(196, 280, tone, emoji(glyph), words, caption))
    picture(f"images/GameBox/{name}.png", tile(170, 210, tone, emoji(glyph), words))

# The create dialog's game buttons: paper when offered, gold when chosen; a game without a name on the list shows
# its own lettering in the two colours of the titles.
picture("rules/uibehave_3/btns/btn_bg_1.png", pill(190, 78, PAPER))
picture("rules/uibehave_3/btns/btn_bg_2.png", pill(190, 78, GOLD))
for game_id, words in {202: "经典玩法", 230: "百变畅玩"}.items():
    picture(f"rules/uibehave_3/btns/btn_{game_id}_1.png", label(words, 32, "#AC6418"))
    picture(f"rules/uibehave_3/btns/btn_{game_id}_2.png", label(words, 32, "#FFFADA", GOLD.edge))

picture("images/GameBox/warn.png", emoji("⚠️", 30))

# The friend room's record panel at the table: tab lettering, row strips, medals and the creator's mark.
for name, words in {"ach": "战绩", "rank": "排名", "rule": "规则"}.items():
    picture(f"dravelune/images/box/tab_{name}_n.png", label(words, 30, CREAM, GREY.edge))
    picture(f"dravelune/images/box/tab_{name}_p.png", label(words, 30, WHITE, GOLD.edge))
picture("dravelune/images/box/cell_bg.png", panel(900, 76, ("#6B4F9E", "#3D2487"), 20, edge="#B892FF", edge_width=2))
picture("dravelune/images/box/cell_bg2.png", panel(900, 76, ("#2C3F86", "#14204A"), 20, edge="#6FC3FF", edge_width=2))
for place, tone in {1: GOLD, 2: SILVER, 3: BRONZE}.items():
    picture(f"dravelune/images/box/rank_{place}.png", medal(tone, str(place)).fit(64, 64))
picture("dravelune/images/box/master.png", badge("房主", RED, 34))

# The list of the user's rooms: rows that alternate, and the note that a room's card may be shared.
picture("images/GameBoxList3/item_bg_1.png", panel(914, 96, ("#FFFAEE", "#F8E9C8"), 18, edge="#EBD9B4"))
picture("images/GameBoxList3/item_bg_2.png", panel(914, 96, ("#FDF1D6", "#F3DDAE"), 18, edge="#E2C690"))
picture("images/GameBoxList3/share_tip.png", canvas(260, 44, rect(0, 0, 260, 44, GREEN, 22),
                                                     emoji("📨", 28).at(30, 22),
                                                     text("邀请好友来打牌", 146, 22, 22, WHITE, GREEN.edge, font=TEXT_FONT)))

# The records of finished rooms: a room's row, and the lighter row of one of its rounds.
picture("images/GameBoxRecord/row_bg.png", panel(896, 116, ("#FFFAEE", "#F8E9C8"), 18, edge="#EBD9B4"))
picture("images/GameBoxRecord/round_bg.png", panel(896, 110, ("#FDF1D6", "#F3DDAE"), 18, edge="#E2C690"))
