"""The first-recharge pack and the daily packs: their lobby button in its two modes, the pack's banner and price tip,
and the daily packs' tab marks and tip; the surprise gift's button and banner."""
from kit import *

FIRST = "plugin/qxPluginNewFirstRecharge/res/"
DAILY = "plugin/qxPluginDailyRecharge/res/"

picture(FIRST + "first_recharge_btn.png", round_icon(gift_box(RED), "首充", 64))
picture(FIRST + "day_recharge_btn.png", round_icon(gift_box(PURPLE), "每日礼包", 64))
picture(FIRST + "images/banner.png",
        canvas(800, 170, panel(800, 170, RED.stops, 28, RED.edge, 4),
               rays(420, "#FFE58A", 16, 0.5).at(130, 85),
               gift_box(GOLD).at(130, 88, 140), sparkles(800, 170, 10),
               title("首充超值礼包", 60, RED).at(470, 62),
               label("只需一次 四重好礼一次拿", 30, "#FFF3C4", RED.edge, TEXT_FONT).at(470, 124)))
picture(FIRST + "images/tip.png", badge("仅需6元", RED, 40))

picture(DAILY + "images/tab_gift.png", gift_box(RED).fit(40, 40))
picture(DAILY + "images/tab_gift_on.png", canvas(44, 44, glow(44, "#FFE58A", 0.8).at(22, 22), gift_box(GOLD).at(22, 22, 40)))
picture(DAILY + "images/tip.png", badge("每日限购", RED, 32))

# The surprise gift: its lobby button, the banner over the package, which says what the dialog's title does not, and
# the sign between the quest's reward and the package.
SURPRISE = "plugin/qxPluginSurprisedRecharge/res/"
picture(SURPRISE + "plugin_btn.png", round_icon(gift_box(PINK), "惊喜", 64))
picture(SURPRISE + "images/banner.png",
        canvas(800, 150, panel(800, 150, PINK.stops, 28, PINK.edge, 4),
               rays(300, "#FFE58A", 16, 0.45).at(120, 75), gift_box(PINK).at(120, 78, 120), sparkles(800, 150, 10),
               title("充值再送大礼", 56, RED).at(470, 56),
               label("只需一次 好礼随V币一起到账", 30, "#FFF3C4", RED.edge, TEXT_FONT).at(470, 110)))
picture(SURPRISE + "images/plus.png", symbol("plus", 44, "#E0784A"))
