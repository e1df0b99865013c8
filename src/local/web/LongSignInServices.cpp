// The 28-day sign-in of the older form-post service: the running cycle's sign-in times with the server's own time
// and the daily rewards, and today's sign-in. The user is named in the path and proved by his session key.
#include "base/Text.h"
#include "local/Accounts.h"
#include "local/SignIns.h"
#include "local/web/Endpoints.h"

namespace qx::local::web {

namespace {

// Sent unchanged as the TriggerType of every reward in the list.
constexpr int DAILY_TRIGGER = 3;
// Keeps the reward ids of different schemes apart: scheme 7 on day 28 gives 7 * 1000 + 28 = 7028.
// The ids stay unique only while a scheme has fewer than 1000 days.
constexpr int PACKAGE_ID_BASE = 1000;

// A name that the path does not hold gives an empty string, so callers need no separate test for a
// missing value.
std::string pathValue(const FormCall& call, const char* name) {
    const auto found = call.request.values.find(name);
    return found == call.request.values.end() ? std::string() : found->second;
}

// The user of the path, when the session key proves him.
std::optional<UserId> provenUser(const FormCall& call) {
    const auto userId = text::toInt64(pathValue(call, "userId"));
    if (!userId) return std::nullopt;
    // The key is checked for the very id that the path names. Anything but Valid ends in the same
    // empty result as an unreadable id, so the handlers have one refusal for all of these.
    if (theAccounts->checkToken(*userId, TokenKind::Session, call.field({"SessionKey"})) != TokenState::Valid)
        return std::nullopt;
    // A locked account is turned away even with a valid key, and the user sees the same message as
    // for an expired sign-in.
    if (theAccounts->isLocked(*userId)) return std::nullopt;
    return *userId;
}

// Null for an unreadable class id as well as for an unknown one; both handlers test it before they
// dereference it.
const SignInScheme* schemeOf(const FormCall& call) {
    const auto id = text::toInt(pathValue(call, "classId"));
    return id ? theSignIns->scheme(*id) : nullptr;
}

// An item keeps its id in param1 and its count in param2. Every other type keeps its amount in
// param1, so an entry of another type with param1 = 500 becomes ItemId 0, Count 500.
Json giftsOf(const GivePackage& package) {
    Json gifts = Json::array();
    for (const GiveItem& item : package.giveItems) {
        const bool isItem = item.giveItemType == GIVE_ITEM_TYPE_ITEM;
        gifts.push(Json::object({{"Type", static_cast<int>(item.giveItemType)},
                                 {"ItemId", isItem ? item.param1 : 0},
                                 {"Count", isItem ? item.param2 : item.param1}}));
    }
    return gifts;
}

Json rewardsOf(const SignInScheme& scheme) {
    Json rewards = Json::array();
    // The rewards are stored from index 0 while the days are counted from 1, so rewards[0] goes
    // out as Param 1.
    for (std::size_t day = 0; day < scheme.rewards.size(); ++day)
        rewards.push(Json::object({{"Param", static_cast<int>(day + 1)},
                                   {"TriggerType", DAILY_TRIGGER},
                                   {"Gifts", giftsOf(scheme.rewards[day])}}));
    return rewards;
}

Json list(FormCall& call) {
    const auto userId = provenUser(call);
    if (!userId) return formAnswer(false, "登录已失效，请重新登录");
    const SignInScheme* scheme = schemeOf(call);
    if (!scheme) return formAnswer(false, "签到活动不存在");
    Json result = formAnswer(true);
    Json dates = Json::array();
    for (const UnixTime time : theSignIns->dates(*userId, *scheme)) dates.push(time);
    const auto record = theSignIns->record(*userId, *scheme);
    result.set("SignInDates", std::move(dates));
    result.set("Today", theClock->serverNow());
    // A user without a record in this scheme has signed in zero times.
    result.set("TotalSignInTimes", record ? record->total : 0);
    result.set("Rewards", rewardsOf(*scheme));
    return result;
}

Json signIn(FormCall& call) {
    const auto userId = provenUser(call);
    if (!userId) return formAnswer(false, "登录已失效，请重新登录");
    const SignInScheme* scheme = schemeOf(call);
    if (!scheme) return formAnswer(false, "签到活动不存在");
    switch (theSignIns->signIn(*userId, *scheme)) {
    case SignInResult::Done: break;
    case SignInResult::AlreadyToday: return formAnswer(false, "今天已经签到过了");
    default: return formAnswer(false, "签到失败，请稍后再试");
    }
    // Read after the sign-in, because the new total serves as the number of the day whose reward
    // is reported: a total of 3 picks rewards[2].
    const auto record = theSignIns->record(*userId, *scheme);
    const auto day = static_cast<std::size_t>(record ? record->total : 0);
    Json result = formAnswer(true, "签到成功");
    // The lower bound keeps day - 1 from wrapping round when there is no record, since day is
    // unsigned. A total beyond the last reward still answers success, only without HasGivenReward.
    if (day >= 1 && day <= scheme->rewards.size())
        result.set("HasGivenReward",
                   Json::array({Json::object({{"ID", scheme->id * PACKAGE_ID_BASE + static_cast<int>(day)},
                                              {"Gifts", giftsOf(scheme->rewards[day - 1])}})}));
    return result;
}

}  // namespace

// Both routes are registered as Open and the handlers call provenUser themselves, so a handler
// added here has to do the same before it touches a user's data. The names in braces are the keys
// that pathValue looks up.
void addLongSignInServices(Router& router) {
    constexpr const char* PATH = "/v2/SignIn/ClassId/{classId}/UserId/{userId}";
    addForm(router, "GET", PATH, Access::Open, list);
    addForm(router, "POST", PATH, Access::Open, signIn);
}

}  // namespace qx::local::web
