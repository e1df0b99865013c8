#include "hall/ui/login/LoginFeature.h"

#include "hall/routes/AccountRoutes.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/LoginRoutes.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/account/AccountTipLayers.h"
#include "hall/ui/account/BindMobileLayer.h"
#include "hall/ui/account/ModifyPwdLayer.h"
#include "hall/ui/login/LoginLayer.h"
#include "hall/ui/login/LoginScene.h"
#include "hall/ui/setting/SettingLayer.h"

namespace qx {

void registerLogin() {
    ROUTE_LOGIN_SCENE.fill([](bool switchAccount) -> Node* { return create<LoginScene>(switchAccount); });
    ROUTE_LOGIN_LAYER.fill<LoginLayer>();
    ROUTE_BIND_MOBILE.fill<BindMobileLayer>();
    ROUTE_BIND_MOBILE_FOR_EXCHANGE.fill([]() -> Node* {
        auto* dialog = create<BindMobileLayer>();
        dialog->showWithExchange();
        return dialog;
    });
    ROUTE_BIND_MOBILE_FOR_ROOM.fill([](RoomInfo& room) -> Node* {
        auto* dialog = create<BindMobileLayer>();
        dialog->showWithSysProperty(room);
        return dialog;
    });
    ROUTE_GUEST_ACCOUNT_TIP.fill([](const std::string& userName, const std::string& password) -> Node* {
        return create<GuestAccountTipLayer>(userName, password);
    });
    ROUTE_ACCOUNT_BIND_TIP.fill<AccountBindTipLayer>();
    ROUTE_MODIFY_PASSWORD.fill<ModifyPwdLayer>();
    ROUTE_SETTING.fill<SettingLayer>();
}

}  // namespace qx
