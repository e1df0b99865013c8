// The match dialogs, each made for the daemon of its match room and kept with it.
#pragma once

#include "engine/Route.h"

namespace qx {

class MatchRoomDaemon;

// Signing up, or quitting, with the match's rewards and rules.
inline constexpr Route<MatchRoomDaemon&> ROUTE_MATCH_INFO{"MatchInfoLayer"};
// The last minute before the start: join now or wait.
inline constexpr Route<MatchRoomDaemon&> ROUTE_MATCH_PREPARE{"MatchPrepareLayer"};
// The floating countdown; its node bears the daemon's timer name.
inline constexpr Route<MatchRoomDaemon&> ROUTE_MATCH_TIMER{"MatchTimerLayer"};

}  // namespace qx
