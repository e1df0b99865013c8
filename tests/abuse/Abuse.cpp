#include "abuse/Abuse.h"

#include "hall/config/ConfigMgr.h"
#include "hall/core/QxClientLogic.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/ui/hall/HallScene.h"
#include "host/PlazaController.h"
#include "host/WaitingLayer.h"

namespace qx::abuse {

namespace {

constexpr int LOGIN_PATIENCE = 40;

}  // namespace

AppOptions in(const Path& folder) {
    AppOptions options = Driver::defaults();
    options.basics.dataFolder = folder;
    return options;
}

void logInKeptGuest(Driver& app) {
    app.set("switches.popup_open", "false");
    logInAgain(app);
    // As a returning player, whom the gift of the first login and the beginner guide no longer greet.
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_FIRST_NOVICE_BOOT_DATE, "seen");
}

void logInAgain(Driver& app) {
    // A player killed at a table that plays on goes back to it by himself.
    const auto inLobby = [] {
        return thePlazaController->isPlazaInitFinished() &&
               (theDirector->runningScene()->name() == HallScene::NAME || Driver::find("GameScene"));
    };
    // What a player taps, in this order, while he waits: a message's OK, the consents, the guest button and its
    // warning's way on.
    constexpr const char* TAPS[] = {"msgbox_ok_btn", "AgreementLayer/ok_btn", "PrivacyLayer/ok_btn", "\"继续游客登录\"",
                                    "LoginScene/guest_btn"};
    for (int second = 0; second < LOGIN_PATIENCE && !inLobby(); ++second) {
        if (!WaitingLayer::isShowing())
            for (const char* target : TAPS)
                if (app.tryTap(target)) break;
        app.wait(1);
    }
    app.until(inLobby, "the lobby or his table");
    app.wait(3);
}

}  // namespace qx::abuse
