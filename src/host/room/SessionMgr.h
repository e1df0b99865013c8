// Owns the room sessions, at most one for each room. Whoever keeps one holds a Weak<RoomSession>.
#pragma once

#include "base/Owner.h"
#include "base/Singleton.h"

#include <map>
#include <vector>

namespace qx {

struct RoomInfo;
class RoomSession;

class SessionMgr : public Owner {
public:
    SessionMgr();
    ~SessionMgr();

    // A new session that is not yet connected; it takes the place of the room's earlier one.
    RoomSession* CreateRoomSession(const RoomInfo& room);
    // Closes the session. The object lasts until the next frame, so that its own handlers may remove it.
    void RemoveRoomSession(int roomId);

private:
    void announceMatchResults(RoomSession& session);

    std::map<int, std::unique_ptr<RoomSession>> _sessions;
    std::vector<std::unique_ptr<RoomSession>> _retired;
};

inline Singleton<SessionMgr> theSessionMgr;

}  // namespace qx
