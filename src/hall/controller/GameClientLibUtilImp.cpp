// The utility object's operations that reach the floors above it: moves between rooms, conversions of wealth into
// happy beans, recharges, mall purchases and app links.
#include "hall/controller/GameClientLibUtilImp.h"

#include "base/Log.h"
#include "base/Text.h"
#include "hall/config/AnalyticsEventDefine.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/controller/RoomEntry.h"
#include "hall/controller/UrlCommand.h"
#include "hall/core/AristocratHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/PayEventMgr.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallCacheMgr.h"
#include "hall/mgrs/TimerCenter.h"
#include "hall/routes/NoticeRoutes.h"
#include "hall/routes/OfferRoutes.h"
#include "hall/routes/ShopRoutes.h"
#include "hall/tools/GameTreeHelper.h"
#include "host/GameAppRuntime.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/WaitingLayer.h"
#include "host/room/GameRoom.h"
#include "host/room/RoomController.h"
#include "host/room/RoomSession.h"

namespace qx {

namespace {

// Ten polls at 0.2 seconds give the new balance about two seconds to arrive.
constexpr double BEAN_POLL_SECONDS = 0.2;
constexpr int BEAN_POLL_COUNT = 10;

// The configured game starts from the main tree, another game from its own node. The result is
// null when that game is unknown.
GameTreeNode* quickStartRoot(int gameId) {
    if (gameId == theConfigMgr->GetGameId()) return GameClientLibUtil::getMainTreeNode(gameId);
    const GameInfo* game = theObjectMgr->GetGame(gameId);
    return game ? game->GetGameTreeNode() : nullptr;
}

// Tells whether the query passed at once. With an upgrade code, the code's play method and room
// type steer the choice and the same room is tried first; without one, those options keep their
// defaults.
bool quickStartFromGame(GameTreeNode* node, int gameId, std::optional<int> upgradeCode) {
    const auto& last = RoomEntry::visits().lastRoomData;
    // The last room counts only if it belongs to this game; a visit to another game gives no hint.
    const auto lastRoomId = last && last->gameId == gameId ? std::optional(last->roomId) : std::nullopt;
    QuickStartOptions options{.ignoreNewer = true};
    if (upgradeCode) {
        const GameClientLibUtil::RoomCode code(*upgradeCode);
        options.lastPlayMethod = code.playMethod;
        options.lastRoomType = code.roomType;
        options.sameRoomFirst = true;
    }
    theAnalyticsHelper->beginQuickStart(upgradeCode ? AnalyticsEventDefine::QUICK_START_IN_UP_ROOM
                                                    : AnalyticsEventDefine::QUICK_START_IN_EXCHANGE_ROOM);
    // The reset comes before the query, so the running game is given up even when no room is
    // found. exchangeGameRoomInStage does it the other way round.
    theGameAppRuntime->Reset();
    return theRoomEntry->QueryFastStartGame2(node, lastRoomId, gameId, options) == ErrorDefine::QUERY_PASS_GAME_SUCCESS;
}

}  // namespace

int GameClientLibUtilImp::_getScoreRoomId() { return theRoomEntry->getScoreRoomId(getMainTreeNode()); }

GameTreeNode* GameClientLibUtilImp::_getNewerRoomNode(std::optional<int> gameId) {
    return theRoomEntry->getNewerRoomNode(gameId.value_or(theConfigMgr->GetGameId()));
}

// Calls done whether or not anything was converted, so the caller can go on in either case but
// doesn't learn the result. autoWealthToHpbeanInGame passes the result on.
void GameClientLibUtilImp::autoWealthToHpbeanIfNessary(Callback<> done, GameTreeNode* roomNode) {
    const RoomInfo* room = RoomEntry::getRawRoomInfo(roomNode);
    if (!room) return done();
    const Money target = GameTreeHelper::getRoomHpBeanTargetConvertNum(roomNode, room->GetGameId());
    convertWealthToHpbean(*room, target, {this, [done] { done(); }});
}

void GameClientLibUtilImp::autoWealthToHpbeanInGame(Callback<void(bool)> done, int roomId) {
    const RoomInfo* room = theObjectMgr->GetRoom(roomId);
    if (!room) return done(false);
    convertWealthToHpbean(*room, GameTreeHelper::getRoomHpBeanTargetConvertNumByRoomInfo(room, room->GetGameId()),
                          done);
}

// Buys happy beans with wealth when the user has fewer than the room's minimum. It reports false
// at once, without a request, if the room doesn't score in happy beans, the user has enough
// already, or all the wealth together wouldn't reach the minimum.
void GameClientLibUtilImp::convertWealthToHpbean(const RoomInfo& room, std::int64_t target, Callback<void(bool)> done) {
    const Money minimum = room.GetMinScore();
    const Money beans = theMyself->GetHpBeen();
    const Money wealth = theMyself->GetWealth();
    const Money need = minimum - beans;
    if (room.GetScoreType() != ScoreType::HAPPYBEAN || need <= 0 || need > wealth) return done(false);

    // Aims at the target, but buys at least what the room needs and at most what the user owns.
    // With minimum 5000, beans 2000 and wealth 10000, a target of 8000 buys 6000, a target of 4000
    // buys 3000 and a target of 20000 buys 10000. The check above ensures need <= wealth, which
    // std::clamp requires.
    const Money amount = std::clamp(target - beans, need, wealth);
    // An expired token is answered twice: with the refusal, and again once it has been refreshed.
    auto onAnswer = [=, this, isFirst = true](bool, const MApiOutput& answer) mutable {
        // Each answer shows its toast, but only the first one closes the waiting layer and leads
        // to done, so the caller hears back once.
        const bool callerWaits = std::exchange(isFirst, false);
        showToast(answer.succeeded() ? text::replaceAll(ClientString::STRING_WEALTH_TO_HPBEAN_SUCCESS, "$count$",
                                                        std::to_string(amount))
                                     : MicroServiceApi::getErrorMsg(answer));
        if (!callerWaits) return;
        if (answer.succeeded()) return awaitHpbeans(minimum, done);
        WaitingLayer::show(false);
        done(false);
    };
    const HallCfg& table = theConfigMgr->getHallCfg();
    // The waiting layer stays up until the first answer is a refusal or, after a success, until
    // awaitHpbeans ends.
    WaitingLayer::show(true);
    theMicroServiceApi->requestShoppingInMallCallback(
        {this, onAnswer},
        {table.mallWealthToHpbeanItemId, table.mallInstantId, HallConstants::MALL_PAY_WEALTH, amount});
}

// The mall answers before the lobby server has pushed the new balance.
void GameClientLibUtilImp::awaitHpbeans(std::int64_t minimum, Callback<void(bool)> done) {
    const auto poll = [=](int timerId, int firings) {
        const bool arrived = theMyself->GetHpBeen() >= minimum;
        if (!arrived && firings < BEAN_POLL_COUNT) return;
        // Stopping the timer before done runs keeps an early arrival from being polled, and
        // reported, again.
        theTimerCenter->stopTimer(timerId);
        WaitingLayer::show(false);
        done(arrived);
    };
    theTimerCenter->addNewTimer(BEAN_POLL_SECONDS, BEAN_POLL_COUNT, {this, poll});
}

bool GameClientLibUtilImp::moveFromRunningGame(std::function<bool(GameTreeNode*, int)> move) {
    const GameRoom* room = runningRoom();
    if (!room) return false;
    const int gameId = room->GetGameId();
    RoomEntry::choices().currentGameId = gameId;
    if (!theObjectMgr->GetGame(gameId)) return false;
    // The flag is shared because the callback may run after this method has returned. The caller
    // then gets false, although the move can still take place later.
    const auto started = std::make_shared<bool>(false);
    theQxClientLogic->whenGameReady(gameId, {this, [=] { *started = move(quickStartRoot(gameId), gameId); }});
    return *started;
}

bool GameClientLibUtilImp::ExchangeGameRoom(std::optional<int> roomId, std::optional<int> upgradeCode) {
    // A known room is entered directly and the upgrade code is ignored. Without an id, or with an
    // id that finds no room, the quick start below chooses one.
    if (RoomInfo* room = roomId ? theObjectMgr->GetRoom(*roomId) : nullptr) {
        theGameAppRuntime->Reset();
        theRoomController->EnterRoom(room);
        return true;
    }
    return moveFromRunningGame(
        [upgradeCode](GameTreeNode* node, int gameId) { return quickStartFromGame(node, gameId, upgradeCode); });
}

bool GameClientLibUtilImp::exchangeGameRoomInStage(int stageId, int playMethod) {
    return moveFromRunningGame([=](GameTreeNode* node, int gameId) {
        const auto result = theRoomEntry->QueryGameStageRoom(node, gameId, stageId, playMethod);
        // The runtime is reset only after the query has passed, so a failed search doesn't reset
        // the running game.
        if (result == ErrorDefine::QUERY_PASS_GAME_SUCCESS) theGameAppRuntime->Reset();
        return true;
    });
}

// Picks the cheapest package that covers the missing yuan, or the dearest if none does. With
// prices 6, 30 and 98, a gap of 20 gives 30 and a gap of 200 gives 98. The list must be sorted by
// price, since lower_bound searches by halves.
std::optional<RechargeItem> GameClientLibUtilImp::_getAristocratRecharge(int level) {
    const RechargeList packages = sortedByPrice(theConfigMgr->getVCJson());
    if (packages.empty()) return {};
    const double missingYuan = AristocratHelper::getAristocratMissingYuan(level);
    const auto enough = std::ranges::lower_bound(packages, missingYuan, {}, &RechargeItem::price);
    return enough == packages.end() ? packages.back() : *enough;
}

AristocratStatus GameClientLibUtilImp::getMyAristocratInfo() { return AristocratHelper::getAristocratInfo(); }

// True means that a payment or the choice of a payment plugin has begun, not that money was paid.
bool GameClientLibUtilImp::_rechargePay(const RechargeItem& entry) {
    if (!entry.isPayable()) return false;
    log::info("rechargePay: {} {} for {:.2f}", entry.id, entry.name, entry.price);
    const auto& plugins = thePayEventMgr->getIAPPlugins();
    if (plugins.empty()) {
        showToast(ClientString::STRING_FAILED_TO_GET_DATA);
        return false;
    }
    // The item is stored before either path, so it is in the cache by the time a plugin or the
    // chooser starts.
    theHallCacheMgr->setPurchaseItem(entry);
    if (plugins.size() == 1) {
        thePayEventMgr->payInPlugin(entry, plugins.front());
        return true;
    }
    Node* chooser = ROUTE_RECHARGE_PAY.open(entry);
    if (chooser) chooser->setName(ROUTE_RECHARGE_PAY.name);
    return chooser != nullptr;
}

// Returns a request id only when the purchase is sent. If VC or wealth falls short, it asks the
// user to top up and returns nothing; agreed runs only from the box's callback, and the purchase
// isn't sent afterwards. Other price types go out without a balance check here.
std::optional<RequestId> GameClientLibUtilImp::shoppingInMall(const MallPurchase& purchase, std::int64_t price,
                                                              Callback<void(const PurchaseOutcome&)> agreed) {
    if (purchase.priceType == HallConstants::MALL_PAY_VC && theMyself->GetGold() < price) {
        const auto topUp = [=] {
            // The balance is read again when the user agrees, as it may have changed while the box
            // was open. A price of 500 with 380 in hand recharges 120.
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

void GameClientLibUtilImp::_processAppUrl(const std::string& url, bool deferred) {
    if (deferred) {
        // There is one pending slot, so a later deferred link replaces an earlier one.
        UrlCommand::pendingJump().gameJumpUrl = url;
    } else {
        theQxClientLogic->processAppUrl(url);
    }
}

}  // namespace qx
