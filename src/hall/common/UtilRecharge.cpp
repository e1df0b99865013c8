// The utility object's operations on payments, mall purchases and offers.
#include "base/Log.h"
#include "hall/common/GameClientLibHelper.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/routes/OfferRoutes.h"

namespace qx {

namespace {

// Positions within the stored text "start_bought_offer"; they must keep the order in which the two
// format calls below write it.
enum LimitOfferField { START, BOUGHT, OFFER };

// A field that is missing or not a number reads as 0, so an empty setting means start 0, not
// bought, offer 0.
std::int64_t limitOfferField(LimitOfferField field) {
    const auto fields = text::split(theConfigMgr->_gameLimitRechargeSwitch, "_");
    return field < std::ssize(fields) ? text::toInt64(fields[field]).value_or(0) : 0;
}

}  // namespace

void GameClientLibUtil::showPreRechargeLayer(std::string_view roomCode, bool inGame, std::optional<bool> isHappyBean) {
    // Only an absent flag falls back to the configuration; an explicit false is kept.
    const bool happyBeans = isHappyBean.value_or(theConfigMgr->playsWithHappyBeans());
    const RechargeList packs = GameClientLibHelper::getPreferentialRechargeList(roomCode, happyBeans);
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_PREFERENTIAL_RECHARGE_DATE, formatTime(theClock->now(), "%c"));
    ROUTE_PREFERENTIAL_RECHARGE.open(packs, happyBeans, inGame);
}

void GameClientLibUtil::showAristocratRechargeLayer(int level, const std::string& text, Callback<void(bool)> done) {
    ROUTE_ARISTOCRAT_RECHARGE.open(level, text, std::move(done));
}

// An id tells that a package was found and passed to rechargePay, not that the payment started.
// Without a package nothing is paid and nothing is returned.
std::optional<int> GameClientLibUtil::fastRechargeVc(std::int64_t amount) {
    const RechargeItem* package = theConfigMgr->getClosestVCRecharge(amount);
    if (!package) return {};
    rechargePay(*package);
    return package->id;
}

// Starts a new window from now and clears the bought mark: at time 5000, offer 7 is stored as
// "5000_0_7".
void GameClientLibUtil::resetGameRechargeTime(int offerId) {
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_GAME_RECHARGE_LIMIT_SWITCH,
                                        format("{}_0_{}", theClock->now(), offerId));
}

// The old start and offer are read before the text is overwritten, so "5000_0_7" becomes
// "5000_1_7" and the window is not prolonged.
void GameClientLibUtil::setGameLimitRechargeBought() {
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_GAME_RECHARGE_LIMIT_SWITCH,
                                        format("{}_1_{}", getGameLimitTime(), getGameLimitId()));
}

LimitOfferState GameClientLibUtil::getGameLimitRechargeBool() {
    // A window started at 5000 is active up to 6799 and over at 6800, as 6800 - 1800 is no longer
    // below 5000. The bought mark is reported whether or not the window is still active.
    return {.active = theClock->now() - LIMIT_OFFER_SECONDS < getGameLimitTime(),
            .bought = limitOfferField(BOUGHT) != 0};
}

UnixTime GameClientLibUtil::getGameLimitTime() { return limitOfferField(START); }

// The narrowing fits the ids stored here, which resetGameRechargeTime takes as int.
int GameClientLibUtil::getGameLimitId() { return static_cast<int>(limitOfferField(OFFER)); }

// The route takes the score type first, unlike this method, so the arguments change places.
void GameClientLibUtil::showGameLimitRechargeLayer(const std::string& tipText, bool isBroken, ScoreType scoreType) {
    ROUTE_GAME_LIMIT_RECHARGE.open(scoreType, tipText, isBroken);
}

}  // namespace qx
