#include "hall/ui/login/LoginFeature.h"

#include "hall/routes/LoginRoutes.h"
#include "hall/ui/login/LoginLayer.h"
#include "hall/ui/login/LoginScene.h"

namespace qx {

void registerLogin() {
    ROUTE_LOGIN_SCENE.fill([](bool switchAccount) -> Node* { return create<LoginScene>(switchAccount); });
    ROUTE_LOGIN_LAYER.fill<LoginLayer>();
}

}  // namespace qx
