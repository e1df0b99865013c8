// What the lobby server keeps about a user.
#pragma once

#include "base/Clock.h"
#include "host/Codes.h"

#include <map>
#include <optional>
#include <string>

namespace qx {

struct UserProfile {
    UserId id = 0;
    std::string account;  // empty until the user has a name to log in with
    std::string nickname;
    std::string signature;
    std::string mobile;
    std::string customFace;
    int faceId = 1;
    GenderType gender = GENDER_UNKNOWN;
    GuardianType guardianType = GUARDIAN_TYPE_NOT_AUTHORIZED;
    UserType userType = UT_GUEST;
    UnixTime registerTime = 0;
    UnixTime lastLoginTime = 0;

    Money wealth = 0;
    Money gold = 0;  // VC
    Money hpBean = 0;
    Money awardTicket = 0;
    Money diamond = 0;
    Money charm = 0;
    Money activeScore = 0;
};

struct AristocratInfo {
    Money point = 0;
    int level = 0;
    bool isFrozen = false;
    std::optional<UnixTime> expirdate;

    bool operator==(const AristocratInfo&) const = default;
};

// A user's record in one game.
struct UserGameInfo {
    UserId userId = 0;
    int gameId = 0;
    Money score = 0;
    int winRound = 0;
    int lostRound = 0;
    int drawRound = 0;
    int fleeRound = 0;
    int breakRound = 0;

    int GetGameId() const { return gameId; }
    Money GetScore() const { return score; }
    int GetWinRound() const { return winRound; }
    int GetLostRound() const { return lostRound; }
    int GetDrawRound() const { return drawRound; }
    int GetFleeRound() const { return fleeRound; }
    int GetBreakRound() const { return breakRound; }
    int totalRounds() const { return winRound + lostRound + drawRound + fleeRound + breakRound; }
};

struct GameStageResult {
    int stageId = 0;
};

struct UserGameStageInfo {
    int gameId = 0;
    int stageId = 0;  // 0: none is being played
    int progress = 0;
    std::map<int, GameStageResult> results;

    int GetGameId() const { return gameId; }
    int GetStageId() const { return stageId; }
    int GetStageProgress() const { return progress; }
    const std::map<int, GameStageResult>& GetStageResultMap() const { return results; }
};

// A private room of the user.
struct GameBoxInfo {
    int boxCode = 0;
    int gameId = 0;
    int roomId = 0;
    std::string settleContent;  // the rules agreed, in words
    UnixTime createTime = 0;
    int tableFlag = 0;  // BOX_TABLE_STATE_WAITING while players are missing
    int userCount = 0;
    bool updateMask = false;  // set by the session when the record changes a room already known

    int GetBoxCode() const { return boxCode; }
    int GetGameId() const { return gameId; }
    int GetRoomId() const { return roomId; }
    const std::string& GetSettleContent() const { return settleContent; }
    UnixTime GetCreateTime() const { return createTime; }
    int GetTableFlag() const { return tableFlag; }
    int GetUserCount() const { return userCount; }
    bool HasUpdateMask() const { return updateMask; }
    bool operator==(const GameBoxInfo&) const = default;
};

// What the creator of a private room asks for.
struct GameBoxRequest {
    int gameId = 0;
    int boxRound = 0;  // hands to play
    Money baseScore = 0;
    std::string options;  // the game's own rules, as its rule page writes them
    int duration = 0;
    int payRule = 0;
    int reqChairCount = 0;
    bool reqCanStart = false;  // whether fewer players may start
    int categoryId = 0;
};

// The attributes that a profile change carries.
struct PropertyData {
    std::map<UserAttr, std::uint32_t> numbers;
    std::map<UserAttr, std::string> texts;

    void SetPropertyUint32(UserAttr attribute, std::uint32_t value) { numbers[attribute] = value; }
    void SetPropertyString(UserAttr attribute, std::string value) { texts[attribute] = std::move(value); }
};

}  // namespace qx
