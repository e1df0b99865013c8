// The flash sale: its button counting down in the lobby's bottom bar (in the overflow strip where the bar is short),
// the first step's dialog by its module's name and from the button, the last step with no former price of its own, a channel that shows no money prices, and
// a bought step's rewards over its dialog.
#include "engine/Director.h"
#include "gallery/Gallery.h"
#include "hall/common/Plugins.h"
#include "plugin/qxPluginLimitTimeRecharge/LimitTimeRechargeLayer.h"

namespace qx::gallery {

namespace {

constexpr const char* BUTTON = "LimitTimeRechargeBtnLayer/btn";

// A narrow window keeps the button in the bar's overflow strip.
void reachButton(Driver& driver) {
    driver.run("wait 1.5");
    if (!Driver::find(BUTTON)) driver.run("tap PluginMoreLayer/btn\nwait 0.5");
}

void openDialog(Driver& driver) {
    reachButton(driver);
    driver.run(std::string("tap ") + BUTTON + "\nuntil LimitTimeRechargeLayer 5\nwait 1.5");
}

}  // namespace

const Entries LIMIT_TIME_RECHARGE_ENTRIES{
    {"LimitTimeRechargeBtnLayer", "login", reachButton},
    {"LimitTimeRechargeLayer", "login",
     [](Driver& driver) {
         theDirector->runningScene()->addChild(requirePlugin("LimitTimeRecharge", "LimitTimeRechargeLayer"));
         driver.run("wait 1.5");
     }},
    {"LimitTimeRechargeLayer.Tapped", "login", openDialog},
    {"LimitTimeRechargeLayer.Step3", "login",
     [](Driver& driver) {
         theDirector->runningScene()->addChild(create<LimitTimeRechargeLayer>(std::nullopt, 2));
         driver.run("wait 1.5");
     }},
    {"LimitTimeRechargeLayer.XiaoMi", "set app.channel XiaoMi\nrestart\nlogin", openDialog},
    {"LimitTimeRechargeLayer.Rewards", "login\nserver gold 100",
     [](Driver& driver) {
         openDialog(driver);
         driver.run("tap btn_buy\nuntil ReceiveRewardsLayer 5\nwait 1");
     }},
};

}  // namespace qx::gallery
