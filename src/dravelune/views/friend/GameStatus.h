// The table's phase as the friend room's ready panel sees it: a set of bits that each setter replaces whole, and the
// client and room session through which the panel acts.
#pragma once

#include "base/Owner.h"

namespace qx {
class RoomSession;
}

namespace qx::game {

class GameClient;

class GameStatus {
public:
    enum State : int {
        kStateUnknow = 0,
        kStateReady = 1,
        kStateContinue = 2,
        kStateChangeTable = 4,
        kStateClock = 8,
        kStateOnMatching = 16,
        kStateStartMatch = 32,
        kStatePlaying = 64,
    };

    // The game's client and the runtime's room session, and no phase yet.
    void init();
    void setClent(GameClient* client);
    void setRoomSession(RoomSession* session);
    void setFreeState() { state = kStateChangeTable | kStateReady | kStateClock; }
    void setReadyState() { state = kStateChangeTable; }
    void setPlayState() { state = kStatePlaying; }
    bool has(State bit) const { return (state & bit) != 0; }
    GameClient* client() const;

    int state = kStateUnknow;

private:
    Weak<GameClient> _client;
    Weak<RoomSession> _roomSession;
};

}  // namespace qx::game
