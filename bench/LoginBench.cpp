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

#include <chrono>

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

// Building a screen: its layout, its widgets and its entry, timed by hand so that the set-up of each run and the
// frames in between stay out. The frame that follows is the whole scene's, so it is left out too. The first opening
// in a run reads the layout; the later ones find it ready.
void openScreen(benchmark::State& state, Opener open, bool again) {
    for (auto _ : state) {
        Driver driver;
        driver.run("login\n");
        if (again) {
            open()->removeFromParent();
            driver.frame();
        }
        const auto start = std::chrono::steady_clock::now();
        Node* screen = open();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        screen->removeFromParent();
        driver.frame();
    }
}

#define LOGIN_SCREEN(name, opener)                                                                                     \
    BENCHMARK_CAPTURE(openScreen, name##First, opener, false)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5); \
    BENCHMARK_CAPTURE(openScreen, name##Again, opener, true)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)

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
