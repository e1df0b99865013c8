/*
 * Drives one room entry at a time, from the choice of a room to a started game. The entry methods
 * go through enter(), which drops the former session, creates a new one and hangs its handlers on
 * _stay. From there the session's events carry control: a connection leads to the login, a ready
 * room to a seat or straight to the game, and a granted seat to startGame(). Renewing _stay
 * detaches what the former stay had registered, so late answers cannot disturb the next entry.
 */
#include "host/room/RoomController.h"

#include "base/Loop.h"
#include "base/Text.h"
#include "host/GameAppRuntime.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/PlazaController.h"
#include "host/WaitingLayer.h"
#include "host/room/RoomSession.h"
#include "host/room/SessionMgr.h"

#include <algorithm>

namespace qx {

namespace {

constexpr int RECONNECT_TRIES = 5;
constexpr double RECONNECT_PAUSE = 1;
constexpr double ENTRY_TIMEOUT = 15;

constexpr const char* NO_ROOM = "暂时没有适合您的房间！";
constexpr const char* CANNOT_CONNECT = "无法连接房间，请检查网络后重试！";
constexpr const char* CONNECTION_LOST = "与房间的连接已断开！";
constexpr const char* LOGGED_IN_ELSEWHERE = "您的账号已在别处进入房间！";
constexpr const char* CANNOT_START = "游戏启动失败，请稍后重试！";
constexpr const char* RETURN_TO_HAND = "您还有一局牌没有打完，是否回到牌桌？";

constexpr std::pair<LoginResult, const char*> LOGIN_TEXTS[]{
    {LOGIN_ERR_FULL, "房间已满，请选择其他房间！"},
    {LOGIN_ERR_NO_RIGHT, "您无权限进入该游戏房间！"},
    {LOGIN_ERR_LOCKED, "登录账号被禁，请联系管理员。"},
    {LOGIN_ERR_NOT_ALLOWED, "本房间正在维护，请尝试其他房间，对您造成的不便敬请谅解！"},
    {LOGIN_ERR_OUT_OF_TIME_RANGE, "该房间还未正式开放，暂时无法进入！"},
    {LOGIN_ERR_GUEST_NOT_ALLOWED, "游客不允许进入该房间，请升级账号！"},
    {LOGIN_ERR_NOT_REAL_AUTH_NAME, "您没有实名认证,请先实名认证！"},
    {LOGIN_ERR_ACCESS_TOKEN_WRONG, "您的登录信息过时，请重新登录"},
    {LOGIN_ERR_ACCESS_TOKEN_EXPIRED, "您的登录信息过时，请重新登录"},
};

// The success row keeps textFor() from handing its fallback refusal to the listeners of
// EVENT_ROOM_SIT_DOWN when a seat was granted.
constexpr std::pair<SitDownResult, const char*> SIT_DOWN_TEXTS[]{
    {SIT_DOWN_SUCCESS, ""},
    {SIT_DOWN_SEAT_TAKEN, "这个座位已经有人了，请换一个座位！"},
    {SIT_DOWN_ROOM_FULL, "房间里没有空座位了，请稍后再试！"},
    {SIT_DOWN_SCORE_TOO_LOW, "您的余额低于本房间的下限！"},
    {SIT_DOWN_SCORE_TOO_HIGH, "您的余额超过了本房间的上限，请前往更高级的房间！"},
};

// Code is deduced from the argument and names the pair type in the projection, so it must be the
// table's own enum.
template <class Code>
std::string textFor(const auto& table, Code code, std::string fallback) {
    const auto row = std::ranges::find(table, code, &std::pair<Code, const char*>::first);
    return row == std::end(table) ? fallback : row->second;
}

// Both limits are inclusive, and a maxScore of 0 means no upper limit: with limits 1000 and 5000 a
// user holding 5000 fits and one holding 5001 does not. Match rooms never fit.
bool fitsMyself(const RoomInfo& room) {
    const Money held = room.scoreType == ScoreType::HAPPYBEAN ? theMyself->GetHpBeen() : theMyself->GetWealth();
    return room.opened && room.scoreType != ScoreType::MATCH && held >= room.minScore &&
           (room.maxScore == 0 || held <= room.maxScore);
}

// Walks depth first, the node before its children, so the first entry is the first fitting room in
// tree order. The starting node may itself be the room.
void collectFittingRooms(const GameTreeNode& node, std::vector<const RoomInfo*>& rooms) {
    const RoomInfo* room = node.GetType() == GTI_ROOM ? theScriptMgr->GetRoomInfoPtr(&node) : nullptr;
    if (room && fitsMyself(*room)) rooms.push_back(room);
    for (const GameTreeNode* child : node.children()) collectFittingRooms(*child, rooms);
}

}  // namespace

RoomController::RoomController() {
    using Heard = GameAppRuntime::EventType;
    // These two handlers belong to the controller, not to _stay, so they outlast each session. A
    // failed start must not clear the flag, hence the |=: the former game's table may still be
    // showing.
    theGameAppRuntime->RegisterScriptHandler(Heard::EVENT_START_APP, this,
                                             [this](bool started) { _tableOnScreen |= started; });
    theGameAppRuntime->RegisterScriptHandler(Heard::EVENT_EXIT_APP, this, [this] { Reset(); });
}

RoomInfo* RoomController::GetRoomInfo() const { return theObjectMgr->GetRoom(_roomId); }

// A null node leaves the current session alone, whereas FastStartGame() with null closes it and
// reports that no room fits.
void RoomController::TryEnterRoom(const GameTreeNode* node, int stageId) {
    if (!node) return;
    std::vector<const RoomInfo*> rooms;
    collectFittingRooms(*node, rooms);
    // Where none fits, the room's own server says why.
    enter(rooms.empty() ? theScriptMgr->GetRoomInfoPtr(node) : rooms.front(), stageId);
}

void RoomController::EnterRoom(RoomInfo* room) {
    if (room) enter(room, 0);
}

void RoomController::FastStartGame(const GameTreeNode* node) {
    std::vector<const RoomInfo*> rooms;
    if (node) collectFittingRooms(*node, rooms);
    // Of the fitting rooms the one with the highest minScore wins: a user holding 5000 with rooms
    // from 100, 1000 and 10000 gets the one from 1000.
    enter(rooms.empty() ? nullptr : *std::ranges::max_element(rooms, {}, &RoomInfo::minScore), 0);
}

void RoomController::enter(const RoomInfo* room, int stageId) {
    // Must run before _roomId changes, because the old session is removed under the old id.
    closeSession();
    _ignoredKicks.clear();
    if (!room) return giveUp(NO_ROOM);
    _roomId = room->GetId();
    _stageId = stageId;
    _session = theSessionMgr->CreateRoomSession(*room);
    // The handlers are in place before Connect(), so no event of the new session is missed.
    listenTo(*_session);
    WaitingLayer::show(true, false, ENTRY_TIMEOUT, {&_stay, [this](WaitingResult result) {
                                                        if (result == WAITINGLAYER_RESULT_TIMEOUT && !_entered)
                                                            giveUp(CANNOT_CONNECT);
                                                    }});
    _session->Connect();
    if (const GameAppInfo* app = thePlazaController ? thePlazaController->getGameAppInfo(room->gameId) : nullptr)
        theGameAppRuntime->prepare(*app);
}

void RoomController::listenTo(RoomSession& session) {
    using Heard = RoomSession::EventType;
    const auto hear = [&](const auto& event, auto handler) { session.RegisterScriptHandler(event, &_stay, handler); };
    // This also runs after a reconnect, so a restored connection logs in again by the same path.
    hear(Heard::EVENT_CONNECT_SUCCESS, [this] {
        const RoomInfo* room = GetRoomInfo();
        _session->sendSessionLogin(theMyself->GetId(), theMyself->GetSessionKey(), room ? room->GetPassword() : "");
    });
    hear(Heard::EVENT_CONNECT_FAILED, [this] { onConnectionLost(); });
    hear(Heard::EVENT_CONNECT_CLOSED, [this] { onConnectionLost(); });
    hear(Heard::EVENT_LOGIN_OTHER_WHERE, [this] { giveUp(LOGGED_IN_ELSEWHERE); });
    hear(Heard::EVENT_LOGIN_ERROR, std::bind_front(&RoomController::onLoginError, this));
    hear(Heard::EVENT_INFO_INIT_FINISHED, [this] { onRoomReady(); });
    hear(Heard::USER_SITDOWN, [this](SitDownResult result) { onSitDown(result); });
    hear(Heard::EVENT_USER_KICKED_OUT_ROOM, std::bind_front(&RoomController::onKickedOut, this));
    hear(Heard::EVENT_QUEST_UPDATE_PROGRESS,
         [this](PlazaQuest* quest, bool added) { raise(EventType::EVENT_QUEST_UPDATE_PROGRESS, quest, added); });
}

// Leaves _roomId and _tableOnScreen as they are: a retry with a password still finds its room, and
// a table on the screen is still known to be there.
void RoomController::closeSession() {
    _stay.renew();
    if (_session) theSessionMgr->RemoveRoomSession(_roomId);
    _session.reset();
    _entered = false;
    _reconnects = 0;
}

void RoomController::Reset() {
    closeSession();
    _roomId = _stageId = 0;
    _tableOnScreen = false;
    _ignoredKicks.clear();
}

// The first test matters: without it, no session here and none in the runtime would compare equal
// and count as a running game.
bool RoomController::gameRuns() const { return _session && theGameAppRuntime->GetRoomSession() == _session; }

// The state of the game is read once, before anything closes, and kept for the box's answer. With
// a game running only the connection is closed, and the exit event heard in the constructor resets
// the rest.
void RoomController::giveUp(const std::string& text) {
    // A running game keeps its session's picture of the table until it has left the screen.
    const bool running = gameRuns();
    if (running) {
        _stay.renew();
        _session->Close();
    } else {
        closeSession();
    }
    WaitingLayer::show(false);
    MessageBoxLayer::show(text, MSGBOX_TYPE_OK, {&_stay, [this, running] {
                                                     if (running)
                                                         theGameAppRuntime->Exit();
                                                     else if (_tableOnScreen)
                                                         thePlazaController->swithToHallScene();
                                                 }});
}

// The server's own text wins over the table, and a code found in neither is shown by its number.
// Listeners hear of the refusal before the session is closed.
void RoomController::onLoginError(LoginResult code, const std::string& text, int detail) {
    RoomInfo* room = GetRoomInfo();
    const std::string reason =
        text.empty()
            ? textFor(LOGIN_TEXTS, code, format("无法登录房间，错误号: {}，详情请咨询客服！", static_cast<int>(code)))
            : text;
    if (room) raise(EventType::EVENT_ROOM_LOGIN_ERROR, *room, code, reason);
    // With a table on the screen the prompts below are skipped; the user gets the reason and is
    // then taken off that table.
    if (!room || gameRuns() || _tableOnScreen) return giveUp(reason);

    closeSession();
    WaitingLayer::show(false);
    switch (code) {
    case LOGIN_ERR_NEED_ROOMPASS:
    case LOGIN_ERR_ROOMPASS_WRONG:
        // Forgets the refused password, so that the next login does not send it again.
        room->SetPassword({});
        raise(EventType::EVENT_ROOM_PASSWORD, code == LOGIN_ERR_ROOMPASS_WRONG);
        break;
    case LOGIN_ERR_LOCKED_IN_GAME:
        // For this code, detail is the id of the room where the hand is running. If no such room
        // is found, EnterRoom() gets null and does nothing.
        MessageBoxLayer::confirm(RETURN_TO_HAND, {this, [this, detail] { EnterRoom(theObjectMgr->GetRoom(detail)); }});
        break;
    case LOGIN_ERR_NEED_MOBILE: raise(EventType::EVENT_SYS_PROPERTY_BIND, *room); break;
    case LOGIN_ERR_LOCK_WELATH_FAILED: raise(EventType::EVENT_ROOM_NO_WEALTH_RIGHT); break;
    case LOGIN_ERR_NOT_REAL_AUTH_NAME: raise(EventType::EVENT_REAL_AUTH_NAME, reason); break;
    case LOGIN_ERR_GUEST_NOT_ALLOWED: raise(EventType::EVENT_ADD_UPDATA_ACCOUNT_LAYER); [[fallthrough]];
    default: MessageBoxLayer::show(reason);
    }
}

void RoomController::onRoomReady() {
    _reconnects = 0;
    // The exchange yields the former value: false on the first login, which goes on to seating,
    // and true after a reconnect, where the game already has its table and only the waiting layer
    // must go.
    if (std::exchange(_entered, true)) return WaitingLayer::show(false);

    const GameRoom& room = *_session->GetGameRoom();
    // No seat is asked for where the server does the seating or the user is still in a hand.
    if (room.HasRoomOption(ROOM_OPT_SERVER_CTRL_SIT) || _session->GetMyself()->InPlay()) return startGame();
    // The table list belongs over the lobby, not over the table that the user is moving away from.
    const bool heard = !_tableOnScreen && raise(EventType::EVENT_SWITCH_TABLE_SCENE);
    // The session is tested again because a listener may have left the room during the event. Only
    // a heard event in a wealth room leaves the seat to the listener; otherwise any free seat is
    // requested.
    if (_session && (!heard || room.GetScoreType() != ScoreType::WEALTH)) _session->SendSitdown();
}

void RoomController::onSitDown(SitDownResult result) {
    const std::string reason = textFor(SIT_DOWN_TEXTS, result, "暂时无法入座，请稍后再试！");
    if (RoomInfo* room = GetRoomInfo()) raise(EventType::EVENT_ROOM_SIT_DOWN, *room, result, reason);
    // A running game hears of the seat through the event above; starting it again or showing a box
    // here would interfere.
    if (gameRuns()) return;
    if (result == SIT_DOWN_SUCCESS) return startGame();
    if (_tableOnScreen) return giveUp(reason);
    WaitingLayer::show(false);
    // A refused seat leaves the session open, so another can be tried. The recharge event is
    // raised only for too low a score, and the box appears unless a listener took that event.
    if (result != SIT_DOWN_SCORE_TOO_LOW || !raise(EventType::EVENT_ADD_RECHARGE_MESSAGE_LAYER))
        MessageBoxLayer::show(reason);
}

void RoomController::startGame() {
    WaitingLayer::show(false);
    GameAppInfo* app = thePlazaController->getGameAppInfo(_session->GetGameRoom()->GetGameId());
    if (!app || !app->StartAppWithSession(_session)) giveUp(CANNOT_START);
}

// A loss before the room was ready is final. In a running game each failed attempt comes back
// here: the drop sets _reconnects to 1 and starts the first attempt, and the failure of the fifth
// makes it 6, which exceeds RECONNECT_TRIES and gives up. onRoomReady() sets the count back to 0.
void RoomController::onConnectionLost() {
    if (!_entered) return giveUp(CANNOT_CONNECT);
    if (_reconnects == 0) raise(EventType::EVENT_CONNECT_OFF);
    // Outside a game, the table list tells the user and leaves.
    if (!gameRuns()) return;
    if (++_reconnects > RECONNECT_TRIES) return giveUp(CONNECTION_LOST);
    WaitingLayer::show(true);
    // The timer hangs on _stay, so leaving the room in the meantime cancels the attempt.
    theLoop->after(&_stay, RECONNECT_PAUSE, [this] {
        if (_session) _session->Connect();
    });
}

// The ignored reasons are cleared on each entry, so a game has to set them after its room was
// entered.
void RoomController::onKickedOut(KickedOutRoomReason reason, const std::string& text) {
    if (std::ranges::count(_ignoredKicks, reason) == 0) giveUp(text);
}

}  // namespace qx
