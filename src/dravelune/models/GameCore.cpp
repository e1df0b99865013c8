/*
 * Builds the client from the runtime's room session, early in createInstance or on the first
 * getClient, and drops both when the table is left.
 */
#include "dravelune/models/GameCore.h"

#include "base/Log.h"
#include "host/GameAppRuntime.h"

namespace qx::game {

void GameCore::createInstance() {
    _session = theGameAppRuntime->GetRoomSession();
    if (!_client && _session) _client = std::make_unique<GameClient>(*_session);
}

GameClient* GameCore::getClient() {
    if (!_client && _session) _client = std::make_unique<GameClient>(*_session);
    return _client.get();
}

void GameCore::gameExit() {
    if (_exchanging || !_client) return;
    _client->Purge();
    theGameAppRuntime->Exit();
}

void GameCore::deleteInstance() {
    if (_exchanging) return;
    _session = nullptr;
    _client.reset();
}

void GameCore::clearIntance() {
    if (_client) _client->Purge();
    _session = nullptr;
    _client.reset();
    // From here on gameExit and deleteInstance return at once, so neither leaves the scene.
    _exchanging = true;
    log::info("清理数据，但是不切换场景");
}

}  // namespace qx::game
