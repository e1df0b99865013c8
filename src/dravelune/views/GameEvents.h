// The table's own bus: every view of the table screen and the table state talk through these named events.
// A listener hears an event only while its node stands in the running scene, and goes with the node.
#pragma once

#include "base/Event.h"
#include "dravelune/views/TableRecords.h"
#include "engine/Node.h"

namespace qx {
struct QxApiResult;
}

namespace qx::game {

// The engine's custom-event dispatcher, which carries the table's events.
EventBus& gameBus();

// Each name is its key in lower case.
template <class... Args>
struct TableEvent : Event<Args...> {
    using Event<Args...>::Event;
    static EventBus& bus() { return gameBus(); }
};

struct GameEvents {
    // Seated users.
    static constexpr TableEvent<ViewSeat> EVENT_USER_COME{"event_user_come"};
    static constexpr TableEvent<ViewSeat, GameUser*> EVENT_USER_LEFT{"event_user_left"};
    static constexpr TableEvent<ViewSeat> EVENT_USER_READY{"event_user_ready"};
    static constexpr TableEvent<ViewSeat> EVENT_USER_OFFLINE{"event_user_offline"};
    static constexpr TableEvent<ViewSeat> EVENT_USER_RECONNECTED{"event_user_reconnected"};
    static constexpr TableEvent<ViewSeat, Money> EVENT_USER_UPDATE_WEALTH{"event_user_update_wealth"};
    static constexpr TableEvent<ViewSeat, Money> EVENT_USER_UPDATE_CHARM{"event_user_update_charm"};
    static constexpr TableEvent<ViewSeat, Money> EVENT_USER_UPDATE_TICKET{"event_user_update_ticket"};
    static constexpr TableEvent<ViewSeat, Money> EVENT_USER_UPDATE_SCORE{"event_user_update_score"};
    static constexpr TableEvent<> EVENT_USER_FACE{"event_user_face"};
    static constexpr TableEvent<> EVENT_USER_UPDATE_SELF_INFO{"event_user_update_self_info"};
    static constexpr TableEvent<GameUser*> E_EVENT_USER_SIT{"e_event_user_sit"};
    // The kicked user, then the kicker.
    static constexpr TableEvent<GameUser*, GameUser*> EVENT_KICKED_BY_USER{"event_kicked_by_user"};
    static constexpr TableEvent<KickedOutTableReason> EVENT_KICKOUT_BYSYSTEM{"event_kickout_bysystem"};
    static constexpr TableEvent<const SeatExchangeAnswer&> E_SEAT_EXCHANGE_ANS{"e_seat_exchange_ans"};
    static constexpr TableEvent<const StandUpRequest&> E_STAND_UP_REQ{"e_stand_up_req"};
    static constexpr TableEvent<const StandUpAnswer&> E_STAND_UP_ANS{"e_stand_up_ans"};
    static constexpr TableEvent<> EVENT_MATCH_TABLE_SUCCESS{"event_match_table_success"};
    static constexpr TableEvent<> EVENT_MATCH_TABLE_FAILED{"event_match_table_failed"};
    static constexpr TableEvent<> EVENT_FRIEND_UPDATA{"event_friend_updata"};

    // The hand. A play: seat, type, cards, whether it ended the hand, whether it first brought the seat to few cards.
    static constexpr TableEvent<ViewSeat, CardType, const CardList&, bool, bool> GAME_EVENT_OUT_CARD{
        "game_event_out_card"};
    static constexpr TableEvent<ViewSeat, ViewSeat> GAME_EVENT_PASS{"game_event_pass"};  // who passed, who moves
    static constexpr TableEvent<ViewSeat, bool> GAME_EVENT_TUO_GUAN{"game_event_tuo_guan"};
    static constexpr TableEvent<ViewSeat, int> GAME_EVENT_SHORT_MSG{"game_event_short_msg"};
    // The seat that has just finished, or INVALID, and its place.
    static constexpr TableEvent<ViewSeat, int> GAME_EVENT_UPDATE_RANK{"game_event_update_rank"};
    static constexpr TableEvent<ViewSeat, const PerView<int>&> GAME_EVENT_CONTRIBUTE_SCORE{
        "game_event_contribute_score"};
    static constexpr TableEvent<const BombTimesChange&> GAME_EVENT_UPDATE_BOMB_TIMES{"game_event_update_bomb_times"};
    static constexpr TableEvent<const ResultData&> GAME_EVENT_GAME_END{"game_event_game_end"};
    static constexpr TableEvent<> GAME_EVENT_GAME_START{"game_event_game_start"};
    static constexpr TableEvent<> GAME_EVENT_GAME_SHUFFLE{"game_event_game_shuffle"};
    static constexpr TableEvent<> GAME_EVENT_SHUFFLE_PLAY{"game_event_shuffle_play"};
    static constexpr TableEvent<> EVENT_SHUFFLE_PLAY_END{"event_shuffle_play_end"};
    static constexpr TableEvent<> EVENT_START_DOUBLE_TIMES{"event_start_double_times"};
    static constexpr TableEvent<> EVENT_DOUBLE_TIMES_RESULT{"event_double_times_result"};
    static constexpr TableEvent<> EVENT_START_OUT_CARD{"event_start_out_card"};
    static constexpr TableEvent<> EVENT_SEND_CARDS_END{"event_send_cards_end"};
    static constexpr TableEvent<> GAME_EVENT_UPDATE_FRIEND_CARDS{"game_event_update_friend_cards"};
    static constexpr TableEvent<> E_EVENT_CHANGE_BOMB_TIMES{"e_event_change_bomb_times"};
    static constexpr TableEvent<> GAME_EVENT_ALL_USE_TOOL{"game_event_all_use_tool"};
    static constexpr TableEvent<> EVENT_ARISTOCRAT_INFO{"event_aristocrat_info"};
    static constexpr TableEvent<> EVENT_ARISTOCRAT_DELAY{"event_aristocrat_delay"};

    // Tools, props and kicks.
    static constexpr TableEvent<const ToolUseResult&> EVENT_USE_TOOL_RESULT{"event_use_tool_result"};
    static constexpr TableEvent<ViewSeat, ViewSeat> EVENT_FORBID_TALK{"event_forbid_talk"};  // forbidder, forbidden
    static constexpr TableEvent<Chair> EVENT_QIANGCHU_SINGLE{"event_qiangchu_single"};
    static constexpr TableEvent<Chair> EVENT_QIANGCHU_RESULT{"event_qiangchu_result"};
    static constexpr TableEvent<bool> EVENT_UPDATE_CAN_QIANGCHU{"event_update_can_qiangchu"};
    static constexpr TableEvent<UserId, UserId, KickPlayerResult> EVENT_KICK_PLAYER_RESULT{"event_kick_player_result"};
    static constexpr TableEvent<UserId, UserId> EVENT_KICK_PLAYER{"event_kick_player"};
    static constexpr TableEvent<int, int, int> EVENT_UPDATE_KICK_TIMES{"event_update_kick_times"};
    static constexpr TableEvent<ViewSeat, ViewSeat, int> EVENT_INTERACTIVE_ITEM2{"event_interactive_item2"};
    static constexpr TableEvent<UseItemResult, int> E_EVENT_USE_ITEM{"e_event_use_item"};
    static constexpr TableEvent<> E_EVENT_BUY_ITEM{"e_event_buy_item"};
    static constexpr TableEvent<> EVENT_USE_TOOLS{"event_use_tools"};
    static constexpr TableEvent<int> GAME_EVENT_UPDATA_LOTTERYCOUNT{"game_event_updata_lotterycount"};
    static constexpr TableEvent<> EVENT_STATE_SCENE_ICON{"event_state_scene_icon"};

    // Words and pictures on the table.
    static constexpr TableEvent<const std::string&> TIP_EVENT_ZAN{"tip_event_zan"};
    static constexpr TableEvent<const std::string&> EVENT_SHOW_TIP{"event_show_tip"};
    static constexpr TableEvent<const std::string&> EVENT_ROOMLEVEL_SHOW_TIP{"event_roomlevel_show_tip"};
    static constexpr TableEvent<const std::string&> EVENT_SHOE_EXIT_MSG{"event_shoe_exit_msg"};
    // The table's gift bag, the advert that pays for a free gift, and the lobby's prize wheel over the table.
    static constexpr TableEvent<> EVENT_SHOW_GIFT_BAG{"event_show_gift_bag"};
    static constexpr TableEvent<> EVENT_SHOW_ADVERTISING{"event_show_advertising"};
    static constexpr TableEvent<> EVENT_SHOW_LOTTERY{"show_lottery"};
    static constexpr TableEvent<const PlayAniRequest&> EVENT_PLAY_ANI{"event_play_ani"};
    // A bomb's blast stands for so many seconds over the circle of that centre and radius on the screen.
    static constexpr TableEvent<Vec2, float, double> EVENT_BLAST_STANDS{"event_blast_stands"};
    static constexpr TableEvent<ViewSeat> EVENT_SHOW_LITTLEFONT{"event_show_littlefont"};
    // A seat's chat bubble now covers this box of the screen; an empty box once it has gone.
    static constexpr TableEvent<ViewSeat, Rect> EVENT_CHAT_COVERS{"event_chat_covers"};
    static constexpr TableEvent<> EVENT_STAGE_CHANGE{"event_stage_change"};

    // The table's own life.
    static constexpr TableEvent<> EVENT_DATA_INIT_COMPLETE{"event_data_init_complete"};
    static constexpr TableEvent<> EVENT_FRAME_INIT_COMPLETE{"event_frame_init_complete"};
    static constexpr TableEvent<> EVENT_RESET{"event_reset"};
    static constexpr TableEvent<> EVENT_REINIT{"event_reinit"};
    static constexpr TableEvent<> EVENT_HAND_BACK{"event_hand_back"};
    static constexpr TableEvent<> GAME_EVENT_RESET_CLOCK_TIME{"game_event_reset_clock_time"};
    static constexpr TableEvent<> E_EVENT_ON_APP_ACTIVE{"e_event_on_app_active"};
    static constexpr TableEvent<> EVENT_CLEAR_VIEW{"event_clear_view"};
    static constexpr TableEvent<> EVENT_SHOW_START{"event_show_start"};
    static constexpr TableEvent<> EVENT_UPDATE_ALL_USER{"event_update_all_user"};

    // Controls of the menu, the ready bars and the result popup.
    static constexpr TableEvent<> EVENT_SORT_CHANGE{"event_sort_change"};
    static constexpr TableEvent<> EVENT_CLICK_CLEARUP{"event_click_clearup"};
    static constexpr TableEvent<> EVENT_CLICK_RECOVER{"event_click_recover"};
    // Whether the arrange button shows (else the undo button), and whether it is enabled.
    static constexpr TableEvent<bool, bool> EVENT_SHOW_CLEARUP{"event_show_clearup"};
    static constexpr TableEvent<> EVENT_SHOW_RECOVER{"event_show_recover"};
    static constexpr TableEvent<> EVENT_CLICK_STARTBTN{"event_click_startbtn"};
    static constexpr TableEvent<> EVENT_READY_OUTTIME{"event_ready_outtime"};
    static constexpr TableEvent<> EVENT_CHANGE_TABLE{"event_change_table"};
    static constexpr TableEvent<> EVENT_SEND_READY{"event_send_ready"};
    // Absent from a poster that names no road.
    static constexpr TableEvent<std::optional<bool>> EVENT_RECHARGE{"event_recharge"};
    static constexpr TableEvent<bool> EVENT_RESULT_NOTENOUFH{"event_result_notenoufh"};

    // Friend rooms, quests and sharing.
    static constexpr TableEvent<> E_REQ_SHOWDISMISS{"e_req_showdismiss"};
    static constexpr TableEvent<> E_EXIT_GAME{"e_exit_game"};
    static constexpr TableEvent<> EVENT_RESULT_CLOSE{"event_result_close"};
    static constexpr TableEvent<> EVENT_TIMELIMIT_RECHARGE{"event_timelimit_recharge"};
    static constexpr TableEvent<> EVENT_GAME_RECHARGE_CALLBACK{"event_game_recharge_callback"};
    static constexpr TableEvent<> E_EVENT_QUEST_STATE_UPDATE{"e_event_quest_state_update"};
    // For a poster outside the table: the quest list is built again, or rewards claimed elsewhere float up.
    static constexpr TableEvent<> EVENT_GET_ALLTASK{"event_get_alltask"};
    static constexpr TableEvent<const std::vector<QxApiResult>&> E_EVENT_WEB_TASK_REWARD{"e_event_web_task_reward"};
    static constexpr TableEvent<> E_EVENT_SHARE_RESULT{"e_event_share_result"};
    static constexpr TableEvent<> E_EVENT_SHARE_RESULT_END{"e_event_share_result_end"};
};

// Whether a node stands in the running scene, so that its listeners hear the table.
bool isInRunningScene(const Node* node);

// Adds one listener for the node; it hears the event while the node is in the running scene and goes with it.
template <class... Args, class F>
void addEvent(const TableEvent<Args...>& event, Node* node, F handler) {
    TableEvent<Args...>::bus().add(event, node, [node, handler = std::move(handler)](Args... args) mutable {
        if (isInRunningScene(node)) detail::callWithPrefix(handler, args...);
    });
}

// Delivers at once: every listener has run when it returns, nested posts included.
template <class... Args>
void postEvent(const TableEvent<Args...>& event, std::type_identity_t<Args>... args) {
    TableEvent<Args...>::bus().send(event, args...);
}

// Drops every listener of the table's events, and only those: the room switch leaves no old view listening.
void removeAllEvent();

}  // namespace qx::game
