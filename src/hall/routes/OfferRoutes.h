// The offers and the pay-channel chooser.
#pragma once

#include "engine/Route.h"
#include "hall/config/RechargeItem.h"
#include "host/Codes.h"

namespace qx {

// Lets the user choose a payment plug-in for the package. Its node bears the route's name.
inline constexpr Route<const RechargeItem&> ROUTE_RECHARGE_PAY{"RechargePayLayer", 99};
// The discount packs, whether they hold happy beans, and whether a game is running.
inline constexpr Route<const RechargeList&, bool, bool> ROUTE_PREFERENTIAL_RECHARGE{"PreferentialRechargeLayer", 3};
// The VIP level to reach, the reason to show, and who hears whether the user paid.
inline constexpr Route<int, const std::string&, Callback<void(bool paid)>> ROUTE_ARISTOCRAT_RECHARGE{
    "AristocratRechargeLayer", 1};
// The in-game limited offer: the room's currency, the tip text, and whether the player is bankrupt.
inline constexpr Route<ScoreType, const std::string&, bool> ROUTE_GAME_LIMIT_RECHARGE{"GameLimitRechargeLayer", 5};
// The relief fund, in the playing currency; the table names it too.
inline constexpr Route<> ROUTE_RELIEF{"GetReliefLayer"};
// The gate of the score room.
inline constexpr Route<> ROUTE_SCORE_ROOM_ENTER{"ScoreRoomEnterLayer"};

}  // namespace qx
