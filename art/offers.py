"""The offers: the discount packs' titles, the man who presents them and a pack's frame; the limited offer."""
from kit import *

for number, words, tone in [(1, "超值礼包", GOLD), (2, "豪华礼包", PURPLE), (3, "转运礼包", RED)]:
    picture(f"images/PreferentialRecharge/title_{number}.png", title(words, 60, tone))
picture("images/PreferentialRecharge/shine.png", light_band(120, 70, WHITE, 0.7), scale=1)
picture("images/PreferentialRecharge/man.png",
        canvas(220, 260, glow(220).at(110, 130), emoji("🤵", 150).at(110, 120), gift_box(RED).at(160, 200, 80)))
picture("images/PreferentialRecharge/item_frame.png", panel(120, 120, ("#FFFDF6", "#F6E4BC"), 26, "#D9B77E", 3))
picture("images/PreferentialRecharge/yuan_plate.png", panel(80, 36, RED.stops, 16, RED.edge, 2))

# The limited offer: the titles of its packs, which the offer loads and keeps hidden, and its buy mark.
for number, words in [(1, "小额特惠"), (2, "超值特惠"), (3, "豪华特惠")]:
    picture(f"recharge/gameLimitRecharge/title_{number}.png", title(words, 48, GOLD))
picture("images/GameLimitRecharge/buy.png", pill(260, 84, GOLD, "立即抢购"))
# Its VC price, whose "/" is the air before the coin that follows.
picture("images/GameLimitRecharge/price_digits.png", digits("0123456789 ", 22, 40, "#C8620A", WHITE))

# The VIP offer's crown.
picture("images/AristocratRecharge/crown.png", canvas(160, 130, glow(150).at(80, 65), crown(PURPLE).at(80, 65, 110)))
