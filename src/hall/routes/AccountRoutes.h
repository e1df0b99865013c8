// The user centre and the dialogs about the user's account.
#pragma once

#include "engine/Route.h"

namespace qx {

struct RoomInfo;

// Binding a mobile number for a room that asks for one.
inline constexpr Route<RoomInfo&> ROUTE_BIND_MOBILE_FOR_ROOM{"BindMobileLayer.showWithSysProperty"};
// Binding a mobile number: plainly, or before a prize is exchanged.
inline constexpr Route<> ROUTE_BIND_MOBILE{"BindMobileLayer"};
inline constexpr Route<> ROUTE_BIND_MOBILE_FOR_EXCHANGE{"BindMobileLayer.showWithExchange"};
// Changing the password, as the user typed it before.
inline constexpr Route<> ROUTE_MODIFY_PASSWORD{"ModifyPwdLayer"};

}  // namespace qx
