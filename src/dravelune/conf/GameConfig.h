// Which limited-recharge offer the table's recharge prompt shows.
#pragma once

#include <optional>
#include <string_view>

namespace qx::game::GameConfig {

// By the user's pay-level label, else by the table's room mode code, else the bankrupt offer.
int getGameLimitRechargeId(std::optional<std::string_view> payLevelLabel, int roomModeCode);
bool isBrokenRecharge(int offerId);

}  // namespace qx::game::GameConfig
