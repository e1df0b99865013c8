"""The seats: state marks, the VIP and muted badges, the wealth and pop-up digits, the finishing places, the doubling
marks, the arrival glow and the kick."""

from kit import *

SEAT = "dravelune/images/player/"
YOU = "dravelune/animation/you/"

picture(SEAT + "ready.png", badge("准备", GREEN, 46))
picture(SEAT + "offline.png", badge("离线", GREY, 34))
picture(SEAT + "delegate.png", canvas(86, 40, badge("托管", BLUE, 34, 80).at(43, 20, 80), emoji("🤖", 26).at(10, 12, 26)))
picture(SEAT + "owner.png", corner_flag("房主", RED, 56))
picture(SEAT + "forbid.png", icon("🔇", 40))
picture(SEAT + "vip.png", badge("VIP  ", PURPLE, 28, 64))
picture(SEAT + "vip_frozen.png", badge("VIP  ", GREY, 28, 64))
picture(SEAT + "level_digits.png", digits("0123456789", 12, 20, WHITE, PURPLE.edge))
picture(SEAT + "egg.png", icon("🥚", 26))
picture(SEAT + "bean.png", icon(silver_egg(), 26))
picture(SEAT + "score.png", icon("🏆", 26))
picture(SEAT + "cards_light.png", glow(96, "#FF8F6B", 0.95))

# Seat 1's wealth: "/" is its minus sign and a number's own "-" is passed over, so "/-5" reads as a minus five.
picture(SEAT + "wealth_digits.png", digits("−.0123456789", 20, 34))
picture(SEAT + "jinbishuzi_wan.png", label("万", 28, SHINE, GOLD.edge))
picture(SEAT + "jinbishuzi_yi.png", label("亿", 28, SHINE, GOLD.edge))
# The contribution pop-ups: "." is a plus and "/" a minus.
picture(SEAT + "win_digits.png", digits("+−0123456789", 26, 44))
picture(SEAT + "lose_digits.png", digits("+−0123456789", 26, 44, "#D6ECFF", BLUE.edge))

for name, words, tone in (("touyou", "头游", GOLD), ("eryou", "二游", SILVER), ("sanyou", "三游", BRONZE),
                          ("moyou", "末游", GREY)):
    picture(YOU + f"{name}.png", canvas(96, 96, group(circle(48, 48, 44, tone, stroke=WHITE, stroke_width=4),
                                                      text(words, 48, 50, 30, WHITE, tone.edge),
                                                      transform="rotate(-12 48 48)")))

picture("dravelune/images/doubleBtn/double_1.png", badge("加倍", GOLD, 34))
picture("dravelune/images/doubleBtn/double_2.png", badge("超级加倍", RED, 34))

picture("dravelune/spine/kick/foot.png", icon("🦶", 96))

# The ready bars.
picture("dravelune/images/ready/matching.png", canvas(360, 64, rect(2, 2, 356, 60, "#0A2A2A", 30, fill_opacity=0.85,
                                                                   stroke=GOLD.edge, stroke_width=2),
                                                        text("正在为您匹配牌桌…", 180, 32, 28, SHINE, GOLD.edge)))

# The result popup.
RESULT = "dravelune/images/result/"
picture(RESULT + "img_shengli.png", title("胜利", 76))
picture(RESULT + "img_shibai.png", title("失败", 76, BLUE))
# Both sides see the hand's level, so its words take neither side: the winners' partner last, one of the losers
# last, both of them last.
for level, words in enumerate(("一级", "单下", "双下"), start=1):
    picture(RESULT + f"win_level_{level}.png", badge(words, GOLD if level > 1 else GREEN, 58))
for name, words, tone in (("touyou_new", "头游", GOLD), ("eryou_new", "二游", SILVER), ("sanyou_new", "三游", BRONZE),
                          ("moyou_new", "末游", GREY)):
    picture(RESULT + f"{name}.png", stamp(words, tone.edge, 56))
picture(RESULT + "gong.png", badge("贡献", GOLD, 34))
for name, words, tone in (("shangxian_new", "封顶", PURPLE), ("tuoguan_new", "托管", BLUE), ("pochan_new", "破产", GREY),
                          ("baopei_new", "包赔", RED)):
    picture(RESULT + f"{name}.png", canvas(71, 58, badge(words, tone, 36, 68).at(35.5, 29, 68)))
# "." is a plus and "/" a minus; a number's own "-" is left blank.
picture(RESULT + "new_win_new.png", digits("+− 0123456789", 22, 39))
picture(RESULT + "win_num_new.png", digits("+− 0123456789", 22, 39))
picture(RESULT + "lose_num_new.png", digits("+− 0123456789", 22, 39, "#D6ECFF", BLUE.edge))
picture(RESULT + "plain_digits.png", digits("+− 0123456789", 22, 39, WHITE, "#33415C"))
picture(RESULT + "tip_arrow.png", canvas(24, 14, polygon([(0, 0), (24, 0), (12, 14)], "#FFFAEE")))
# The call-out on a badge: a box with no tail of its own, the arrow under it pointing at the badge.
picture(RESULT + "tip_bg.png", panel(96, 56, "#FFFAEE", 16, SAND, 2))
picture(RESULT + "zan.png", icon("👍", 60))
picture("images/share/share_game.png", canvas(300, 300, rect(0, 0, 300, 300, ("#2AA583", "#0A3C3C"), 24),
                                                card_fan([card("2", "spade"), card("2", "heart"), card("2", "club"),
                                                          card("2", "diamond")], 18).at(150, 150, 240)))

# Thrown props: the picture that flies, the hit where it lands, and its sound.
PROP = "public/images/prop/"
PROPS = (("good", "good", "👍", "good", arpeggio("C5 E5 G5", step=0.06)),
         ("egg", "egg", "🥚", "egg", noise(900, 300, length=0.25, level=0.5)),
         ("flower", "flower", "🌹", "flower", arpeggio("E5 G5 C6", step=0.08, instrument="bell")),
         ("brick", "brick", "🧱", "brick", noise(400, 120, length=0.3, level=0.6)),
         ("heart", "heart", "💗", "heart", arpeggio("G4 C5 E5", step=0.1, instrument="flute")),
         ("bomb", "bomb", "💣", "bomb", noise(300, 60, length=0.6, level=0.7)),
         ("aristocratic/tea", "tea", "🍵", "tea", melody("C5 - E5 G5", step=0.12, instrument="pluck")),
         ("aristocratic/tomato", "tomato", "🍅", "tomato", noise(700, 200, length=0.3, level=0.5)),
         ("aristocratic/wealthgod", "wealthgod", "🧧", "redpacket", arpeggio("C5 E5 G5 C6", step=0.07, instrument="bell")),
         ("aristocratic/boxingglove", "boxingglove", "🥊", "boxing", noise(500, 150, length=0.2, level=0.6)),
         ("aristocratic/good", "dianzan", "👏", "dianzan", arpeggio("E5 G5 B5 E6", step=0.06)),
         ("aristocratic/spacemine", "spacemine", "⚡", "thunder", noise(200, 40, length=0.8, level=0.7)))
for picture_name, hit, glyph, sound_name, notes in PROPS:
    picture(PROP + f"{picture_name}.png", icon(glyph, 72))
    picture(PROP + f"hit/{hit}.png", canvas(180, 180, glow(170, "#FFF3C4", 0.7).at(90, 90), icon(glyph, 130).at(90, 90, 130)))
    sound(f"public/sound/prop/{sound_name}.mp3", notes)

# The emoji of quick chat.
FACES = "😀 😂 🤣 😊 😍 😘 😎 🤔 😏 😴 😭 😱 😡 🤯 🥳 😇 🤗 🙄 😤 🥺 👍 👎 👏 🙏 💪 🌹 💩 💣 🍺 ❤️".split()
for index, glyph in enumerate(FACES, start=1):
    picture(f"dravelune/images/chat/chat/face_{index}.png", icon(glyph, 80))

# The player card: prop icons, the self-use items, the charm mark and the lock over the VIP props.
for picture_name, _hit, glyph, _sound, _notes in PROPS:
    folder, _, name = picture_name.rpartition("/")
    picture(PROP + (folder + "/" if folder else "") + f"icon_{name}.png", icon(glyph, 60))
picture("dravelune/images/JiPaiQi/jipaiqi_logo_1.png", icon("🧮", 60))
picture("dravelune/images/info/item_35_1.png", icon("🪄", 60))
picture("dravelune/images/info/charm.png", icon("💖", 22))
picture("dravelune/images/info/lock.png", canvas(300, 44, emoji("🔒", 34).at(24, 22, 34),
                                                 text("会员专属道具", 160, 22, 24, WHITE, PURPLE.edge)))
picture("dravelune/images/info/frozen.png", canvas(300, 44, emoji("🧊", 34).at(24, 22, 34),
                                                   text("会员特权已冻结", 160, 22, 24, WHITE, BLUE.edge)))

# The shuffle race.
picture("public/animation/shuffle/half.png", canvas(120, 150, card_back(BLUE).at(60, 75, 140)))
for view, words in enumerate(("我", "下家", "对家", "上家"), start=1):
    picture(f"dravelune/images/shuffle/viewId_{view}.png", badge(words, GOLD, 32))
# The race's countdown writes "." after the seconds.
picture("dravelune/images/shuffle/time_digits.png", digits("秒0123456789", 27, 39))

# Grab-first: the burner, its smoke and the handles of its offer.
picture("dravelune/images/game_before/burner.png", icon("🏮", 72))
picture("dravelune/images/game_before/smoke.png", canvas(80, 80, glow(80, "#E8E8F0", 0.8).at(40, 40)))
picture("dravelune/images/game_before/expand.png", round_button(40, GOLD, "right").fit(44, 44))
picture("dravelune/images/game_before/shrink.png", round_button(40, GOLD, "left").fit(44, 44))

# The head frames that players wear: a coloured ring with its ornament, shining in turn.
picture("public/ui/frame/ring_2220.png", ring(104, "#FF9EC7", 7))
picture("public/ui/frame/ornament_2220.png", icon("🌸", 44))
picture("public/ui/frame/ring_2221.png", ring(104, "#7BE495", 7))
picture("public/ui/frame/ornament_2221.png", icon("🍀", 44))
picture("public/ui/frame/ring_2222.png", ring(104, "#FFE58A", 7))
picture("public/ui/frame/ornament_2222.png", icon("⭐", 44))
picture("public/ui/frame/ring_2223.png", ring(104, "#FF8F6B", 7))
picture("public/ui/frame/ornament_2223.png", icon("🔥", 44))
picture("public/ui/frame/ring_2224.png", ring(104, "#7FD6FF", 7))
picture("public/ui/frame/ornament_2224.png", icon("💎", 44))
picture("public/ui/frame/ring_2225.png", ring(104, "#B892FF", 7))
picture("public/ui/frame/ornament_2225.png", icon("🎵", 44))
picture("public/ui/frame/ring_2226.png", ring(104, "#FFE9A6", 7))
picture("public/ui/frame/ornament_2226.png", icon("🌙", 44))
picture("public/ui/frame/ring_aristocrat_level1.png", ring(104, "#C9CED8", 7))
picture("public/ui/frame/ornament_aristocrat_level1.png", icon("👑", 44))
picture("public/ui/frame/ring_aristocrat_level2.png", ring(104, "#FFD24D", 7))
picture("public/ui/frame/ornament_aristocrat_level2.png", icon("👑", 44))
picture("public/ui/frame/ring_aristocrat_level3.png", ring(104, "#B892FF", 7))
picture("public/ui/frame/ornament_aristocrat_level3.png", icon("👑", 44))
picture("public/ui/frame/ring_aristocrat_level4.png", ring(104, "#FF8F6B", 7))
picture("public/ui/frame/ornament_aristocrat_level4.png", icon("👑", 44))
picture("public/ui/frame/ring_christmas.png", ring(104, "#5FE0B0", 7))
picture("public/ui/frame/ornament_christmas.png", icon("🎄", 44))
picture("public/ui/frame/ring_dog.png", ring(104, "#FFB62E", 7))
picture("public/ui/frame/ornament_dog.png", icon("🐶", 44))
picture("public/ui/frame/ring_ninth_year.png", ring(104, "#FF9EC7", 7))
picture("public/ui/frame/ornament_ninth_year.png", icon("🎂", 44))
picture("public/ui/frame/ring_pig.png", ring(104, "#FFB3C6", 7))
picture("public/ui/frame/ornament_pig.png", icon("🐷", 44))
picture("public/ui/frame/ring_qixi.png", ring(104, "#FF7FA8", 7))
picture("public/ui/frame/ornament_qixi.png", icon("💞", 44))
picture("public/ui/frame/ring_snowman.png", ring(104, "#D6ECFF", 7))
picture("public/ui/frame/ornament_snowman.png", icon("⛄", 44))
picture("public/ui/frame/ring_spring.png", ring(104, "#DE3D3D", 7))
picture("public/ui/frame/ornament_spring.png", icon("🧧", 44))
picture("public/ui/frame/ring_tomorrowStat_gold.png", ring(104, "#FFD24D", 7))
picture("public/ui/frame/ornament_tomorrowStat_gold.png", icon("🏆", 44))
picture("public/ui/frame/ring_tomorrowStat_silver.png", ring(104, "#D3DAE8", 7))
picture("public/ui/frame/ornament_tomorrowStat_silver.png", icon("🥈", 44))
picture("public/ui/frame/ring_zhongqiu.png", ring(104, "#FFE9A6", 7))
picture("public/ui/frame/ornament_zhongqiu.png", icon("🥮", 44))
