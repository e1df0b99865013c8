// The relief requests of MicroServiceApi: which rule applies, and the claims left today.
#include "apisdk/GivePkgItem.h"
#include "base/Log.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/AristocratHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallDataMgr.h"

namespace qx {

using namespace HallEventType;

namespace {

ReliefRequest reliefRequest(std::optional<int> schemeId, std::optional<int> ruleId, bool withAdvert) {
    const HallCfg& cfg = theConfigMgr->getHallCfg();
    ReliefRequest request{.schemeId = schemeId.value_or(cfg.ReliefSchemeId)};
    if (ruleId) {
        request.ruleId = *ruleId;
    } else if (const int vipRule = AristocratHelper::getAristocratReliefRuleId(); vipRule > 0) {
        request.ruleId = vipRule;
        request.aristocratSchemeId = AristocratHelper::getAristocratSchemlId();
    } else {
        request.ruleId = theConfigMgr->playsWithHappyBeans() ? cfg.ReliefHbRuleId : cfg.ReliefRuleId;
    }

    if (withAdvert && theConfigMgr->HasSwitchOption2(SWITCH_OPT_2_AD_REWARD_OPEN) &&
        theConfigMgr->isAdvertisingSuggest()) {
        const std::string position = theConfigMgr->getAdsPostionNum();
        if (position.empty()) log::warn("广告位编号没找到");
        request.business["x-qx-third-ad-id"] = position;
    }
    return request;
}

std::optional<std::int64_t> firstAmount(const GivePkg& package) {
    if (package.givepkg_items.empty()) return {};
    return package.givepkg_items.front().give_item_param1;
}

ReliefWealthInfo defaultInfo() {
    const HallCfg& cfg = theConfigMgr->getHallCfg();
    return {.Wealth = cfg.ReliefLimit, .LimitWealth = cfg.ReliefLimit, .ReliefWealth = cfg.ReliefWealth};
}

void storeCounts(ReliefWealthInfo info, const Json& data, int advertTimes) {
    info.AdsRewardCount = advertTimes;
    info.TotalCount = data["daily_relieve_times"].asInt() + advertTimes;
    info.CurrentCount = info.TotalCount - data["today_relieve_times"].asInt();
    info.ReliefWealth = firstAmount(GivePkg::fromJson(data["givepkg"])).value_or(info.ReliefWealth);
    MicroServiceApi::relief().reliefWealthInfo = info;
}

void storeClaim(const Json& data, bool advert) {
    const ReliefWealthInfo info = MicroServiceApi::relief().reliefWealthInfo.value_or(defaultInfo());
    const int advertTimes = advert ? data["last_times"].asInt() : info.AdsRewardCount;
    storeCounts(info, data, theConfigMgr->isAdvertisingSuggest() ? advertTimes : 0);
}

}  // namespace

ReliefRecord& MicroServiceApi::relief() { return theHallDataMgr->perLogin<ReliefRecord>(); }

RealNameRecord& MicroServiceApi::realName() { return theHallDataMgr->perUser<RealNameRecord>(); }

GameWeightsRecord& MicroServiceApi::weights() { return theHallDataMgr->perRun<GameWeightsRecord>(); }

LotteryRecord& MicroServiceApi::lottery() { return theHallDataMgr->perLogin<LotteryRecord>(); }

void MicroServiceApi::requestReliefInfo(std::optional<int> schemeId, std::optional<int> ruleId) {
    const auto store = [](const Json& data) { storeCounts(defaultInfo(), data, data["last_times"].asInt()); };
    _client->requestReliefInfo(storeAndRaise(EVENT_RELIEF_INFO, store), reliefRequest(schemeId, ruleId, true));
}

void MicroServiceApi::requestGetRelief(std::optional<int> schemeId, std::optional<int> ruleId, bool advert) {
    const auto deliver = storeAndRaise(EVENT_RELIEF_GET, [advert](const Json& data) { storeClaim(data, advert); });
    const auto onAnswer = [deliver](bool ok, const MApiOutput& output) {
        const GivePkg gift = output.succeeded() ? GivePkg::fromJson(output.data["givepkg"]) : GivePkg{};
        theAnalyticsHelper->logGetRelief(output.succeeded(), gift.givepkg_id, firstAmount(gift).value_or(0));
        deliver(ok, output);
    };
    _client->requestGetRelief({this, onAnswer}, reliefRequest(schemeId, ruleId, advert));
}

}  // namespace qx
