// The sign-in plug-ins. The 28-day cycle as a new player first sees it, on day 8 and on day 14 of a cycle, another
// week's tab, the gifts of today's sign-in and the day signed.
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

const std::string LONG = "tap LongSignInBtnLayer/btn\nuntil LongSignInLayer\nwait 0.5\n";
const std::string LONG_DAY_8 = "login\nserver signin 2801 7\n" + LONG;

}  // namespace

const Entries SIGN_IN{
    {"LongSignInLayer", "login\n" + LONG},
    {"LongSignInLayer.Day8", LONG_DAY_8},
    {"LongSignInLayer.Day14", "login\nserver signin 2801 13\n" + LONG},
    {"LongSignInLayer.Week3", LONG_DAY_8 + "tap week_item_3\nwait 0.3\n"},
    {"LongSignInLayer.Reward", LONG_DAY_8 + "tap btn_signin\nuntil ReceiveRewardsLayer\n"},
    {"LongSignInLayer.Signed", LONG_DAY_8 + "tap btn_signin\nuntil ReceiveRewardsLayer\nback\nwait 0.5\n"},
};

}  // namespace qx::gallery
