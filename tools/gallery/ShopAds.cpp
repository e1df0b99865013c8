// The shop's advert box: the item tab's prize drawn for a watched advert, and the box with nothing left that day.
#include "gallery/Gallery.h"

namespace qx::gallery {

namespace {

const std::string ITEMS = "login\ntap wealth_panel/add_btn\nuntil RechargeWealthPanel\ntap tab_item\nuntil RechargePropPanel\n";
const std::string DRAWN = ITEMS +
                          "set plugins.ads_result 4\nserver wheel 4 402\ntap ads_play_btn\n"
                          "until ReceiveRewardsLayer 8\nwait 0.5\n";

}  // namespace

const Entries SHOP_ADS_ENTRIES{
    {"RechargeScene.adsPrize", DRAWN},
    {"RechargeScene.adsTomorrow", DRAWN + "tap \"点击空白处继续\"\ngone ReceiveRewardsLayer\nwait 1.5\n"},
};

}  // namespace qx::gallery
