/*
 * Times the opening of the login's layers and of the account dialogs. The shared openScreen logs a
 * player in before it calls an opener, so even the login layer is built in a client that has
 * already logged in. Some openers add their layer to the running scene themselves, the others go
 * through a route.
 */
#include "engine/Director.h"
#include "hall/core/QxClientLogic.h"
#include "hall/routes/AccountRoutes.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/login/AccountListLayer.h"
#include "hall/ui/login/ConsentLayers.h"
#include "hall/ui/login/GuestWarningLayer.h"
#include "hall/ui/login/LoginLayer.h"
#include "hall/ui/login/WechatValidateLayer.h"
#include "harness/Driver.h"

#include "ScreenBench.h"

#include <benchmark/benchmark.h>

namespace qx {
namespace {

using bench::Opener;
using bench::openScreen;

Node* loginLayer() { return theDirector->runningScene()->add<LoginLayer>(); }
Node* agreement() { return theDirector->runningScene()->add<AgreementLayer>(); }
Node* guestWarning() { return theDirector->runningScene()->add<GuestWarningLayer>(); }
Node* wechatPrompt() { return theDirector->runningScene()->add<WechatValidateLayer>(); }
Node* chooser() {
    // The list is shared account state, set before the layer is made because the layer is handed
    // only the token. Assigning it replaces the old one, so a second opening still finds two
    // accounts, not four.
    QxClientLogic::account().accountList = {{.userId = 1, .nickName = "甲", .loginRight = true},
                                            {.userId = 2, .nickName = "乙", .loginRight = false}};
    return theDirector->runningScene()->add<AccountListLayer>("token");
}
Node* bindMobile() { return ROUTE_BIND_MOBILE.open(); }
Node* setting() { return ROUTE_SETTING.open(); }
Node* guestTip() { return ROUTE_GUEST_ACCOUNT_TIP.open("Guest1", "pw123456"); }
Node* bindTip() { return ROUTE_ACCOUNT_BIND_TIP.open(); }
Node* modifyPassword() { return ROUTE_MODIFY_PASSWORD.open(); }

SCREEN_BENCH(LoginLayer, loginLayer);
SCREEN_BENCH(AgreementLayer, agreement);
SCREEN_BENCH(GuestWarningLayer, guestWarning);
SCREEN_BENCH(AccountListLayer, chooser);
SCREEN_BENCH(WechatValidateLayer, wechatPrompt);
SCREEN_BENCH(BindMobileLayer, bindMobile);
SCREEN_BENCH(SettingLayer, setting);
SCREEN_BENCH(GuestAccountTipLayer, guestTip);
SCREEN_BENCH(AccountBindTipLayer, bindTip);
SCREEN_BENCH(ModifyPwdLayer, modifyPassword);

}  // namespace
}  // namespace qx
