// The user centre and the dialogs about the user's account.
#pragma once

#include "engine/Route.h"

namespace qx {

struct RoomInfo;

// Binding a mobile number for a room that asks for one.
inline constexpr Route<RoomInfo&> ROUTE_BIND_MOBILE_FOR_ROOM{"BindMobileLayer.showWithSysProperty"};

}  // namespace qx
