// The offers around the shop: the discount packs, the limited offer of a table, the VIP offer, and the relief fund in
// its plain, advert and happy-bean forms.
#include "base/Clock.h"
#include "gallery/Gallery.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/routes/OfferRoutes.h"

namespace qx::gallery {

namespace {

constexpr const char* POOR = "login\nserver wealth 200\nserver gold 10\nwait 1";
constexpr const char* BEANS_POOR =
    "set switches.show_hpbean true\nrestart\nlogin\nserver beans 200\nserver gold 10\nwait 1";

constexpr int LIMITED_OFFER = 2300107;

}  // namespace

const Entries OFFER_ENTRIES{
    {"PreferentialRechargeLayer", POOR, [](Driver&) { GameClientLibUtil::showPreRechargeLayer("12"); }, 1.2},
    {"PreferentialRechargeLayer.happyBeans", BEANS_POOR,
     [](Driver&) { GameClientLibUtil::showPreRechargeLayer("33", false, true); }, 1.2},
    {"GetReliefLayer", POOR, [](Driver&) { ROUTE_RELIEF.open(); }, 1.2},
    // The six-yuan window, opened a minute before.
    {"GameLimitRechargeLayer", POOR,
     [](Driver&) {
         GameClientLibUtil::resetGameRechargeTime(LIMITED_OFFER);
         theClock->setNow(theClock->now() + 60);
         GameClientLibUtil::showGameLimitRechargeLayer("赢得太多被封顶了？买个礼包继续畅玩", false, ScoreType::WEALTH);
     },
     1.5},
    {"GameLimitRechargeLayer.happyBeans", BEANS_POOR,
     [](Driver&) {
         GameClientLibUtil::resetGameRechargeTime(LIMITED_OFFER);
         GameClientLibUtil::showGameLimitRechargeLayer({}, true, ScoreType::HAPPYBEAN);
     },
     1.5},
    {"AristocratRechargeLayer", POOR,
     [](Driver&) {
         GameClientLibUtil::showAristocratRechargeLayer(1, std::string(ClientString::STRING_ARISTOCRAT_CUSTOM_HEAD));
     }},
    {"AristocratRechargeLayer.noReason", POOR, [](Driver&) { GameClientLibUtil::showAristocratRechargeLayer(3, ""); }},
    // The three daily claims taken, the two that adverts unlock are left.
    {"GetReliefLayer.advert", POOR,
     [](Driver&) {
         auto& record = MicroServiceApi::relief().reliefWealthInfo;
         if (record)
             *record = {.Wealth = 500, .ReliefWealth = 1000, .CurrentCount = 2, .TotalCount = 5, .AdsRewardCount = 2};
         ROUTE_RELIEF.open();
     },
     1.2},
    {"GetReliefLayer.happyBeans", BEANS_POOR, [](Driver&) { ROUTE_RELIEF.open(); }, 1.2},
};

}  // namespace qx::gallery
