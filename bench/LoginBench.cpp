#include "engine/Director.h"
#include "harness/Driver.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/routes/AccountRoutes.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/login/AccountListLayer.h"
#include "hall/ui/login/ConsentLayers.h"
#include "hall/ui/login/GuestWarningLayer.h"
#include "hall/ui/login/LoginLayer.h"
#include "hall/ui/login/WechatValidateLayer.h"

#include <benchmark/benchmark.h>

namespace qx {
namespace {

using Opener = Node* (*)();

Node* loginLayer() { return theDirector->runningScene()->add<LoginLayer>(); }
Node* agreement() { return theDirector->runningScene()->add<AgreementLayer>(); }
Node* guestWarning() { return theDirector->runningScene()->add<GuestWarningLayer>(); }
Node* wechatPrompt() { return theDirector->runningScene()->add<WechatValidateLayer>(); }
Node* chooser() {
    theHallDataMgr->accountList = {{.userId = 1, .nickName = "甲", .loginRight = true},
                                   {.userId = 2, .nickName = "乙", .loginRight = false}};
    return theDirector->runningScene()->add<AccountListLayer>("token");
}
Node* bindMobile() { return ROUTE_BIND_MOBILE.open(); }
Node* setting() { return ROUTE_SETTING.open(); }
Node* guestTip() { return ROUTE_GUEST_ACCOUNT_TIP.open("Guest1", "pw123456"); }

// Building a screen and its first frame, with the graphics driver's share left out. The first opening in a run
// reads the layout and decodes the pictures; the later ones find them ready.
void openScreen(benchmark::State& state, Opener open, bool again) {
    for (auto _ : state) {
        state.PauseTiming();
        Driver driver;
        driver.run("login\n");
        if (again) {
            open()->removeFromParent();
            driver.frame();
        }
        state.ResumeTiming();
        Node* screen = open();
        theDirector->tick(1.0 / 60);
        state.PauseTiming();
        screen->removeFromParent();
        driver.frame();
        state.ResumeTiming();
    }
}

#define LOGIN_SCREEN(name, opener)                                                                                     \
    BENCHMARK_CAPTURE(openScreen, name##First, opener, false)->Unit(benchmark::kMillisecond)->Iterations(5);          \
    BENCHMARK_CAPTURE(openScreen, name##Again, opener, true)->Unit(benchmark::kMillisecond)->Iterations(5)

LOGIN_SCREEN(LoginLayer, loginLayer);
LOGIN_SCREEN(AgreementLayer, agreement);
LOGIN_SCREEN(GuestWarningLayer, guestWarning);
LOGIN_SCREEN(AccountListLayer, chooser);
LOGIN_SCREEN(WechatValidateLayer, wechatPrompt);
LOGIN_SCREEN(BindMobileLayer, bindMobile);
LOGIN_SCREEN(SettingLayer, setting);
LOGIN_SCREEN(GuestAccountTipLayer, guestTip);

}  // namespace
}  // namespace qx
