// What the device has of a game's program. thePlazaController owns it for the whole run.
#pragma once

#include "base/Owner.h"
#include "host/Codes.h"

#include <string>

namespace qx {

class RoomSession;

struct GameAppInfo : Owner {
    int gameId = 0;
    std::string app;
    std::string version;  // empty until installed
    std::string latestVersion;
    std::string roomEntry;  // empty: the lobby shows the game's rooms
    std::string replayEntry;
    bool builtIn = false;
    bool directStart = false;
    bool fastStart = false;
    bool updateChecked = false;
    UpdateStatus updateStatus = GAMEAPP_UPDATE_STATUS_NONE;
    int updatePercent = 0;

    int GetGameId() const { return gameId; }
    const std::string& GetAppVersion() const { return version; }
    const std::string& GetRoomEntry() const { return roomEntry; }
    const std::string& GetReplayEntry() const { return replayEntry; }
    bool IsBuiltIn() const { return builtIn; }
    bool IsInstalled() const { return !version.empty(); }
    bool IsDirectStartApp() const { return directStart; }
    bool IsFastStartApp() const { return fastStart; }
    bool IsAppUpdateChecked() const { return updateChecked; }
    bool HasUpdate() const { return updateChecked && IsInstalled() && version != latestVersion; }
    UpdateStatus GetUpdateStatus() const { return updateStatus; }
    int GetUpdatePercent() const { return updatePercent; }

    // Starts the game at once and raises the runtime's EVENT_START_APP.
    bool StartAppWithSession(RoomSession* session);
};

}  // namespace qx
