/*
 * Fetches the state of the sign-in cycle, keeps it for the login and works out from it which day
 * the player stands at. initModule has to run before a request, because loadCfg supplies the class
 * id that the address is built from. requestSignInInfo refreshes the cache through
 * handleSignInListData or reuses it, while requestSignInDo posts today's sign-in and lets
 * handleSignInData extend the cached dates. The day queries read that same cache, so they follow
 * both answers without another request.
 */
#include "plugin/qxPluginLongSignIn/LongSignInModule.h"

#include "base/Log.h"
#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/QxApiClient.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallDataMgr.h"
#include "host/Myself.h"

#include <algorithm>

namespace qx {

namespace {

constexpr const char* DATE = "%Y%m%d";

// Cuts a moment down to its calendar day, so that two times compare equal whatever their hours.
std::string dateOf(UnixTime time) { return formatTime(time, DATE); }

std::string failureText(const QxApiResult& result) { return result.messageOr(ClientString::STRING_FAILED_TO_GET_DATA); }

std::vector<SignInGift> giftsOf(const Json& list) { return list.map(&SignInGift::fromJson); }

}  // namespace

SignInReward::SignInReward(int param, std::vector<SignInGift> gifts) : _Param(param), _Gifts(std::move(gifts)) {
    // An empty package is logged but still kept as a day of the cycle, so callers of getFirstGift
    // must handle nullopt.
    if (_Gifts.empty()) log::error("第{}天签到数据礼包为空", _Param);
}

std::optional<SignInGift> SignInReward::getFirstGift() const {
    if (_Gifts.empty()) return std::nullopt;
    return _Gifts.front();
}

void LongSignInModule::initModule() {
    init();
    loadCfg();
    theSignInGiftModule.initModule();
}

void LongSignInModule::init() {
    _MaxDay = 28;
    _NowGifts.clear();
}

void LongSignInModule::loadCfg() {
    _signCfg = GameClientLibUtil::readJsonToTable(std::string(RES) + "config/signin.json");
    _SignInClassId = _signCfg["SignInClassId"].asString();
}

// The record belongs to the login and not to this module, so it is looked up at each use instead
// of being held in a member.
LongSignInCache& LongSignInModule::cache() const { return theHallDataMgr->perLogin<LongSignInCache>(); }

// Null means that no list has been taken in this login; an empty list gives a pointer to an empty
// vector. The next list answer replaces the contents, so don't hold on to its elements across a
// request.
const std::vector<SignInReward>* LongSignInModule::getSignInRewards() const {
    const auto& rewards = cache().Rewards;
    return rewards ? &*rewards : nullptr;
}

int LongSignInModule::getSignInDay() const { return std::min(static_cast<int>(cache().SignInDates.size()), _MaxDay); }

// Compares the newest counted date with the server's time of the last list, not with the device
// clock.
bool LongSignInModule::isTodaySignIn() const {
    const int days = getSignInDay();
    // Without this test an empty cycle would index the dates at -1.
    if (days <= 0) return false;
    return dateOf(cache().SignInDates[static_cast<std::size_t>(days - 1)]) == dateOf(cache().Today);
}

// The day that today's sign-in has or would get. With 5 dates it is 5 if the fifth is today's,
// otherwise 6; with 28 it stays 28.
int LongSignInModule::getCurrentSignInDay() const {
    const int days = getSignInDay();
    return std::min(isTodaySignIn() ? days : days + 1, _MaxDay);
}

std::string LongSignInModule::getSignInUrl() const {
    if (_SignInClassId.empty()) return {};
    return format("{}/v2/SignIn/ClassId/{}/UserId/{}", theConfigMgr->GetUrl(CONFIG_URL_API_DOMAIN), _SignInClassId,
                  theMyself->GetId());
}

// The session key travels percent-encoded, and the address that carries it is never logged.
std::string LongSignInModule::credentials() const {
    return QxApiForm().add("SessionKey", theMyself->GetSessionKey()).add("AppId", theConfigMgr->GetAppId()).text();
}

// Both times are the device's. A list fetched at 10:00:00 is reused at 10:59:59 (3599 seconds) but
// not at 11:00:00, and one from 23:50 is dropped at 00:05 because the date differs. A cycle
// without dates is asked for each time.
bool LongSignInModule::isNeedUpdateData() const {
    const LongSignInCache& record = cache();
    if (!record.requestTime || record.SignInDates.empty()) return true;
    const UnixTime now = theClock->now();
    return dateOf(*record.requestTime) != dateOf(now) || now - *record.requestTime >= REUSE_SECONDS;
}

bool LongSignInModule::handleSignInListData(const QxApiResult& result) {
    // Tested before the first write, which is what leaves the cache whole on a refusal.
    if (!result.IsSuccess || !result["Rewards"].isArray()) return false;
    LongSignInCache& record = cache();
    record.requestTime = theClock->now();
    record.SignInDates = result["SignInDates"].map([](const Json& date) { return date.asInt64(); });
    record.Today = result["Today"].asInt64();
    record.TotalSignInTimes = result["TotalSignInTimes"].asInt();
    std::vector<SignInReward> rewards;
    for (const Json& reward : result["Rewards"].items())
        if (reward["TriggerType"].asInt() == DAILY_TRIGGER)
            rewards.emplace_back(reward["Param"].asInt(), giftsOf(reward["Gifts"]));
    // The days are put in order here whatever order the service sends; rewards with the same day
    // keep the order they came in.
    std::ranges::stable_sort(rewards, {}, &SignInReward::getParam);
    record.Rewards = std::move(rewards);
    return true;
}

bool LongSignInModule::handleSignInData(const QxApiResult& result) {
    if (!result.IsSuccess) return false;
    // With 5 earlier dates this is day 6, and it stays 6 after the push, as the sixth date is then
    // today's.
    const int day = getCurrentSignInDay();
    LongSignInCache& record = cache();
    // Pushing the server's time of the last list makes isTodaySignIn compare like with like, with
    // no new list needed.
    record.SignInDates.push_back(record.Today);
    int packageId = 0;
    std::int64_t wealth = 0;
    const Json& given = result["HasGivenReward"];
    if (given.isArray() && !given.empty()) {
        packageId = given[0]["ID"].asInt();
        _NowGifts = giftsOf(given[0]["Gifts"]);
        for (const SignInGift& gift : _NowGifts)
            if (gift.Type == GIVE_ITEM_TYPE_WEALTH) wealth = gift.Count;
    }
    theAnalyticsHelper->logSignIn(text::toInt(_SignInClassId).value_or(0), day, packageId, wealth);
    return true;
}

void LongSignInModule::requestSignInInfo(Answer callback) {
    // A fresh cache answers at once, before this method returns, so the caller must be ready for
    // the callback when it calls.
    if (!isNeedUpdateData()) return callback(true, "");
    const std::string url = getSignInUrl();
    if (url.empty()) return callback(false, ClientString::STRING_FAILED_TO_GET_DATA);
    theQxApiClient->getDataFromUrl(url + "?" + credentials(),
                                   {this, [this, callback](bool ok, const QxApiResult& result) {
                                        if (ok && handleSignInListData(result)) return callback(true, "");
                                        callback(false, failureText(result));
                                    }});
}

void LongSignInModule::requestSignInDo(Answer callback) {
    const std::string url = getSignInUrl();
    if (url.empty()) return callback(false, ClientString::STRING_FAILED_TO_GET_DATA);
    // Here the credentials travel as the body, whereas the list request carries them in the query.
    theQxApiClient->postDataFromUrl(url,
                                    {this,
                                     [this, callback](bool ok, const QxApiResult& result) {
                                         if (ok && handleSignInData(result)) return callback(true, "");
                                         callback(false, failureText(result));
                                     }},
                                    credentials());
}

}  // namespace qx
