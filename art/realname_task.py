"""The real-name task plug-in."""
from kit import *

RES = "plugin/qxPluginRealNameTask/res/"
picture(RES + "RealNameTask.png", round_icon(shield(GREEN, "实"), "实名有礼", 64))
picture(RES + "banner.png", canvas(560, 150, glow(150).at(150, 75), shield(GREEN, "实").at(150, 75, 120),
                                   symbol("right", 48, "#B0501A").at(280, 75),
                                   glow(150).at(410, 75), heap(gold_egg(), 6).at(410, 78, 124)))
