// The rank services, as form posts: the activity rank and a game's score rank of the day, each with the user's own
// row and the time until which the answer may be kept; taking part in a rank or leaving it; the rank signature. And
// as a micro-service, the month's ranking, named by its first day, with the address of each player's face.
#include "base/Clock.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "local/Ledger.h"
#include "local/People.h"
#include "local/Ranks.h"
#include "local/web/Endpoints.h"

namespace qx::local::web {

namespace {

// The activity rank is always asked for with this game; the score rank uses it only when the
// client names none.
constexpr int DEFAULT_GAME = 202;
// The one month ranking that the lobby asks for.
constexpr int MONTH_RANK_ID = 30001;
// "20261201": a year, a month and the day 01.
constexpr std::size_t PERIOD_DIGITS = 8;

// Takes the entry by value and returns it with the user's id and face added, so both form ranks
// describe a player alike. The month's ranking sends a finished address instead.
Json faceOf(Json entry, const UserProfile& profile) {
    entry.set("UserId", profile.id);
    entry.set("FaceId", profile.faceId);
    entry.set("CustomFaceId", profile.customFace);
    return entry;
}

// A bot that never wrote a signature shows its motto.
std::string signatureOf(const UserProfile& profile) {
    // A written signature wins. Without thePeople there is no motto to ask for, so the empty
    // signature is returned as it is.
    if (!profile.signature.empty() || !thePeople) return profile.signature;
    return thePeople->mottoOf(profile.id);
}

// Puts the parts common to both form ranks around the rows and the user's own row, which the
// callers build because their keys differ. ExpirationTime is a moment in server time, now plus
// Ranks::LIFE, and not a duration.
Json listAnswer(const std::vector<RankedUser>& list, const Json& rows, Json self) {
    Json answer = formAnswer(true);
    answer.set("Rank", rows);
    answer.set("Self", std::move(self));
    answer.set("TotalCount", static_cast<std::int64_t>(list.size()));
    answer.set("ExpirationTime", theClock->serverNow() + Ranks::LIFE);
    return answer;
}

Json activityRank(FormCall& call) {
    const auto list = theRanks->list(RankType::Activity, DEFAULT_GAME);
    Json rows = Json::array();
    for (const RankedUser& user : list)
        rows.push(faceOf(Json::object({{"NickName", user.profile.nickname}, {"SignATure", signatureOf(user.profile)}}),
                         user.profile));
    // The user's own row is fetched separately, because he may not be on the list; his place is
    // then sent as 0. The keys' spelling varies between the rows and Self, and between the two
    // ranks, so a change to one is a change to what the client receives.
    const RankedUser me = theRanks->of(call.userId, RankType::Activity, DEFAULT_GAME);
    return listAnswer(list, rows,
                      Json::object({{"Nickname", me.profile.nickname},
                                    {"SignATure", me.profile.signature},
                                    {"MyRank", theRanks->place(list, call.userId).value_or(0)},
                                    {"RBStatus", theRanks->takesPart(call.userId, RankType::Activity) ? 1 : 0}}));
}

Json scoreRank(FormCall& call) {
    // The game's id is accepted under three spellings.
    const int gameId = text::toInt(call.field({"GameId", "gameId", "gameid"})).value_or(DEFAULT_GAME);
    const auto list = theRanks->list(RankType::Score, gameId);
    Json rows = Json::array();
    for (const RankedUser& user : list)
        rows.push(faceOf(
            Json::object(
                {{"NickName", user.profile.nickname}, {"GameScore", user.score}, {"YesterdayScore", user.yesterday}}),
            user.profile));
    // As in the activity rank, a user who is not on the list still gets his scores, with rank 0.
    const RankedUser me = theRanks->of(call.userId, RankType::Score, gameId);
    return listAnswer(list, rows,
                      Json::object({{"NickName", me.profile.nickname},
                                    {"GameScore", me.score},
                                    {"YesterdayScore", me.yesterday},
                                    {"Rank", theRanks->place(list, call.userId).value_or(0)},
                                    {"RbStatus", theRanks->takesPart(call.userId, RankType::Score) ? 1 : 0}}));
}

Json editStatus(FormCall& call) {
    const auto type = text::toInt(call.field({"Type"}));
    const auto status = text::toInt(call.field({"RBStatus"}));
    // Only the two known types and the values 0 and 1 pass. This has to come before the cast to
    // RankType below, which would accept any number.
    if (!type || (*type != static_cast<int>(RankType::Activity) && *type != static_cast<int>(RankType::Score)) ||
        !status || (*status != 0 && *status != 1))
        return formAnswer(false, "参数错误");
    if (!theRanks->setTakesPart(call.userId, static_cast<RankType>(*type), *status == 1))
        return formAnswer(false, "排行榜设置修改失败");
    return formAnswer(true, *status == 1 ? "已加入排行榜" : "已退出排行榜");
}

Json editSignature(FormCall& call) {
    constexpr std::size_t LONGEST = 20;
    const std::string signature = call.field({"SignATure"});
    // The limit is on characters and not on bytes: 20 Chinese characters take 60 bytes in UTF-8
    // and still fit. An empty signature passes too.
    if (utf8::length(signature) > LONGEST) return formAnswer(false, "宣言最多20个字");
    // The whole profile is read, changed in one field and written back, so the other fields keep
    // their values.
    auto profile = theLedger->user(call.userId);
    if (!profile) return formAnswer(false, "宣言修改失败");
    profile->signature = signature;
    if (!theLedger->updateUser(*profile)) return formAnswer(false, "宣言修改失败");
    theLedger->touch(call.userId);
    return formAnswer(true);
}

// Built-in faces are numbered from 1 at these addresses, one more than the user's face id.
std::string faceAddress(const UserProfile& profile) {
    const std::string base = theSettings->string("urls.base");
    // A custom face goes before the built-in one; without it, face id 0 leads to /face/1.png.
    if (!profile.customFace.empty()) return format("{}/customface/{}.png", base, profile.customFace);
    return format("{}/face/{}.png", base, profile.faceId + 1);
}

// Splits the period by division: 20261201 gives the year 2026, the month 12 and the day 1. The
// length is checked as well as the number, and a month outside 1 to 12 or a day other than 01
// gives nothing.
std::optional<UnixTime> monthStartOf(std::string_view period) {
    const auto number = text::toInt(period);
    if (period.size() != PERIOD_DIGITS || !number) return std::nullopt;
    const int year = *number / 10000;
    const int month = *number / 100 % 100;
    if (month < 1 || month > 12 || *number % 100 != 1) return std::nullopt;
    return toUnixTime({.year = year, .month = month, .day = 1});
}

MicroAnswer monthRanking(MicroCall& call) {
    // A rank that does not parse is an empty optional, which equals no number, so it is refused
    // here as well.
    if (text::toInt(call.value("rank")) != MONTH_RANK_ID) return refusal(code::REFUSED, "排行榜不存在");
    const auto monthStart = monthStartOf(call.value("period"));
    if (!monthStart) return refusal(code::MALFORMED, "排行榜周期错误");
    Json rows = Json::array();
    for (const RankedUser& user : theRanks->month(*monthStart))
        rows.push(Json::object({{"user_id", user.profile.id},
                                {"score", user.score},
                                {"nickname", user.profile.nickname},
                                {"header_img", faceAddress(user.profile)}}));
    // A bare array in the order that month returned, with no row for the user himself and no
    // expiry.
    return answer(rows);
}

}  // namespace

// The month's ranking takes its arguments from the path, the other routes from form fields. All
// need a signed-in user.
void addRankServices(Router& router) {
    addMicro(router, "GET", "/activity/ranking/{rank}/{period}", Access::User, monthRanking);
    addForm(router, "GET", "/v2/Rank/UserVipRank", Access::User, activityRank);
    addForm(router, "GET", "/v2/Rank/UserScoreRank", Access::User, scoreRank);
    addForm(router, "POST", "/v2/Rank/EditRBStatus", Access::User, editStatus);
    addForm(router, "POST", "/v2/Rank/EditSignATure", Access::User, editSignature);
}

}  // namespace qx::local::web
