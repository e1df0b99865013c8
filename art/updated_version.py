"""The update prompt and notice plug-in."""
from kit import *

RES = "plugin/qxPluginUpdatedVersion/res/"
picture(RES + "plugin_btn.png", round_icon("🆕", "更新", 64))
picture(RES + "images/update_title.png", title("版本更新"))
picture(RES + "images/notice_title.png", title("系统公告"))
picture(RES + "images/update_text.png", label("立即更新", 34, WHITE, GOLD.edge))
picture(RES + "images/ok_title.png", label("确 定", 34, WHITE, GOLD.edge))
picture(RES + "images/reward_badge.png", badge("有奖励", RED))
picture(RES + "images/update_over.png",
        canvas(620, 250, glow(230).at(150, 125), gift_box(GOLD).at(150, 120, 170),
               label("感谢更新到最新版本", 34, "#B0501A", None, TEXT_FONT).at(420, 96),
               label("领取您的更新奖励吧", 28, INK, None, TEXT_FONT).at(420, 156)))
picture(RES + "images/img_content/update_content.png",
        canvas(620, 250, glow(240).at(160, 125), round_icon("🆕", "", 150).at(160, 125, 150),
               label("新版本上线", 40, "#B0501A", None, TITLE_FONT).at(430, 90),
               label("更新后领取金蛋奖励", 28, INK, None, TEXT_FONT).at(430, 160)))
