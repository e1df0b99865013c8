/*
 * Loads the pack's configuration and keeps, per login, whether the pack is used up. The screens
 * call initModule before reading the configuration; the used state lives in theHallDataMgr rather
 * than in the module.
 */
#include "plugin/qxPluginNewFirstRecharge/FirstRechargeModule.h"

#include "hall/common/GameClientLibUtil.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"

namespace qx {

FirstRechargeConfig FirstRechargeConfig::fromJson(const Json& source) {
    FirstRechargeConfig config{.rechargeId = source["rechargeId"].asInt(),
                               .mallId = source["mallId"].asInt(),
                               .mallInst = source["mallInst"].asInt(),
                               .vc = source["vc"].asInt64(),
                               .rechargeImg = source["rechargeImg"].asString()};
    // The top-up stays empty unless newRechargeId is present; its name and price are read from the
    // same level of the configuration.
    if (source.has("newRechargeId")) {
        config.topUp = RechargeItem{.id = source["newRechargeId"].asInt(),
                                    .name = source["name"].asString(),
                                    .price = source["price"].asDouble()};
    }
    for (const Json& reward : source["rewards"].items())
        config.rewards.push_back(
            {.count = reward["count"].asInt64(), .img = reward["img"].asString(), .name = reward["name"].asString()});
    return config;
}

void FirstRechargeModule::initModule() {
    // The flag is set before the file is read, so each screen may call this and the file is read
    // only once. A configuration given earlier through configure would be replaced by that first
    // read.
    if (std::exchange(_initialised, true)) return;
    configure(GameClientLibUtil::readJsonToTable(std::string(RES) + "config/config.json"));
}

void FirstRechargeModule::saveFirstRechargeState() {
    // Only announces the purchase; the lobby button's handler is what stores the used state.
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_REFRESH_FIRST_RECHARGE);
}

std::optional<bool> FirstRechargeModule::firstRechargeUsed() {
    // Empty until a mall answer or a purchase has settled it, which differs from a known false.
    return theHallDataMgr->perLogin<FirstRechargeUse>().used;
}

void FirstRechargeModule::setFirstRechargeUsed(bool used) { theHallDataMgr->perLogin<FirstRechargeUse>().used = used; }

}  // namespace qx
