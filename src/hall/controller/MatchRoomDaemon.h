// Keeps one match room reachable, on a room session of its own, while the user is in the lobby or plays elsewhere.
// theHallDataMgr makes and owns the daemons.
#pragma once

#include "base/Owner.h"

#include <optional>
#include <string>

namespace qx {

struct RoomInfo;

class MatchRoomDaemon : public Owner {
public:
    explicit MatchRoomDaemon(RoomInfo& roomInfo);

    RoomInfo* getRoomInfo() const { return _roomInfo; }
    const std::string& getMatchName() const { return _matchName; }
    void setMatchName(std::string name) { _matchName = std::move(name); }
    int getSort() const { return _sort; }
    void setSort(int sort) { _sort = sort; }

    void connect();
    // For a user whom the lobby server reports as signed up already.
    void reconnectAfterRestart() {
        _isReConnect = _isRestartApp = true;
        connect();
    }
    // Closes the session and stops listening.
    void reset();

    // The name of the floating countdown, while one is due.
    const std::optional<std::string>& getMatchTimer() const { return _matchTimerName; }
    void addMatchTimer();

private:
    Weak<RoomInfo> _roomInfo;
    std::string _matchName;
    int _sort = 0;
    bool _isReConnect = false;
    bool _isRestartApp = false;
    std::optional<std::string> _matchTimerName;
};

}  // namespace qx
