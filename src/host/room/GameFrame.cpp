/*
 * Translates what a room session reports into the events a game listens to, and turns the game's
 * calls into room requests. Notices pass through receive; changes of a user's status pass through
 * onUserStatus, which compares the last table with the present one and leaves changes at the same
 * table to onStatusAtTable. Requests all go through send, which drops them once the session is
 * gone or the frame is purged. Scene and round are kept here between snapshots.
 */
#include "host/room/GameFrame.h"

#include "base/Overloaded.h"

namespace qx {

using namespace room_notice;

GameFrame::GameFrame(RoomSession& session) : _session(&session) {
    using Heard = RoomSession::EventType;
    // Every handler is registered under _attachment rather than the frame itself, so that Purge
    // can end them all at once by renewing it.
    const auto hear = [&](const auto& event, auto handler) {
        session.RegisterScriptHandler(event, &_attachment, handler);
    };
    hear(Heard::EVENT_NOTICE, [this](const RoomNotice& notice) { receive(notice); });
    hear(Heard::EVENT_USER_STATUS_UPDATED, [this](GameUser& user) { onUserStatus(user); });
    hear(Heard::EVENT_CONNECT_CLOSED, [this] { raise(EventType::EVENT_FRAME_RESET); });
    hear(Heard::EVENT_INFO_INIT_FINISHED, [this] {
        // Without a table the old scene code no longer applies. It is cleared before the event, so
        // that handlers already read 0.
        if (!GetTable()) _scene = 0;
        raise(EventType::EVENT_FRAME_REINIT);
    });
}

GameUser* GameFrame::GetMyself() const { return _session ? _session->GetMyself() : nullptr; }

GameTable* GameFrame::GetTable() const {
    const GameUser* myself = GetMyself();
    return myself ? _session->GetGameRoom()->GetTable(myself->GetTableId()) : nullptr;
}

// The flag stops what the frame sends, and renewing the attachment stops what it hears; both are
// needed, as the session itself may live on.
void GameFrame::Purge() {
    _purged = true;
    _attachment.renew();
}

void GameFrame::send(RoomRequest request) {
    if (_session && !_purged) _session->send(std::move(request));
}

void GameFrame::SendFrameInit(std::optional<ClientPacket> packet) { send(room_request::FrameInit{std::move(packet)}); }
void GameFrame::SendGetReady() { send(room_request::GetReady{}); }
void GameFrame::SendGamePacket(ClientPacket packet) { send(room_request::Game{std::move(packet)}); }
void GameFrame::SendSafeStandUp() { send(room_request::StandUp{}); }
void GameFrame::SendSeateExchangeReq(int chairId) { send(room_request::SeatExchange{chairId}); }
void GameFrame::SendStandUpReq(std::string text) { send(room_request::CallVote{std::move(text)}); }
void GameFrame::SendStandUpAns(int callerChair, bool agree) { send(room_request::CastVote{callerChair, agree}); }

void GameFrame::SendBuyItem(int itemId, int count, bool useAtOnce) {
    send(room_request::BuyItem{itemId, count, useAtOnce});
}

void GameFrame::SendUseInteractiveItem(int itemId, UserId userId, bool buy) {
    send(room_request::ThrowProp{itemId, userId, buy});
}

void GameFrame::onUserStatus(GameUser& user) {
    const bool isMe = &user == GetMyself();
    const int myTable = GetMyself()->GetTableId();
    const bool wasHere = user.GetLastTableId() != NO_SEAT && (isMe || user.GetLastTableId() == myTable);
    const bool isHere = user.GetTableId() != NO_SEAT && user.GetTableId() == myTable;
    // Same table before and after, so only the status changed. Otherwise, with me at table 3, a
    // user going from 3 to 5 has left, and one going from 5 to 3 has come.
    if (wasHere && user.GetLastTableId() == user.GetTableId()) return onStatusAtTable(user);
    if (wasHere)
        raise(EventType::EVENT_USER_LEFT, user);
    else if (isHere)
        raise(EventType::EVENT_USER_COME, user);
}

void GameFrame::onStatusAtTable(GameUser& user) {
    // The first match wins, so each change raises at most one event. A user who returns from
    // Offline is told as reconnected even if he is ready or sitting, and no ready or sit event
    // follows.
    if (user.IsOffLine())
        raise(EventType::EVENT_USER_OFFLINE, user);
    else if (user.GetLastStatus() == UserStatus::Offline)
        raise(EventType::EVENT_USER_RECONNECTED, user);
    else if (user.InReady())
        raise(EventType::EVENT_USER_READY, user);
    else if (user.InSit()) {
        // Only my own step from Play back to sitting counts a hand, so a hand adds one and not one
        // for each player. It is counted before the event: after a snapshot with round 3, handlers
        // of my next such step read 4.
        if (&user == GetMyself() && user.GetLastStatus() == UserStatus::Play) ++_round;
        raise(EventType::EVENT_USER_SIT, user);
    }
}

void GameFrame::receive(const RoomNotice& notice) {
    const GameRoom* room = _session->GetGameRoom();
    // The cases below look users up in the room, so a notice that comes without one is dropped.
    if (!room) return;
    std::visit(
        Overloaded{
            [&](const Game& it) { raise(EventType::EVENT_GAME_OPCODE, it.packet); },
            [&](const Scene& it) {
                // A handler of the scene event may purge or destroy the frame. This local copy of
                // the lifeline outlasts both and shows it, so FRAME_INIT_COMPLETE is raised only
                // on a frame that is still attached. Scene and round are set first, for the
                // handlers to read.
                const Lifeline attached = _attachment.lifeline();
                _scene = it.scene;
                _round = it.round;
                raise(EventType::EVENT_GAME_SCENE_OPCODE, it.packet);
                if (!attached.expired()) raise(EventType::FRAME_INIT_COMPLETE);
            },
            [&](const StandUpAnswer& it) { raise(EventType::EVENT_SAFE_STAND_UP, it.succeeded); },
            [&](const BuyItemAnswer& it) { raise(EventType::EVENT_BUY_ITEM, it.result); },
            [&](const UseItemAnswer& it) { raise(EventType::EVENT_USE_ITEM, it.result, it.itemId); },
            [&](const PropThrown& it) {
                // Users are looked up by id only now, so a handler must be ready for a null
                // pointer where the result is not a success.
                raise(EventType::EVENT_INTERACTIVE_ITEM2, it.result, room->GetUser(it.fromId), room->GetUser(it.toId),
                      it.itemId);
            },
            [&](const SeatExchangeAnswer& it) {
                raise(EventType::EVENT_SEAT_EXCHANGE_ANS, it.agreed, it.answeringChair, it.askingChair);
            },
            [&](const Vote& it) {
                raise(EventType::EVENT_STAND_UP_REQ, room->GetUser(it.callerId), it.text, it.seconds, it.answers);
            },
            [&](const VoteResult& it) { raise(EventType::EVENT_STAND_UP_ANS, it.answer, room->GetUser(it.refuserId)); },
            [&](const Dismissed&) { raise(EventType::EVENT_GAME_DISMISS); },
            [&](const KickedBySystem& it) { raise(EventType::EVENT_KICKED_BY_SYSTEM, it.reason); },
            [&](const KickedByUser& it) {
                raise(EventType::EVENT_KICKED_BY_USER, room->GetUser(it.kickedId), room->GetUser(it.kickerId));
            },
            [](const auto&) {},
        },
        notice);
}

}  // namespace qx
