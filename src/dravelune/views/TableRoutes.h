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

// Shows a pop-up on the running table under its name, in place of an open one of that name. Off the table the
// pop-up is not made; null also when its route is unfilled.
Node* showOnTable(const char* layerName, int zOrder, const std::function<Node*()>& make);

// A pop-up of the table: a route whose screen the table shows under the pop-up's own node name.
template <class... Args>
struct TablePopUp : Route<Args...> {
    Node* open(Args... args) const {
        return showOnTable(layerName, this->zOrder, [&] { return this->create(std::forward<Args>(args)...); });
    }

    const char* layerName = "";
};

// Pop-ups of the table.
inline constexpr TablePopUp<> ROUTE_TABLE_SETTING_LAYER{{"dravelune.SettingLayer"}, "setting_layer"};
inline constexpr TablePopUp<> ROUTE_GAME_RULE_LAYER{{"dravelune.GameRuleLayer"}, "gamerule_layer"};
inline constexpr TablePopUp<> ROUTE_CHAT_LAYER{{"dravelune.ChatLayer"}, "chat_layer"};
inline constexpr TablePopUp<ViewSeat> ROUTE_INFO_LAYER{{"dravelune.InfoLayer"}, "info_layer"};
inline constexpr TablePopUp<const ResultData&> ROUTE_RESULT_LAYER{{"dravelune.ResultNewLayer"}, "result_layer"};
// "reuslt", "dismiss", or empty for the rules page.
inline constexpr TablePopUp<const std::string&> ROUTE_FRIEND_ACH_LAYER{{"dravelune.FriendAchLayer", 1},
                                                                       "friend_record_layer"};
inline constexpr TablePopUp<const StandUpRequest&> ROUTE_FRIEND_DISMISS_LAYER{{"dravelune.FriendDismissLayer"},
                                                                              "friend_dissmiss_layer"};
inline constexpr TablePopUp<> ROUTE_INVITE_FRIEND_LAYER{{"dravelune.InviteFriendLayer"}, "show_invite"};
// The doubling's chooser, which its factory places.
inline constexpr TablePopUp<> ROUTE_DOUBLE_MODE_NODE{{"dravelune.DoubleModeNode"}, "doubleScene"};
// The reminder of an open quest before leaving; its leave button carries on the quit road.
inline constexpr Route<> ROUTE_REMINDER_LAYER{"dravelune.ReminderLayer"};

// The lobby's screens that the table opens: the compact shop, the relief claim, the task centre and the prize wheel
// (pop-ups of the table) and the advert ladder.
inline constexpr Route<> ROUTE_TABLE_RECHARGE{"RechargeLayer"};
inline constexpr Route<> ROUTE_TABLE_RELIEF{"GetReliefLayer"};
inline constexpr TablePopUp<> ROUTE_TABLE_TASKS{{"TaskLayer"}, "task"};
inline constexpr TablePopUp<> ROUTE_TABLE_LOTTERY{{"plugin.qxPluginNewLottery.src.NewLotteryLayer"}, "show_lottery"};
inline constexpr Route<> ROUTE_TABLE_ADVERTISING{"plugin.qxPluginAdvertising.src.AdvertisingLayer"};

}  // namespace qx::game
