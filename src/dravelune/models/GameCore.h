// Holds the room session and the one game client of the running table, and the road back to the lobby.
#pragma once

#include "base/Singleton.h"
#include "dravelune/models/core/GameClient.h"

namespace qx::game {

class GameCore : public Owner {
public:
    void createInstance();
    GameClient* getClient();
    void gameExit();
    void deleteInstance();
    void clearIntance();
    bool isExChangeRoom() const { return _exchanging; }

private:
    Weak<RoomSession> _session;
    std::unique_ptr<GameClient> _client;
    bool _exchanging = false;
};

inline Singleton<GameCore> theGameCore;

}  // namespace qx::game
