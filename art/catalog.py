"""The pictures that the lobby's data files name: packages, prizes, title badges, the logo and the share codes."""

import configparser
from pathlib import Path

from kit import *

PILES = [1, 3, 6, 10]
for name, thing, tone in ("vc", coin(), PURPLE), ("wealth", gold_egg(), RED), ("beans", silver_egg(), BLUE):
    contents = [heap(thing, count) for count in PILES]
    contents += [canvas(100, 100, box.at(50, 42, 84), heap(thing, 3).at(72, 74, 48), heap(thing, 1).at(22, 82, 28))
                 for box in (lucky_bag(tone), chest(tone))]
    for number, content in enumerate(contents, 1):
        picture(f"recharge/{name}_{number}.png", canvas(160, 160, glow(160).at(80, 80), content.at(80, 80, 128)))

for name, thing in ("wealth", gold_egg()), ("beans", silver_egg()):
    for number, (tone, count) in enumerate(zip((GREEN, BLUE, RED, PURPLE, GOLD), PILES + [10]), 1):
        picture(f"recharge/{name}_pack_{number}.png",
                canvas(200, 200, glow(200).at(100, 100), gift_box(tone).at(88, 88, 140),
                       heap(thing, count).at(138, 138, 60 + 10 * number), sparkles(200, 200, 2 + number).at(100, 100)))

for yuan, tone in (10, GREEN), (30, BLUE):
    picture(f"prize/phone_{yuan}.png", icon(ticket(f"{yuan}元", tone)))
picture("prize/headphones.png", icon("🎧"))

# The title's name is written over the right part of its badge.
for number, tone in enumerate((BRONZE, GREEN, TEAL, BLUE, PURPLE, RED, GOLD), 1):
    emblem = crown() if number > 5 else shield(tone, str(number))
    picture(f"honoraryTitle/badge_{number}.png",
            canvas(160, 48, rect(22, 8, 134, 32, tone, 16, stroke=tone.edge, stroke_width=2), emblem.at(24, 24, 46)))
for count in 1, 2, 3:
    picture(f"honoraryTitle/stars_{count}.png",
            canvas(60, 20, [star().at(30 + (i - (count - 1) / 2) * 19, 10, 20) for i in range(count)]))

picture("images/addin/game/logo/icon.png",
        canvas(128, 128, rect(0, 0, 128, 128, NIGHT, 28), moon(84).at(84, 42),
               card("A", "spade").at(48, 76, 78, rotate=-14), joker(True).at(80, 78, 78, rotate=12)))

settings = configparser.ConfigParser(interpolation=None)
settings.read(Path(__file__).parent.parent / "res/settings.ini", encoding="utf-8")
for name, channel in {"code": "qx", "HuaWei_Code": "hw", "Vivo_Code": "vi", "Oppo_Code": "op", "MeiZu_Code": "mz",
                      "XiaoMi_Code": "xm"}.items():
    picture(f"images/Share/{name}.png", qr_code(f"{settings['lobby']['share_link_host']}/{channel}"))
