// The utility object's operations on payments, mall purchases and offers.
#include "base/Log.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/core/AristocratHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/PayEventMgr.h"
#include "hall/mgrs/HallCacheMgr.h"
#include "hall/routes/NoticeRoutes.h"
#include "hall/routes/OfferRoutes.h"
#include "hall/routes/ShopRoutes.h"
#include "hall/tools/GameClientLibHelper.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"

namespace qx {

namespace {

constexpr double ARISTOCRAT_POINTS_PER_YUAN = 10;

enum LimitOfferField { START, BOUGHT, OFFER };

std::int64_t limitOfferField(LimitOfferField field) {
    const auto fields = text::split(theConfigMgr->_gameLimitRechargeSwitch, "_");
    return field < std::ssize(fields) ? text::toInt64(fields[field]).value_or(0) : 0;
}

}  // namespace

void GameClientLibUtil::showPreRechargeLayer(std::string_view roomCode, bool inGame, std::optional<bool> isHappyBean) {
    const bool happyBeans = isHappyBean.value_or(theConfigMgr->playsWithHappyBeans());
    const RechargeList packs = GameClientLibHelper::getPreferentialRechargeList(roomCode, happyBeans);
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_PREFERENTIAL_RECHARGE_DATE, formatTime(theClock->now(), "%c"));
    ROUTE_PREFERENTIAL_RECHARGE.open(packs, happyBeans, inGame);
}

void GameClientLibUtil::showAristocratRechargeLayer(int level, const std::string& text, Callback<void(bool)> done) {
    ROUTE_ARISTOCRAT_RECHARGE.open(level, text, std::move(done));
}

std::optional<RechargeItem> GameClientLibUtil::getAristocratRecharge(int level) {
    const RechargeList packages = sortedByPrice(theConfigMgr->getVCJson());
    if (packages.empty()) return {};
    const int missingPoints = AristocratHelper::getAristocratLevelPoint(level) - getMyAristocratInfo().point;
    const double missingYuan = std::ceil(missingPoints / ARISTOCRAT_POINTS_PER_YUAN);
    const auto enough = std::ranges::lower_bound(packages, missingYuan, {}, &RechargeItem::price);
    return enough == packages.end() ? packages.back() : *enough;
}

AristocratStatus GameClientLibUtil::getMyAristocratInfo() { return AristocratHelper::getAristocratInfo(); }

bool GameClientLibUtil::rechargePay(const RechargeItem& entry) {
    if (!entry.isPayable()) return false;
    log::info("rechargePay: {} {} for {:.2f}", entry.id, entry.name, entry.price);
    const auto& plugins = thePayEventMgr->getIAPPlugins();
    if (plugins.empty()) {
        showToast(ClientString::STRING_FAILED_TO_GET_DATA);
        return false;
    }
    theHallCacheMgr->setPurchaseItem(entry);
    if (plugins.size() == 1) {
        thePayEventMgr->payInPlugin(entry, plugins.front());
        return true;
    }
    Node* chooser = ROUTE_RECHARGE_PAY.open(entry);
    if (chooser) chooser->setName(ROUTE_RECHARGE_PAY.name);
    return chooser != nullptr;
}

std::optional<int> GameClientLibUtil::fastRechargeVc(std::int64_t amount) {
    const RechargeItem* package = theConfigMgr->getClosestVCRecharge(amount);
    if (!package) return {};
    rechargePay(*package);
    return package->id;
}

std::optional<RequestId> GameClientLibUtil::shoppingInMall(const MallPurchase& purchase, std::int64_t price,
                                                           Callback<void(const PurchaseOutcome&)> agreed) {
    if (purchase.priceType == HallConstants::MALL_PAY_VC && theMyself->GetGold() < price) {
        const auto topUp = [=] {
            agreed({.rechargeVC = true, .rechargeId = fastRechargeVc(price - theMyself->GetGold())});
        };
        MessageBoxLayer::confirm(ClientString::STRING_VC_NOT_ENOUGH_RECHARGE, {this, topUp});
        return {};
    }
    if (purchase.priceType == HallConstants::MALL_PAY_WEALTH && theMyself->GetWealth() < price) {
        const auto openShop = [=] {
            agreed({.rechargeWealth = true});
            ROUTE_RECHARGE_SCENE.open(HallConstants::SHOP_WEALTH);
        };
        MessageBoxLayer::confirm(ClientString::STRING_WEALTH_NOT_ENOUGH_RECHARGE, {this, openShop});
        return {};
    }
    return theMicroServiceApi->requestShoppingInMall(purchase);
}

void GameClientLibUtil::resetGameRechargeTime(int offerId) {
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_GAME_RECHARGE_LIMIT_SWITCH,
                                        format("{}_0_{}", theClock->now(), offerId));
}

void GameClientLibUtil::setGameLimitRechargeBought() {
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_GAME_RECHARGE_LIMIT_SWITCH,
                                        format("{}_1_{}", getGameLimitTime(), getGameLimitId()));
}

LimitOfferState GameClientLibUtil::getGameLimitRechargeBool() {
    return {.active = theClock->now() - LIMIT_OFFER_SECONDS < getGameLimitTime(),
            .bought = limitOfferField(BOUGHT) != 0};
}

UnixTime GameClientLibUtil::getGameLimitTime() { return limitOfferField(START); }

int GameClientLibUtil::getGameLimitId() { return static_cast<int>(limitOfferField(OFFER)); }

void GameClientLibUtil::showGameLimitRechargeLayer(const std::string& tipText, bool isBroken, ScoreType scoreType) {
    ROUTE_GAME_LIMIT_RECHARGE.open(scoreType, tipText, isBroken);
}

}  // namespace qx
