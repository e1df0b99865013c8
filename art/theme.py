"""The shared theme: what dialogs, buttons, lists and forms are made of. res/theme/ gives each piece its style."""

from kit import *

TONES = {"gold": GOLD, "green": GREEN, "blue": BLUE, "red": RED, "purple": PURPLE, "grey": GREY}

picture("theme/bg_night.png", night_sky(), scale=1)
picture("theme/bg_table.png", felt_table(), scale=1)
picture("theme/table_mark.png", table_mark())

picture("theme/dialog.png", dialog_frame(240, 360))
picture("theme/dialog_purple.png", dialog_frame(240, 360, PURPLE))
picture("theme/dialog_plain.png", dialog_frame(240, 240, header=18))
picture("theme/panel_paper.png", panel(96, 96, PAPER, 22, SAND))
picture("theme/panel_inset.png", panel(64, 64, "#F3E3BF", 14))
picture("theme/panel_dark.png", panel(64, 64, MIDNIGHT, 18, opacity=0.55))
picture("theme/panel_night.png", panel(96, 96, NIGHT, 22, RIM, 3))
picture("theme/capsule_dark.png", panel(80, 40, MIDNIGHT, 20, opacity=0.55))
picture("theme/capsule_sand.png", panel(80, 40, "#FFF3D6", 20, "#F2BE5C", 2))
picture("theme/row.png", panel(64, 64, WHITE, 16, SAND))
picture("theme/row_on.png", panel(64, 64, "#FFF6D6", 16, "#FFB62E", 3))
picture("theme/cell.png", panel(64, 64, "#FAEDD0", 14))
picture("theme/cell_reward.png", panel(120, 120, radial(("#FFFDF2", "#FFE2A0"), r=0.75), 18, "#F2BE5C", 3))
picture("theme/bubble.png", bubble(96, 72))
picture("theme/divider.png", panel(16, 2, SAND, 0))
picture("theme/input.png", panel(64, 64, WHITE, 14, "#DDC08A").plus(rect(5, 3, 54, 8, ((INK, 0.1), (INK, 0)), 6)))

for name, tone in TONES.items():
    picture(f"theme/btn_{name}.png", pill(220, 82, tone))
    picture(f"theme/btn_{name}_small.png", pill(150, 66, tone))
picture("theme/btn_close.png", round_button(70, GOLD, "close"))
picture("theme/btn_back.png", round_button(76, GOLD, "back"))
picture("theme/btn_help.png", round_button(56, BLUE, "help"))
picture("theme/btn_plus.png", round_button(40, GREEN, "plus"))
picture("theme/btn_minus.png", round_button(40, BLUE, "minus"))
picture("theme/btn_left.png", round_button(64, BLUE, "left"))
picture("theme/btn_right.png", round_button(64, BLUE, "right"))

picture("theme/tab.png", panel(160, 66, SAND, 16))
picture("theme/tab_on.png", panel(160, 66, GOLD, 16))

BOX = panel(40, 40, WHITE, 10, "#D2AE6E", 3)
DISC = panel(40, 40, WHITE, 20, "#D2AE6E", 3)
picture("theme/check.png", BOX)
picture("theme/check_on.png", panel(40, 40, GREEN, 10, GREEN.edge).plus(symbol("check", 40, weight=13)))
picture("theme/radio.png", DISC)
picture("theme/radio_on.png", DISC.plus(circle(20, 20, 12, GREEN)))


def knob(size):
    return canvas(size, size, shadowed(circle(size / 2, size / 2 - 1, size / 2 - 5, PAPER, stroke=SAND), blur=1.5, dy=2))


picture("theme/switch.png", panel(104, 48, GREY, 24).plus(text("关", 74, 24, 24), knob(48).at(25, 25)))
picture("theme/switch_on.png", panel(104, 48, GREEN, 24).plus(text("开", 30, 24, 24), knob(48).at(79, 25)))
picture("theme/slider_knob.png", round_button(48, GOLD, canvas(100, 100, circle(50, 50, 30, CREAM))))
picture("theme/bar_track.png", panel(64, 22, SAND, 11))
picture("theme/bar_track_dark.png", panel(64, 22, MIDNIGHT, 11, opacity=0.55))
picture("theme/bar_green.png", panel(64, 22, GREEN, 11))
picture("theme/bar_gold.png", panel(64, 22, GOLD, 11))

picture("theme/red_dot.png", canvas(24, 24, circle(12, 12, 10.5, "#FF3B3B", stroke=WHITE, stroke_width=2)))
picture("theme/tick.png", symbol("check", 56, "#2CC48F", WHITE, 14))
picture("theme/lock.png", icon("🔒", 56))
picture("theme/empty.png", canvas(160, 130, ellipse(80, 116, 62, 10, SAND), emoji("📭").at(80, 62, 116, opacity=0.8)))
picture("theme/stamp_received.png", stamp("已领取", backing=CREAM))
picture("theme/face_ring.png", ring(100, RIM, 5))
picture("theme/finger.png", icon("👆", 96))

picture("theme/glow.png", glow(256), scale=1)
picture("theme/rays.png", rays(640), scale=1)
picture("theme/sparkle.png", sparkle(48))
picture("theme/ring.png", ring(96))
picture("theme/band_dark.png", light_band(256, 32, MIDNIGHT, 0.75), scale=1)
picture("theme/band_light.png", light_band(128, 32), scale=1)
picture("theme/ribbon.png", ribbon(520, 96))

# Both atlases run from "." to "9", then the units of an amount; the cell of "/" shows a times sign.
picture("theme/digits_gold.png", digits(".×0123456789万亿", 24, 42))
picture("theme/digits_white.png", digits(".×0123456789万亿", 18, 30, WHITE, BLUE.edge))

for name, thing in {"gold_egg": gold_egg(), "silver_egg": silver_egg(), "vc": coin(), "diamond": gem(),
                    "ticket": ticket(), "star": star(), "crown": crown(), "gift": gift_box(),
                    "lucky_bag": lucky_bag(), "chest": chest(), "chest_open": chest(opened=True)}.items():
    picture(f"theme/icon_{name}.png", thing.fit(64))
