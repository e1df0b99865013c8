/*
 * Passes both questions on to theGameConfigMgr, which holds the offer ids and must be installed
 * before either call is made.
 */
#include "dravelune/conf/GameConfig.h"

#include "dravelune/views/GameConfigMgr.h"

namespace qx::game::GameConfig {

int getGameLimitRechargeId(std::optional<std::string_view> payLevelLabel, int roomModeCode) {
    return theGameConfigMgr->limitRechargeId(payLevelLabel, roomModeCode);
}

bool isBrokenRecharge(int offerId) { return offerId == theGameConfigMgr->offerId(RechargeOffer::Bankrupt); }

}  // namespace qx::game::GameConfig
