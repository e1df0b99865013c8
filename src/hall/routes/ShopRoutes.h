// The shop and the bank.
#pragma once

#include "engine/Route.h"
#include "hall/config/HallConstants.h"

namespace qx {

// The full shop.
inline constexpr Route<HallConstants::ShopPanel> ROUTE_RECHARGE_SCENE{"RechargeScene"};
// The compact shop, at its wealth page; the table names it too.
inline constexpr Route<> ROUTE_RECHARGE_LAYER{"RechargeLayer"};
// The compact shop, at its diamond page.
inline constexpr Route<> ROUTE_RECHARGE_WITH_DIAMOND{"RechargeLayer.showWithDiamond"};

// The bank, with its balance.
inline constexpr Route<std::int64_t> ROUTE_BANK{"BankLayer"};
inline constexpr Route<> ROUTE_BANK_LOGIN{"BankLoginLayer"};
// The bank's first password.
inline constexpr Route<> ROUTE_BANK_PWD_SET{"BankPwdSetLayer"};

}  // namespace qx
