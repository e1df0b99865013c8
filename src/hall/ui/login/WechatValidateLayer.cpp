// The WeChat confirmation prompt and its failure dialog.
#include "hall/ui/login/WechatValidateLayer.h"

#include "base/Settings.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/common/WebViewLayer.h"
#include "host/AppDelegateBase.h"
#include "host/PlazaController.h"

namespace qx {

namespace {

constexpr double TICK = 1;
// The prompt counts its seconds as a bare number and this suffix, "60s" down to "1s".
constexpr std::string_view COUNT_SUFFIX = "s";
constexpr std::string_view SERVICE_CHAT_KEY = "urls.service_chat";

}  // namespace

void WechatValidateLayer::onCreate() {
    setName(NAME);
    setTouchHandler({this, [](const Touch&) { return true; }});
    loadRoot(RESOURCE_FILENAME);
    onClick("close_btn", [this] { fail(); });
    onClick("goto_wechat_btn", [] { theQxAppHelper->openWechat(); });
    every(TICK, [this] { tick(); });
}

void WechatValidateLayer::onEnter() {
    listen(HallEventType::EVENT_USER_CONFIRM_ACCOUNT_VALIDATE, [this](ValidateResult result) { onConfirmed(result); });
}

void WechatValidateLayer::onExit() { hallEventBus().off(this); }

void WechatValidateLayer::tick() {
    if (_remaining <= 0) return fail();
    setText("count_text", format("{}{}", _remaining, COUNT_SUFFIX));
    --_remaining;
}

void WechatValidateLayer::onConfirmed(ValidateResult result) {
    if (result == CONFIRM_ACCOUNT_VALIDATE_ERR_SUCCESS) return removeFromParent();
    if (_reason == ACCOUNT_VALIDATE_REASON_WX_LOGIN_CONFIRM) fail();
}

void WechatValidateLayer::fail() {
    if (std::exchange(_failed, true)) return;
    cancelTimers();
    theDirector->runningScene()->add<WechatValidateFailLayer>();
    removeFromParent();
    thePlazaController->cancelConnectPlaza();
}

void WechatValidateFailLayer::onInit() {
    setName(NAME);
    loadRoot(RESOURCE_FILENAME);
    onClick("close_btn", [this] { onClose(); });
    onClick("ok_btn", [this] { onClose(); });
    onClick("service_text", [this] { openService(); });
}

void WechatValidateFailLayer::openService() {
    const std::string address = theConfigMgr->expandUrl(theSettings->string(SERVICE_CHAT_KEY));
    if (theConfigMgr->GetPlatform() == Platform::Windows)
        theAppDelegateBase->openWebDlg(address, WUIWEBDLG_TYPE_NONE);
    else
        WebViewLayer::show(address);
    removeFromParent();
}

}  // namespace qx
