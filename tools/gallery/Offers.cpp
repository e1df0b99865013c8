// The offers around the shop: the discount packs, and the relief fund in its plain, advert and happy-bean forms.
#include "gallery/Gallery.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/routes/OfferRoutes.h"

namespace qx::gallery {

namespace {

constexpr const char* POOR = "login\nserver wealth 200\nserver gold 10\nwait 1";
constexpr const char* BEANS_POOR =
    "set switches.show_hpbean true\nrestart\nlogin\nserver beans 200\nserver gold 10\nwait 1";

}  // namespace

const Entries OFFER_ENTRIES{
    {"PreferentialRechargeLayer", POOR, [](Driver&) { GameClientLibUtil::showPreRechargeLayer("12"); }, 1.2},
    {"PreferentialRechargeLayer.happyBeans", BEANS_POOR,
     [](Driver&) { GameClientLibUtil::showPreRechargeLayer("33", false, true); }, 1.2},
    {"GetReliefLayer", POOR, [](Driver&) { ROUTE_RELIEF.open(); }, 1.2},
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
