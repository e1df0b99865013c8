/*
 * Connects the table's named events to the engine's event dispatcher and decides which nodes may
 * hear them. The templates addEvent and postEvent reach the dispatcher through gameBus, and
 * addEvent's wrapper asks isInRunningScene at each delivery before it calls the handler. Because
 * the dispatcher belongs to the engine and may carry other events, removeAllEvent works from a
 * fixed array of event addresses and takes listeners off key by key. The order of that array has
 * no effect on delivery.
 */
#include "dravelune/views/GameEvents.h"

#include "engine/Director.h"

namespace qx::game {

namespace {

// Every event of the table, for removeAllEvent.
const EventKey* const ALL_EVENTS[] = {
    &GameEvents::EVENT_USER_COME,
    &GameEvents::EVENT_USER_LEFT,
    &GameEvents::EVENT_USER_READY,
    &GameEvents::EVENT_USER_OFFLINE,
    &GameEvents::EVENT_USER_RECONNECTED,
    &GameEvents::EVENT_USER_UPDATE_WEALTH,
    &GameEvents::EVENT_USER_UPDATE_CHARM,
    &GameEvents::EVENT_USER_UPDATE_TICKET,
    &GameEvents::EVENT_USER_UPDATE_SCORE,
    &GameEvents::EVENT_USER_FACE,
    &GameEvents::EVENT_USER_UPDATE_SELF_INFO,
    &GameEvents::E_EVENT_USER_SIT,
    &GameEvents::EVENT_KICKED_BY_USER,
    &GameEvents::EVENT_KICKOUT_BYSYSTEM,
    &GameEvents::E_SEAT_EXCHANGE_ANS,
    &GameEvents::E_STAND_UP_REQ,
    &GameEvents::E_STAND_UP_ANS,
    &GameEvents::EVENT_MATCH_TABLE_SUCCESS,
    &GameEvents::EVENT_MATCH_TABLE_FAILED,
    &GameEvents::EVENT_FRIEND_UPDATA,
    &GameEvents::GAME_EVENT_OUT_CARD,
    &GameEvents::GAME_EVENT_PASS,
    &GameEvents::GAME_EVENT_TUO_GUAN,
    &GameEvents::GAME_EVENT_SHORT_MSG,
    &GameEvents::GAME_EVENT_UPDATE_RANK,
    &GameEvents::GAME_EVENT_CONTRIBUTE_SCORE,
    &GameEvents::GAME_EVENT_UPDATE_BOMB_TIMES,
    &GameEvents::GAME_EVENT_GAME_END,
    &GameEvents::GAME_EVENT_GAME_START,
    &GameEvents::GAME_EVENT_GAME_SHUFFLE,
    &GameEvents::GAME_EVENT_SHUFFLE_PLAY,
    &GameEvents::EVENT_SHUFFLE_PLAY_END,
    &GameEvents::EVENT_START_DOUBLE_TIMES,
    &GameEvents::EVENT_DOUBLE_TIMES_RESULT,
    &GameEvents::EVENT_START_OUT_CARD,
    &GameEvents::EVENT_SEND_CARDS_END,
    &GameEvents::GAME_EVENT_UPDATE_FRIEND_CARDS,
    &GameEvents::E_EVENT_CHANGE_BOMB_TIMES,
    &GameEvents::GAME_EVENT_ALL_USE_TOOL,
    &GameEvents::EVENT_ARISTOCRAT_INFO,
    &GameEvents::EVENT_ARISTOCRAT_DELAY,
    &GameEvents::EVENT_USE_TOOL_RESULT,
    &GameEvents::EVENT_FORBID_TALK,
    &GameEvents::EVENT_QIANGCHU_SINGLE,
    &GameEvents::EVENT_QIANGCHU_RESULT,
    &GameEvents::EVENT_UPDATE_CAN_QIANGCHU,
    &GameEvents::EVENT_KICK_PLAYER_RESULT,
    &GameEvents::EVENT_KICK_PLAYER,
    &GameEvents::EVENT_UPDATE_KICK_TIMES,
    &GameEvents::EVENT_INTERACTIVE_ITEM2,
    &GameEvents::E_EVENT_USE_ITEM,
    &GameEvents::E_EVENT_BUY_ITEM,
    &GameEvents::EVENT_USE_TOOLS,
    &GameEvents::GAME_EVENT_UPDATA_LOTTERYCOUNT,
    &GameEvents::EVENT_STATE_SCENE_ICON,
    &GameEvents::TIP_EVENT_ZAN,
    &GameEvents::EVENT_SHOW_TIP,
    &GameEvents::EVENT_ROOMLEVEL_SHOW_TIP,
    &GameEvents::EVENT_SHOE_EXIT_MSG,
    &GameEvents::EVENT_SHOW_GIFT_BAG,
    &GameEvents::EVENT_SHOW_ADVERTISING,
    &GameEvents::EVENT_SHOW_LOTTERY,
    &GameEvents::EVENT_PLAY_ANI,
    &GameEvents::EVENT_BLAST_STANDS,
    &GameEvents::EVENT_SHOW_LITTLEFONT,
    &GameEvents::EVENT_CHAT_COVERS,
    &GameEvents::EVENT_STAGE_CHANGE,
    &GameEvents::EVENT_DATA_INIT_COMPLETE,
    &GameEvents::EVENT_FRAME_INIT_COMPLETE,
    &GameEvents::EVENT_RESET,
    &GameEvents::EVENT_REINIT,
    &GameEvents::EVENT_HAND_BACK,
    &GameEvents::GAME_EVENT_RESET_CLOCK_TIME,
    &GameEvents::E_EVENT_ON_APP_ACTIVE,
    &GameEvents::EVENT_CLEAR_VIEW,
    &GameEvents::EVENT_SHOW_START,
    &GameEvents::EVENT_UPDATE_ALL_USER,
    &GameEvents::EVENT_SORT_CHANGE,
    &GameEvents::EVENT_CLICK_CLEARUP,
    &GameEvents::EVENT_CLICK_RECOVER,
    &GameEvents::EVENT_SHOW_CLEARUP,
    &GameEvents::EVENT_SHOW_RECOVER,
    &GameEvents::EVENT_CLICK_STARTBTN,
    &GameEvents::EVENT_READY_OUTTIME,
    &GameEvents::EVENT_CHANGE_TABLE,
    &GameEvents::EVENT_SEND_READY,
    &GameEvents::EVENT_RECHARGE,
    &GameEvents::EVENT_RESULT_NOTENOUFH,
    &GameEvents::E_REQ_SHOWDISMISS,
    &GameEvents::E_EXIT_GAME,
    &GameEvents::EVENT_RESULT_CLOSE,
    &GameEvents::EVENT_TIMELIMIT_RECHARGE,
    &GameEvents::EVENT_GAME_RECHARGE_CALLBACK,
    &GameEvents::E_EVENT_QUEST_STATE_UPDATE,
    &GameEvents::E_EVENT_SHARE_RESULT,
    &GameEvents::E_EVENT_SHARE_RESULT_END,
};

}  // namespace

// Returns the engine's own bus by reference, not a separate one for the table, so clearing it
// wholesale would reach beyond the table's events.
EventBus& gameBus() { return engineBus(); }

// The answer can change during a node's life, so it is asked anew for each delivery and not once
// when the listener is added. A listener added before its node enters the scene stays silent until
// then, and events posted meanwhile are not replayed to it.
bool isInRunningScene(const Node* node) {
    // The checks run from left to right: a null node gives false before it is used, and the scene
    // is consulted only for a node that is running.
    return node && node->isRunning() && node->isWithin(theDirector->runningScene());
}

void removeAllEvent() {
    // Only keys listed in ALL_EVENTS are taken off. An event added to GameEvents needs its own
    // entry there, or its listeners stay after this call.
    for (const EventKey* event : ALL_EVENTS) gameBus().off(*event);
}

}  // namespace qx::game
