// The client's picture of the room it is logged in to: players, tables and, in a match room, the match.
#pragma once

#include "host/room/GameUser.h"

#include <map>
#include <optional>
#include <vector>

namespace qx {

struct MatchInstanceInfo {
    int index = 0;
    MatchStage stage = MATCH_STATUS_STAGE_PREPARE;
    int remainSeconds = 0;
    int matcherCount = 0;
    int matchingUserCount = 0;
};

struct MatchInfo {
    int minSignStageEndingMins = 0;
    std::vector<MatchInstanceInfo> instances;
};

// The private room that the user was let into, in a room of private tables.
struct GameBoxTableInfo {
    int code = 0;
    int rounds = 0;
    int ownerChair = NO_SEAT;
};

struct GameRoomInfo {
    int id = 0;
    int gameId = 0;
    ScoreType scoreType{};
    std::uint32_t options = 0;
    int tableCount = 0;
    // What every table of the room plays by, so that a table shows its header before it is joined; 0 where a room
    // leaves them to its tables.
    Money baseScore = 0;
    int roomMode = 0;  // the game's mode times ten, plus the room's level
    std::optional<MatchInfo> match;
    std::optional<GameBoxTableInfo> box;
};

// One running of a match, from sign-up to prizes.
class MatchInstance : public Owner {
public:
    int GetIndex() const { return _info.index; }
    MatchStage GetMatchStage() const { return _info.stage; }
    int GetMatchStageRemainSeconds() const;
    int GetMatcherCount() const { return _info.matcherCount; }
    int GetMatchingUserCount() const { return _info.matchingUserCount; }

    void update(const MatchInstanceInfo& info);

private:
    MatchInstanceInfo _info;
    double _stageEnd = 0;
};

class Match {
public:
    MatchInstance* GetInstance(int index);
    int GetInstanceCount() const { return static_cast<int>(_instances.size()); }
    // The instance that a sign-up would join.
    MatchInstance* GetPrepareInstance();
    // The one of the lowest index; null without any.
    MatchInstance* GetFirstInstance();
    int GetMinSignStageEndingMins() const { return _minSignStageEndingMins; }

    void update(const MatchInfo& info);
    MatchInstance& update(const MatchInstanceInfo& info);

private:
    std::map<int, MatchInstance> _instances;
    int _minSignStageEndingMins = 0;
};

class GameTable : public Owner {
public:
    static constexpr int INVALID_TABLE_ID = NO_SEAT;
    static constexpr int INVALID_CHAIR_ID = NO_SEAT;
    static constexpr int CHAIR_COUNT = 4;

    GameTable(const GameRoom& room, int id) : _room(room), _id(id) {}

    int GetId() const { return _id; }
    int GetChairCount() const { return CHAIR_COUNT; }
    GameUser* GetChair(int chair) const;
    bool InPlaying() const;

    // These two belong to private rooms: a public table has no owner and no set of rounds.
    int GetOwnerChairId() const;
    int GetMinRound() const;

private:
    const GameRoom& _room;
    int _id;
};

class GameRoom {
public:
    GameRoom() = default;
    GameRoom(const GameRoom&) = delete;

    int GetId() const { return _info.id; }
    int GetGameId() const { return _info.gameId; }
    ScoreType GetScoreType() const { return _info.scoreType; }
    std::uint32_t GetRoomOption() const { return _info.options; }
    bool HasRoomOption(RoomOption option) const { return (_info.options & option) != 0; }

    int GetTableCount() const { return _info.tableCount; }
    Money GetBaseScore() const { return _info.baseScore; }
    int GetRoomMode() const { return _info.roomMode; }
    GameTable* GetTable(int tableId) const;
    GameUser* GetUser(UserId userId) const;
    GameUser* userAt(int tableId, int chair) const;
    Match* GetMatch() const { return _match.get(); }
    const std::optional<GameBoxTableInfo>& box() const { return _info.box; }

    // Takes over the server's picture; whoever is not among the users has left.
    void load(const GameRoomInfo& info, const std::vector<RoomUserInfo>& users);
    // The user's object, made for one who is away when it is new.
    GameUser& user(UserId userId);

private:
    GameRoomInfo _info;
    std::vector<std::unique_ptr<GameTable>> _tables;
    std::map<UserId, std::unique_ptr<GameUser>> _users;
    std::unique_ptr<Match> _match;
};

}  // namespace qx
