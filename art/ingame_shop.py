"""The compact shop over a table: its cells, hot mark and the units of its balances."""
from kit import *

picture("images/Recharge3/gameRecharge/cell_bg.png", panel(96, 96, ("#FFFDF6", "#F6E4BC"), 24, "#D9B77E", 3))
picture("images/Recharge3/gameRecharge/hot.png", corner_flag("热卖", RED, 64))
picture("images/Recharge3/gameRecharge/wan.png", label("万", 28, "#C8620A", None, TEXT_FONT))
picture("images/Recharge3/gameRecharge/yi.png", label("亿", 28, "#C8620A", None, TEXT_FONT))
