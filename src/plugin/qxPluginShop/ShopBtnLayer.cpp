#include "plugin/qxPluginShop/ShopBtnLayer.h"

#include "engine/Route.h"
#include "engine/ui/ImageView.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/routes/ShopRoutes.h"

namespace qx {

namespace {

constexpr const char* PLUGIN = "Shop";
constexpr const char* TOP_ANIMATED = "plugin/ui/top_ani_ui.csb";

}  // namespace

ShopBtnLayer::ShopBtnLayer() : ShortcutBtnLayer(TOP_ANIMATED, {}, false) {}

bool ShopBtnLayer::isShowBtn() { return theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_SHOP); }

void ShopBtnLayer::onNodeLoaded() {
    auto* ani = child<Layout>("btn_ani");
    seek<ImageView>(ani, "img")->setPicture(PICTURE);
    ani->loop();
}

void ShopBtnLayer::onBtnClicked() {
    ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_WEALTH);
    announceClick();
}

void registerShop() {
    theModules->add<Route<>::Factory>(pluginModuleName(PLUGIN, "ShopBtnLayer"),
                                      [] { return static_cast<Node*>(create<ShopBtnLayer>()); });
}

}  // namespace qx
