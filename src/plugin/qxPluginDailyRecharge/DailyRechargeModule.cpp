/*
 * Supplies the daily packs' configuration and remembers which of them can still be bought.
 * Purchase states are cached per login and filled from outside, while the finished day is written
 * to the user's plugin configuration and so outlasts that cache. Packs are matched to their states
 * by mall id.
 */
#include "plugin/qxPluginDailyRecharge/DailyRechargeModule.h"

#include "base/Clock.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallDataMgr.h"

#include <algorithm>

namespace qx {

namespace {

std::string today() { return formatTime(theClock->now(), "%Y-%m-%d"); }

}  // namespace

// There is a mallInst for the whole list and one in each pack: the dialog asks for the mall's
// items with the module's and buys with the pack's.
DailyRechargeConfig DailyRechargeConfig::fromJson(const Json& source) {
    DailyRechargeConfig config{.mallInst = source["mallInst"].asInt()};
    for (const Json& tier : source["rechargeList"].items()) {
        DailyRechargeTier entry{.mallId = tier["mallId"].asInt(),
                                .mallInst = tier["mallInst"].asInt(),
                                .vc = tier["vc"].asInt64(),
                                .price = tier["price"].asDouble()};
        for (const Json& reward : tier["rewards"].items())
            entry.rewards.push_back({.image = reward["image"].asString(),
                                     .name = reward["name"].asString(),
                                     .count = reward["count"].asInt64()});
        config.rechargeList.push_back(std::move(entry));
    }
    return config;
}

void DailyRechargeModule::initModule() {
    // Sets the flag and tests its old value in one step, so opening the dialog again does not read
    // the file again.
    if (std::exchange(_initialised, true)) return;
    configure(GameClientLibUtil::readJsonToTable(std::string(RES) + "config/config.json"));
}

DailyRechargeData& DailyRechargeModule::getPluginCacheData() { return theHallDataMgr->perLogin<DailyRechargeData>(); }

DailyRechargeState DailyRechargeModule::checkRechargeStage(int mallId) const {
    const auto& states = getPluginCacheData().rechargeData;
    // A lookup with find adds no entry, so a pack nobody has reported on stays unknown rather than
    // taking a default state.
    const auto found = states.find(mallId);
    return found == states.end() ? RECHARGE_STATE_UNKOWN : found->second;
}

void DailyRechargeModule::setRechargeState(int mallId, DailyRechargeState state) {
    getPluginCacheData().rechargeData[mallId] = state;
}

void DailyRechargeModule::calculateTodayFinished() const {
    const bool allBought = std::ranges::all_of(_config.rechargeList, [this](const DailyRechargeTier& tier) {
        // An unknown state does not count as bought: with three packs disabled and a fourth
        // unknown, nothing is written.
        return checkRechargeStage(tier.mallId) == RECHARGE_STATE_DISABLED;
    });
    if (!allBought) return;
    Config& store = theConfigMgr->getUserPluginCfg(true);
    store.SetString(FINISHED_KEY, today());
    store.Save();
}

bool DailyRechargeModule::isTodayFinished() {
    // A mark from another day does not match, so the finished state lapses by itself when the date
    // changes.
    return theConfigMgr->getUserPluginCfg(true).GetStringDefault(FINISHED_KEY) == today();
}

}  // namespace qx
