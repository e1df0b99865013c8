/*
 * Searches the host's game tree depth first for games, match categories and rooms, sorts a node's
 * children into entry lists, and judges from the recommendation table whether a room suits the
 * user's currency. countMainAndSubGame also fills the login's record while that is empty, so
 * cleanTree has to empty it before another tree can be recorded. The recommendation functions
 * share getRoomReconmend, which finds a rule by the node's play method and room type, and both
 * conversion functions end in targetConvertNum.
 */
#include "hall/tools/GameTreeHelper.h"

#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/ExtendProperties.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/UpdateMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "host/ObjectMgr.h"
#include "host/PlazaController.h"

namespace qx::GameTreeHelper {

namespace {

using NodeTest = std::function<bool(const GameTreeNode&)>;

bool hasPlayMethod(const GameTreeNode& node, int playMethod) {
    return thePUtil->getNodeProperty(&node, "PlayMethod") == playMethod;
}

// Each child is tested before its own subtree, and the first match in tree order wins. A game
// without children is passed over.
GameTreeNode* findGame(GameTreeNode* root, const NodeTest& wanted) {
    if (!root) return nullptr;
    for (GameTreeNode* child : root->children()) {
        if (child->GetType() == GTI_GAME && child->HasChildren() && wanted(*child)) return child;
        if (GameTreeNode* below = findGame(child, wanted)) return below;
    }
    return nullptr;
}

// A category that matches is taken whole: the search doesn't go below it, so matching categories
// nested inside are not listed. One that fails the test is still searched.
void collectMatchCategories(GameTreeNode* root, const NodeTest& wanted, std::vector<GameTreeNode*>& found) {
    if (!root) return;
    for (GameTreeNode* child : root->children()) {
        if (!child->HasChildren() || (child->GetType() != GTI_CATEGORY && child->GetType() != GTI_GAME)) continue;
        const CategoryInfo* category = theScriptMgr->GetCategoryInfoPtr(child);
        if (category && category->GetType() == CATEGORY_TYPE_MATCH && wanted(*child))
            found.push_back(child);
        else
            collectMatchCategories(child, wanted, found);
    }
}

// A fast-start station with several rooms picks one by itself, so its rooms are not for the user to choose.
bool offersItsRooms(const GameTreeNode& node) {
    if (node.GetType() == GTI_STATION) return !node.HasOption(GT_NODE_OPT_FLAG_FAST_START) || node.GetChildCount() < 2;
    return node.GetType() == GTI_GAME || node.GetType() == GTI_CATEGORY;
}

// Descends only where offersItsRooms allows, so a room can be in the tree and still yield null
// here.
GameTreeNode* screenTreeNode(int roomId, const GameTreeNode& node) {
    for (GameTreeNode* child : node.children()) {
        if (child->GetType() == GTI_ROOM) {
            const RoomInfo* room = theScriptMgr->GetRoomInfoPtr(child);
            if (room && room->GetId() == roomId) return child;
        } else if (offersItsRooms(*child)) {
            if (GameTreeNode* below = screenTreeNode(roomId, *child)) return below;
        }
    }
    return nullptr;
}

void checkInnerApplication(const GameTreeNode& node) {
    if (auto url = QxClientLogic::parseAppUrl(node.GetUrl())) theUpdateMgr->checkAppStatus(url->parameters["name"]);
}

// The rule's own target comes first, even without a room. Otherwise it is twice the room's
// minimum, capped by its maximum: a minimum of 1000 and a maximum of 1500 give 1500. A maximum of
// 0 means no cap, which gives 2000.
Money targetConvertNum(const RoomRecommendRule* rule, const RoomInfo* room) {
    if (rule && rule->targetConvertNum) return *rule->targetConvertNum;
    if (!room) return 0;
    const Money twiceMinimum = 2 * room->GetMinScore();
    return room->GetMaxScore() > 0 ? std::min(twiceMinimum, room->GetMaxScore()) : twiceMinimum;
}

}  // namespace

void ergodicGameTree(GameTreeNode* node) {
    if (!node) return;
    for (GameTreeNode* child : node->children()) {
        if (child->GetType() == GTI_GAME) thePlazaController->getGameAppInfo(child->GetData());
        // Only categories are descended into; whatever lies below a game or a station is not
        // visited.
        if (child->GetType() == GTI_CATEGORY) ergodicGameTree(child);
    }
}

LobbyGamesRecord& lobbyGames() { return theHallDataMgr->perLogin<LobbyGamesRecord>(); }

void cleanTree() { lobbyGames() = {}; }

GameEntryLists countMainAndSubGame(GameTreeNode* node) {
    GameEntryLists lists;
    if (!node) return lists;
    for (GameTreeNode* child : node->children()) {
        if (!thePUtil->isGameTreeHide(child)) {
            thePlazaController->getGameAppInfo(child->GetData());
            (isMainGameIcon(child->GetUiBehaveId()) ? lists.mainGame : lists.subGame).push_back(child);
        }
        // This test stands outside the hidden check, so a hidden inner application is still listed
        // and checked, and a visible one also appears among the main or sub games.
        if (child->GetType() == GTI_INNERAPPLICATION) {
            lists.innerApp.push_back(child);
            checkInnerApplication(*child);
        }
    }
    if (node->HasChildren()) thePlazaController->tryEnterWealthLockedRoom();
    // Later calls leave a filled record alone. The record holds its own copies of the lists, so
    // entries that getRightGameList nulls in the returned lists stay intact here.
    if (auto& games = lobbyGames(); games.hallMainGame.empty() && games.hallSubGame.empty()) {
        games.hallMainGame = lists.mainGame;
        games.hallSubGame = lists.subGame;
    }
    return lists;
}

void getRightGameList(GameEntryLists& lists, bool big) {
    // Both lists draw on one budget, main games first: with big set, two main games and four sub
    // games, both main entries and the first sub entry become null.
    std::size_t buttons = big ? 3 : 2;
    for (TreeNodeList* list : {&lists.mainGame, &lists.subGame}) {
        const std::size_t shown = std::min(buttons, list->size());
        std::fill_n(list->begin(), shown, nullptr);
        buttons -= shown;
    }
}

GameTreeNode* screenOnlyGame(GameTreeNode* root, int gameId) {
    return findGame(root, [gameId](const GameTreeNode& game) { return game.GetData() == gameId; });
}

GameTreeNode* screenPlazaTeam(GameTreeNode* root, int gameId) {
    return findGame(root, [gameId](const GameTreeNode& game) {
        return game.GetData() == gameId && hasPlayMethod(game, ExtendProperties::PLAY_METHOD_2V2);
    });
}

std::vector<GameTreeNode*> screenOnlyMatch(GameTreeNode* root) {
    std::vector<GameTreeNode*> found;
    const auto wanted = [](const GameTreeNode& node) { return hasPlayMethod(node, ExtendProperties::PLAY_ONLY_MATCH); };
    collectMatchCategories(root, wanted, found);
    return found;
}

std::vector<GameTreeNode*> screenMatchCategory(GameTreeNode* root, int uiBehaveId) {
    std::vector<GameTreeNode*> found;
    const auto wanted = [uiBehaveId](const GameTreeNode& node) { return node.GetUiBehaveId() == uiBehaveId; };
    collectMatchCategories(root, wanted, found);
    return found;
}

GameTreeNode* findRoomNode(int roomId) {
    const GameTreeNode* root = thePUtil->getMainTreeNode();
    return root ? screenTreeNode(roomId, *root) : nullptr;
}

const RoomRecommendRule* getRoomReconmend(const GameTreeNode* node, std::optional<int> gameId) {
    const RoomRecommendTable& games = theConfigMgr->getRoomReconmendJson();
    const auto game = games.find(gameId.value_or(theConfigMgr->GetGameId()));
    if (!node || game == games.end()) return nullptr;
    // The key is the play method and the room type joined by a plus sign, and a property that the
    // node lacks counts as 0: play method 2 without a room type looks up "2+0".
    const auto rule = game->second.find(format("{}+{}", thePUtil->getNodeProperty(node, "PlayMethod").value_or(0),
                                               thePUtil->getNodeProperty(node, "RoomType").value_or(0)));
    return rule == game->second.end() ? nullptr : &rule->second;
}

bool isRoomRecommend(const GameTreeNode* node, std::optional<int> gameId) {
    const RoomRecommendRule* rule = getRoomReconmend(node, gameId);
    const Money currency = thePUtil->getGameCurrency();
    if (!rule || currency < rule->minRequest) return false;
    // A maximum of 0 or less lifts the upper limit unless it equals the minimum: 1000 and 0 admit
    // any currency from 1000 up, whereas 0 and 0 admit only a currency of exactly 0.
    const bool openEnded = rule->maxRequest <= 0 && rule->minRequest != rule->maxRequest;
    return openEnded || currency <= rule->maxRequest;
}

std::int64_t getRoomHpBeanTargetConvertNum(const GameTreeNode* node, std::optional<int> gameId) {
    return targetConvertNum(getRoomReconmend(node, gameId), theScriptMgr->GetRoomInfoPtr(node));
}

std::int64_t getRoomHpBeanTargetConvertNumByRoomInfo(const RoomInfo* room, std::optional<int> gameId) {
    GameTreeNode* root = theObjectMgr->GetGameTreeRoot();
    // Rules are found by node, so the room's node is looked up first. Without one no rule applies,
    // and the room's own score limits decide.
    const GameTreeNode* node = room && root ? root->find(GTI_ROOM, room->GetId()) : nullptr;
    return targetConvertNum(getRoomReconmend(node, gameId), room);
}

}  // namespace qx::GameTreeHelper
