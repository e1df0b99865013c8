/*
 * Turns the ladder's JSON into steps and keeps the day's count and window date in the player's
 * configuration. Both the button and the dialogs call initModule before they read anything, which
 * also lets the day check reset old progress. The setters change the configuration and saveData
 * saves it, so callers end a group of changes with one save.
 */
#include "plugin/qxPluginLimitTimeRecharge/LimitTimeRechargeModule.h"

#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"

namespace qx {

namespace {

// An entry without an original price gets twice its price: a price of 6 shows 12 as the original.
LimitTimeRechargeStep readStep(const Json& entry) {
    LimitTimeRechargeStep step{.bg = entry["bg"].asString(),
                               .vc = entry["vc"].asInt64(),
                               .price = entry["price"].asDouble(),
                               .priceOriginal = entry["price_original"].asDouble(2 * entry["price"].asDouble()),
                               .newRechargeId = entry["newRechargeId"].toInt(),
                               .name = entry["name"].asString(),
                               .mallId = entry["mallId"].asInt(),
                               .mallInst = entry["mallInst"].asInt()};
    for (const Json& item : entry["items"].items())
        GameClientLibUtil::rewardConfig(step.items, item["count"].asInt64(), item["img"].asString(),
                                        item["name"].asString());
    return step;
}

}  // namespace

// Clearing first keeps a repeated call from appending the ladder twice. It also ends the life of
// pointers handed out by getRechargeInfo, so a caller that keeps a step has to copy it. The last
// call is made for its day check alone.
void LimitTimeRechargeModule::initModule() {
    _steps.clear();
    const Json ladder = GameClientLibUtil::readJsonToTable(std::string(RES) + "config/recharge.json");
    for (const Json& entry : ladder["rechargeInfo"].items()) _steps.push_back(readStep(entry));
    hasRechargeChance();
}

int LimitTimeRechargeModule::getLimitTimeRechargedCount() const {
    return theConfigMgr->getUserCfg().GetIntDefault(COUNT_KEY, 0);
}

void LimitTimeRechargeModule::setLimitTimeRechargeCount(int count) {
    theConfigMgr->getUserCfg().SetInt(COUNT_KEY, count);
}

UnixTime LimitTimeRechargeModule::getLimitTimeRechargeDate() const {
    return theConfigMgr->getUserCfg().GetInt64Default(DATE_KEY, 0);
}

void LimitTimeRechargeModule::setLimitTimeRechargeDate(std::optional<UnixTime> time) {
    theConfigMgr->getUserCfg().SetInt(DATE_KEY, time.value_or(0));
}

// With three steps, 0 gives the first, 2 the last, and 3 gives null.
const LimitTimeRechargeStep* LimitTimeRechargeModule::getRechargeInfo(int count) const {
    if (count < 0 || count >= getRechargeTotalCount()) return nullptr;
    return &_steps[static_cast<std::size_t>(count)];
}

// Not a plain query: on another day it rewrites the date and count before comparing. A date never
// stored reads as 0, which counts as another day.
bool LimitTimeRechargeModule::hasRechargeChance() {
    const UnixTime now = theClock->now();
    if (!isSameDay(getLimitTimeRechargeDate(), now)) {
        setLimitTimeRechargeDate(now);
        setLimitTimeRechargeCount(0);
    }
    return getLimitTimeRechargedCount() < getRechargeTotalCount();
}

void LimitTimeRechargeModule::saveData() { theConfigMgr->getUserCfg().Save(); }

// Seconds are dropped, so 5400 and 5459 both give "01/30" and the last minute reads "00/00".
std::string LimitTimeRechargeModule::buttonTime(std::int64_t seconds) {
    return format("{:02}/{:02}", seconds / SECONDS_PER_HOUR, seconds % SECONDS_PER_HOUR / SECONDS_PER_MINUTE);
}

// Adds the seconds to the button's text: 5399 gives "01/29/59".
std::string LimitTimeRechargeModule::dialogTime(std::int64_t seconds) {
    return format("{}/{:02}", buttonTime(seconds), seconds % SECONDS_PER_MINUTE);
}

}  // namespace qx
