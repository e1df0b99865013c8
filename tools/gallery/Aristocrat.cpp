// The VIP plug-in. The panel of a player who is no VIP yet, with the trial; at level 2 with 720 points, frozen at
// level 5 on a lower level's page, at the top level, its rules and its purchase question; the frozen tip of a lobby
// entered with a frozen VIP, and the gifts of a level rise with its badge's privileges.
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

constexpr double LONG_PRESS_SECONDS = 0.8;

const std::string PANEL = "tap vip_badge\nuntil AristocratLayer\nwait 0.6\n";
// The gifts of a rise, one page or two, dismissed.
const std::string DISMISS = "until AristocratRewardsLayer 5\ntap btn_ok\nwait 0.3\ntap-if btn_ok\nwait 0.5\n";
const std::string LEVEL_2 = "login\nserver vip 2 720\n" + DISMISS + PANEL;
const std::string RISE =
    "login\nserver vip 2 720\n" + DISMISS + "server vip 3\nuntil AristocratRewardsLayer 5\nwait 1.5\n";

// A long press on the badge, the first entry.
void holdBadge(Driver& app) {
    const Vec2 badge = Driver::findAll("rewards_scrollview/wealth_img").back()->worldBox().center();
    app.drag(badge, badge, LONG_PRESS_SECONDS);
}

}  // namespace

const Entries ARISTOCRAT{
    {"AristocratLayer", "login\n" + PANEL},
    {"AristocratLayer.Level2", LEVEL_2},
    {"AristocratLayer.FrozenPage3", "login\nserver vip 5 frozen\n" + PANEL + "tap back_btn\ntap back_btn\nwait 0.3\n"},
    {"AristocratLayer.Top", "login\nserver vip 10\n" + DISMISS + PANEL},
    {"AristocratLayer.Rules", LEVEL_2 + "tap help_btn\nwait 0.3\n"},
    {"AristocratLayer.Confirm", LEVEL_2 + "tap buy_btn\nuntil MessageBoxLayer\nwait 0.5\n"},
    {"AristocratFrozenTipLayer",
     "login\nserver vip 5 frozen\nlogin again\nuntil AristocratFrozenTipLayer 5\nwait 0.5\n"},
    {"AristocratRewardsLayer", RISE},
    {"AristocratRewardsLayer.Privileges", RISE, holdBadge},
};

}  // namespace qx::gallery
