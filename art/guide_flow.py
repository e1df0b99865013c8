"""The maker's other apps: the bottom bar's button, each app's small and large icon, and the coming-soon mark."""

from kit import *

RES = "plugin/qxPluginGuideFlow/res/"

picture(RES + "guide_flow_btn.png", round_icon("🎮", "更多好玩", 64))
for name, glyph, tone in ("mahjong", "🀄", RED), ("chess", "♟️", BLUE), ("runfast", "🃏", GREEN), ("fishing", "🎣", TEAL):
    picture(RES + f"images/{name}.png", canvas(110, 110, panel(110, 110, tone, 26, edge=tone.edge, edge_width=3),
                                               emoji(glyph, 70).at(55, 55)))
    picture(RES + f"images/{name}_big.png", canvas(180, 180, panel(180, 180, tone, 40, edge=tone.edge, edge_width=4),
                                                   glow(170, WHITE, 0.35).at(90, 90), emoji(glyph, 116).at(90, 90)))
picture(RES + "images/soon.png", canvas(110, 110, panel(110, 110, GREY, 26, edge=GREY.edge, edge_width=3),
                                       emoji("⏳", 56).at(55, 46), text("即将上线", 55, 94, 18, WHITE, font=TEXT_FONT)))
picture(RES + "images/none_big.png", canvas(180, 180, panel(180, 180, PAPER, 40, edge=RIM, edge_width=4),
                                           emoji("🎮", 110).at(90, 90)))
