"""The relief fund: its chest of eggs, the claim and quick-purchase buttons and the share note."""
from kit import *

picture("images/ReliefFund/chest.png",
        canvas(280, 210, chest(RED, True).at(140, 120, 170), heap(gold_egg(), 6).at(140, 96, 120)))
picture("images/ReliefFund/chest_hb.png",
        canvas(280, 210, chest(BLUE, True).at(140, 120, 170), heap(silver_egg(), 6).at(140, 96, 120)))
picture("images/ReliefFund/light.png", rays(320, CREAM), scale=1)
picture("images/ReliefFund/highlight.png", glow(260, WHITE, 0.8), scale=1)
picture("images/ReliefFund/star.png", sparkle(40))
picture("images/ReliefFund/img_tip.png", label("分享后领取，额外得金蛋奖励", 26, INK, None, TEXT_FONT))
picture("images/ReliefFund/img_tip_hp.png", label("分享后领取，额外得银蛋奖励", 26, INK, None, TEXT_FONT))
picture("images/ReliefFund/btn_relief.png", pill(280, 90, GOLD))
picture("images/ReliefFund/txt_relief.png", label("领取救济金", 36, WHITE, GOLD.edge))
picture("images/ReliefFund/btn_ads_relief.png", pill(280, 90, GREEN, "看视频领取", "🎬", 32))

for number, (vc, words) in enumerate([(60, "6万"), (120, "12万"), (300, "30万"), (680, "68万")], 1):
    picture(f"images/ReliefFund/btn_buy_{number}.png", pill(280, 90, BLUE, f"{vc}V币换{words}金蛋", None, 28))
    picture(f"images/ReliefFund/btn_buy_hb_{number}.png", pill(280, 90, BLUE, f"{vc}V币换{words}银蛋", None, 28))
