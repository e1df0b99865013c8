"""The match dialogs: tab labels, sign buttons and the floating countdown."""

from kit import *

# The tab labels are worded as the theme's tabs are: white on the chosen gold tab, brown on the sand of the others.
TAB_WORDS = "#8A6A43"
picture("images/Match3/reward_text_1.png", label("比赛奖励", 30, WHITE, GOLD.edge))
picture("images/Match3/reward_text_2.png", label("比赛奖励", 30, TAB_WORDS))
picture("images/Match3/match_info_text_1.png", label("比赛详情", 30, WHITE, GOLD.edge))
picture("images/Match3/match_info_text_2.png", label("比赛详情", 30, TAB_WORDS))
picture("images/Match3/sign_btn.png", pill(170, 66, GOLD, "报名"))
picture("images/Match3/signed_btn.png", pill(170, 66, GREEN, "已报名"))
# A match that plays still answers a press: it wears the second action's blue, not the disabled grey.
picture("images/Match3/matched_btn.png", pill(170, 66, BLUE, "比赛中"))
picture("images/Match3/timer_bg.png", canvas(150, 86, shadowed(
    rect(4, 4, 142, 78, ("#3D2487", "#1A1240"), 22, stroke=RIM, stroke_width=3), blur=3, dy=3),
    emoji("⏰", 30).at(26, 43)))
def match_logo(tone, glyph):
    return canvas(104, 104, shadowed(circle(52, 52, 48, tone, stroke=RIM, stroke_width=3), blur=2, dy=2),
                  emoji(glyph, 58).at(52, 52))


picture("images/Match3/logo.png", match_logo(PURPLE, "🏆"))
# Each match room of the world has its own, after its kind: on the hour, four players, a loop all day.
for room, (tone, glyph) in {1301: (RED, "🏆"), 1302: (BLUE, "⚡"), 1303: (GREEN, "🔁")}.items():
    picture(f"images/addin/match/logo/{room}.png", match_logo(tone, glyph))
picture("images/Match3/people.png", emoji("👥", 30))
# The floating countdown's minutes and seconds; "." is its colon.
picture("images/Match3/timer_digits.png", digits(":0123456789", 20, 36, SHINE, PURPLE.edge))
