// The lobby's road from a node of the game tree to the host's room entry (theRoomController): balance checks,
// quick start, the rooms query and the memory of the last room.
#pragma once

#include "base/Owner.h"
#include "base/Singleton.h"
#include "hall/config/ErrorDefine.h"

#include <optional>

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
};

class RoomEntry : public Owner {
public:
    // The room behind a room node, or behind a station's first child.
    static RoomInfo* getRawRoomInfo(const GameTreeNode* node);

    // Converts wealth where the room needs beans, checks the balance and queries the room. A null node does nothing.
    void QueryEnterRoom2(GameTreeNode* node);
    // On the server's answer to that query.
    void EnterQueriedRoom();

    // Enters the room under the node that suits the user best.
    ErrorDefine::QueryResult QueryFastStartGame2(GameTreeNode* node, std::optional<int> lastRoomId, int gameId,
                                                 QuickStartOptions options = {});
    // Remembers the stage and the play method, and enters the first room of that play method.
    ErrorDefine::QueryResult QueryGameStageRoom(GameTreeNode* node, int gameId, std::optional<int> stageId = {},
                                                std::optional<int> playMethod = {});

    // The id of the score room under the node, or 0.
    int getScoreRoomId(const GameTreeNode* node);
    // Null unless the user is a newcomer and such a room suits.
    GameTreeNode* getNewerRoomNode(int gameId);
};

inline Singleton<RoomEntry> theRoomEntry;

}  // namespace qx
