"""The prize counter: the prizes of the award tickets, the status marks of the shipping records and the titles
of the claim panels."""

from kit import *

# The catalogue's pictures, 120 a side, named by award/award.json.
for number, count in enumerate((1, 3, 6, 10), 1):
    picture(f"prize/award_wealth_{number}.png", canvas(120, 120, glow(120).at(60, 60), heap(gold_egg(), count).at(60, 60, 100)))
picture("prize/award_beans.png", canvas(120, 120, glow(120).at(60, 60), heap(silver_egg(), 6).at(60, 60, 100)))
for number, count in enumerate((1, 3, 6), 1):
    picture(f"prize/award_diamond_{number}.png", canvas(120, 120, glow(120).at(60, 60), heap(gem(BLUE), count).at(60, 60, 100)))
for yuan, tone in (5, TEAL), (10, GREEN), (20, BLUE), (30, BLUE), (50, PURPLE), (100, RED):
    picture(f"prize/award_phone_{yuan}.png", icon(ticket(f"{yuan}元", tone)))
GOODS = ["🎧", "🥤", "🃏", "🧸", "☂️", "🛋️", "⌚", "💡", "🎒", "🔊", "🔋", "🖱️", "🍵", "🥮", "🧳", "📱", "🧣", "🧢", "🎮"]
for number, glyph in enumerate(GOODS, 1):
    picture(f"prize/award_goods_{number}.png", canvas(120, 120, glow(120).at(60, 60), icon(glyph).at(60, 60, 100)))
picture("prize/telephone_fare.png", icon(ticket("话费", GREEN)))

# The units after a price, in the price's own ink.
picture("images/Exchange/wan.png", label("万", 26, "#C8620A", None, TEXT_FONT))
picture("images/Exchange/yi.png", label("亿", 26, "#C8620A", None, TEXT_FONT))
picture("images/Exchange/hot.png", corner_flag("热门"))
picture("images/Exchange/grant.png", badge("已发货", GREEN, 40, 110))
picture("images/Exchange/waiting.png", badge("待发货", GOLD, 40, 110))
for name, words in ("tip_title", "温馨提示"), ("confirm_title", "领取确认"), ("exhcange_title", "领取成功"):
    picture(f"images/Exchange/{name}.png", title(words, 48))
picture("images/Exchange/down.png", symbol("down", 28, "#A95018"))
