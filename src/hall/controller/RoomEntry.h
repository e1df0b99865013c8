// The lobby's road from a node of the game tree to the host's room entry (theRoomController): balance checks,
// quick start, the rooms query and the memory of the last room.
#pragma once

#include "base/Owner.h"
#include "base/Singleton.h"
#include "hall/config/ErrorDefine.h"
#include "hall/config/HallRecords.h"

#include <optional>
#include <vector>

namespace qx {

class GameTreeNode;
struct RoomInfo;

struct QuickStartOptions {
    bool ignoreHide = false;       // game nodes that the hide rules hide are searched anyway
    bool ignoreNewer = false;      // newcomer rooms lose their exemption from hiding
    bool sameRoomFirst = false;    // rooms of the last play method and room type rank first
    bool limitPlayMethod = false;  // only rooms of lastPlayMethod qualify
    std::optional<bool> isInDarkRoom;
    std::optional<int> lastPlayMethod;
    std::optional<int> lastRoomType;
    // Filled in by the search itself.
    std::optional<int> lastRoomId;
    std::optional<int> gameId;
    bool secondSearch = false;
};

// Where the player went in this login: the room list page last shown and the game last started.
struct RoomVisitRecord {
    struct LastRoom {
        int gameId = 0;
        Weak<GameTreeNode> node;
    };
    std::optional<LastRoom> lastRoom;
    std::optional<LastRoomData> lastRoomData;
};

// What the lobby keeps for the whole run: the game whose page or room list is open (or whose room is being
// exchanged), the wealth room whose table list was opened, and the score room once the tree has shown it.
struct RoomChoiceRecord {
    std::optional<int> currentGameId;
    std::optional<int> lastRoomIdWithTable;
    int scoreRoomId = 0;
};

class RoomEntry : public Owner {
public:
    static RoomVisitRecord& visits();
    static RoomChoiceRecord& choices();

    // The room behind a room node, or behind a station's first child.
    static RoomInfo* getRawRoomInfo(const GameTreeNode* node);

    // Converts wealth where the room needs beans, checks the balance and queries the room. A null node does nothing.
    void QueryEnterRoom2(GameTreeNode* node);
    // The same without the conversion; only wealth rooms are checked, and a fitting sibling is offered.
    void QueryEnterRoom(GameTreeNode* node);
    // Asks the lobby server about the node's open rooms, and remembers the node until the answer.
    void queryRoomsInfo(GameTreeNode* node, bool playGameStage = false);
    // On the server's answer to that query.
    void EnterQueriedRoom();
    // Enters a known room through the host, without a query.
    void enterRoom(RoomInfo* room);
    // Holds the entry back until the channel's real-name query has answered; false when it need not.
    bool interceptByAuthWhenEnterRoom(GameTreeNode* node, bool playGameStage);

    // Enters the room under the node that suits the user best. Nothing when the server is too old to ask.
    std::optional<ErrorDefine::QueryResult> QueryFastStartGame2(GameTreeNode* node, std::optional<int> lastRoomId,
                                                                std::optional<int> gameId,
                                                                QuickStartOptions options = {});
    std::optional<ErrorDefine::QueryResult> QueryFastStartGame(GameTreeNode* node);
    // Remembers the stage and the play method, and enters the first room of that play method.
    ErrorDefine::QueryResult QueryGameStageRoom(GameTreeNode* node, int gameId, std::optional<int> stageId = {},
                                                std::optional<int> playMethod = {});

    // The candidate rooms under the node, best first.
    std::vector<GameTreeNode*> filterRoomNodes(GameTreeNode* node, QuickStartOptions& options);
    // Lowest key first; the key weighs a newcomer or dark room, the last room's kind, recommendation and room type.
    void sortRoomNode(std::vector<GameTreeNode*>& list, const QuickStartOptions& sortOptions) const;
    int sortKey(const GameTreeNode* node, const QuickStartOptions& options) const;

    // The id of the score room under the node, or 0.
    int getScoreRoomId(const GameTreeNode* node);
    // Null unless the user is a newcomer and such a room suits.
    GameTreeNode* getNewerRoomNode(int gameId);
    static bool isNewerRoom(const GameTreeNode* node);

    void saveLastRoomInfo(int gameId, int playMethod, int roomType, bool isNewer);
    void loadLastRoomInfo();

    // The last room, as remembered.
    std::optional<int> lastGameId() const { return _lastGameId; }
    int lastPlayMethod() const { return _lastPlayMethod; }
    int lastRoomType() const { return _lastRoomType; }
    bool lastIsNewer() const { return _lastIsNewer; }
    // The node whose rooms were queried and not yet entered.
    GameTreeNode* pendingNode() const { return _treeNode; }

private:
    struct LastRoomLookup {
        std::optional<int> lastRoomId;
        std::optional<int> lastPlayMethod;
        std::optional<int> lastRoomType;
    };

    std::optional<ErrorDefine::QueryResult> fastStart(GameTreeNode* node, QuickStartOptions& options);
    void checkBalanceAndQuery(GameTreeNode* node);
    void screenTreeNode(GameTreeNode* node, std::vector<GameTreeNode*>& list, LastRoomLookup& lookup,
                        const QuickStartOptions& options);
    bool isCandidate(const GameTreeNode* node, const QuickStartOptions& options) const;

    Weak<GameTreeNode> _treeNode;
    bool _playGameStage = false;
    int _gameStageId = 0;
    std::optional<int> _lastGameId;
    int _lastPlayMethod = 0;
    int _lastRoomType = 0;
    bool _lastIsNewer = false;
};

inline Singleton<RoomEntry> theRoomEntry;

}  // namespace qx
