// The sign-in plug-ins. The 28-day cycle as a new player first sees it, on day 8 and on day 14 of a cycle, another
// week's tab, the gifts of today's sign-in and the day signed. The month's calendar before and after today's
// sign-in, the make-up's question, a lottery day's draw, the rules and the draw records. The digit sign-in on its
// first day, after a draw, on day 3, with all five drawn and after the final reward, its welfare tab and rules; and
// the older page of the same draw, which nothing opens by a tap, with its final reward.
#include "engine/Route.h"
#include "gallery/Gallery.h"
#include "hall/common/Plugins.h"

namespace qx::gallery {

namespace {

const std::string LONG = "tap LongSignInBtnLayer/btn\nuntil LongSignInLayer\nwait 0.5\n";
const std::string LONG_DAY_8 = "login\nserver signin 2801 7\n" + LONG;
// The month's calendar on the 10th of June with four days signed by a player who registered last month, so that the
// days before are his to make up.
const std::string MONTH = "login\nserver registered 30\nserver signin 80101 4\ntap NaturalMonthSignInBtnLayer/btn\n"
                          "until NMSignInLayer\nwait 0.5\n";
const std::string MONTH_SIGNED = MONTH + "tap btn_signin\nuntil ReceiveRewardsLayer\nback\nwait 0.5\n";
// On a lottery day, the seventh sign-in of the month.
const std::string LOTTERY = "login\nserver registered 30\nserver signin 80101 6\n"
                            "tap NaturalMonthSignInBtnLayer/btn\nuntil btn_signin\ntap btn_signin\n"
                            "until ReceiveRewardsLayer 5\n";

const std::string DIGITS = "tap DigitalSignInBtnLayer/btn\nuntil NewDigitalSignInLayer\nwait 1\n";
// The fifth draw, today, with the final reward to claim.
const std::string DIGITS_DONE = "login\nserver digits 901 4\n" + DIGITS +
                                "tap node_day_5/img_day_bg\nuntil ReceiveRewardsLayer 5\nback\nwait 0.5\n";

void openOlderDigits(Driver&) {
    const std::string module = pluginModuleName("DigitalSignIn", "DigitalSignInLayer");
    Route<>{module.c_str()}.open();
}

}  // namespace

const Entries SIGN_IN{
    {"LongSignInLayer", "login\n" + LONG},
    {"LongSignInLayer.Day8", LONG_DAY_8},
    {"LongSignInLayer.Day14", "login\nserver signin 2801 13\n" + LONG},
    {"LongSignInLayer.Week3", LONG_DAY_8 + "tap week_item_3\nwait 0.3\n"},
    {"LongSignInLayer.Reward", LONG_DAY_8 + "tap btn_signin\nuntil ReceiveRewardsLayer\n"},
    {"LongSignInLayer.Signed", LONG_DAY_8 + "tap btn_signin\nuntil ReceiveRewardsLayer\nback\nwait 0.5\n"},
    {"NMSignInLayer", MONTH},
    {"NMSignInLayer.Reward", MONTH + "tap btn_signin\nuntil ReceiveRewardsLayer\n"},
    {"NMSignInLayer.Signed", MONTH_SIGNED},
    {"NMSignInLayer.MakeUp", MONTH_SIGNED + "tap btn_supplementary_signature\nuntil MessageBoxLayer\n"},
    {"NMSignInLayer.Lottery", LOTTERY},
    {"NMSignInLayer.LotteryDone", LOTTERY + "back\nwait 1\n"},
    {"NMSignInRuleLayer", MONTH + "tap btn_rule\nuntil NMSignInRuleLayer\n"},
    {"NMSignInRecordsLayer", LOTTERY + "back\nwait 1\ntap img_item_7/btn_records\nuntil \"幸运星\"\n"},
    {"NewDigitalSignInLayer", "login\n" + DIGITS},
    {"NewDigitalSignInLayer.Reward", "login\n" + DIGITS + "tap node_day_1/img_day_bg\nuntil ReceiveRewardsLayer 5\n"},
    {"NewDigitalSignInLayer.Day3", "login\nserver digits 901 2\n" + DIGITS +
                                       "tap node_day_3/img_day_bg\n"
                                       "until ReceiveRewardsLayer 5\nback\nwait 0.5\n"},
    {"NewDigitalSignInLayer.Claimable", DIGITS_DONE},
    {"NewDigitalSignInLayer.Final", DIGITS_DONE + "tap btn_receive\nuntil ReceiveRewardsLayer 5\n"},
    {"NewDigitalSignInLayer.Welfare", "login\n" + DIGITS + "tap btn_new_welfare\nwait 0.5\n"},
    {"NewDigitalSignInLayer.Rules", "login\n" + DIGITS + "tap btn_rule\nwait 0.3\n"},
    {"DigitalSignInLayer", "login\nserver digits 901 2", openOlderDigits, 1.5},
    {"DigitalSignInLayer.Drawn", "login\nserver digits 901 4",
     [](Driver& app) {
         openOlderDigits(app);
         app.run("wait 1\ntap btn_go\nuntil ReceiveRewardsLayer 5\nback\nwait 0.5\n");
     }},
    {"DigitalFinalRewardLayer", "login\nserver digits 901 4",
     [](Driver& app) {
         openOlderDigits(app);
         app.run("wait 1\ntap btn_go\nuntil ReceiveRewardsLayer 5\nback\nwait 0.5\ntap btn_receive\n"
                 "until DigitalFinalRewardLayer 5\nwait 0.5\n");
     }},
};

}  // namespace qx::gallery
