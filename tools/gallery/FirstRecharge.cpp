// The first-recharge pack from its lobby button and from the pop-up queue's chooser, its rewards once bought, and the
// daily packs that the button leads to then: on the first tab as the mall's answer arrives, and on a tab bought today.
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

const std::string FIRST = "login\nuntil NewFirstRecharge/btn\ntap NewFirstRecharge/btn\nuntil FirstRechargeLayer\n";
const std::string BOUGHT = "login\nserver gold 60\nuntil NewFirstRecharge/btn\ntap NewFirstRecharge/btn\n"
                           "until FirstRechargeLayer\ntap btn_pay\nuntil ReceiveRewardsLayer\n";
const std::string DAILY = BOUGHT + "tap \"点击空白处继续\"\nuntil \"大喇叭\"\ntap \"点击空白处继续\"\n"
                                   "gone ReceiveRewardsLayer\ntap NewFirstRecharge/btn\nuntil DailyRechargeLayer\n"
                                   "until btn_buy\n";

}  // namespace

const Entries FIRST_RECHARGE{
    {"FirstRechargeLayer", FIRST},
    {"FirstRechargeLayer.PopUp", "login\nopen plugin.qxPluginNewFirstRecharge.src.FirstRechargePopLayer\n"
                                 "until FirstRechargeLayer\n"},
    // The third reward pops a second after the band opens: the picture waits for it to stand at its size.
    {"FirstRechargeLayer.Rewards", BOUGHT + "wait 0.5\n"},
    {"DailyRechargeLayer", DAILY},
    {"DailyRechargeLayer.Bought", DAILY + "server gold 120\nwait 0.5\ntap btn_tab_2\ntap btn_buy\n"
                                          "until ReceiveRewardsLayer\ntap \"点击空白处继续\"\nuntil \"大喇叭\"\n"
                                          "tap \"点击空白处继续\"\ngone ReceiveRewardsLayer\n"},
};

}  // namespace qx::gallery
