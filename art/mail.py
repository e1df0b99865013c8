"""The mail box and the mail detail: the rows unread and read, the system's face, the detail's words and units."""

from kit import *

picture("images/Mail3/youjianweidu.png", panel(200, 120, (WHITE, "#FFF4DA"), 20, GOLD.stops[1], 3))
picture("images/Mail3/youjianyidu.png", panel(200, 120, ("#F1EDE6", "#E4DED4"), 20, "#C9C0B0", 2))
picture("images/Mail3/xitongtouxiang.png", icon("📨", 84))
picture("images/Mail3/xitongtouxiang2.png", icon(emoji("📨", 84).grey(), 84))
picture("images/Mail3/lingquzi.png", label("领取", 38, WHITE, GOLD.edge))
# The units after an attachment's count, in the gold of the reward digits that they follow.
picture("images/Mail3/wan.png", label("万", 36, SHINE, GOLD.edge))
picture("images/Mail3/yi.png", label("亿", 36, SHINE, GOLD.edge))
