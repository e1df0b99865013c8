"""The broadcast banner and the broadcast box: the horn, the pencil, the system's flag and the horn counter."""

from kit import *

picture("images/Trumpet/horn.png", icon("📢", 64))
picture("images/Trumpet/edit_btn.png", round_button(36, BLUE, "edit"))
picture("images/Trumpet/system_flag.png", badge("系统", RED, 30, 60))
picture("images/Trumpet/buy_horn_btn.png", canvas(150, 68, panel(150, 68, MIDNIGHT, 34, RIM, 2),
                                                  emoji("📢", 48).at(36, 34), symbol("plus", 22, WHITE, GREEN.edge).at(128, 34)))
