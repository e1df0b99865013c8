// The table's panels that other parts of the game provide: the seats, the ready bars, the hand's result, the
// friend-room panels, the in-game quests and the table tools. The table scene opens them only through these.
#pragma once

#include "dravelune/views/TableRecords.h"
#include "engine/Route.h"

namespace qx::game {

// What the seat panels lend the card table: each seat's card-count picture and the light of its last cards.
class SeatCardImages {
public:
    virtual ~SeatCardImages() = default;
    // Null where a seat has none; seat 1 has no light.
    virtual Node* cardsImage(ViewSeat view) const = 0;
    virtual Node* cardsLight(ViewSeat view) const = 0;
};

// Layers of the table, made once with the scene.
inline constexpr Route<> ROUTE_PLAYER_LAYER{"dravelune.PlayerLayer"};
inline constexpr Route<> ROUTE_PLAYER_CHAT_LAYER{"dravelune.PlayerChatLayer"};
inline constexpr Route<> ROUTE_PROP_LAYER{"dravelune.PropLayer"};
inline constexpr Route<> ROUTE_GAME_TASK_LAYER{"dravelune.GameTaskLayer"};
inline constexpr Route<> ROUTE_GAME_BEFORE_TOOL_LAYER{"dravelune.GameBeforeToolLayer"};
inline constexpr Route<> ROUTE_GAME_RESULT_SHARE{"dravelune.GameResultShare"};
inline constexpr Route<> ROUTE_GAME_CARDS_HELPER{"dravelune.GameCardsHelper"};

// The between-hands bars.
inline constexpr Route<> ROUTE_READY_NODE{"dravelune.ReadyNode"};
inline constexpr Route<> ROUTE_READY_NODE_MATCH{"dravelune.ReadyNode_Match"};
inline constexpr Route<> ROUTE_FRIEND_READY_LAYER{"dravelune.FriendReadyLayer"};
inline constexpr Route<> ROUTE_SHUFFLE_NODE{"dravelune.ShuffleNode"};

// Pop-ups of the table, opened by name.
inline constexpr Route<> ROUTE_CHAT_LAYER{"dravelune.ChatLayer"};
inline constexpr Route<ViewSeat> ROUTE_INFO_LAYER{"dravelune.InfoLayer"};
inline constexpr Route<const ResultData&> ROUTE_RESULT_LAYER{"dravelune.ResultNewLayer"};
// "reuslt", "dismiss", or empty for the rules page.
inline constexpr Route<const std::string&> ROUTE_FRIEND_ACH_LAYER{"dravelune.FriendAchLayer"};
inline constexpr Route<const StandUpRequest&> ROUTE_FRIEND_DISMISS_LAYER{"dravelune.FriendDismissLayer"};
inline constexpr Route<> ROUTE_INVITE_FRIEND_LAYER{"dravelune.InviteFriendLayer"};
inline constexpr Route<> ROUTE_DOUBLE_MODE_NODE{"dravelune.DoubleModeNode"};
// The reminder of an open quest before leaving; its leave button carries on the quit road.
inline constexpr Route<> ROUTE_REMINDER_LAYER{"dravelune.ReminderLayer"};

// The lobby's screens that the table opens: the compact shop, the relief claim, the task centre and the advert
// ladder.
inline constexpr Route<> ROUTE_TABLE_RECHARGE{"RechargeLayer"};
inline constexpr Route<> ROUTE_TABLE_RELIEF{"GetReliefLayer"};
inline constexpr Route<> ROUTE_TABLE_TASKS{"TaskLayer"};
inline constexpr Route<> ROUTE_TABLE_ADVERTISING{"plugin.qxPluginAdvertising.src.AdvertisingLayer"};

}  // namespace qx::game
