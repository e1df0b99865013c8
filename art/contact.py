"""The friends page, its dialogs and the player card."""

from kit import *

# The action buttons of each tab: btn_1 and btn_2 take the pictures of the tab that is chosen.
for tab, (first, second) in {"btn_myFriends": ((BLUE, "清理好友"), (GREEN, "查找好友")),
                             "btn_findFriends": ((GOLD, "一键添加"), (BLUE, "换一批")),
                             "btn_applyFriends": ((GREEN, "全部同意"), (RED, "全部拒绝"))}.items():
    for index, (tone, words) in enumerate((first, second), start=1):
        picture(f"images/newContact/{tab}_{index}.png", pill(220, 76, tone, words))

# The titles of the tabs and of the recommendations, on paper. Beside the applications' title stands the count of
# friends, which agreeing to them raises, so the title says what is counted.
for path_, words in {"myFriends/titleMyFriend": "我的好友", "apply/titleDetail": "已有好友",
                     "sysRecommend/maylike": "你可能认识的人", "sysRecommend/img_sysRec": "为你推荐"}.items():
    picture(f"images/newContact/{path_}.png", label(words, 30, INK, font=TITLE_FONT))


def empty_tip(glyph, words):
    """An empty list: a soft picture over one line of words."""
    return canvas(480, 260, glow(220, CREAM, 0.6).at(240, 100), icon(glyph, 150).at(240, 100),
                  text(words, 240, 226, 28, "#96754E", font=TEXT_FONT))


picture("images/newContact/myFriends/img_noFriendsTip.png", empty_tip("🤝", "还没有好友，去查找好友吧"))
picture("images/newContact/apply/img_noApplyDetail.png", empty_tip("📭", "暂时没有好友申请"))

# The orders of the lists: the chosen one as a label, the other as the button that picks it.
for family, (first, second) in {"load": ("在线优先", "离线优先"), "time": ("最新申请", "最早申请")}.items():
    picture(f"images/newContact/noble/{family}_true.png", pill(190, 52, BLUE, first))
    picture(f"images/newContact/noble/{family}_false.png", pill(190, 52, BLUE, second))

picture("images/newContact/noble_badge.png", canvas(64, 30, rect(1, 1, 62, 28, PURPLE, 14, stroke=WHITE,
                                                                 stroke_width=1.5), emoji("👑", 22).at(16, 15, 22)))
picture("images/newContact/quest_icon.png", icon("🤝", 80))
picture("images/newContact/edit_motto.png", symbol("edit", 30, BLUE.stops[1]))

# The daily share.
picture("images/DailyShare/gift.png", canvas(220, 150, glow(200, CREAM, 0.7).at(110, 75), icon(gift_box(RED), 130).at(110, 75)))
# The two share buttons wear their words at one size.
picture("images/DailyShare/wechat_btn.png", pill(260, 82, GREEN, "分享给好友", icon="💬", size=25))
picture("images/DailyShare/moments_btn.png", pill(260, 82, BLUE, "分享到朋友圈", icon="🌐", size=25))

# The friend team's seats in the task centre: an empty seat, and the controls to be matched and to go on.
picture("images/ContactTeam/seat.png", canvas(100, 100, circle(50, 50, 46, ("#FFFAEE", "#F8E9C8"), stroke=SAND,
                                                                stroke_width=4),
                                              symbol("plus", 44, "#5A3A1E").at(50, 50, 44, opacity=0.45)))
picture("images/ContactTeam/make_team.png", pill(200, 82, GOLD, "自动组队", icon="🤝"))
picture("images/ContactTeam/matching.png", pill(200, 82, BLUE, "匹配中"))
picture("images/ContactTeam/matching_ring.png", ring(56, WHITE, 6))

# The friend team's weekly boxes, by level: closed and open.
for level, tone in enumerate((BRONZE, SILVER, GOLD), start=1):
    picture(f"images/ContactTeam/weeklyBox/closeBox_{level}.png", icon(chest(tone), 84))
    picture(f"images/ContactTeam/weeklyBox/open_box_{level}.png", icon(chest(tone, opened=True), 84))
