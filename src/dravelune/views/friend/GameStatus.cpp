/*
 * Starts the ready panel's status with no phase set, and takes the client and room session from
 * the game core and app runtime globals, passing null for whichever global is not there.
 */
#include "dravelune/views/friend/GameStatus.h"

#include "dravelune/models/GameCore.h"
#include "dravelune/models/core/GameClient.h"
#include "host/GameAppRuntime.h"
#include "host/room/RoomSession.h"

namespace qx::game {

void GameStatus::init() {
    state = kStateUnknow;
    setClent(theGameCore ? theGameCore->getClient() : nullptr);
    setRoomSession(theGameAppRuntime ? theGameAppRuntime->GetRoomSession() : nullptr);
}

void GameStatus::setClent(GameClient* client) { _client = client; }

void GameStatus::setRoomSession(RoomSession* session) { _roomSession = session; }

GameClient* GameStatus::client() const { return _client.get(); }

}  // namespace qx::game
