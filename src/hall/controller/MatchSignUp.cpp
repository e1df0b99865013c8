// The match daemon's match side: signing up and quitting, following the instance's status, the reminders, the entry
// window, the floating countdown and the start of the game on the daemon's session.
#include "hall/core/MatchRoomDaemon.h"

#include "engine/Director.h"
#include "hall/config/ClientString.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/MatchRoutes.h"
#include "host/GameAppRuntime.h"
#include "host/GameTree.h"
#include "host/MessageBoxLayer.h"
#include "host/PlazaController.h"
#include "host/room/RoomSession.h"

#include <algorithm>

namespace qx {

using namespace HallEventType;

namespace {

constexpr int WINDOW_SECONDS_PER_MINUTE = 60;
constexpr std::string_view TIMER_NAME = "MatchTimerLayer";

struct SignMessage {
    SignMatchResult code;
    std::string_view text;
};

// Codes without a row here, success among them, get the general failure text from signMessage.
constexpr SignMessage SIGN_MESSAGES[] = {
    {SIGN_MATCH_ERR_PREPARE, ClientString::STRING_MATCH_NOT_START},
    {SIGN_MATCH_ERR_MATCHING, ClientString::STRING_SIGN_MATCH_ERR_MATCHING},
    {SIGN_MATCH_ERR_NO_QUALIFICATION, ClientString::STRING_SIGN_MATCH_ERR_NO_QUALIFICATION},
    {SIGN_MATCH_ERR_WEALTH_LOCKED, ClientString::STRING_SIGN_MATCH_ERR_WEALTH_LOCKED},
    {SIGN_MATCH_ERR_WEALTH_NOT_ENOUGH, ClientString::STRING_SIGN_MATCH_ERR_WEALTH_NOT_ENOUGH},
    {SIGN_MATCH_ERR_ITEM_NOT_ENOUGH, ClientString::STRING_SIGN_MATCH_ERR_ITEM_NOT_ENOUGH},
    {SIGN_MATCH_ERR_HAS_NO_ITEM, ClientString::STRING_SIGN_MATCH_ERR_HAS_NO_ITEM},
    {SIGN_MATCH_ERR_ENDED, ClientString::STRING_SIGN_MATCH_ERR_ENDED},
    {SIGN_MATCH_ERR_NO_INSTANCE, ClientString::STRING_SIGN_MATCH_ERR_NO_INSTANCE},
    {SIGN_MATCH_ERR_CLIENT_MATCHER_FULL, ClientString::STRING_SIGN_MATCH_ERR_CLIENT_MATCHER_FULL},
    {SIGN_MATCH_ERR_DIAMOND_NOT_ENOUGH, ClientString::STRING_SIGN_MATCH_ERR_DIAMOND_NOT_ENOUGH},
};

std::string_view signMessage(SignMatchResult code) {
    const auto found = std::ranges::find(SIGN_MESSAGES, code, &SignMessage::code);
    return found == std::end(SIGN_MESSAGES) ? ClientString::STRING_SIGN_MATCH_ERR_FAILED : found->text;
}

std::string_view quitMessage(QuitMatchResult code) {
    switch (code) {
    case QUIT_MATCH_ERR_SUCCESS: return ClientString::STRING_QUIT_MATCH_SUCCESS;
    case QUIT_MATCH_ERR_NOT_ALLOW: return ClientString::STRING_QUIT_MATCH_NOT_ALLOW;
    case QUIT_MATCH_ERR_MATCHING: return ClientString::STRING_QUIT_MATCH_MATCHING;
    default: return ClientString::STRING_QUIT_MATCH_FAILED;
    }
}

void showMessage(std::string_view text) { MessageBoxLayer::show(std::string(text)); }

}  // namespace

MatchInstance* MatchRoomDaemon::getCurrentInstance() const { return _currentInstance; }

// Null without a session or before the session has a room, so callers must check it.
Match* MatchRoomDaemon::getMatch() const {
    const RoomSession* session = _roomSession;
    const GameRoom* room = session ? session->GetGameRoom() : nullptr;
    return room ? room->GetMatch() : nullptr;
}

const std::string& MatchRoomDaemon::getRewardDetail() const { return _roomInfo->GetRewardDetail(); }
const std::string& MatchRoomDaemon::getMatchDetail() const { return _roomInfo->GetMatchDetail(); }
int MatchRoomDaemon::getMatchStage() const { return _roomInfo->GetMatchStage(); }
int MatchRoomDaemon::getMatchMode() const { return _roomInfo->GetMatchMode(); }
bool MatchRoomDaemon::isLoopMatch() const { return _roomInfo && _roomInfo->GetMatchMode() == MATCH_MODE_LOOP; }

// Handles a tap on the match according to how far the user has come. It does nothing during a
// reconnect and only connects when there is no connection. A signed-up user enters if the entry
// window is open, or goes to the game if the match is being played; otherwise the info page opens.
// The sign-up request itself is sent by sign().
void MatchRoomDaemon::signMatch() {
    if (_isReConnect) return;
    if (!_isConnect) return connect();
    const MatchInstance* own = me() ? me()->GetMatchInstance() : nullptr;
    if (own && own->GetMatchStage() == MATCH_STATUS_STAGE_ACCEPTSIGN) {
        if (!confirmEntryMatch()) openMatchInfoLayer();
    } else if (own && own->GetMatchStage() == MATCH_STATUS_STAGE_MATCHING) {
        startApp();
    } else {
        openMatchInfoLayer();
    }
}

// True means that the request went out; the result arrives in onSignMatch.
bool MatchRoomDaemon::sign() {
    RoomSession* session = _roomSession;
    if (_signing || !session || !getMatch()) return false;
    const GameUser* user = me();
    if (user && user->GetMatchInstance() && user->HasMatchFlags(USER_MATCH_FLAG_FINISHED)) return false;
    // Set until the answer, or the close that means none will come, so that a second tap sends nothing.
    _signing = true;
    session->SendUserSignMatch();
    return true;
}

void MatchRoomDaemon::onSignMatch(SignMatchResult code) {
    theHallEventMgr->sendUiHandler(EVENT_ROOM_SIGN_MATCH, code, _roomInfo->GetId());
    theHallEventMgr->sendUiHandler(EVENT_ROOM_INFO_UPDATED_HAS_ROOMINFO, *_roomInfo);
    // Cleared before the failure branch returns, so that the user can try again after a refusal.
    _signing = false;
    const RoomSession* session = _roomSession;
    const GameRoom* room = session ? session->GetGameRoom() : nullptr;
    // A success without a room also ends here, and signMessage then gives the general failure text
    // because success has no row in the table.
    if (code != SIGN_MATCH_ERR_SUCCESS || !room) {
        showMessage(signMessage(code));
        theHallEventMgr->sendUiHandler(EVENT_MATCH_SIGN_FAILED);
        return;
    }
    _gameId = room->GetGameId();
    theHallEventMgr->sendUiHandler(EVENT_MATCH_SIGN_SUCCESS, *_roomInfo);
    showMessage(ClientString::STRING_MATCH_SIGN_SUCCESS);
    if (isLoopMatch() && room->HasRoomOption(ROOM_OPT_MATCH_TABLE_FOR_USER)) _roomSession->SendMatchTable();
    // Someone who signs up with the entry window already open goes straight into the game. Earlier
    // than that, the call returns false and changes nothing.
    confirmEntryMatch();
}

void MatchRoomDaemon::quit() {
    if (RoomSession* session = _roomSession) session->SendQuitMatch();
}

void MatchRoomDaemon::onQuitMatch(QuitMatchResult code) {
    theHallEventMgr->sendUiHandler(EVENT_ROOM_QUIT_MATCH, code, _roomInfo->GetId());
    theHallEventMgr->sendUiHandler(EVENT_ROOM_INFO_UPDATED_HAS_ROOMINFO, *_roomInfo);
    // Only a successful quit takes the countdown down; after a refusal the user is still signed up
    // and needs it.
    if (code == QUIT_MATCH_ERR_SUCCESS) {
        theHallEventMgr->sendUiHandler(EVENT_MATCH_QUIT_SUCCESS, *_roomInfo);
        removeMatchTimer();
    }
    showMessage(quitMessage(code));
}

// Signing up needs an open session, a followed instance and a user who has no match instance yet.
// A loop match also takes sign-ups while it is being played.
bool MatchRoomDaemon::canSignMatch() const {
    const RoomSession* session = _roomSession;
    const MatchInstance* current = _currentInstance;
    const GameUser* user = me();
    if (!session || session->IsClosed() || !current || !user || user->GetMatchInstance()) return false;
    const MatchStage stage = current->GetMatchStage();
    return stage == MATCH_STATUS_STAGE_ACCEPTSIGN || (isLoopMatch() && stage == MATCH_STATUS_STAGE_MATCHING);
}

bool MatchRoomDaemon::isSignedMatch() const {
    const GameUser* user = me();
    return user && user->GetMatchInstance();
}

// Decides which instance the daemon follows, then acts on that instance's stage. The events at the
// top go out for every report, even one about an instance that is dropped further down.
void MatchRoomDaemon::onMatchStatusUpdate(MatchInstance& reported) {
    theHallEventMgr->sendUiHandler(EVENT_ROOM_MATCH_STATUS, reported, _roomInfo->GetId());
    theHallEventMgr->sendUiHandler(EVENT_ROOM_INFO_UPDATED_HAS_ROOMINFO, *_roomInfo);
    GameUser* user = me();
    MatchInstance* instance = &reported;
    // Only a user who isn't signed up, or has finished, is moved to another instance, and the
    // match's prepare instance is preferred to the reported one. If 3 is reported while 4 is in
    // preparation, the daemon follows 4. For a signed-up user the followed instance stays as it
    // is.
    if (user && (!user->GetMatchInstance() || user->HasMatchFlags(USER_MATCH_FLAG_FINISHED))) {
        Match* match = getMatch();
        MatchInstance* prepare = match ? match->GetPrepareInstance() : nullptr;
        if (prepare && prepare->GetIndex() != instance->GetIndex()) instance = prepare;
        const MatchInstance* current = _currentInstance;
        if (!current || current->GetIndex() != instance->GetIndex()) _currentInstance = instance;
    }
    MatchInstance* current = _currentInstance;
    // Reports about an instance other than the followed one stop here, so they can't start the
    // game or change the sign-up state.
    if (!current || current->GetIndex() != instance->GetIndex()) return;
    const MatchStage stage = current->GetMatchStage();
    // Letting go of the ended instance leaves room for a later report to set the next one.
    if (stage == MATCH_STATUS_STAGE_ENDING) return _currentInstance.reset();
    if (stage == MATCH_STATUS_STAGE_MATCHING) {
        removeMatchTimer();
        // The stage alone isn't enough: only a user flagged as a matcher is taken into the game.
        if (user && user->HasMatchFlags(USER_MATCH_FLAG_MATCHER)) startApp();
    }
    const bool canSign =
        user && !user->GetMatchInstance() &&
        (stage == MATCH_STATUS_STAGE_ACCEPTSIGN || (isLoopMatch() && stage == MATCH_STATUS_STAGE_MATCHING));
    // Sent with false as well as true, so that listeners also learn when signing up is no longer
    // possible.
    theHallEventMgr->sendUiHandler(EVENT_MATCH_CAN_SIGN, canSign);
}

void MatchRoomDaemon::onUserUpdate(GameUser& user) {
    theHallEventMgr->sendUiHandler(EVENT_ROOM_USER_UPDATE, user, _roomInfo->GetId());
    const GameUser* own = me();
    // Only a change of the user's own match instance goes on; updates of other users end with the
    // event above.
    if (!user.IsFieldUpdate(USER_GAME_FIELD_MATCH_INST_INDEX) || !own || user.GetId() != own->GetId()) return;
    if (const MatchInstance* current = _currentInstance) {
        // A loop match counts the users now playing, other matches count those signed up.
        // Listeners are told only when the number differs from the one in the room info.
        const int count = isLoopMatch() ? current->GetMatchingUserCount() : current->GetMatcherCount();
        if (_roomInfo->GetMatcherCount() != count)
            theHallEventMgr->sendUiHandler(EVENT_MATCHER_COUNT_CHANGED, *_roomInfo, count);
    }
    theHallEventMgr->sendUiHandler(EVENT_ROOM_INFO_UPDATED_HAS_ROOMINFO, *_roomInfo);
}

void MatchRoomDaemon::onRoomInfoUpdate() {
    if (_roomInfo) theHallEventMgr->sendUiHandler(EVENT_ROOM_INFO_UPDATED_HAS_ROOMINFO, *_roomInfo);
}

void MatchRoomDaemon::onRoomMsg(MsgType type, unsigned flags, const std::string& text) {
    theHallEventMgr->sendUiHandler(EVENT_ROOM_MSG, type, flags, text, _roomInfo->GetId());
    // Match messages concern only a user who is signed up; for others the room event above is all
    // that happens.
    if (type != MSG_TYPE_MATCH || !isSignedMatch()) return;
    if (flags == MSG_FLAG_SHOW_INFO) {
        // The name marks the countdown as due: addMatchTimer shows nothing until it is set.
        if (!_matchTimerName) setMatchTimerName();
        openMatchPrepareLayer();
    } else if (flags == MSG_FLAG_SHOW_SCROLLER) {
        theHallEventMgr->sendUiHandler(EVENT_PLAZA_MESSAGE, MSG_TYPE_SYSTEM, MSG_FLAG_SHOW_SCROLLER, text);
    }
}

// Uses the followed instance's own stage time if there is one, else the room's valid time less the
// server's time. The result can be negative once that time has passed.
int MatchRoomDaemon::remainingSeconds() const {
    if (const MatchInstance* current = _currentInstance) return current->GetMatchStageRemainSeconds();
    const RoomSession* session = _roomSession;
    const UnixTime now = session ? session->GetServerTime() : 0;
    return static_cast<int>(_roomInfo->GetValidTime() - now);
}

// The window is the match's own number of minutes, or the default if that is 0 or there is no
// match. With 5 minutes, 300 seconds left is inside and 301 is outside; a negative rest is inside
// too.
bool MatchRoomDaemon::isEnterRoom() const {
    const Match* match = getMatch();
    const int minutes = match ? match->GetMinSignStageEndingMins() : 0;
    const int window = minutes > 0 ? minutes * WINDOW_SECONDS_PER_MINUTE : DEFAULT_ENTRY_WINDOW_SECONDS;
    return remainingSeconds() <= window;
}

// Returns false, with nothing sent and the countdown kept, if there is no session or the window
// isn't open yet. Otherwise the server gets the confirmation before the game is started.
bool MatchRoomDaemon::confirmEntryMatch() {
    RoomSession* session = _roomSession;
    if (!session || !isEnterRoom()) return false;
    removeMatchTimer();
    session->SendConfirmEntryMatch();
    startApp();
    return true;
}

// Starts the game on the daemon's session, and does nothing if it already runs there. If another
// game is running, the user is asked first; agreeing only exits that game, and onSwitchToHallScene
// calls this method again once the lobby is back.
void MatchRoomDaemon::startApp() {
    if (theGameAppRuntime->IsStarted()) {
        if (gameRunsOnSession()) return;
        MessageBoxLayer::confirm(std::string(ClientString::STRING_SWITCH_OTHER_GAMEROOM),
                                 {this, [this] {
                                      // Set before the exit, so that the return to the lobby finds
                                      // the flag.
                                      _isSwitchGameApp = true;
                                      theGameAppRuntime->Exit();
                                  }});
        return;
    }
    GameAppInfo* appInfo = thePlazaController->getGameAppInfo(_roomInfo->GetGameId());
    if (!appInfo) return showMessage(ClientString::STRING_START_GAME_FAILD);
    // Set before the start, so that onStartGameApp can tell a failure of this daemon's start from
    // one that it didn't ask for.
    _isStarting = true;
    appInfo->StartAppWithSession(_roomSession);
}

void MatchRoomDaemon::onSwitchToHallScene() {
    if (!_isSwitchGameApp) return;
    startApp();
    _isSwitchGameApp = false;
}

// Speaks up only for a failed start that this daemon began, in its own room; other results are
// ignored.
void MatchRoomDaemon::onStartGameApp(bool started, int roomId, int) {
    if (started || !_isStarting || !_roomInfo || roomId != _roomInfo->GetId()) return;
    _isStarting = false;
    showMessage(ClientString::STRING_START_GAME_FAILD);
}

void MatchRoomDaemon::openMatchPrepareLayer() {
    if (RoomSession* session = _roomSession) session->SendSysSync();
    ROUTE_MATCH_PREPARE.open(*this);
}

void MatchRoomDaemon::openMatchInfoLayer() { ROUTE_MATCH_INFO.open(*this); }

void MatchRoomDaemon::setMatchTimerName() {
    // The room id keeps the countdowns of several daemons apart within one scene: room 12 gets
    // "MatchTimerLayer12". A name already set is kept.
    if (!_matchTimerName) _matchTimerName = std::string(TIMER_NAME) + std::to_string(_roomInfo->GetId());
}

// Can be called repeatedly: it adds a countdown only if one is due, the game isn't running on this
// session and the running scene doesn't show it yet. Since the running scene is searched, a new
// scene gets a countdown of its own.
void MatchRoomDaemon::addMatchTimer() {
    if (gameRunsOnSession() || !_matchTimerName) return;
    Scene* scene = theDirector->runningScene();
    if (_timerLayer && scene && scene->childByName(*_matchTimerName)) return;
    // Without an instance there is no stage to count down. The name goes too, so later calls do
    // nothing until a new reminder sets it.
    if (!_currentInstance) return removeMatchTimer();
    Node* timer = ROUTE_MATCH_TIMER.create(*this);
    if (!timer) return;
    timer->setName(*_matchTimerName);
    _timerLayer = detail::showScreen(timer, ROUTE_MATCH_TIMER.zOrder);
}

void MatchRoomDaemon::removeMatchTimer() {
    if (!_matchTimerName) return;
    // The child is found by its name, so this must come before the name is reset.
    if (Scene* scene = theDirector->runningScene()) scene->removeChildByName(*_matchTimerName);
    _matchTimerName.reset();
    _timerLayer.reset();
}

}  // namespace qx
