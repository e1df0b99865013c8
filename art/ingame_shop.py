"""The compact shop over a table: its cells, hot mark and the units of its balances."""
from kit import *

picture("images/Recharge3/gameRecharge/cell_bg.png", panel(96, 96, ("#FFFDF6", "#F6E4BC"), 24, "#D9B77E", 3))
picture("images/Recharge3/gameRecharge/hot.png", corner_flag("热卖", RED, 64))
