/*
 * Ties the events of the room session, the game client and the hall to the methods of GameData
 * that handle them. Each table yields rows that pair an event's address with a function that
 * attaches its handler; building a table registers nothing by itself. rows() picks a table by
 * group, and detach() undoes one registration by group and event. The group must be the same for
 * both, because it decides which registry is addressed. Handlers are registered with the GameData
 * object as owner and call straight into it.
 */
#include "dravelune/views/GameRegs.h"

#include "dravelune/views/GameData.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEventMgr.h"

namespace qx::game {

namespace {

using Room = RoomSession::EventType;
using Frame = GameFrame::EventType;
using Client = GameClient;

// Wraps a method of GameData as a plain callable with the event's argument types. They are named
// explicitly by the callers below, so a handler that cannot take its event's arguments does not
// compile. The data is held by reference and must outlive the registration.
template <class... A, class Handler>
auto calling(GameData& data, Handler handler) {
    return [&data, handler](A... args) { (data.*handler)(args...); };
}

// The row keeps the event's address as its key and a reference to it for attaching, so the event
// itself must live as long as the row; a temporary would not do.
template <class... A, class Handler>
GameReg onRoomSession(const Event<A...>& event, Handler handler) {
    return {&event, [&event, handler](GameData& data) {
                // The session is asked for when the row is attached, not when the table is built,
                // so the table can be built before there is one. It must exist by the time of
                // attaching.
                data.getRoomSession()->RegisterScriptHandler(event, &data, calling<A...>(data, handler));
            }};
}

// Frame events are registered on the game client too, through its script handlers. They are kept
// apart from the client's own game events, which have another pair of calls, and so the two need
// separate groups.
template <class... A, class Handler>
GameReg onGameFrame(const Event<A...>& event, Handler handler) {
    return {&event, [&event, handler](GameData& data) {
                data.getClient()->RegisterScriptHandler(event, &data, calling<A...>(data, handler));
            }};
}

// These events have the type GameEvent, so a frame event put in this table by mistake does not
// match the template.
template <class... A, class Handler>
GameReg onGameClient(const GameEvent<A...>& event, Handler handler) {
    return {&event, [&event, handler](GameData& data) {
                data.getClient()->registerGameEventHandler(event, &data, calling<A...>(data, handler));
            }};
}

// The hall's events come from the global manager and not through the data, so attaching needs
// theHallEventMgr to exist. The data serves as the owner by which detach() removes the handler.
template <class... A, class Handler>
GameReg onHall(const HallEvent<A...>& event, Handler handler) {
    return {&event, [&event, handler](GameData& data) {
                theHallEventMgr->registerUiHandler(event, &data, calling<A...>(data, handler));
            }};
}

}  // namespace

// EVENT_UPDATE_QUEST_PROGRESS and EVENT_QUEST_UPDATE_PROGRESS are two events with two handlers,
// however alike they look; exchanging them would cross the handlers.
std::vector<GameReg> GameRegs::RegRoomSession() {
    return {
        onRoomSession(Room::EVENT_USER_UPDATE, &GameData::handleUserUpdate),
        onRoomSession(Room::EVENT_USER_STATUS_UPDATED, &GameData::handleUserStatusUpdated),
        onRoomSession(Room::USER_SITDOWN, &GameData::handleUserSitDown),
        onRoomSession(Room::EVENT_UPDATE_QUEST_PROGRESS, &GameData::handleUpdateQuestProgress),
        onRoomSession(Room::EVENT_QUEST_UPDATE_PROGRESS, &GameData::handleQuestUpdateProgress),
        onRoomSession(Room::EVENT_USER_DISMISSBOX, &GameData::handleDissmisBox),
        onRoomSession(Room::EVENT_USER_MATCH_TABLE, &GameData::handleUserMatchTable),
        onRoomSession(Room::EVENT_USER_KICKED_OUT_ROOM, &GameData::handleUserKickedOutRoom),
        onRoomSession(Room::EVENT_ROOM_MSG, &GameData::handleRoomMsg),
    };
}

// Arrivals, departures and readiness of the users at the table, with the resets of the frame
// itself. A new row needs only the event and a method that accepts its arguments.
std::vector<GameReg> GameRegs::RegGameFrame() {
    return {
        onGameFrame(Frame::FRAME_INIT_COMPLETE, &GameData::handleFrameInitComplete),
        onGameFrame(Frame::EVENT_USER_COME, &GameData::handleUserCome),
        onGameFrame(Frame::EVENT_USER_SIT, &GameData::handleUserSit),
        onGameFrame(Frame::EVENT_USER_LEFT, &GameData::handleUserLeft),
        onGameFrame(Frame::EVENT_USER_READY, &GameData::handleUserReady),
        onGameFrame(Frame::EVENT_USER_OFFLINE, &GameData::handleUserOffline),
        onGameFrame(Frame::EVENT_USER_RECONNECTED, &GameData::handleUserReconnected),
        onGameFrame(Frame::EVENT_KICKED_BY_SYSTEM, &GameData::handleKickedBySystem),
        onGameFrame(Frame::EVENT_GAME_DISMISS, &GameData::handleGameDismiss),
        onGameFrame(Frame::EVENT_KICKED_BY_USER, &GameData::handleKickedByUser),
        onGameFrame(Frame::EVENT_SAFE_STAND_UP, &GameData::handleSafeStandUp),
        onGameFrame(Frame::EVENT_STAND_UP_REQ, &GameData::handleStandUpReq),
        onGameFrame(Frame::EVENT_STAND_UP_ANS, &GameData::handleStandUpAns),
        onGameFrame(Frame::EVENT_SEAT_EXCHANGE_ANS, &GameData::handleSeatExchangeAns),
        onGameFrame(Frame::EVENT_FRAME_RESET, &GameData::handleFrameReset),
        onGameFrame(Frame::EVENT_FRAME_REINIT, &GameData::handleFrameReinit),
        onGameFrame(Frame::EVENT_INTERACTIVE_ITEM2, &GameData::handleInteractiveItem2),
        onGameFrame(Frame::EVENT_BUY_ITEM, &GameData::handleBuyItem),
        onGameFrame(Frame::EVENT_USE_ITEM, &GameData::handleUseItem),
    };
}

// The scene-head and today-round events have no row: the views that need them read the client.
std::vector<GameReg> GameRegs::RegGameClient() {
    // The two shuffle events are easy to confuse: GAME_EVENT_XI_PAI_SINGLE goes to the play
    // handler and GAME_EVENT_XI_PAI to the start handler.
    return {
        onGameClient(Client::GAME_EVENT_GAME_START, &GameData::handleGameStart),
        onGameClient(Client::GAME_EVENT_OUT_CARD, &GameData::handleOutCard),
        onGameClient(Client::GAME_EVENT_TUO_GUAN, &GameData::handleTuoGuan),
        onGameClient(Client::GAME_EVENT_SHORT_MSG, &GameData::handleShortMsg),
        onGameClient(Client::GAME_EVENT_UPDATE_RANK, &GameData::handleUpdateRank),
        onGameClient(Client::GAME_EVENT_UPDATE_FRIEND_CARDS, &GameData::handleUpdateFriendCards),
        onGameClient(Client::GAME_EVENT_GAME_END, &GameData::handleGameEnd),
        onGameClient(Client::GAME_EVENT_PASS, &GameData::handlePass),
        onGameClient(Client::GAME_EVENT_CONTRIBUTE_SCORE, &GameData::handleContributeScore),
        onGameClient(Client::GAME_EVENT_UPDATE_BOMB_TIMES, &GameData::handleUpdateBombTimes),
        onGameClient(Client::GAME_EVENT_ALL_USE_TOOL, &GameData::handleAllUseTool),
        onGameClient(Client::GAME_EVENT_XI_PAI_SINGLE, &GameData::handleGameShufflePlay),
        onGameClient(Client::GAME_EVENT_XI_PAI, &GameData::handleGameShuffleStart),
        onGameClient(Client::GAME_EVENT_USE_TOOL, &GameData::handleUseToolResult),
        onGameClient(Client::GAME_EVENT_DOUBLE_TIMES_RESULT, &GameData::handleDoubleTimesResult),
        onGameClient(Client::GAME_EVENT_START_DOUBLE_TIMES, &GameData::handleDoubleTimes),
        onGameClient(Client::GAME_EVENT_START_OUT_CARD, &GameData::handleGameStartOutCard),
        onGameClient(Client::GAME_EVENT_DIAN_ZAN_RESULT, &GameData::handleGameDianZanResult),
        onGameClient(Client::GAME_EVENT_FLOWER_INTERACTION, &GameData::handleFlowerInteraction),
        onGameClient(Client::GAME_EVENT_FORBID_TALK, &GameData::handleGameEventForbidTalk),
        onGameClient(Client::GAME_EVENT_ARISTOCRAT_INFO, &GameData::handleGameEventAristocratInfo),
        onGameClient(Client::GAME_EVENT_ARISTOCRAT_DELAY, &GameData::handleGameEventAristocratDelayTime),
        onGameClient(Client::GAME_EVENT_QIANGCHU_SINGLE, &GameData::handleGameEventQiangChuSingle),
        onGameClient(Client::GAME_EVENT_QIANGCHU_RESULT, &GameData::handleGameEventQiangChuResult),
        onGameClient(Client::GAME_EVENT_UPDATE_CAN_QIANGCHU, &GameData::handleGameEventUpdateQianChu),
        onGameClient(Client::GAME_EVENT_KICK_PLAYER_RESULT, &GameData::handleGameEventKickPlayerResult),
        onGameClient(Client::GAME_EVENT_UPDATE_KICK_TIMES, &GameData::handleGameEventUpdateKickTimes),
        onGameClient(Client::GAME_EVENT_KICK_PLAYER, &GameData::handleGameEventKickPlayer),
    };
}

std::vector<GameReg> GameRegs::RegHall() {
    using namespace HallEventType;
    // The handler's name does not always follow the event's: the login information feeds
    // handleLotteryCount().
    return {
        onHall(EVENT_TASK, &GameData::handleTask),
        onHall(EVENT_TASK_ONE_KEY_COLLECTION, &GameData::handleTaskOneKeyCollection),
        onHall(EVENT_USER_LOGIN_INFO, &GameData::handleLotteryCount),
        onHall(EVENT_LOTTERY_BTN_CLICK, &GameData::handleLotteryMessage),
        onHall(EVENT_CONTACT_USER_UPDATE, &GameData::handleContactUserUpdate),
        onHall(EVENT_CONTACT_USER_REMOVE, &GameData::handleContactUserRemove),
        onHall(EVENT_CONTACT_USER_ADD_FRIEND, &GameData::handleUserAddFriend),
        onHall(EVENT_GAME_RECHARGED_CALL_BACK, &GameData::handleGameRecharge),
    };
}

// Builds the table anew on each call, so the caller owns the rows it gets.
std::vector<GameReg> GameRegs::rows(RegGroup group) {
    switch (group) {
    case RegGroup::RoomSession: return RegRoomSession();
    case RegGroup::GameFrame: return RegGameFrame();
    case RegGroup::GameClient: return RegGameClient();
    case RegGroup::Hall: return RegHall();
    }
    // Reached only by a value that is none of the four groups; it yields no rows, so nothing would
    // be attached.
    return {};
}

// Removes one handler from the registry that the group names. Unlike attaching, it accepts that
// the source is already gone: without a session, client or hall manager there is nothing to remove
// and the call does nothing.
void GameRegs::detach(RegGroup group, GameData& data, const EventKey& event) {
    switch (group) {
    case RegGroup::RoomSession:
        if (RoomSession* session = data.getRoomSession()) session->UnregisterScriptHandler(event, &data);
        break;
    case RegGroup::GameFrame:
        if (GameClient* client = data.getClient()) client->UnregisterScriptHandler(event, &data);
        break;
    case RegGroup::GameClient:
        // This registry is addressed by the event alone, while the other three are given the data
        // as owner as well.
        if (GameClient* client = data.getClient()) client->unregisterGameEventHandler(event);
        break;
    case RegGroup::Hall:
        if (theHallEventMgr) theHallEventMgr->removeUiHandler(&data, event);
        break;
    }
}

}  // namespace qx::game
