"""The shop's advert box: the chest of the free draw, the words of each tab's draw, its two buttons and the tabs'
free badge."""

from kit import *

DIR = "images/RechargeFull3/"

picture(DIR + "img_ads_item.png", label("看视频领道具", 22, CREAM))
picture(DIR + "img_ads_dress.png", label("看视频领装扮", 22, CREAM))
picture(DIR + "img_ads_scene.png", label("看视频领牌桌", 22, CREAM))
picture(DIR + "btn_ads.png", pill(104, 52, GOLD, "免费领", size=24))
# It still answers a press, so it wears the second action's blue rather than the disabled grey.
picture(DIR + "btn_tommor.png", pill(104, 52, BLUE, "明日再来", size=22))
picture(DIR + "img_free.png", badge("免费", GREEN, 30))
picture(DIR + "ads_chest.png", icon(chest(GOLD), 84))
picture(DIR + "ads_chest_open.png", icon(chest(GOLD, True), 84))
picture(DIR + "ads_glow.png", glow(120, "#FFE58A"), scale=1)
