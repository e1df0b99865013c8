#include "hall/core/WebRecords.h"

#include "base/Json.h"
#include "hall/config/Helpers.h"
#include "host/Amount.h"

namespace qx {

namespace {

std::vector<int> decodeIds(const Json& list) {
    return list.map([](const Json& id) { return id.asInt(); });
}

// The services send a time as seconds or as a date in their own zone.
UnixTime decodeTime(const Json& time) { return time.asInt64(formatTimeString2Stamp(time.asString())); }

std::vector<AchievementPackageItem> decodePackage(const Json& package) {
    return package["PackageItems"].map([](const Json& item) {
        return AchievementPackageItem{item["Type"].asInt(), item["Id"].asInt(), item["Name"].asString(),
                                      amountOf(item["Count"])};
    });
}

GameBoxRoundLog::Player decodePlayer(const Json& player) {
    return {player["Nickname"].asString(), amountOf(player["ScoreDiff"])};
}

GameBoxRoundLog::Round decodeRound(const Json& round) {
    return {round["CurrentRound"].asInt(), round["BeginTime"].asInt64(), round["GameSaveId"].asString(),
            round["GameRoundsPlayers"].map([](const Json& player) { return amountOf(player["ScoreDiff"]); })};
}

SubAchievementRecord::Condition decodeCondition(const Json& event) {
    return {event["Content"].asString(), event["CurrentCount"].asInt(), event["RequireCount"].asInt()};
}

}  // namespace

RecommendedUser decodeRecommendedUser(const Json& record) {
    RecommendedUser user{.user_id = record["user_id"].asInt(),
                         .nick_name = record["nick_name"].asString(),
                         .user_aristocrat_level = record["user_aristocrat_level"].asInt(),
                         .login_date = decodeTime(record["login_date"]),
                         .signature = record["signature"].asString(),
                         .custom_face_id = record["custom_face_id"].asString(),
                         .face_id = record["face_id"].asInt()};
    if (record.has("logout_date")) user.logout_date = decodeTime(record["logout_date"]);
    return user;
}

GameBoxRoundLog decodeRoundLog(const Json& record) {
    return {record["BoxCode"].asInt(), record["BeginTime"].asInt64(), record["GameId"].asInt(),
            record["Players"].map(decodePlayer), record["GameRounds"].map(decodeRound)};
}

AchievementRecord decodeAchievement(const Json& record) {
    return {.Id = record["Id"].asInt(),
            .Name = record["Name"].asString(),
            .Status = record["Status"].asInt(),
            .Sort = record["Sort"].asInt(),
            .ChildAchievementIds = decodeIds(record["ChildAchievementIds"]),
            .UserFinishedChildIds = decodeIds(record["UserFinishedChildIds"]),
            .ReceivedTime = record["ReceivedTime"].asString()};
}

SubAchievementRecord decodeSubAchievement(const Json& record) {
    return {.Id = record["Id"].asInt(),
            .Name = record["Name"].asString(),
            .Status = record["Status"].asInt(),
            .Sort = record["Sort"].asInt(),
            .Events = record["Events"].map(decodeCondition),
            .PackageItems = decodePackage(record["Package"])};
}

AchievementBoxRecord decodeAchievementBox(const Json& record) {
    return {record["Id"].asInt(), record["ReqPoint"].asInt(), record["IsOpened"].asBool(),
            decodePackage(record["Package"])};
}

}  // namespace qx
