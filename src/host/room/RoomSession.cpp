/*
 * Turns requests into messages on a link to one room, and the notices that come back into state
 * and events. A session is connected, then logged in; the login notice fills _room, which later
 * notices keep current. Incoming notices pass through receive(), which updates the state before
 * raising the event that tells of it. Close() ends the connection but keeps the room's picture, so
 * the same session can connect and log in again.
 */
#include "host/room/RoomSession.h"

#include "base/Loop.h"
#include "base/Overloaded.h"
#include "host/PlazaSession.h"

namespace qx {

using namespace room_notice;

// The subscription belongs to the session rather than to _connection, so it survives reconnects.
// It is made only here: without a lobby session at this moment, no quest progress is passed on
// later.
RoomSession::RoomSession(int roomId) : _roomId(roomId) {
    // Quests move in the same ledger whatever moves them, so the lobby's connection is the one that hears of it.
    if (thePlazaSession)
        thePlazaSession->RegisterScriptHandler(PlazaSession::EventType::EVENT_QUEST_UPDATE_PROGRESS, this,
                                               [this](PlazaQuest* quest, bool added) {
                                                   if (_loggedIn)
                                                       raise(EventType::EVENT_QUEST_UPDATE_PROGRESS, quest, added);
                                               });
}

RoomSession::~RoomSession() = default;

GameUser* RoomSession::GetMyself() const { return _room ? _room->GetUser(_myId) : nullptr; }

// The lead is server time minus local time: with the server at 1000 and the local clock at 970 it
// is 30, so at local 975 this gives 1005. Until the server has told its time the lead is 0.
UnixTime RoomSession::GetServerTime() const { return theClock->now() + _serverLead; }

void RoomSession::Connect() {
    if (theRoomNetwork) return Connect(*theRoomNetwork);
    Close();
    // Posted rather than raised at once, so the caller hears of the failure after Connect() has
    // returned. It must follow Close(), which renews _connection and would otherwise cancel it.
    theLoop->post(&_connection, [this] { receive(ConnectFailed{.reason = "no room servers"}); });
}

void RoomSession::Connect(RoomNetwork& network) {
    // Cuts off the former link and its receiver, so notices of two connections never mix.
    Close();
    _link = network.connect(_roomId, {&_connection, [this](const RoomNotice& notice) { receive(notice); }});
}

// Keeps _room and _myId, so a game can go on showing its table while the connection is down.
void RoomSession::Close() {
    _connection.renew();
    _link.reset();
    _loggedIn = false;
}

// Checks only for a link, not for a login, since the login itself goes out this way.
void RoomSession::send(RoomRequest request) {
    if (_link) _link->send(std::move(request));
}

// Leaves the session key empty, so the account's own credentials prove the user. The client
// details are copied now; setting them later does not affect a login already sent.
void RoomSession::login(LoginData account, const std::string& roomPassword, const std::string& deviceId) {
    send(room_request::Login{std::move(account), {}, roomPassword, deviceId, _client});
}

void RoomSession::SendLogin(UserId userId, const std::string& password, const std::string& roomPassword,
                            const std::string& deviceId) {
    login({.type = LOGIN_T_USER_NAME, .userId = userId, .password = password}, roomPassword, deviceId);
}

void RoomSession::SendLoginWithToken(UserId userId, const std::string& accessToken, const std::string& roomPassword,
                                     const std::string& deviceId) {
    login({.type = LOGIN_T_MOBILE, .userId = userId, .accessToken = accessToken}, roomPassword, deviceId);
}

// Here deviceId comes before roomPassword, the reverse of the two logins above. Both are strings,
// so the compiler does not notice a swap.
void RoomSession::SendThirdPlatformLogin(UserId userId, int platformId, const std::string& accessToken,
                                         const std::string& deviceId, const std::string& roomPassword) {
    login({.type = LOGIN_T_THIRD_PLATFORM, .userId = userId, .accessToken = accessToken, .platformId = platformId},
          roomPassword, deviceId);
}

// A guest gives no user id; _myId is learned from the login notice.
void RoomSession::SendGuestLogin(const std::string& guestSerialId, const std::string& roomPassword) {
    login({.type = LOGIN_T_GUEST, .guestSerial = guestSerialId}, roomPassword);
}

void RoomSession::sendSessionLogin(UserId userId, const std::string& sessionKey, const std::string& roomPassword) {
    send(room_request::Login{{.userId = userId}, sessionKey, roomPassword, {}, _client});
}

void RoomSession::SendSitdown(int tableId, int chairId) { send(room_request::SitDown{tableId, chairId}); }
void RoomSession::SendMatchTable() { send(room_request::MatchTable{}); }
void RoomSession::SendCancelMatchTable() { send(room_request::CancelMatchTable{}); }
void RoomSession::SendDismissBox() { send(room_request::DismissBox{}); }
void RoomSession::SendUseItem(int itemId) { send(room_request::UseItem{itemId}); }
void RoomSession::SendUserSignMatch() { send(room_request::SignMatch{}); }
void RoomSession::SendQuitMatch() { send(room_request::QuitMatch{}); }
void RoomSession::SendConfirmEntryMatch() { send(room_request::ConfirmEntry{}); }
void RoomSession::SendSysSync() { send(room_request::SysSync{}); }

// The room is created once and reloaded on later logins, so pointers from GetGameRoom() stay valid
// across reconnects. All state is set before the first event, as its handlers may read it.
void RoomSession::take(const LoggedIn& notice) {
    if (!_room) _room = std::make_unique<GameRoom>();
    _room->load(notice.room, notice.users);
    _myId = notice.userId;
    _serverLead = notice.serverTime - theClock->now();
    _loggedIn = true;
    raise(EventType::EVENT_LOGIN_SUCCESS);
    // A handler of the event before may have closed the session, and then the room must not be
    // reported ready.
    if (_loggedIn) raise(EventType::EVENT_INFO_INIT_FINISHED);
}

// Updates that arrive before the first login are dropped. One notice can raise both events, the
// changed fields before the changed seat.
void RoomSession::take(const RoomUserInfo& info) {
    if (!_room) return;
    GameUser& user = _room->user(info.id);
    const auto change = user.update(info);
    if (change.fields) raise(EventType::EVENT_USER_UPDATE, user);
    if (change.seat) raise(EventType::EVENT_USER_STATUS_UPDATED, user);
}

void RoomSession::receive(const RoomNotice& notice) {
    // Closes before raising, so that a handler may call Connect() at once; closing afterwards
    // would cut the new connection.
    const auto closeWith = [this](const auto& event, const auto&... args) {
        Close();
        raise(event, args...);
    };
    // The generic last handler takes just the notices not named above it, such as Scene or Vote. A
    // new type added to RoomNotice therefore compiles without a handler and reaches listeners only
    // as EVENT_NOTICE.
    std::visit(
        Overloaded{
            [&](const Connected&) { raise(EventType::EVENT_CONNECT_SUCCESS); },
            [&](const ConnectFailed& it) { closeWith(EventType::EVENT_CONNECT_FAILED, it.code, it.reason); },
            [&](const Closed&) { closeWith(EventType::EVENT_CONNECT_CLOSED); },
            [&](const LoginRefused& it) { closeWith(EventType::EVENT_LOGIN_ERROR, it.code, it.text, it.detail); },
            [&](const LoginElsewhere&) { closeWith(EventType::EVENT_LOGIN_OTHER_WHERE); },
            [&](const LoggedIn& it) { take(it); },
            [&](const User& it) { take(it.info); },
            [&](const SitDownAnswer& it) { raise(EventType::USER_SITDOWN, it.result); },
            [&](const MatchTableAnswer& it) { raise(EventType::EVENT_USER_MATCH_TABLE, it.result); },
            [&](const KickedOutRoom& it) { raise(EventType::EVENT_USER_KICKED_OUT_ROOM, it.reason, it.text); },
            [&](const Dismissed&) { raise(EventType::EVENT_USER_DISMISSBOX); },
            [&](const Message& it) { raise(EventType::EVENT_ROOM_MSG, it.type, it.flags, it.text); },
            [&](const ServerTime& it) { _serverLead = it.time - theClock->now(); },
            [&](const SignMatchAnswer& it) { raise(EventType::EVENT_SIGN_MATCH, it.result); },
            [&](const QuitMatchAnswer& it) { raise(EventType::EVENT_QUIT_MATCH, it.result); },
            [&](const MatchStatus& it) {
                if (_room && _room->GetMatch())
                    raise(EventType::EVENT_MATCH_STATUS, _room->GetMatch()->update(it.instance));
            },
            [&](const MatchEnded& it) { raise(EventType::EVENT_MATCH_ENDED, it.place); },
            [&](const QuestMoved& it) {
                raise(EventType::EVENT_UPDATE_QUEST_PROGRESS, it.questId, it.status, it.eventFlag, it.counts);
            },
            [](const auto&) {},
        },
        notice);
    // Raised even when the notice was passed over above or has closed the session. It also carries
    // what the named events leave out, such as the text of MatchEnded.
    raise(EventType::EVENT_NOTICE, notice);
}

}  // namespace qx
