// The match daemon's session: making it, connecting, logging in as the lobby did, and what follows a close, a failure
// or a login elsewhere.
#include "hall/core/MatchRoomDaemon.h"

#include "base/Text.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/AppDelegateBase.h"
#include "host/GameAppRuntime.h"
#include "host/GameTree.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/PlazaController.h"
#include "host/WaitingLayer.h"
#include "host/room/RoomSession.h"
#include "host/room/SessionMgr.h"

#include <algorithm>

namespace qx {

using namespace HallEventType;

namespace {

constexpr int CLIENT_TYPE_MOBILE = 2;

// A match that is known only from the signed list goes to the head of the match page.
constexpr int SIGNED_MATCH_SORT = -1;

struct LoginMessage {
    LoginResult code;
    std::string_view text;
};

constexpr LoginMessage LOGIN_MESSAGES[] = {
    {LOGIN_ERR_USER_NOT_EXIST, ClientString::STRING_LOGIN_ERR_USER_NOT_EXIST},
    {LOGIN_ERR_PASS_WRONG, ClientString::STRING_LOGIN_PASS_WRONG},
    {LOGIN_ERR_FULL, ClientString::STRING_ROOM_FULL},
    {LOGIN_ERR_NO_RIGHT, ClientString::STRING_ROOM_NO_RIGHT},
    {LOGIN_ERR_LOCKED, ClientString::STRING_ROOM_USER_LOCKED},
    {LOGIN_ERR_CLIENT_MISMATCH, ClientString::STRING_ROOM_CLIENT_MISMATCH},
    {LOGIN_ERR_LOCK_WELATH_FAILED, ClientString::STRING_ROOM_WEALTH_LOCKED},
    {LOGIN_ERR_NOT_ALLOWED, ClientString::STRING_ROOM_NOT_ALLOWED_IN},
    {LOGIN_ERR_USER_NOT_ALLOWED, ClientString::STRING_ROOM_USER_NOT_ALLOWED},
    {LOGIN_ERR_IP_NOT_ALLOWED, ClientString::STRING_ROOM_IP_NOT_ALLOWED},
    {LOGIN_ERR_OUT_OF_TIME_RANGE, ClientString::STRING_ROOM_OUT_OF_TIME_RANGE},
    {LOGIN_ERR_MATCH_NOT_BEGIN, ClientString::STRING_ROOM_MATCH_NOT_BEGIN},
    {LOGIN_ERR_GUEST_NOT_ALLOWED, ClientString::STRING_ROOM_GUEST_NOT_ALLOWED},
    {LOGIN_ERR_LOCKED_IN_GAME, ClientString::STRING_ROOM_LOCKED_IN_GAME},
    {LOGIN_ERR_NOT_REAL_AUTH_NAME, ClientString::STRING_ROOM_NOT_REAL_AUTH_NAME},
    {LOGIN_ERR_ACCESS_TOKEN_WRONG, ClientString::STRING_ROOM_ACCESS_TOKEN_WRONG},
};

// A code outside the table gets the general text with its number filled in.
std::string loginMessage(LoginResult code) {
    const auto found = std::ranges::find(LOGIN_MESSAGES, code, &LoginMessage::code);
    if (found != std::end(LOGIN_MESSAGES)) return std::string(found->text);
    return text::replaceAll(ClientString::STRING_ROOM_LOGIN_ERROR, "$ErrorId$", std::to_string(code));
}

}  // namespace

// Makes the session at once but does not connect it; that waits for connect.
MatchRoomDaemon::MatchRoomDaemon(RoomInfo& roomInfo) : _roomInfo(&roomInfo) { initRoomSession(); }

MatchRoomDaemon::~MatchRoomDaemon() = default;

RoomSession* MatchRoomDaemon::getRoomSession() const { return _roomSession; }

// Null without a session, so callers have to check it after a reset.
GameUser* MatchRoomDaemon::me() const {
    const RoomSession* session = _roomSession;
    return session ? session->GetMyself() : nullptr;
}

// Runs from the constructor and again after a cancelled connection, when reset has dropped the old
// session. If no session can be made, no handler is registered and the daemon stays idle.
void MatchRoomDaemon::initRoomSession() {
    if (!_roomInfo) return;
    RoomSession* session = theSessionMgr->CreateRoomSession(*_roomInfo);
    _roomSession = session;
    if (!session) return;
    registerSessionHandlers();
    // All hall events hang on _bus, so that reset can remove them with one call.
    theHallEventMgr->registerUiHandler(EVENT_APP_RESET, &_bus, [this] { reset(); });
    theHallEventMgr->registerUiHandler(EVENT_SWITCH_HALL_SCENE, &_bus, [this] { onSwitchToHallScene(); });
    theHallEventMgr->registerUiHandler(EVENT_START_APP, &_bus, [this](bool started, int roomId, int gameId) {
        onStartGameApp(started, roomId, gameId);
    });
    // The client's identity is set here, before connect can open the session.
    session->SetClientVersion(thePlazaController->getPlazaAppInfo()->GetAppVersion());
    session->SetClientId(theConfigMgr->GetAppName() + ".mobile." + theQxAppHelper->getAppChannel());
    session->SetClientType(CLIENT_TYPE_MOBILE);
    session->SetDeviceName(theQxAppHelper->getDeviceName());
    session->SetAppId(theConfigMgr->GetAppId());
    session->SetOsName(MicroServiceApi::getOsName());
}

// These handlers cover the way up to the room's information. They are registered under this, which
// lets reset take them off together; the match handlers follow in onInfoInitFinished.
void MatchRoomDaemon::registerSessionHandlers() {
    RoomSession* session = _roomSession;
    using Events = RoomSession::EventType;
    session->RegisterScriptHandler(Events::EVENT_CONNECT_SUCCESS, this, [this] { onConnectSuccess(); });
    session->RegisterScriptHandler(Events::EVENT_CONNECT_CLOSED, this, [this] { onConnectClosed(); });
    session->RegisterScriptHandler(Events::EVENT_CONNECT_FAILED, this,
                                   [this](int code, const std::string& text) { onConnectFailed(code, text); });
    session->RegisterScriptHandler(Events::EVENT_LOGIN_SUCCESS, this, [this] { onLoginSuccess(); });
    session->RegisterScriptHandler(
        Events::EVENT_LOGIN_ERROR, this,
        [this](LoginResult code, const std::string& text, int detail) { onLoginFailed(code, text, detail); });
    session->RegisterScriptHandler(Events::EVENT_INFO_INIT_FINISHED, this, [this] { onInfoInitFinished(); });
    session->RegisterScriptHandler(Events::EVENT_MATCH_STATUS, this,
                                   [this](MatchInstance& instance) { onMatchStatusUpdate(instance); });
}

// Once the room's information is there; a second login replaces the earlier handlers.
void MatchRoomDaemon::registerMatchHandlers() {
    RoomSession* session = _roomSession;
    using Events = RoomSession::EventType;
    const EventKey* later[] = {&Events::EVENT_SIGN_MATCH,        &Events::EVENT_QUIT_MATCH, &Events::EVENT_USER_UPDATE,
                               &Events::EVENT_LOGIN_OTHER_WHERE, &Events::EVENT_ROOM_MSG,   &Events::EVENT_MATCH_ENDED};
    // Each handler is taken off before it is registered again, since a reconnect on the same
    // session comes through here a second time.
    for (const EventKey* event : later) session->UnregisterScriptHandler(*event, this);
    session->RegisterScriptHandler(Events::EVENT_SIGN_MATCH, this, [this](SignMatchResult code) { onSignMatch(code); });
    session->RegisterScriptHandler(Events::EVENT_QUIT_MATCH, this, [this](QuitMatchResult code) { onQuitMatch(code); });
    session->RegisterScriptHandler(Events::EVENT_USER_UPDATE, this, [this](GameUser& user) { onUserUpdate(user); });
    session->RegisterScriptHandler(Events::EVENT_LOGIN_OTHER_WHERE, this, [this] { onLoginOtherWhere(); });
    session->RegisterScriptHandler(
        Events::EVENT_ROOM_MSG, this,
        [this](MsgType type, unsigned flags, const std::string& text) { onRoomMsg(type, flags, text); });
    session->RegisterScriptHandler(Events::EVENT_MATCH_ENDED, this, [this](int value) { onMatchEnded(value); });
    theHallEventMgr->registerUiHandler(EVENT_ROOM_INFO_UPDATED, &_bus, [this] { onRoomInfoUpdate(); });
}

void MatchRoomDaemon::reset() {
    // The handlers go before Close, so that closing on purpose cannot reach onConnectClosed, which
    // might show a message and connect again.
    if (RoomSession* session = _roomSession) session->UnregisterScriptHandler(this);
    theHallEventMgr->removeUiHandler(&_bus);
    if (RoomSession* session = _roomSession) {
        session->Close();
        theSessionMgr->RemoveRoomSession(session->GetId());
        // From here on connect and login return early, until initRoomSession makes a new session.
        _roomSession.reset();
        _isConnect = false;
    }
    _signing = false;
}

void MatchRoomDaemon::connect() {
    RoomSession* session = _roomSession;
    if (!session) return;
    // Cancelling the wait throws the half-open session away and prepares a fresh, unconnected one,
    // so that the user can try again. Any other result is ignored.
    WaitingLayer::show(true, true, 0, {this, [this](WaitingResult result) {
                                           if (result != WAITINGLAYER_RESULT_CANCEL) return;
                                           reset();
                                           initRoomSession();
                                       }});
    session->Connect();
}

void MatchRoomDaemon::onConnectSuccess() {
    theHallEventMgr->sendUiHandler(EVENT_ROOM_CONNECT_SUCCESS, _roomInfo->GetId());
    // Has to be stored before login, which sends it along.
    _deviceId = theAppDelegateBase->getDeviceId();
    _isConnect = true;
    login();
}

// Repeats the lobby's kind of login on the room session, with the room's password added to each
// variant.
void MatchRoomDaemon::login() {
    RoomSession* session = _roomSession;
    if (!session || !_roomInfo) return;
    const std::string& roomPassword = _roomInfo->GetPassword();
    const LoginType type = thePlazaController->getLoginType();
    // Third-party and mobile logins are tested first, because they identify the user by access
    // token; the stored password matters only for the types left over.
    if (type == LOGIN_T_THIRD_PLATFORM) {
        session->SendThirdPlatformLogin(thePlazaController->getUserId(), thePlazaController->getPlatformId(),
                                        thePlazaController->getAccessToken(), _deviceId, roomPassword);
    } else if (type == LOGIN_T_MOBILE) {
        session->SendLoginWithToken(thePlazaController->getUserId(), thePlazaController->getAccessToken(), roomPassword,
                                    _deviceId);
    } else if (theMyself->GetPasswd() == HallConstants::EMPTY_MD5_STRING || type == LOGIN_T_GUEST) {
        session->SendGuestLogin(thePlazaController->getGuestSerialId(), roomPassword);
    } else {
        session->SendLogin(theMyself->GetId(), theMyself->GetPasswd(), roomPassword, _deviceId);
    }
}

void MatchRoomDaemon::onLoginSuccess() { theHallEventMgr->sendUiHandler(EVENT_ROOM_LOGIN_SUCCESS, _roomInfo->GetId()); }

// Clears the waiting state first and then chooses one reaction. A text that came with the error
// wins over the code and is shown in any scene; messages made from the code appear only in the
// match scene.
void MatchRoomDaemon::onLoginFailed(LoginResult code, const std::string& text, int detail) {
    theHallEventMgr->sendUiHandler(EVENT_ROOM_LOGIN_ERROR, text, detail, _roomInfo->GetId());
    WaitingLayer::show(false);
    _isConnect = false;
    _signing = false;
    if (!text.empty()) return void(MessageBoxLayer::show(text));
    // A success code without a text is passed on as a successful login.
    if (code == LOGIN_ERR_SUCCESS) return onLoginSuccess();
    if (!MatchRoomDaemons::scene()._inMatchScene) return;
    // Both password codes lead to the hall's password handling, which gets this daemon and is told
    // whether a password was already tried and refused.
    if (code == LOGIN_ERR_NEED_ROOMPASS || code == LOGIN_ERR_ROOMPASS_WRONG)
        return theHallEventMgr->onRoomPassword(code == LOGIN_ERR_ROOMPASS_WRONG, this);
    MessageBoxLayer::show(loginMessage(code));
}

// Shows no message itself; code and text go to the listeners with the event.
void MatchRoomDaemon::onConnectFailed(int code, const std::string& text) {
    theHallEventMgr->sendUiHandler(EVENT_ROOM_CONNECT_FAILED, code, text, _roomInfo->GetId());
    _isConnect = false;
    _signing = false;
    WaitingLayer::show(false);
}

// Reports the close, clears the state of the session and then chooses by what the user was doing:
// a signed match reconnects, a running game leads back to the lobby, and anything else ends
// silently.
void MatchRoomDaemon::onConnectClosed() {
    theHallEventMgr->sendUiHandler(EVENT_ROOM_CONNECT_CLOSED, _roomInfo->GetId());
    _isConnect = false;
    _isRestartApp = false;
    // No answer comes on a closed session.
    _signing = false;
    removeMatchTimer();
    WaitingLayer::show(false);
    theHallEventMgr->sendUiHandler(EVENT_CONNECT_CLOSED, *_roomInfo);
    if (isSignedMatch()) {
        MessageBoxLayer::show(std::string(ClientString::STRING_ROOM_CONNECT_CLOSED2));
        // Set before connect, so that onInfoInitFinished reports the login instead of signing the
        // match a second time.
        _isReConnect = true;
        connect();
    } else if (gameRunsOnSession()) {
        // The game cannot go on without its session, so closing the box, with whatever result,
        // returns to the lobby.
        MessageBoxLayer::show(std::string(ClientString::STRING_ROOM_CONNECT_CLOSED2), MSGBOX_TYPE_OK,
                              {this, [](MessageBoxResult) { thePlazaController->swithToHallScene(); }});
    }
}

void MatchRoomDaemon::onLoginOtherWhere() {
    theHallEventMgr->sendUiHandler(EVENT_ROOM_LOGIN_OTHER_WHERE, _roomInfo->GetId());
    MessageBoxLayer::show(std::string(ClientString::STRING_LOGIN_OTHER_WHERE));
    // Reads and clears the flag in one step. A signing under way is reported as failed; otherwise
    // the match counts as closed.
    if (std::exchange(_signing, false)) {
        theHallEventMgr->sendUiHandler(EVENT_MATCH_SIGN_ERROR);
    } else {
        theHallEventMgr->sendUiHandler(EVENT_MATCH_CLOSED);
    }
}

// Picks the match instance that concerns the user, then signs or reports the reconnect, and
// finally opens the preparation or starts the game if the stage calls for it. It gives up quietly
// if the session, the match or the user is missing.
void MatchRoomDaemon::onInfoInitFinished() {
    WaitingLayer::show(false);
    theHallEventMgr->sendUiHandler(EVENT_ROOM_INFO_INIT_FINISHED, _roomInfo->GetId());
    RoomSession* session = _roomSession;
    if (!session) return;
    Match* match = getMatch();
    GameUser* user = me();
    if (!match || !user) return;

    MatchInstance* own = user->GetMatchInstance();
    // The user may carry only the index of his instance, which is then looked up in the match.
    if (!own && user->GetMatchInstIndex() != INVALID_MATCH_INST_INDEX)
        own = match->GetInstance(user->GetMatchInstIndex());
    // The user's own instance counts only while it accepts signing or is being played. In any
    // other stage the match's prepare instance takes its place, and failing that the first one.
    const bool ownRuns = own && (own->GetMatchStage() == MATCH_STATUS_STAGE_ACCEPTSIGN ||
                                 own->GetMatchStage() == MATCH_STATUS_STAGE_MATCHING);
    MatchInstance* current = ownRuns ? own : match->GetPrepareInstance();
    if (!current) current = match->GetFirstInstance();
    // Stored even when null, so that no instance from an earlier login stays behind.
    _currentInstance = current;
    if (!current) return;

    // Has to come before signMatch, whose answer arrives through these handlers.
    registerMatchHandlers();
    if (_isReConnect) {
        theHallEventMgr->sendUiHandler(EVENT_MATCH_LOGIN_SUCCESS, *_roomInfo);
    } else {
        signMatch();
    }
    // The preparation needs an instance of the user's own; a current instance that was merely
    // chosen for him is not enough.
    if (current->GetMatchStage() == MATCH_STATUS_STAGE_ACCEPTSIGN && own && isEnterRoom()) {
        setMatchTimerName();
        openMatchPrepareLayer();
    } else if (current->GetMatchStage() == MATCH_STATUS_STAGE_MATCHING &&
               user->HasMatchFlags(USER_MATCH_FLAG_MATCHER)) {
        // The match is already being played and the user is flagged as taking part, so he goes
        // straight into the game.
        startApp();
    }
    // Sent last, so that it reflects the instance chosen above and any signing just begun.
    theHallEventMgr->sendUiHandler(EVENT_MATCH_CAN_SIGN, canSignMatch());
}

void MatchRoomDaemon::onMatchEnded(int value) {
    theHallEventMgr->sendUiHandler(EVENT_ROOM_MATCH_ENDED, value, _roomInfo->GetId());
}

// Compares ids, so a game started in another room, or one without a session, does not count.
bool MatchRoomDaemon::gameRunsOnSession() const {
    const RoomSession* running = theGameAppRuntime->GetRoomSession();
    return theGameAppRuntime->IsStarted() && running && _roomInfo && running->GetId() == _roomInfo->GetId();
}

MatchRoomDaemons::MatchRoomDaemons() {
    // The hall data's clean-up drives clean, so the daemons end together with the data of the
    // login.
    theHallDataMgr->onClean({this, [this] { clean(); }});
}

MatchRoomDaemons::~MatchRoomDaemons() = default;

// A daemon that was only dropped would leave its room session open in the previous user's name.
void MatchRoomDaemons::clean() {
    // The list is emptied before the first reset, so code called from there finds no daemons. The
    // old ones live until the loop ends. The call is the daemon's own reset, not the smart
    // pointer's.
    for (const RoomDaemon& entry : std::exchange(_daemons, {})) entry.daemon->reset();
}

// Gives one daemon per room. A known room returns its daemon unchanged, without taking name or
// sort from the node, and a room that is not a match room gives null.
MatchRoomDaemon* MatchRoomDaemons::addMatchRoomDaemon(RoomInfo* roomInfo, const GameTreeNode* treeNode) {
    if (!roomInfo) return nullptr;
    if (MatchRoomDaemon* known = findMatchRoomDaemon(roomInfo->GetId())) return known;
    if (roomInfo->GetScoreType() != ScoreType::MATCH) return nullptr;

    _daemons.push_back({roomInfo->GetId(), std::make_unique<MatchRoomDaemon>(*roomInfo)});
    // The daemon lives on the heap, so this pointer stays valid when the list grows, until clean
    // runs.
    MatchRoomDaemon* daemon = _daemons.back().daemon.get();
    if (treeNode) daemon->setMatchName(treeNode->GetName());
    daemon->setSort(treeNode ? treeNode->GetSort() : SIGNED_MATCH_SORT);
    return daemon;
}

MatchRoomDaemon* MatchRoomDaemons::findMatchRoomDaemon(int roomId) const {
    const auto found = std::ranges::find(_daemons, roomId, &RoomDaemon::roomId);
    return found == _daemons.end() ? nullptr : found->daemon.get();
}

MatchSignedRecord& MatchRoomDaemons::signedRooms() { return theHallDataMgr->perLogin<MatchSignedRecord>(); }

MatchSceneRecord& MatchRoomDaemons::scene() { return theHallDataMgr->perRun<MatchSceneRecord>(); }

// Returns a separate list, so a caller may add daemons while going through it. The pointers
// themselves do not outlast clean.
std::vector<MatchRoomDaemon*> MatchRoomDaemons::matchRoomDaemonList() const {
    std::vector<MatchRoomDaemon*> daemons;
    for (const RoomDaemon& entry : _daemons) daemons.push_back(entry.daemon.get());
    return daemons;
}

void MatchRoomDaemons::loadMatchRoomSigned() {
    // Taking the ids out empties the record, so a second call reconnects nothing. An id without a
    // daemon is dropped, so the daemons have to be added first.
    for (const int roomId : std::exchange(signedRooms().matchRoomsSigned, {}))
        if (MatchRoomDaemon* daemon = findMatchRoomDaemon(roomId)) daemon->reconnectAfterRestart();
}

void MatchRoomDaemons::checkMatchRoomTimerLayer() {
    // Daemons without a running timer are passed over.
    for (MatchRoomDaemon* daemon : matchRoomDaemonList())
        if (daemon->getMatchTimer()) daemon->addMatchTimer();
}

}  // namespace qx
