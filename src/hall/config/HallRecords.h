// The records that the lobby's data store holds.
#pragma once

#include "base/Text.h"
#include "host/Social.h"
#include "host/TimeRange.h"

#include <map>
#include <vector>

namespace qx {

// Whether the user may still bind an inviter's code.
struct InviteCodeInfo {
    bool IsSuccess = false;
    std::string Message;
};

// One account offered at login for a device or a mobile number.
struct AccountListEntry {
    UserId userId = 0;
    std::string nickName;
    bool loginRight = false;
    std::string serialId;
    std::string userName;        // set once a guest has become a normal account
    std::string passwordDevice;  // that account's password, as the server gave it
};

struct UserLabels {
    // Nothing for a label that is missing or not a number.
    std::optional<double> number(std::string_view name) const {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : text::toDouble(found->second);
    }

    std::map<std::string, std::string, std::less<>> values;  // by label name
    UserId uid = 0;
    bool finished = false;
};

struct RealNameInfo {
    bool isRealName = false;
};

struct PlazaRealNameTip {
    bool toTip = false;
    bool bForceAuth = false;
};

struct RoomRealNameTip {
    bool toTip = false;
    std::string msg;
};

struct ReliefWealthInfo {
    std::int64_t Wealth = 0;
    std::int64_t LimitWealth = 0;
    std::int64_t ReliefWealth = 0;
    int CurrentCount = 0;  // claims left today
    int TotalCount = 0;
    int AdsRewardCount = 0;
};

struct LastRoomData {
    int gameId = 0;
    int roomId = 0;
};

struct PlazaMessageLogEntry {
    int msgType = 0;
    std::string context;
};

struct PlazaSysMessageEntry {
    std::string content;
    int repeatTimes = 0;  // 0: without limit
    TimeRange validTimeRange;
    int playedTimes = 0;
};

struct RedPacketNotice {
    std::string packetId;
    std::string senderName;
};

// A newer version of the app.
struct AppUpdateInfo {
    std::string version;
    std::string path;
};

// One finished private room.
struct GameBoxRoundLog {
    struct Player {
        std::string Nickname;
        std::int64_t ScoreDiff = 0;
        bool operator==(const Player&) const = default;
    };
    struct Round {
        int CurrentRound = 0;
        UnixTime BeginTime = 0;
        std::string GameSaveId;                       // empty: no replay
        std::vector<std::int64_t> GameRoundsPlayers;  // score changes, in the order of Players
        bool operator==(const Round&) const = default;
    };

    int BoxCode = 0;
    UnixTime BeginTime = 0;
    int GameId = 0;
    std::vector<Player> Players;
    std::vector<Round> GameRounds;

    bool operator==(const GameBoxRoundLog&) const = default;
};

struct RecommendedUser {
    UserId user_id = 0;
    std::string nick_name;
    int user_aristocrat_level = 0;
    UnixTime login_date = 0;
    std::optional<UnixTime> logout_date;  // absent while online
    std::string signature;
    std::string custom_face_id;
    int face_id = 0;
};

// A text that a friend left on the user's board.
struct BoardMessage {
    std::int64_t mailId = 0;
    int msgType = 0;
    UserId senderId = 0;
    std::string msg;
    std::string sendTime;
    UnixTime sendPoint = 0;
    std::string name;
    int faceId = 0;
    std::string customFaceId;
    std::string Signature;
};

// A team of friends that does quests together.
struct ContactTeam {
    int teamId = 0;     // 0: no team
    int memberCnt = 0;  // as the server counts them
    std::vector<ContactTeamMember> memberInfo;
    bool isAtAutoUp = false;  // it is being filled by automatic matching
};

// A friend's invitation into a private room.
struct ContactInvitation {
    UserId contactId = 0;
    int roomId = 0;
    int tableId = 0;
    std::string pwd;
    int boxId = 0;
};

struct AchievementPackageItem {
    int Type = 0;
    int Id = 0;
    std::string Name;
    std::int64_t Count = 0;
};

struct AchievementRecord {
    int Id = 0;
    std::string Name;
    int Status = 0;  // 1: done
    int Sort = 0;
    std::vector<int> ChildAchievementIds;
    std::vector<int> UserFinishedChildIds;
    std::string ReceivedTime;
};

struct SubAchievementRecord {
    struct Condition {
        std::string Content;
        int CurrentCount = 0;
        int RequireCount = 0;
    };

    int Id = 0;
    std::string Name;
    int Status = 0;  // 1: done
    int Sort = 0;
    std::vector<Condition> Events;
    std::vector<AchievementPackageItem> PackageItems;
};

struct AchievementBoxRecord {
    int Id = 0;
    int ReqPoint = 0;
    bool IsOpened = false;
    std::vector<AchievementPackageItem> PackageItems;
};

}  // namespace qx
