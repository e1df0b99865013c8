// The utility object's operations on balances, the game tree and moves between rooms.
#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/AnalyticsEventDefine.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/QxAppHelper.h"
#include "hall/controller/RoomEntry.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallCacheMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/TimerCenter.h"
#include "hall/routes/NoticeRoutes.h"
#include "hall/tools/GameTreeHelper.h"
#include "hall/tools/GameTreeHideHelper.h"
#include "host/GameAppRuntime.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/PlazaSession.h"
#include "host/WaitingLayer.h"
#include "host/room/GameRoom.h"
#include "host/room/RoomController.h"
#include "host/room/RoomSession.h"

namespace qx {

namespace {

constexpr double BEAN_POLL_SECONDS = 0.2;
constexpr int BEAN_POLL_COUNT = 10;
// Below this wealth a quick start that finds no room offers the discount packs.
constexpr Money LEAST_PLAYABLE_WEALTH = 500;

struct RoomCode {
    explicit RoomCode(int code) : playMethod(code / 10), roomType(code % 10) {}
    int playMethod;
    int roomType;
};

bool isFastStartStation(const GameTreeNode* node) {
    return node && node->GetType() == GTI_STATION && node->HasOption(GT_NODE_OPT_FLAG_FAST_START);
}

// The rooms behind a fast-start station with several are the host's to choose from, and are not searched.
const GameTreeNode* findRoomByRoomNode(const GameTreeNode& node, RoomCode code) {
    for (const GameTreeNode* child : node.children()) {
        if (child->GetType() == GTI_ROOM) {
            if (GameClientLibUtil::getNodeProperty(child, "PlayMethod") == code.playMethod &&
                GameClientLibUtil::getNodeProperty(child, "RoomType") == code.roomType) {
                return child;
            }
        } else if (!isFastStartStation(child) || child->GetChildCount() == 1) {
            if (const GameTreeNode* room = findRoomByRoomNode(*child, code)) return room;
        }
    }
    return nullptr;
}

const GameRoom* runningRoom() {
    const RoomSession* session = theGameAppRuntime->GetRoomSession();
    return session ? session->GetGameRoom() : nullptr;
}

GameTreeNode* quickStartRoot(int gameId) {
    if (gameId == theConfigMgr->GetGameId()) return GameClientLibUtil::getMainTreeNode(gameId);
    const GameInfo* game = theObjectMgr->GetGame(gameId);
    return game ? game->GetGameTreeNode() : nullptr;
}

bool quickStartFromGame(GameTreeNode* node, int gameId, std::optional<int> upgradeCode) {
    const auto& last = theHallDataMgr->lastRoomData;
    const auto lastRoomId = last && last->gameId == gameId ? std::optional(last->roomId) : std::nullopt;
    QuickStartOptions options{.ignoreNewer = true};
    if (upgradeCode) {
        const RoomCode code(*upgradeCode);
        options.lastPlayMethod = code.playMethod;
        options.lastRoomType = code.roomType;
        options.sameRoomFirst = true;
    }
    theAnalyticsHelper->beginQuickStart(upgradeCode ? AnalyticsEventDefine::QUICK_START_IN_UP_ROOM
                                                    : AnalyticsEventDefine::QUICK_START_IN_EXCHANGE_ROOM);
    theGameAppRuntime->Reset();
    return theRoomEntry->QueryFastStartGame2(node, lastRoomId, gameId, options) == ErrorDefine::QUERY_PASS_GAME_SUCCESS;
}

}  // namespace

std::int64_t GameClientLibUtil::getGameCurrency() {
    return theMyself->GetWealth() + (theConfigMgr->playsWithHappyBeans() ? theMyself->GetHpBeen() : 0);
}

std::int64_t GameClientLibUtil::getGameCurrencyByType(ScoreType scoreType) {
    return scoreType == ScoreType::HAPPYBEAN ? theMyself->GetHpBeen() : theMyself->GetWealth();
}

bool GameClientLibUtil::checkInGame() { return runningRoom() != nullptr; }

GameTreeNode* GameClientLibUtil::getMainTreeNode(std::optional<int> gameId) {
    const GameInfo* game = theObjectMgr->GetGame(gameId.value_or(theConfigMgr->GetGameId()));
    const GameTreeNode* node = game ? game->GetGameTreeNode() : nullptr;
    return node ? node->GetParent() : nullptr;
}

KeyValues GameClientLibUtil::getNodeExtendProperties(const GameTreeNode* node) {
    if (!node) return {};
    if (isFastStartStation(node) && node->HasChildren() && !node->GetChild(0)->GetExtendProperties().empty()) {
        node = node->GetChild(0);
    } else if (node->GetType() == GTI_ROOM && node->GetExtendProperties().empty() &&
               isFastStartStation(node->GetParent())) {
        node = node->GetParent();
    }
    return parseKeyValueString(node->GetExtendProperties());
}

std::optional<int> GameClientLibUtil::getNodeProperty(const GameTreeNode* node, std::string_view name) {
    const KeyValues properties = getNodeExtendProperties(node);
    const auto found = properties.find(name);
    return found == properties.end() ? std::nullopt : text::toInt(found->second);
}

bool GameClientLibUtil::isGameTreeHide(std::string_view blackChannel, std::string_view appChannel,
                                       const GameTreeNode* node, bool ignoreHide) {
    return GameTreeHideHelper::isGameTreeNodeHide(blackChannel, appChannel, node, ignoreHide);
}

bool GameClientLibUtil::isGameTreeHide(const GameTreeNode* node, bool ignoreHide) {
    return !node || isGameTreeHide(node->GetBlackChannel(), theQxAppHelper->getAppChannel(), node, ignoreHide);
}

bool GameClientLibUtil::isRoomHide(int gameId, int roomCode) {
    const GameTreeNode* root = getMainTreeNode(gameId);
    return !root || isGameTreeHide(findRoomByRoomNode(*root, RoomCode(roomCode)));
}

int GameClientLibUtil::getScoreRoomId() { return theRoomEntry->getScoreRoomId(getMainTreeNode()); }

GameTreeNode* GameClientLibUtil::getNewerRoomNode(std::optional<int> gameId) {
    return theRoomEntry->getNewerRoomNode(gameId.value_or(theConfigMgr->GetGameId()));
}

void GameClientLibUtil::sendRequestGameStateInfo(int gameId, const std::string& attributeMask) {
    thePlazaSession->SendQueryGameStageProgress(gameId, attributeMask);
}

void GameClientLibUtil::sendRequestGameStateResult(int gameId) { thePlazaSession->SendQueryGameStageResults(gameId); }

void GameClientLibUtil::autoWealthToHpbeanIfNessary(Callback<> done, GameTreeNode* roomNode) {
    const RoomInfo* room = RoomEntry::getRawRoomInfo(roomNode);
    if (!room) return done();
    const Money target = GameTreeHelper::getRoomHpBeanTargetConvertNum(roomNode, room->GetGameId());
    convertWealthToHpbean(*room, target, {this, [done] { done(); }});
}

void GameClientLibUtil::autoWealthToHpbeanInGame(Callback<void(bool)> done, int roomId) {
    const RoomInfo* room = theObjectMgr->GetRoom(roomId);
    if (!room) return done(false);
    convertWealthToHpbean(*room, GameTreeHelper::getRoomHpBeanTargetConvertNumByRoomInfo(room, room->GetGameId()),
                          done);
}

void GameClientLibUtil::convertWealthToHpbean(const RoomInfo& room, std::int64_t target, Callback<void(bool)> done) {
    const Money minimum = room.GetMinScore();
    const Money beans = theMyself->GetHpBeen();
    const Money wealth = theMyself->GetWealth();
    const Money need = minimum - beans;
    if (room.GetScoreType() != ScoreType::HAPPYBEAN || need <= 0 || need > wealth) return done(false);

    const Money amount = std::clamp(target - beans, need, wealth);
    // An expired token is answered twice: with the refusal, and again once it has been refreshed.
    auto onAnswer = [=, this, isFirst = true](bool, const MApiOutput& answer) mutable {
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
    WaitingLayer::show(true);
    theMicroServiceApi->requestShoppingInMallCallback(
        {this, onAnswer},
        {table.mallWealthToHpbeanItemId, table.mallInstantId, HallConstants::MALL_PAY_WEALTH, amount});
}

// The mall answers before the lobby server has pushed the new balance.
void GameClientLibUtil::awaitHpbeans(std::int64_t minimum, Callback<void(bool)> done) {
    const auto poll = [=](int timerId, int firings) {
        const bool arrived = theMyself->GetHpBeen() >= minimum;
        if (!arrived && firings < BEAN_POLL_COUNT) return;
        theTimerCenter->stopTimer(timerId);
        WaitingLayer::show(false);
        done(arrived);
    };
    theTimerCenter->addNewTimer(BEAN_POLL_SECONDS, BEAN_POLL_COUNT, {this, poll});
}

bool GameClientLibUtil::moveFromRunningGame(std::function<bool(GameTreeNode*, int)> move) {
    const GameRoom* room = runningRoom();
    if (!room) return false;
    const int gameId = room->GetGameId();
    theHallDataMgr->currentGameId = gameId;
    if (!theObjectMgr->GetGame(gameId)) return false;
    const auto started = std::make_shared<bool>(false);
    theQxClientLogic->whenGameReady(gameId, {this, [=] { *started = move(quickStartRoot(gameId), gameId); }});
    return *started;
}

bool GameClientLibUtil::ExchangeGameRoom(std::optional<int> roomId, std::optional<int> upgradeCode) {
    if (RoomInfo* room = roomId ? theObjectMgr->GetRoom(*roomId) : nullptr) {
        theGameAppRuntime->Reset();
        theRoomController->EnterRoom(room);
        return true;
    }
    return moveFromRunningGame(
        [upgradeCode](GameTreeNode* node, int gameId) { return quickStartFromGame(node, gameId, upgradeCode); });
}

bool GameClientLibUtil::exchangeGameRoomInStage(int stageId, int playMethod) {
    return moveFromRunningGame([=](GameTreeNode* node, int gameId) {
        const auto result = theRoomEntry->QueryGameStageRoom(node, gameId, stageId, playMethod);
        if (result == ErrorDefine::QUERY_PASS_GAME_SUCCESS) theGameAppRuntime->Reset();
        return true;
    });
}

void GameClientLibUtil::fastQueryRoomError(int result, int gameId, const std::string& source) {
    if (result != ErrorDefine::QUERY_PASS_GAME_NOROOM) return;
    const Money cheapestRoom = theHallCacheMgr->getRoomLimitScore(gameId).value_or(ScoreRange{}).minScore;
    if (theMyself->GetWealth() < std::max(cheapestRoom, LEAST_PLAYABLE_WEALTH)) {
        theHallCacheMgr->setReliefEnter(source);
        showPreRechargeLayer();
    } else {
        showToast(ClientString::STRING_FASTSTART_NOROOM);
    }
}

}  // namespace qx
