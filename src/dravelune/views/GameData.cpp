// The table state's life: creation, the per-hand reset, leaving, the room switch, and the seated users.
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameConfigMgr.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "dravelune/models/GameCore.h"
#include "dravelune/views/TableServices.h"
#include "dravelune/views/hand/CardClearUpManage.h"
#include "hall/common/GameClientLibUtil.h"
#include "host/AppDelegateBase.h"
#include "host/GameAppRuntime.h"
#include "host/Myself.h"
#include "host/WaitingLayer.h"

namespace qx::game {

// Takes hold of the running game in a fixed order: the core's instance must exist before its
// client can be fetched, and the client before its user. With no client user, the id comes from
// the lobby's own user.
GameData::GameData() {
    theGameCore->createInstance();
    _client = theGameCore->getClient();
    _roomSession = theGameAppRuntime->GetRoomSession();
    _myself = _client ? _client->GetMyself() : nullptr;
    _myId = _myself ? _myself->GetId() : theMyself->GetId();
    if (RoomSession* session = _roomSession.get(); session && session->GetGameRoom()) {
        _scoreType = session->GetGameRoom()->GetScoreType();
        // The handlers show the table's texts from their first event on, so they name the room's score now.
        if (theGameConfigMgr) theGameConfigMgr->matchGameString(_scoreType);
        // The header names the room from the first picture; the table's first frame confirms it.
        takeRoomTerms(*session->GetGameRoom());
    }
    if (theTableQuests) {
        theTableQuests->setGameData(this);
        theTableQuests->requestAllQuests();
    }
    setUserData(MY_VIEW, _myself.get());
    resetHand();
}

// The handlers are bound to this object, so they are detached before it goes; an event arriving
// later would otherwise call into a destroyed object.
GameData::~GameData() { unregisterScriptHandler(); }

void GameData::takeRoomTerms(const GameRoom& room) {
    // A mode of 0 keeps the terms already held. Otherwise the last digit is the level: mode 23
    // gives _roomType 3, and getRoomMode later returns 2.
    if (room.GetRoomMode() == 0) return;
    _baseScore = room.GetBaseScore();
    _gameMode = room.GetRoomMode();
    _roomType = _gameMode % 10;
}

void GameData::init() {
    _theme = getMyTheme();
    _userData[MY_VIEW].frame = getMyFrameId(GameShare::EquipType::HeadFrame);
    _userData[MY_VIEW].pokerFrame = getMyFrameId(GameShare::EquipType::PokerFrame);
    _last_back_time.reset();
    _elapsed_time = 0;
    initClient();
    if (theGameConfigMgr) {
        theGameConfigMgr->loadUserConfig();
        _sortType = theGameConfigMgr->getUserCfg(SORT_TYPE_KEY).value_or(GameConfigMgr::DEFAULT_SORT_TYPE);
    }
    setFriendList();
    // Posted last, so that listeners find the theme, the sort and the friend list in place.
    postEvent(GameEvents::EVENT_DATA_INIT_COMPLETE);
}

void GameData::registerScriptHandler() {
    // Detaching first means a second call does not attach the same handlers twice. If the client
    // or the session is missing, nothing stays attached.
    unregisterScriptHandler();
    if (!_client || !_roomSession) {
        log::warn("GameData: no game client to listen to");
        return;
    }
    for (RegGroup group : ALL_REG_GROUPS) {
        // A later row for the same event replaces an earlier one.
        std::vector<GameReg> rows;
        // The replacement takes the earlier row's place: rows for A, B and again A end as the
        // second A, then B. One row for each event also keeps the list used for detaching free of
        // duplicates.
        for (GameReg& row : GameRegs::rows(group)) {
            const auto same = std::ranges::find(rows, row.event, &GameReg::event);
            if (same != rows.end())
                *same = std::move(row);
            else
                rows.push_back(std::move(row));
        }
        for (const GameReg& row : rows) {
            row.attach(*this);
            _scriptHandlers[static_cast<std::size_t>(group)].push_back(row.event);
        }
    }
}

void GameData::unregisterScriptHandler() {
    for (RegGroup group : ALL_REG_GROUPS) {
        auto& attached = _scriptHandlers[static_cast<std::size_t>(group)];
        for (const EventKey* event : attached) GameRegs::detach(group, *this, *event);
        // With the list emptied, a repeated call finds nothing to detach. The destructor,
        // switchRoom and registerScriptHandler can therefore all call this.
        attached.clear();
    }
}

// Clears what belongs to one hand. The seated users, the room's terms, the view to move and the
// scores by chair are left as they are.
void GameData::resetHand() {
    _handCards = {};
    _handCardsCount = {};
    _handCardsWithoutClearUp = CardList{};
    _outCards = {};
    _trustee = {};
    _rank = {};
    _isOutCard = {};
    _isPass = {};
    _contributeScore = {};
    _littleTip = {};
    _turnWinViewId = ViewSeat::INVALID;
    _tipResult.clear();
    _tipCurIndex = 0;
    _isHaveResult = false;
    _replaceFriend = false;
    _isfirstout = false;
    _stageChanged = false;
    _gameResultData = initResultData();
}

// Clearing the hand is followed by the leave check, so a permission to quit given during the hand
// takes effect here.
void GameData::resetClient() {
    resetHand();
    quitGame();
}

void GameData::resetClientData() { resetHand(); }

bool GameData::quitGame() {
    // True means that the game has been left. While the hand is ending nothing happens, even with
    // permission; without permission, a leaving user outside a friend room is shown the start
    // instead.
    if (_isAlreadyQuit) return true;
    const bool friendRoom = _client && _client->GetBoxMode();
    if (!_isGameEnding) {
        if (_isAllowQuit) {
            // Set before destory, so that a call arriving from inside it returns at the top and
            // does not destroy the game twice. The flag is read again after destory, so this
            // object must outlive that call.
            _isAlreadyQuit = true;
            destory();
        } else if (!friendRoom && _isUserLeave) {
            postEvent(GameEvents::EVENT_SHOW_START);
        }
    }
    return _isAlreadyQuit;
}

void GameData::destory() {
    theGameCore->gameExit();
    theGameCore->deleteInstance();
}

void GameData::switchRoom(std::optional<int> roomId, std::optional<int> roomModeCode) {
    if (_client) _myself = _client->GetMyself();
    // The old kick reason is cleared even when the switch is then refused because of a running
    // hand.
    setkickResult(KICKED_OUT_TABLE_NONE);
    GameUser* myself = _myself.get();
    if (myself && myself->InPlay()) {
        log::info("GameData: no room switch during a hand");
        return;
    }
    if (!theGameClientLibUtil || !myself) return;
    // Detached before the exchange, so that events of the room being left do not reach this state.
    // If the exchange fails, the handlers are already gone and the game is ended.
    unregisterScriptHandler();
    if (theGameClientLibUtil->ExchangeGameRoom(roomId, roomModeCode)) {
        WaitingLayer::show(true);
        theGameCore->clearIntance();
        removeAllEvent();
    } else {
        destory();
    }
}

Chair GameData::chairOf(const GameUser* user) { return user ? user->GetChairId() : GameShare::INVALID_CHAIR_ID; }

ViewSeat GameData::chairToView(Chair chair) const { return _client ? _client->chairToView(chair) : ViewSeat::INVALID; }

Chair GameData::viewToChair(ViewSeat view) const {
    return _client ? _client->viewToChair(view) : GameShare::INVALID_CHAIR_ID;
}

void GameData::setUserData(ViewSeat view, GameUser* user) {
    // A null user changes nothing, so a seat that has become empty must go through clearUserData.
    // The frames are not touched here either; they are looked up separately.
    if (!user || !isView(view)) return;
    UserData& seat = _userData[view];
    seat.gameUser = user;
    seat.nickName = user->GetNickName();
    seat.customFace = user->GetCustomFace();
    seat.faceId = user->GetFaceId();
}

void GameData::clearUserData(ViewSeat view) {
    if (!isView(view)) return;
    UserData& seat = _userData[view];
    seat.gameUser = nullptr;
    seat.frame.reset();
    seat.pokerFrame.reset();
    seat.customFace.clear();
    seat.faceId = 0;
    // The local player's own aristocrat entry survives the clearing of his seat.
    if (view != MY_VIEW) _aristocratInfo[view] = {};
}

std::pair<GameUser*, ViewSeat> GameData::getGameUserById(UserId id) const {
    for (ViewSeat view : ALL_VIEWS)
        if (GameUser* user = getGameUser(view); user && user->GetId() == id) return {user, view};
    // No seat matched. Callers must test the pointer before they use the view.
    return {nullptr, ViewSeat{4}};
}

void GameData::resetGameUserData(bool atHandStart) {
    GameTable* table = _client ? _client->GetTable() : nullptr;
    if (!table) return;
    for (ViewSeat view : OTHER_VIEWS) {
        const Chair chair = atHandStart ? _client->viewToChairReal(view) : _client->viewToChair(view);
        GameUser* user = isChair(chair) ? table->GetChair(chair) : nullptr;
        if (!user) {
            clearUserData(view);
            continue;
        }
        const GameUser* before = getGameUser(view);
        // Must run before setUserData replaces the previous user. The frames are looked up again
        // only when someone else has taken the seat.
        if (atHandStart && (!before || before->GetId() != user->GetId())) {
            _userData[view].frame = getUserFrameId(view, GameShare::EquipType::HeadFrame);
            _userData[view].pokerFrame = getUserFrameId(view, GameShare::EquipType::PokerFrame);
        }
        setUserData(view, user);
    }
}

void GameData::resetUserFrame() {
    for (ViewSeat view : OTHER_VIEWS) {
        _userData[view].frame = getUserFrameId(view, GameShare::EquipType::HeadFrame);
        _userData[view].pokerFrame = getUserFrameId(view, GameShare::EquipType::PokerFrame);
    }
}

std::optional<int> GameData::getMyFrameId(GameShare::EquipType slot) const {
    if (!theMyself) return {};
    const UnixTime now = theClock ? theClock->now() : 0;
    for (const auto& [id, item] : theMyself->GetItemMap()) {
        if (!theMyself->IsItemEquiped(id, static_cast<int>(slot))) continue;
        // An expiry of 0 means no limit. Otherwise the item must run beyond now: an expiry of 1000
        // counts at 999 but not at 1000. Without a clock now is 0, so every positive expiry
        // counts.
        if (item.timeExpired == 0 || item.timeExpired > now) return id;
    }
    return {};
}

std::optional<int> GameData::getUserFrameId(ViewSeat view, GameShare::EquipType slot) const {
    if (view == MY_VIEW) return getMyFrameId(slot);
    if (!_client) return {};
    const UnixTime now = theClock ? theClock->now() : 0;
    for (const SlotToolInfo& tool : _client->GetUserSlotToolInfo(_client->viewToChair(view)))
        if (tool.slotId == static_cast<int>(slot) && (tool.toolCounts > 0 || tool.expiredTime > now))
            return tool.toolId;
    return {};
}

void GameData::setFriendList() {
    // Rebuilds the list of copies. Pointers handed out earlier by getFriendById or getInviteList
    // must not be used after this.
    _friendList.clear();
    if (!theMyself) return;
    for (const auto& [id, contact] : theMyself->GetContacts()) _friendList.push_back(contact);
}

const Contact* GameData::getFriendById(UserId id) const {
    for (const Contact& contact : _friendList)
        if (contact.GetId() == id) return &contact;
    return nullptr;
}

std::vector<const Contact*> GameData::getInviteList() const {
    std::vector<const Contact*> free;
    for (const Contact& contact : _friendList)
        if (contact.online && contact.locations.empty()) free.push_back(&contact);
    return free;
}

Amount GameData::getNormalScoreByChairId(Chair chair) const { return isChair(chair) ? _normalScore[chair] : 0; }

Amount GameData::getUpperLimitScoreByChairId(Chair chair) const { return isChair(chair) ? _upperLimitScore[chair] : 0; }

void GameData::restartGroups() {
    // The new hand must already be in _handCardsWithoutClearUp. While _replaceFriend is set, the
    // groups stay as they are.
    if (theCardClearUpManage && !_replaceFriend) theCardClearUpManage->setCardList(_handCardsWithoutClearUp);
}

}  // namespace qx::game
