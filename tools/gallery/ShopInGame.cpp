// The compact shop over the table: its wealth, happy-bean and item pages, and the balances alone.
#include "engine/Director.h"
#include "gallery/Gallery.h"
#include "hall/routes/ShopRoutes.h"
#include "hall/ui/shop/RechargeLayer.h"

namespace qx::gallery {

namespace {

constexpr const char* PLAYER = "login\nserver gold 45\nserver wealth 320\nserver beans 128000\nwait 1";
// Has the gold and beans of PLAYER but sets no wealth. The switch is set first and the app
// restarted before the login, so the whole session runs with it on.
constexpr const char* BEAN_PLAYER =
    "set switches.show_hpbean true\nrestart\nlogin\nserver gold 45\nserver beans 128000\nwait 1";

// Gives null when the route returns null or some other type of layer, so a caller must test the
// result before using it.
RechargeLayer* openShop() { return dynamic_cast<RechargeLayer*>(ROUTE_RECHARGE_LAYER.open()); }

}  // namespace

const Entries SHOP_IN_GAME_ENTRIES{
    {"RechargeLayer", PLAYER, [](Driver&) { openShop(); }, 1.5},
    {"RechargeLayer.happyBeans", BEAN_PLAYER,
     [](Driver&) {
         if (RechargeLayer* shop = openShop()) shop->showWithHappyBeans();
     },
     1.5},
    {"RechargeLayer.items", PLAYER,
     [](Driver&) {
         if (RechargeLayer* shop = openShop()) shop->showWithProps();
     },
     1.5},
    {"RechargeLayer.showWithDiamond", PLAYER, [](Driver&) { ROUTE_RECHARGE_WITH_DIAMOND.open(); }},
};

}  // namespace qx::gallery
