// The prize wheel: the free wheel with its chance, turning, stopped on its prize with the reward, and with no chance
// left; the ways to earn chances and the rules; the surprise wheel, short of wealth; the paid wheel that the
// activity pages open; the prize counter's question after a physical prize.
#include "engine/Director.h"
#include "gallery/Gallery.h"
#include "plugin/qxPluginNewLottery/NewLotteryLayer.h"

namespace qx::gallery {

namespace {

const std::string OPEN = "tap NewLotteryBtnLayer/btn\nuntil NewLotteryLayer\nwait 1\n";
const std::string WHEEL = "login\n" + OPEN;
// A ticket, which brings no guide over the reward.
const std::string DRAWN = WHEEL + "server wheel 1 106\ntap lottery_btn\nuntil ReceiveRewardsLayer 8\nwait 0.5\n";
const std::string NONE_LEFT = DRAWN + "back\ngone ReceiveRewardsLayer\ntap btn_lottery_1\nwait 1\n";

void openCollection(Driver&) { theDirector->runningScene()->addChild(create<NewLotteryLayer>(LotteryType::Collection)); }

}  // namespace

const Entries NEW_LOTTERY{
    {"NewLotteryLayer", WHEEL},
    {"NewLotteryLayer.Spinning", WHEEL + "tap lottery_btn\nwait 1.2\n", {}, 0.1},
    {"NewLotteryLayer.Stopped", WHEEL + "server wheel 1 104\ntap lottery_btn\nuntil img_select 8\n", {}, 0.05},
    {"NewLotteryLayer.Reward", DRAWN},
    {"NewLotteryLayer.NoChance", NONE_LEFT},
    {"NewLotteryLayer.Ways", NONE_LEFT + "tap lottery_btn\nuntil approach_panel\nwait 4\n"},
    {"NewLotteryLayer.Rules", WHEEL + "tap rule_btn\nuntil rule_panel\n"},
    {"NewLotteryLayer.Surprised", WHEEL + "tap btn_lottery_2\nwait 1\n"},
    {"NewLotteryLayer.SurprisedRules", WHEEL + "tap btn_lottery_2\nwait 1\ntap rule_btn\nuntil rule_panel\n"},
    {"NewLotteryLayer.ShortOfWealth", WHEEL + "server wealth 1000\ntap btn_lottery_2\nwait 1\ntap lottery_btn\n"
                                              "until MessageBoxLayer\n"},
    {"NewLotteryLayer.Collection", "login", openCollection, 1.5},
    // With a chance left after it, so that the free wheel stays on screen.
    {"NewLotteryLayer.PrizePrompt", "login\nserver lottery 1\n" + OPEN +
                                        "server wheel 1 109\ntap lottery_btn\nuntil ReceiveRewardsLayer 8\n"
                                        "wait 0.5\nback\nuntil MessageBoxLayer\n"},
};

}  // namespace qx::gallery
