/*
 * Shows the account and password dialog and starts a login from it. submit hands the entries to
 * the controller, starts the login and closes the dialog; the shared waiting overlay covers the
 * time after that.
 */
#include "host/WebLoginLayer.h"

#include "base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Layout.h"
#include "host/AppDelegateBase.h"
#include "host/ConfigStore.h"
#include "host/MessageBoxLayer.h"
#include "host/PlazaController.h"
#include "host/PopActions.h"
#include "host/WaitingLayer.h"

namespace qx {

namespace {

constexpr std::uint8_t DIM_ALPHA = 160;
constexpr const char* BOTH_NEEDED = "请输入账号和密码！";

}  // namespace

WebLoginLayer* WebLoginLayer::show() {
    // During a change of scene the dialog goes into the coming one, as it would vanish with the
    // old.
    auto* layer = create<WebLoginLayer>();
    (theDirector->nextScene() ? theDirector->nextScene() : theDirector->runningScene())->addChild(layer);
    return layer;
}

WebLoginLayer::WebLoginLayer() : LayerColor(BLACK.withAlpha(DIM_ALPHA)) {}

void WebLoginLayer::onCreate() {
    setName("WebLoginLayer");
    setZOrder(ZORDER);
    setTouchEnabled(true);
    addChild(loadLayout("ui/host/web_login.csb"));
    _account = seek<EditBox>(this, "account_field");
    _password = seek<EditBox>(this, "password_field");
    // Only the account is filled in; the password must be typed.
    if (const auto last = theConfigStore->GetLastLoginAccountByType(LOGIN_T_USER_NAME))
        _account->setText(last->userName);
    seek<Button>(this, "login_btn")->onClick({this, [this] { submit(); }});
    for (const char* name : {"cancel_btn", "close_btn"})
        seek<Button>(this, name)->onClick({this, [this] { removeFromParent(); }});
}

void WebLoginLayer::onEnter() {
    Node* box = seek(this, "box_img");
    box->setScale(0);
    box->runAction(popIn());
}

bool WebLoginLayer::onBackKey() {
    removeFromParent();
    return true;
}

void WebLoginLayer::submit() {
    // Blanks around the account are dropped, but in a password they count.
    const std::string account(text::trim(_account->text()));
    const std::string password = _password->text();
    if (account.empty() || password.empty()) return MessageBoxLayer::show(BOTH_NEEDED), void();
    thePlazaController->setUserName(account);
    // Name, password and login type are all set before login and connectPlaza are called.
    thePlazaController->setUserPwd(thePlazaController->getUserPassword(password));
    thePlazaController->setLoginType(LOGIN_T_USER_NAME);
    theAppDelegateBase->login();
    // Put up before connecting, so that the overlay is already there when an answer comes.
    WaitingLayer::show(true);
    thePlazaController->connectPlaza();
    // Comes last, as the layer may not outlive its removal.
    removeFromParent();
}

}  // namespace qx
