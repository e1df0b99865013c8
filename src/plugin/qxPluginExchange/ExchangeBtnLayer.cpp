/*
 * Puts the shortcut button on the shared bottom-bar layout and sends its click to the exchange
 * route.
 */
#include "plugin/qxPluginExchange/ExchangeBtnLayer.h"

#include "hall/config/ConfigMgr.h"
#include "hall/routes/PopUpRoutes.h"

namespace qx {

namespace {

constexpr const char* BOTTOM_NORMAL = "plugin/ui/bottom_normal_ui.csb";

}  // namespace

ExchangeBtnLayer::ExchangeBtnLayer() : ShortcutBtnLayer(BOTTOM_NORMAL, PICTURE, true) {}

// The switch works in reverse: the button shows unless the hiding option is present.
bool ExchangeBtnLayer::isShowBtn() { return !theConfigMgr->HasSwitchOption(SWITCH_OPT_EXCHANGE_HIDE); }

void ExchangeBtnLayer::onBtnClicked() {
    announceClick();
    ROUTE_EXCHANGE.open(ExchangePage::Award);
}

void registerExchange() { registerShortcutButton<ExchangeBtnLayer>("Exchange"); }

}  // namespace qx
