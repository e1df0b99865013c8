// The game tree, the way into a room and its refusals, private rooms and signed matches.
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallUIDefine.h"
#include "hall/config/RoomConfig.h"
#include "hall/controller/RoomEntry.h"
#include "hall/controller/UrlCommand.h"
#include "hall/controller/relays/HostRelay.h"
#include "hall/core/MatchRoomDaemon.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/routes/AccountRoutes.h"
#include "hall/routes/RoomRoutes.h"
#include "hall/routes/ShopRoutes.h"
#include "hall/tools/GameTreeHelper.h"
#include "host/GameAppRuntime.h"
#include "host/MessageBoxLayer.h"
#include "host/ObjectMgr.h"
#include "host/PlazaController.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"
#include "host/room/RoomController.h"
#include "host/room/RoomSession.h"

namespace qx {

using namespace HallEventType;

namespace {

// joinBoxErrorText searches these rows from the top. A code without a row gets the general failure
// text, so a new code needs one only when it deserves wording of its own.
constexpr std::pair<GameBoxErrCode, const char*> JOIN_BOX_TEXTS[] = {
    {GAMEBOX_ERR_CODE_ERR_TIME_LIMIT, ClientString::STRING_GAMEBOX_ERR_TIME_LIMIT},
    {GAMEBOX_ERR_NO_EMPTY_TABLE, ClientString::STRING_GAMEBOX_ERR_NOT_IN_TABLE},
    {GAMEBOX_ERR_CODE_ERR, ClientString::STRING_CREATE_BOX_FAIL},
    {GAMEBOX_ERR_ALREADY_CREATED, ClientString::STRING_GAMEBOX_ERR_ALREADY_CREATED},
    {GAMEBOX_ERR_NUM_INCORRECT, ClientString::STRING_GAMEBOX_ERR_NUM_INCORRECT},
};

// Refusals that onEnterGameBoxError follows with the recharge offer. Other codes end with the
// event alone.
constexpr GameBoxRoomErrCode GAMEBOX_MONEY_ERRORS[] = {GAMEBOX_ERR_NO_ENOUGH_WEALTH, GAMEBOX_ERR_USER_CANNOT_PLAY,
                                                       GAMEBOX_ERR_LESS_THAN_ROOM_MINSCORE,
                                                       GAMEBOX_ERR_LESS_THAN_TABLE_MINSCORE};

// The helper is emptied before the screens are told, so a handler of the event does not look up
// nodes of the outgoing tree.
void onReceiveGameTreeBefore() {
    GameTreeHelper::cleanTree();
    theHallEventMgr->sendUiHandler(EVENT_RECEIVE_GAME_TREE_BEFORE);
}

// The helper walks the new tree from its root before the event goes out. In the reverse order a
// screen that looks up a room while handling the event would still meet the emptied helper.
void onReceiveGameTree() {
    GameTreeHelper::ergodicGameTree(theObjectMgr->GetGameTreeRoot());
    theHallEventMgr->sendUiHandler(EVENT_RECEIVE_GAME_TREE);
}

// The screens get the fresh room data first. Only then does RoomEntry go on with the queried room,
// which may change what is on show.
void onQueryRoomInfos() {
    theHallEventMgr->sendUiHandler(EVENT_QUERY_ROOMS_INFO);
    theRoomEntry->EnterQueriedRoom();
}

// The list is replaced, not merged: after {3, 7}, a reply of {7} leaves just 7. The daemons are
// added before loadMatchRoomSigned runs. An empty list adds none, but the load and the event still
// follow.
void onMatchRoomSigned(const std::vector<int>& roomIds) {
    MatchRoomDaemons::signedRooms().matchRoomsSigned = roomIds;
    for (const int roomId : roomIds) theMatchRoomDaemons->addMatchRoomDaemon(theObjectMgr->GetRoom(roomId));
    theMatchRoomDaemons->loadMatchRoomSigned();
    theHallEventMgr->sendUiHandler(EVENT_USER_MATCH_ROOM_SIGNED);
}

// Success is silent here: no box and no event. Of the failures just one has its own text, and the
// rest share the general one.
void onUserCreateBox(GameBoxErrCode result) {
    if (result == GAMEBOX_ERR_SUCCESS) return;
    MessageBoxLayer::show(result == GAMEBOX_ERR_ALREADY_CREATED ? ClientString::STRING_GAMEBOX_ERR_ALREADY_CREATED
                                                                : ClientString::STRING_CREATE_BOX_FAIL);
}

const char* joinBoxErrorText(GameBoxErrCode result) {
    for (const auto& [code, text] : JOIN_BOX_TEXTS)
        if (code == result) return text;
    return ClientString::STRING_GAMEBOX_ERR_FAILED;
}

// Returns quietly when the room or the game is unknown. A game whose update has not been checked
// gets that check instead, and this call does not enter the room.
void enterBoxRoom(int roomId, int gameId) {
    const Weak<RoomInfo> room = theObjectMgr->GetRoom(roomId);
    const GameAppInfo* appInfo = thePlazaController->getGameAppInfo(gameId);
    if (!room || !appInfo) return;
    if (!appInfo->IsAppUpdateChecked()) return thePlazaController->checkUpdateGame(gameId);
    // The game may become ready much later, so the callback holds the weak handle, which does not
    // keep the RoomInfo alive. The same handle is also passed as the callback's owner.
    theQxClientLogic->whenGameReady(gameId, {room, [room] { theRoomController->EnterRoom(room); }});
}

// A refusal is explained in a box and goes no further, so EVENT_USER_JOIN_BOX leaves here with a
// success result only. It is sent even when enterBoxRoom gave up early.
void onUserJoinBox(GameBoxErrCode result, int roomId, int gameId) {
    if (result != GAMEBOX_ERR_SUCCESS) {
        MessageBoxLayer::show(joinBoxErrorText(result));
        return;
    }
    enterBoxRoom(roomId, gameId);
    theHallEventMgr->sendUiHandler(EVENT_USER_JOIN_BOX, result, roomId, gameId);
}

// The discount offer waits for the message box that explains the refusal.
void onEnterGameBoxError(GameBoxRoomErrCode code, int detail) {
    theHallEventMgr->sendUiHandler(EVENT_ENTER_GAMEBOX_ERROR, code, detail);
    if (std::ranges::count(GAMEBOX_MONEY_ERRORS, code) == 0) return;
    theHallEventMgr->listen(EVENT_MESSAGE_BOX_CLOSED, [] {
        // The listener removes itself at the first closing. Without this, every later message box
        // would bring up the offer again.
        theHallEventMgr->unlisten(EVENT_MESSAGE_BOX_CLOSED);
        thePUtil->showPreRechargeLayer();
    });
}

// Chooses between sitting down at once and showing the table list. The list needs a room
// configured to show tables and no game running.
void onSwitchTableScene() {
    RoomSession* session = theRoomController->GetRoomSession();
    const RoomInfo* room = theRoomController->GetRoomInfo();
    // Rooms with another score type are left alone: neither a seat request nor a table list
    // follows. The same holds when the session or the room info is gone.
    if (!session || !room || room->GetScoreType() != ScoreType::WEALTH) return;
    // The invalid ids stand for no particular table or chair, so the request states no preference.
    if (!theRoomConfig->shouldShowTable(room->GetId()) || theGameAppRuntime->IsStarted())
        return session->SendSitdown(GameTable::INVALID_TABLE_ID, GameTable::INVALID_CHAIR_ID);

    WaitingLayer::show(false);
    ROUTE_TABLE_LIST.open();
    // Recorded on the table list path only. Sitting down directly leaves the earlier value in
    // place.
    RoomEntry::choices().lastRoomIdWithTable = room->GetId();
}

// Also registered as it stands for EVENT_ROOM_LOGIN_ERROR, so its parameters must keep matching
// what that event delivers.
void logRoomClick(const RoomInfo& room, int result, const std::string& reason) {
    theAnalyticsHelper->logClickRoomButton({room.GetGameId(), room.GetId(), room.GetName()}, result, reason);
}

// Only a successful sit-down counts as a room click result here. Refused ones are not logged,
// while failed logins reach logRoomClick directly.
void onRoomSitDown(const RoomInfo& room, SitDownResult result, const std::string& reason) {
    if (result == SIT_DOWN_SUCCESS) logRoomClick(room, result, reason);
}

void onAddRechargeMessageLayer() {
    MessageBoxLayer::confirm(ClientString::STRING_GOTO_RECHARGE,
                             {theHallEventMgr.get(), [] { ROUTE_RECHARGE_WITH_DIAMOND.open(); }});
}

void onRoomNoWealthRight() {
    if (theConfigMgr->HasSwitchOption(SWITCH_OPT_CUSTOMER_SERVICE)) {
        MessageBoxLayer::show(ClientString::STRING_ROOM_NO_WEALTH_RIGHT);
        return;
    }
    // The pictures are exchanged on purpose of the callback: the confirming button wears the
    // service image and leads to gotoService, while the cancelling one wears the OK image.
    MessageBoxLayer::confirm(
        ClientString::STRING_ROOM_NO_WEALTH_RIGHT, {theQxClientLogic.get(), [] { UrlCommand::gotoService(); }},
        {.ok = HallUIDefine::Images::MESSAGEBOX_SERVICE_IMG, .cancel = HallUIDefine::Images::MESSAGEBOX_OK_IMG});
}

}  // namespace

// Both host objects are dereferenced at once, so they must exist before this call. With on() a
// handler here does the work; with relay() the event is passed to the screens under a hall event.
void registRoomHandlers(const Owner* listener) {
    using Plaza = PlazaSession::EventType;
    const HostRelay plaza(*thePlazaSession, listener);
    plaza.on(Plaza::EVENT_RECEIVE_GAME_TREE_BEFORE, onReceiveGameTreeBefore);
    plaza.on(Plaza::EVENT_RECEIVE_GAME_TREE, onReceiveGameTree);
    plaza.on(Plaza::EVENT_QUERY_ROOMS_INFO, onQueryRoomInfos);
    plaza.on(Plaza::EVENT_USER_MATCH_ROOM_SIGNED, onMatchRoomSigned);
    // The same name lives in two enumerations: the qualified one is what the session emits, the
    // plain one is the HallEventType the screens listen for.
    plaza.relay(Plaza::EVENT_ROOM_INFO_UPDATED, EVENT_ROOM_INFO_UPDATED);

    plaza.on(Plaza::EVENT_USER_CREATE_BOX, onUserCreateBox);
    plaza.on(Plaza::EVENT_USER_JOIN_BOX, onUserJoinBox);
    plaza.relay(Plaza::EVENT_UPDATE_GAMEBOXINFO, EVENT_UPDATE_GAMEBOXINFO);
    plaza.relay(Plaza::EVENT_QUERY_GAMEBOXINFO, EVENT_QUERY_GAMEBOXINFO);

    using Room = RoomController::EventType;
    const HostRelay room(*theRoomController, listener);
    room.on(Room::EVENT_SWITCH_TABLE_SCENE, onSwitchTableScene);
    room.on(Room::EVENT_ROOM_LOGIN_ERROR, logRoomClick);
    room.on(Room::EVENT_ROOM_SIT_DOWN, onRoomSitDown);
    room.on(Room::EVENT_ROOM_PASSWORD, [](bool previousWrong) { theHallEventMgr->onRoomPassword(previousWrong); });
    room.on(Room::EVENT_SYS_PROPERTY_BIND, [](RoomInfo& roomInfo) { ROUTE_BIND_MOBILE_FOR_ROOM.open(roomInfo); });
    room.on(Room::EVENT_ADD_RECHARGE_MESSAGE_LAYER, onAddRechargeMessageLayer);
    room.on(Room::EVENT_ROOM_NO_WEALTH_RIGHT, onRoomNoWealthRight);
    room.on(Room::EVENT_ENTER_GAMEBOX_ERROR, onEnterGameBoxError);
}

}  // namespace qx
