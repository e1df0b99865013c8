// Walks over the host's game tree, and the rules that say which room suits the user's currency.
// An absent game id stands for the app's own game.
#pragma once

#include "base/Owner.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qx {

class GameTreeNode;
struct RoomInfo;
struct RoomRecommendRule;

using TreeNodeList = std::vector<Weak<GameTreeNode>>;

// The top level of the tree. An entry that the main page shows by itself is left null, so the others keep their places.
struct GameEntryLists {
    TreeNodeList mainGame;
    TreeNodeList subGame;
    TreeNodeList innerApp;
};

// The main page's entries of this login's first tree, in order, that the pages after it go by.
struct LobbyGamesRecord {
    TreeNodeList hallMainGame;
    TreeNodeList hallSubGame;
};

namespace GameTreeHelper {

LobbyGamesRecord& lobbyGames();
// Drops the entries before a new tree comes.
void cleanTree();

// Makes the host prepare the application of every game.
void ergodicGameTree(GameTreeNode* node);

// Also checks the inner applications for updates and returns to a room in which the user's wealth is locked.
GameEntryLists countMainAndSubGame(GameTreeNode* node);
// Clears the entries of the main page's three (big) or two first buttons.
void getRightGameList(GameEntryLists& lists, bool big);

inline constexpr int FIRST_SUB_ICON_ID = 100'000'000;
constexpr bool isMainGameIcon(int displayId) { return displayId >= 0 && displayId < FIRST_SUB_ICON_ID; }
constexpr int getGameIconId(int displayId) { return displayId % FIRST_SUB_ICON_ID; }

GameTreeNode* screenOnlyGame(GameTreeNode* root, int gameId);
// The node of the game's two-versus-two team play.
GameTreeNode* screenPlazaTeam(GameTreeNode* root, int gameId);
// The categories that hold only matches.
std::vector<GameTreeNode*> screenOnlyMatch(GameTreeNode* root);
std::vector<GameTreeNode*> screenMatchCategory(GameTreeNode* root, int uiBehaveId = 0);
// Among the rooms of the app's own game; those behind a fast-start station are not found.
GameTreeNode* findRoomNode(int roomId);

const RoomRecommendRule* getRoomReconmend(const GameTreeNode* node, std::optional<int> gameId = {});
bool isRoomRecommend(const GameTreeNode* node, std::optional<int> gameId = {});
// The happy beans to aim for when wealth is converted before entering the room.
std::int64_t getRoomHpBeanTargetConvertNum(const GameTreeNode* node, std::optional<int> gameId = {});
std::int64_t getRoomHpBeanTargetConvertNumByRoomInfo(const RoomInfo* room, std::optional<int> gameId = {});

}  // namespace GameTreeHelper

}  // namespace qx
