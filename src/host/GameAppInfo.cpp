/*
 * Starts a game through the shared runtime, as an ordinary run rather than a replay.
 */
#include "host/GameAppInfo.h"

#include "host/GameAppRuntime.h"

namespace qx {

bool GameAppInfo::StartAppWithSession(RoomSession* session) { return theGameAppRuntime->start(*this, session); }

}  // namespace qx
