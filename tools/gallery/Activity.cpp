// The activity centre: the noon and night sign-in page as it opens at noon, after a sign-in and at night, the
// notices, the piggy bank with nothing and with beans waiting, and the prize wheel's and the lucky bag's pages. The
// store-launch privilege of the store channel, started plainly and from the store.
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

// The centre by its link, as the pop-up queue opens it once a day.
const std::string CENTRE = "login\nurl rodive://goto_activity?\nuntil ActivityLayer\nwait 0.5\n";
// From noon on the day of the virtual start to ten at night.
const std::string NIGHT = "server clock both 36000\n";
const std::string STORE_CHANNEL = "set app.channel Vivo\nset plugins.store_game_centre true\n";
const std::string PRIVILEGE = "login\ntap VivoPrivilegedBtnLayer/btn\nuntil VivoPrivilegedLayer\n";
const std::string FROM_STORE = STORE_CHANNEL + "set plugins.launched_from_store true\n" + PRIVILEGE;

}  // namespace

const Entries ACTIVITY{
    {"ActivityLayer", "login\ntap ActivityBtnLayer/btn\nuntil ActivityLayer\nwait 0.5\n"},
    {"ActivityLayer.SignedIn", CENTRE + "tap btn_signIn_noon\nuntil ReceiveRewardsLayer\nback\nwait 0.5\n"},
    {"ActivityLayer.Reward", CENTRE + "tap btn_signIn_noon\nuntil ReceiveRewardsLayer\n"},
    {"ActivityLayer.Night", "login\n" + NIGHT + CENTRE.substr(6)},
    {"ActivityLayer.Notice", CENTRE + "tap btn_active/img_area\n"},
    {"ActivityLayer.PiggyBank", CENTRE + "tap \"存钱罐\"\nwait 0.5\n"},
    {"ActivityLayer.PiggyBankWaiting",
     "login\nserver piggy-bank 70102 500\n" + CENTRE.substr(6) + "tap \"存钱罐\"\nuntil btn_take_out\n"},
    {"ActivityLayer.Wheel", CENTRE + "tap \"幸运转盘\"\n"},
    {"ActivityLayer.LuckyBag", CENTRE + "tap \"福袋任务节\"\n"},
    {"VivoPrivilegedLayer", STORE_CHANNEL + PRIVILEGE},
    {"VivoPrivilegedLayer.Reward", FROM_STORE + "until ReceiveRewardsLayer\n"},
    {"VivoPrivilegedLayer.Received", FROM_STORE + "until ReceiveRewardsLayer\nback\nwait 0.5\n"},
};

}  // namespace qx::gallery
