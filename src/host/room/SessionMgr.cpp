/*
 * Keeps one live session per room id and moves a replaced or removed one from _sessions to
 * _retired, where it waits for a task on the loop to destroy it. A new session also gets a handler
 * that shows a message box when its match ends.
 */
#include "host/room/SessionMgr.h"

#include "base/Loop.h"
#include "host/GameAppRuntime.h"
#include "host/GameTree.h"
#include "host/MessageBoxLayer.h"
#include "host/room/RoomSession.h"

namespace qx {

SessionMgr::SessionMgr() = default;

SessionMgr::~SessionMgr() = default;

RoomSession* SessionMgr::CreateRoomSession(const RoomInfo& room) {
    RemoveRoomSession(room.GetId());
    const auto& session = _sessions[room.GetId()] = std::make_unique<RoomSession>(room.GetId());
    announceMatchResults(*session);
    return session.get();
}

void SessionMgr::RemoveRoomSession(int roomId) {
    auto removed = _sessions.extract(roomId);
    if (!removed) return;
    removed.mapped()->Close();
    _retired.push_back(std::move(removed.mapped()));
    // Removals made before this runs share _retired: the first task clears them all and the later
    // ones find it empty.
    theLoop->post(this, [this] { _retired.clear(); });
}

void SessionMgr::announceMatchResults(RoomSession& session) {
    session.RegisterScriptHandler(RoomSession::EventType::EVENT_NOTICE, this, [&session](const RoomNotice& notice) {
        const auto* result = std::get_if<room_notice::MatchEnded>(&notice);
        if (!result) return;
        MessageBoxLayer::show(result->text, MSGBOX_TYPE_OK, {&session, [&session] {
                                                                 // Another session may have become the current one
                                                                 // while the box was open, and that one must not be
                                                                 // ended.
                                                                 if (theGameAppRuntime->GetRoomSession() == &session)
                                                                     theGameAppRuntime->Exit();
                                                             }});
    });
}

}  // namespace qx
