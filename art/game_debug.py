"""The card game's developer overlay: the button that shows and hides the log panel."""

from kit import *

picture("dravelune/images/lottery/btn_ani_icon_1.png", round_button(88, PURPLE, "🐞"))
