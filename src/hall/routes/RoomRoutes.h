// The screens between the choice of a room and its table.
#pragma once

#include "engine/Route.h"

namespace qx {

class MatchRoomDaemon;

inline constexpr Route<> ROUTE_TABLE_LIST{"TableMainLayer"};
// Whether the previous password was wrong, and the daemon whose sign-up the password serves, if any.
inline constexpr Route<bool, MatchRoomDaemon*> ROUTE_ROOM_PASSWORD{"RoomPwdLayer"};

}  // namespace qx
