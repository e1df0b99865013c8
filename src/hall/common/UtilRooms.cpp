// The utility object's operations on balances, the game tree and moves between rooms.
#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/GameTreeHideHelper.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "hall/mgrs/HallCacheMgr.h"
#include "hall/routes/NoticeRoutes.h"
#include "host/GameAppRuntime.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/PlazaSession.h"
#include "host/room/GameRoom.h"
#include "host/room/RoomSession.h"

namespace qx {

namespace {

using RoomCode = GameClientLibUtil::RoomCode;

// Below this wealth a quick start that finds no room offers the discount packs.
constexpr Money LEAST_PLAYABLE_WEALTH = 500;

// A null node gives false, so a parent can be passed without a check.
bool isFastStartStation(const GameTreeNode* node) {
    return node && node->GetType() == GTI_STATION && node->HasOption(GT_NODE_OPT_FLAG_FAST_START);
}

// The rooms behind a fast-start station with several are the host's to choose from, and are not searched.
const GameTreeNode* findRoomByRoomNode(const GameTreeNode& node, RoomCode code) {
    for (const GameTreeNode* child : node.children()) {
        if (child->GetType() == GTI_ROOM) {
            // Both lookups go through getNodeExtendProperties, so a room with no properties of its
            // own can match by those of its fast-start station.
            if (GameClientLibUtil::getNodeProperty(child, "PlayMethod") == code.playMethod &&
                GameClientLibUtil::getNodeProperty(child, "RoomType") == code.roomType) {
                return child;
            }
        } else if (!isFastStartStation(child) || child->GetChildCount() == 1) {
            // The search is depth first and the first match wins. A branch without a match does
            // not end it: the next sibling follows.
            if (const GameTreeNode* room = findRoomByRoomNode(*child, code)) return room;
        }
    }
    return nullptr;
}

}  // namespace

std::int64_t GameClientLibUtil::getGameCurrency() {
    return theMyself->GetWealth() + (theConfigMgr->playsWithHappyBeans() ? theMyself->GetHpBeen() : 0);
}

// Every type but HAPPYBEAN reads as wealth. Unlike getGameCurrency, this never adds the two
// balances.
std::int64_t GameClientLibUtil::getGameCurrencyByType(ScoreType scoreType) {
    return scoreType == ScoreType::HAPPYBEAN ? theMyself->GetHpBeen() : theMyself->GetWealth();
}

const GameRoom* GameClientLibUtil::runningRoom() {
    const RoomSession* session = theGameAppRuntime->GetRoomSession();
    return session ? session->GetGameRoom() : nullptr;
}

bool GameClientLibUtil::checkInGame() { return runningRoom() != nullptr; }

// Without an id the configured game is used. The result is the parent of the game's own node, and
// null if the game or its node is not found.
GameTreeNode* GameClientLibUtil::getMainTreeNode(std::optional<int> gameId) {
    const GameInfo* game = theObjectMgr->GetGame(gameId.value_or(theConfigMgr->GetGameId()));
    const GameTreeNode* node = game ? game->GetGameTreeNode() : nullptr;
    return node ? node->GetParent() : nullptr;
}

KeyValues GameClientLibUtil::getNodeExtendProperties(const GameTreeNode* node) {
    if (!node) return {};
    // A fast-start station speaks through its first child if that child has properties, and
    // otherwise keeps its own.
    if (isFastStartStation(node) && node->HasChildren() && !node->GetChild(0)->GetExtendProperties().empty()) {
        node = node->GetChild(0);
    } else if (node->GetType() == GTI_ROOM && node->GetExtendProperties().empty() &&
               isFastStartStation(node->GetParent())) {
        // The reverse case: a room with no properties borrows its station's. The two cases exclude
        // each other, so at most one step is taken and they cannot send a node back and forth.
        node = node->GetParent();
    }
    return parseKeyValueString(node->GetExtendProperties());
}

// A null node has no properties, so it gives nullopt just as a missing name does.
std::optional<int> GameClientLibUtil::getNodeProperty(const GameTreeNode* node, std::string_view name) {
    const KeyValues properties = getNodeExtendProperties(node);
    const auto found = properties.find(name);
    return found == properties.end() ? std::nullopt : text::toInt(found->second);
}

bool GameClientLibUtil::isGameTreeHide(std::string_view blackChannel, std::string_view appChannel,
                                       const GameTreeNode* node, bool ignoreHide) {
    return GameTreeHideHelper::isGameTreeNodeHide(blackChannel, appChannel, node, ignoreHide);
}

// A null node counts as hidden, which isRoomHide relies on for a code that matches no room.
bool GameClientLibUtil::isGameTreeHide(const GameTreeNode* node, bool ignoreHide) {
    return !node || isGameTreeHide(node->GetBlackChannel(), theQxAppHelper->getAppChannel(), node, ignoreHide);
}

// Hidden also means not found: an unknown game, or a code that findRoomByRoomNode does not reach,
// gives true.
bool GameClientLibUtil::isRoomHide(int gameId, int roomCode) {
    const GameTreeNode* root = getMainTreeNode(gameId);
    return !root || isGameTreeHide(findRoomByRoomNode(*root, RoomCode(roomCode)));
}

void GameClientLibUtil::sendRequestGameStateInfo(int gameId, const std::string& attributeMask) {
    thePlazaSession->SendQueryGameStageProgress(gameId, attributeMask);
}

void GameClientLibUtil::sendRequestGameStateResult(int gameId) { thePlazaSession->SendQueryGameStageResults(gameId); }

// Results other than QUERY_PASS_GAME_NOROOM are ignored here, without a message.
void GameClientLibUtil::fastQueryRoomError(int result, int gameId, const std::string& source) {
    if (result != ErrorDefine::QUERY_PASS_GAME_NOROOM) return;
    const Money cheapestRoom = theHallCacheMgr->getRoomLimitScore(gameId).value_or(ScoreRange{}).minScore;
    // The higher bar counts. If the cheapest room asks 2000, a player with 1500 gets the recharge
    // layer; if it asks 100, the bar is still 500, so 300 gets the layer and 600 gets the toast.
    if (theMyself->GetWealth() < std::max(cheapestRoom, LEAST_PLAYABLE_WEALTH)) {
        // The source is stored before the layer is raised, so it is already in the cache when the
        // layer opens.
        theHallCacheMgr->setReliefEnter(source);
        showPreRechargeLayer();
    } else {
        showToast(ClientString::STRING_FASTSTART_NOROOM);
    }
}

}  // namespace qx
