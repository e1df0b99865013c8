"""The discount-pack offer: its three titles, the man who presents the packs, and the frame of a pack."""
from kit import *

for number, words, tone in [(1, "超值礼包", GOLD), (2, "豪华礼包", PURPLE), (3, "转运礼包", RED)]:
    picture(f"images/PreferentialRecharge/title_{number}.png", title(words, 60, tone))
picture("images/PreferentialRecharge/shine.png", light_band(120, 70, WHITE, 0.7), scale=1)
picture("images/PreferentialRecharge/man.png",
        canvas(220, 260, glow(220).at(110, 130), emoji("🤵", 150).at(110, 120), gift_box(RED).at(160, 200, 80)))
picture("images/PreferentialRecharge/item_frame.png", panel(120, 120, ("#FFFDF6", "#F6E4BC"), 26, "#D9B77E", 3))
picture("images/PreferentialRecharge/yuan_plate.png", panel(80, 36, RED.stops, 16, RED.edge, 2))
