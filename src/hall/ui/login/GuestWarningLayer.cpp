// The guest warning: each button closes it, and all but the close button say which road was chosen.
#include "hall/ui/login/GuestWarningLayer.h"

#include "hall/config/ConfigMgr.h"
#include "host/channel/ChannelSdk.h"
#include "host/channel/UserPlugin.h"

namespace qx {

namespace {

bool offersWechat() {
    if (!theConfigMgr->GetBoolConfig(CONFIG_BOOL_SHOW_WECHAT) || theConfigMgr->GetPlatform() == Platform::Windows)
        return false;
    const UserPlugin* plugin = theChannelSdk->getUserPlugin();
    return plugin && plugin->isFunctionSupported(UserPlugin::IS_THIRD_LOGIN) && plugin->isThirdLogin();
}

}  // namespace

void GuestWarningLayer::onInit() {
    setTouchHandler({this, [](const Touch&) { return true; }});
}

void GuestWarningLayer::onLinkBtnCallBack() {
    onClick("close_btn", [this] { removeFromParent(); });
    onClick("guest_btn", [this] { choose(Road::Guest); });
    onClick("wechat_btn", [this] { choose(Road::Wechat); });
    onClick("account_btn", [this] { choose(Road::Account); });
}

void GuestWarningLayer::onNodeLoaded() {
    if (offersWechat()) return;
    Node* wechat = child("wechat_btn");
    Node* account = child("account_btn");
    wechat->setVisible(false);
    account->setPositionX((wechat->position().x + account->position().x) / 2);
}

// The scene's choice may open another screen at once, so the warning goes first.
void GuestWarningLayer::choose(Road road) {
    const Choice callback = std::move(_callback);
    removeFromParent();
    if (callback) callback(road);
}

}  // namespace qx
