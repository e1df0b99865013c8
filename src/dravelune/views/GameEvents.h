// The table's own bus: every view of the table screen and the table state talk through these named events.
// A listener hears an event only while its node stands in the running scene, and goes with the node.
#pragma once

#include "base/Event.h"
#include "dravelune/views/TableRecords.h"
#include "engine/Node.h"

namespace qx::game {

// The engine's custom-event dispatcher, which carries the table's events.
EventBus& gameBus();

// Each name is its key in lower case.
template <class... Args>
struct GameEvent : Event<Args...> {
    using Event<Args...>::Event;
    static EventBus& bus() { return gameBus(); }
};

struct GameEvents {
    // Seated users.
    static constexpr GameEvent<ViewSeat> EVENT_USER_COME{"event_user_come"};
    static constexpr GameEvent<ViewSeat, GameUser*> EVENT_USER_LEFT{"event_user_left"};
    static constexpr GameEvent<ViewSeat> EVENT_USER_READY{"event_user_ready"};
    static constexpr GameEvent<ViewSeat> EVENT_USER_OFFLINE{"event_user_offline"};
    static constexpr GameEvent<ViewSeat> EVENT_USER_RECONNECTED{"event_user_reconnected"};
    static constexpr GameEvent<ViewSeat, Money> EVENT_USER_UPDATE_WEALTH{"event_user_update_wealth"};
    static constexpr GameEvent<ViewSeat, Money> EVENT_USER_UPDATE_CHARM{"event_user_update_charm"};
    static constexpr GameEvent<ViewSeat, Money> EVENT_USER_UPDATE_TICKET{"event_user_update_ticket"};
    static constexpr GameEvent<ViewSeat, Money> EVENT_USER_UPDATE_SCORE{"event_user_update_score"};
    static constexpr GameEvent<> EVENT_USER_FACE{"event_user_face"};
    static constexpr GameEvent<> EVENT_USER_UPDATE_SELF_INFO{"event_user_update_self_info"};
    static constexpr GameEvent<GameUser*> E_EVENT_USER_SIT{"e_event_user_sit"};
    // The kicked user, then the kicker.
    static constexpr GameEvent<GameUser*, GameUser*> EVENT_KICKED_BY_USER{"event_kicked_by_user"};
    static constexpr GameEvent<KickedOutTableReason> EVENT_KICKOUT_BYSYSTEM{"event_kickout_bysystem"};
    static constexpr GameEvent<const SeatExchangeAnswer&> E_SEAT_EXCHANGE_ANS{"e_seat_exchange_ans"};
    static constexpr GameEvent<const StandUpRequest&> E_STAND_UP_REQ{"e_stand_up_req"};
    static constexpr GameEvent<const StandUpAnswer&> E_STAND_UP_ANS{"e_stand_up_ans"};
    static constexpr GameEvent<> EVENT_MATCH_TABLE_SUCCESS{"event_match_table_success"};
    static constexpr GameEvent<> EVENT_MATCH_TABLE_FAILED{"event_match_table_failed"};
    static constexpr GameEvent<> EVENT_FRIEND_UPDATA{"event_friend_updata"};

    // The hand. A play: seat, type, cards, whether it ended the hand, whether it first brought the seat to few cards.
    static constexpr GameEvent<ViewSeat, CardType, const CardList&, bool, bool> GAME_EVENT_OUT_CARD{
        "game_event_out_card"};
    static constexpr GameEvent<ViewSeat, ViewSeat> GAME_EVENT_PASS{"game_event_pass"};  // who passed, who moves
    static constexpr GameEvent<ViewSeat, bool> GAME_EVENT_TUO_GUAN{"game_event_tuo_guan"};
    static constexpr GameEvent<ViewSeat, int> GAME_EVENT_SHORT_MSG{"game_event_short_msg"};
    // The seat that has just finished, or INVALID, and its place.
    static constexpr GameEvent<ViewSeat, int> GAME_EVENT_UPDATE_RANK{"game_event_update_rank"};
    static constexpr GameEvent<ViewSeat, const PerView<int>&> GAME_EVENT_CONTRIBUTE_SCORE{
        "game_event_contribute_score"};
    static constexpr GameEvent<const BombTimesChange&> GAME_EVENT_UPDATE_BOMB_TIMES{"game_event_update_bomb_times"};
    static constexpr GameEvent<const ResultData&> GAME_EVENT_GAME_END{"game_event_game_end"};
    static constexpr GameEvent<> GAME_EVENT_GAME_START{"game_event_game_start"};
    static constexpr GameEvent<> GAME_EVENT_GAME_SHUFFLE{"game_event_game_shuffle"};
    static constexpr GameEvent<> GAME_EVENT_SHUFFLE_PLAY{"game_event_shuffle_play"};
    static constexpr GameEvent<> EVENT_SHUFFLE_PLAY_END{"event_shuffle_play_end"};
    static constexpr GameEvent<> EVENT_START_DOUBLE_TIMES{"event_start_double_times"};
    static constexpr GameEvent<> EVENT_DOUBLE_TIMES_RESULT{"event_double_times_result"};
    static constexpr GameEvent<> EVENT_START_OUT_CARD{"event_start_out_card"};
    static constexpr GameEvent<> EVENT_SEND_CARDS_END{"event_send_cards_end"};
    static constexpr GameEvent<> GAME_EVENT_UPDATE_FRIEND_CARDS{"game_event_update_friend_cards"};
    static constexpr GameEvent<> E_EVENT_CHANGE_BOMB_TIMES{"e_event_change_bomb_times"};
    static constexpr GameEvent<> GAME_EVENT_ALL_USE_TOOL{"game_event_all_use_tool"};
    static constexpr GameEvent<> EVENT_ARISTOCRAT_INFO{"event_aristocrat_info"};
    static constexpr GameEvent<> EVENT_ARISTOCRAT_DELAY{"event_aristocrat_delay"};

    // Tools, props and kicks.
    static constexpr GameEvent<const ToolUseResult&> EVENT_USE_TOOL_RESULT{"event_use_tool_result"};
    static constexpr GameEvent<ViewSeat, ViewSeat> EVENT_FORBID_TALK{"event_forbid_talk"};  // forbidder, forbidden
    static constexpr GameEvent<Chair> EVENT_QIANGCHU_SINGLE{"event_qiangchu_single"};
    static constexpr GameEvent<Chair> EVENT_QIANGCHU_RESULT{"event_qiangchu_result"};
    static constexpr GameEvent<bool> EVENT_UPDATE_CAN_QIANGCHU{"event_update_can_qiangchu"};
    static constexpr GameEvent<UserId, UserId, int> EVENT_KICK_PLAYER_RESULT{"event_kick_player_result"};
    static constexpr GameEvent<UserId, UserId> EVENT_KICK_PLAYER{"event_kick_player"};
    static constexpr GameEvent<int, int, int> EVENT_UPDATE_KICK_TIMES{"event_update_kick_times"};
    static constexpr GameEvent<ViewSeat, ViewSeat, int> EVENT_INTERACTIVE_ITEM2{"event_interactive_item2"};
    static constexpr GameEvent<UseItemResult, int> E_EVENT_USE_ITEM{"e_event_use_item"};
    static constexpr GameEvent<> E_EVENT_BUY_ITEM{"e_event_buy_item"};
    static constexpr GameEvent<> EVENT_USE_TOOLS{"event_use_tools"};
    static constexpr GameEvent<int> GAME_EVENT_UPDATA_LOTTERYCOUNT{"game_event_updata_lotterycount"};
    static constexpr GameEvent<> EVENT_STATE_SCENE_ICON{"event_state_scene_icon"};

    // Words and pictures on the table.
    static constexpr GameEvent<const std::string&> TIP_EVENT_ZAN{"tip_event_zan"};
    static constexpr GameEvent<const std::string&> EVENT_SHOW_TIP{"event_show_tip"};
    static constexpr GameEvent<const std::string&> EVENT_ROOMLEVEL_SHOW_TIP{"event_roomlevel_show_tip"};
    static constexpr GameEvent<const std::string&> EVENT_SHOE_EXIT_MSG{"event_shoe_exit_msg"};
    static constexpr GameEvent<const CreateLayerRequest&> EVENT_CREATE_LAYER{"event_create_layer"};
    static constexpr GameEvent<const PlayAniRequest&> EVENT_PLAY_ANI{"event_play_ani"};
    static constexpr GameEvent<ViewSeat> EVENT_SHOW_LITTLEFONT{"event_show_littlefont"};
    static constexpr GameEvent<> EVENT_STAGE_CHANGE{"event_stage_change"};

    // The table's own life.
    static constexpr GameEvent<> EVENT_DATA_INIT_COMPLETE{"event_data_init_complete"};
    static constexpr GameEvent<> EVENT_FRAME_INIT_COMPLETE{"event_frame_init_complete"};
    static constexpr GameEvent<> EVENT_RESET{"event_reset"};
    static constexpr GameEvent<> EVENT_REINIT{"event_reinit"};
    static constexpr GameEvent<> EVENT_HAND_BACK{"event_hand_back"};
    static constexpr GameEvent<> GAME_EVENT_RESET_CLOCK_TIME{"game_event_reset_clock_time"};
    static constexpr GameEvent<> E_EVENT_ON_APP_ACTIVE{"e_event_on_app_active"};
    static constexpr GameEvent<> EVENT_CLEAR_VIEW{"event_clear_view"};
    static constexpr GameEvent<> EVENT_SHOW_START{"event_show_start"};
    static constexpr GameEvent<> EVENT_UPDATE_ALL_USER{"event_update_all_user"};

    // Controls of the menu, the ready bars and the result popup.
    static constexpr GameEvent<> EVENT_SORT_CHANGE{"event_sort_change"};
    static constexpr GameEvent<> EVENT_CLICK_CLEARUP{"event_click_clearup"};
    static constexpr GameEvent<> EVENT_CLICK_RECOVER{"event_click_recover"};
    // Whether the arrange button shows (else the undo button), and whether it is enabled.
    static constexpr GameEvent<bool, bool> EVENT_SHOW_CLEARUP{"event_show_clearup"};
    static constexpr GameEvent<> EVENT_SHOW_RECOVER{"event_show_recover"};
    static constexpr GameEvent<> EVENT_CLICK_STARTBTN{"event_click_startbtn"};
    static constexpr GameEvent<> EVENT_READY_OUTTIME{"event_ready_outtime"};
    static constexpr GameEvent<> EVENT_CHANGE_TABLE{"event_change_table"};
    static constexpr GameEvent<> EVENT_SEND_READY{"event_send_ready"};
    // Absent from a poster that names no road.
    static constexpr GameEvent<std::optional<bool>> EVENT_RECHARGE{"event_recharge"};
    static constexpr GameEvent<bool> EVENT_RESULT_NOTENOUFH{"event_result_notenoufh"};

    // Friend rooms, quests and sharing.
    static constexpr GameEvent<> E_REQ_SHOWDISMISS{"e_req_showdismiss"};
    static constexpr GameEvent<> E_EXIT_GAME{"e_exit_game"};
    static constexpr GameEvent<> EVENT_RESULT_CLOSE{"event_result_close"};
    static constexpr GameEvent<> EVENT_TIMELIMIT_RECHARGE{"event_timelimit_recharge"};
    static constexpr GameEvent<> EVENT_GAME_RECHARGE_CALLBACK{"event_game_recharge_callback"};
    static constexpr GameEvent<> E_EVENT_QUEST_STATE_UPDATE{"e_event_quest_state_update"};
    static constexpr GameEvent<> E_EVENT_SHARE_RESULT{"e_event_share_result"};
    static constexpr GameEvent<> E_EVENT_SHARE_RESULT_END{"e_event_share_result_end"};
};

// Whether a node stands in the running scene, so that its listeners hear the table.
bool isInRunningScene(const Node* node);

// Adds one listener for the node; it hears the event while the node is in the running scene and goes with it.
template <class... Args, class F>
void addEvent(const GameEvent<Args...>& event, Node* node, F handler) {
    GameEvent<Args...>::bus().add(event, node, [node, handler = std::move(handler)](Args... args) mutable {
        if (isInRunningScene(node)) detail::callWithPrefix(handler, args...);
    });
}

// Delivers at once: every listener has run when it returns, nested posts included.
template <class... Args>
void postEvent(const GameEvent<Args...>& event, std::type_identity_t<Args>... args) {
    GameEvent<Args...>::bus().send(event, args...);
}

// Drops every listener of the table's events, and only those: the room switch leaves no old view listening.
void removeAllEvent();

}  // namespace qx::game
