"""The VIP plug-in: its bar button, the panel's bar, arrows, marks and privilege icons, the badge of a level rise,
and the items that the level gifts bring."""

from kit import *

RES = "plugin/qxPluginAristocrat/res/"
IMG = RES + "images/Aristocrat/"

picture(RES + "aristocrat_btn.png", round_icon(crown(PURPLE), "贵族", 64))

picture(IMG + "Layer/process.png", panel(64, 34, PURPLE, 17))
picture(IMG + "Layer/process_frozen.png", panel(64, 34, GREY, 17))
picture(IMG + "Layer/process_track.png", panel(64, 34, SAND, 17))
picture(IMG + "Layer/points_digits.png", digits("/0123456789", 18, 30, WHITE, PURPLE.edge))
picture(IMG + "Layer/frozen_mark.png", badge("已冻结", BLUE, 28))
picture(IMG + "Layer/arrow_left.png", round_button(56, PURPLE, "left"))
picture(IMG + "Layer/arrow_right.png", round_button(56, PURPLE, "right"))
picture(IMG + "Layer/v_mark.png", label("V", 44, SHINE, PURPLE.edge, TITLE_FONT))
picture(IMG + "Layer/prerogative_cell.png", panel(186, 140, ("#FFFFFF", "#F3EAFF"), 16, "#B892FF", 2))
picture(IMG + "Layer/trial.png", canvas(180, 150, glow(150, "#B892FF").at(90, 75), crown(PURPLE).at(90, 70, 96),
                                        emoji("🎬", 46).at(140, 112)))

PREROGATIVES = {"badge": crown(PURPLE), "props": "🍅", "face": "🖼️", "gift": gift_box(PURPLE), "frame": ring(90, "#B892FF", 10),
                "relief": heap(gold_egg(), 3), "box": "🃏", "theme": "🎴", "shield": shield(PURPLE), "service": "🎧"}
for name, subject in PREROGATIVES.items():
    picture(IMG + f"Layer/prerogativeIcon/{name}.png", icon(subject, 64))

picture(IMG + "Rewards/aristocrat_img.png", canvas(128, 128, glow(128, "#B892FF").at(64, 64),
                                                    shield(PURPLE, "V").at(64, 62, 96)))
picture(IMG + "Rewards/title.png", ribbon(600, 112, "贵族升级", PURPLE))

# The items that only the level gifts bring: the VIP head frames, two table themes and the match pass.
for level, colour in ((1, "#C9CED8"), (2, "#FFD24D"), (3, "#B892FF"), (4, "#FF8F6B")):
    picture(f"items/img/{2300 + level}.png", icon(canvas(100, 100, ring(86, colour, 9).at(50, 54),
                                                         crown(PURPLE).at(50, 14, 34))))
picture("items/img/2503.png", icon(canvas(100, 100, rect(8, 22, 84, 60, TEAL, 12, stroke=RIM, stroke_width=3),
                                          crown(PURPLE).at(50, 52, 40))))
picture("items/img/2506.png", icon(canvas(100, 100, rect(8, 22, 84, 60, NIGHT, 12, stroke=RIM, stroke_width=3),
                                          star(GOLD).at(50, 52, 40))))
picture("items/img/23006.png", icon(ticket("贵族赛", PURPLE)))
