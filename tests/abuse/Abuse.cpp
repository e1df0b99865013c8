#include "abuse/Abuse.h"

#include "hall/core/QxClientLogic.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/ui/hall/HallScene.h"
#include "host/PlazaController.h"

namespace qx::abuse {

AppOptions in(const Path& folder) {
    AppOptions options = Driver::defaults();
    options.basics.dataFolder = folder;
    return options;
}

void logInKeptGuest(Driver& app) {
    app.login();
    theQxClientLogic->guestLoginPlaza(thePlazaController->getGuestSerialId(), false);
    app.until([] { return thePlazaController->isPlazaInitFinished(); }, "the guest login");
    app.wait(1);
}

void logInAgain(Driver& app) {
    const std::string serial = QxClientLogic::savedGuestSerial();
    if (serial.empty()) return app.login();
    theQxClientLogic->guestLoginPlaza(serial, false);
    app.until([] { return thePlazaController->isPlazaInitFinished(); }, "the login");
    if (theDirector->runningScene()->name() != HallScene::NAME)
        ROUTE_HALL_SCENE.open(HallConstants::HALLSCENE_FROM_LOGIN);
    app.until([] { return theDirector->runningScene()->name() == HallScene::NAME; }, "the lobby");
    app.wait(3);
}

}  // namespace qx::abuse
