#include "hall/ui/hall/HallFeature.h"

#include "hall/routes/LobbyRoutes.h"
#include "hall/ui/hall/HallScene.h"
#include "hall/ui/hall/ShortcutButtons.h"

namespace qx {

void registerLobby() {
    ROUTE_HALL_SCENE.fill<HallScene>();
    registerShortcutButtons();
}

}  // namespace qx
