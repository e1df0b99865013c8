#include "plugin/qxPluginNaturalMonthSignIn/NMSignInModule.h"

#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/BuildEnv.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/SignInApi.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallDataMgr.h"
#include "host/Myself.h"

#include <algorithm>
#include <memory>

namespace qx {

namespace {

constexpr const char* FINISHED_DATE = "%Y-%m-%d";

bool sameDate(UnixTime a, UnixTime b) {
    const LocalTime x = toLocalTime(a), y = toLocalTime(b);
    return x.year == y.year && x.month == y.month && x.day == y.day;
}

int monthKey(UnixTime time) {
    const LocalTime local = toLocalTime(time);
    return local.year * 1000 + local.month;
}

}  // namespace

void NMSignInModule::initModule() {
    if (std::exchange(_initialised, true)) return;
    theNMSignInRewardModule.initModule();
    const bool dev = buildEnv() == ENUM_BUILD_DEV;
    configure(
        GameClientLibUtil::readJsonToTable(std::string(RES) + (dev ? "config/signin_dev.json" : "config/signin.json")));
}

void NMSignInModule::configure(Json config) { _config = std::move(config); }

NMSignInCache& NMSignInModule::cache() const { return theHallDataMgr->perLogin<NMSignInCache>(); }

int NMSignInModule::silverId() const { return text::toInt(_config["silverSignInClassId"].asString()).value_or(0); }

void NMSignInModule::checkSingInInfo(Callback<> callback) {
    if (cache().schemeId) return callback();
    Config& store = theConfigMgr->getUserPluginCfg(true);
    const UnixTime noted = store.GetInt64Default(LAST_TIME_KEY);
    const int notedId =
        noted > 0 && monthKey(noted) == monthKey(theClock->now()) ? store.GetIntDefault(LAST_ID_KEY) : 0;
    cache().schemeId = 0;
    if (notedId > 0) return settle(notedId), callback();
    std::vector<int> schemes{_config["goldSignInClassId"].asInt()};
    if (silverId() > 0) schemes.push_back(silverId());
    auto waiting = std::make_shared<std::size_t>(schemes.size());
    for (const int scheme : schemes) {
        const auto answered = [this, waiting, callback](bool ok, const MApiOutput& output) {
            const auto info = SignInApi::SignInInfoResponse::fromJson(output.data);
            if (ok && output.succeeded() && info.record) cache().schemeId = info.record->classId;
            if (--*waiting == 0) settle(0), callback();
        };
        NMSignInCache::StoredAnswer& stored = cache().responseData[scheme];
        if (stored.success && stored.time > theClock->now() - REUSE_SECONDS) {
            answered(true, stored.output);
            continue;
        }
        SignInApi::requestInfo(scheme,
                               {this, [this, scheme, answered](bool ok, const MApiOutput& output) {
                                    cache().responseData[scheme] = {ok && output.succeeded(), output, theClock->now()};
                                    answered(ok, output);
                                }});
    }
}

void NMSignInModule::settle(int noted) {
    if (noted > 0) cache().schemeId = noted;
    if (cache().schemeId.value_or(0) == 0) cache().schemeId = _config["goldSignInClassId"].asInt();
    writeNotes();
}

void NMSignInModule::requestSignInInfo(Answer callback) {
    const int scheme = getSignInId();
    const NMSignInCache::StoredAnswer& stored = cache().responseData[scheme];
    if (stored.success && stored.time > theClock->now() - REUSE_SECONDS) {
        takeInformation(true, stored.output);
        return callback(true, stored.output);
    }
    SignInApi::requestInfo(scheme,
                           {this, [this, scheme, callback](bool ok, const MApiOutput& output) {
                                cache().responseData[scheme] = {ok && output.succeeded(), output, theClock->now()};
                                takeInformation(ok, output);
                                callback(ok, output);
                            }});
}

void NMSignInModule::takeInformation(bool ok, const MApiOutput& output) {
    if (!ok || !output.succeeded()) return;
    NMSignInCache& record = cache();
    const auto info = SignInApi::SignInInfoResponse::fromJson(output.data);
    const auto last = info.record ? parseTime(info.record->lastSignInTime) : std::nullopt;
    if (info.record && last && monthKey(theClock->now()) <= monthKey(*last)) {
        record.lastSigninTime = *last;
        record.totalSigninTimes = info.record->totalSignInTimes;
        record.signinFlags = info.record->flags;
    } else {
        record.lastSigninTime = 0;
        record.totalSigninTimes = 0;
        record.signinFlags.clear();
    }
    rebuildCalendar(output);
}

NMSignInRewardRecord NMSignInModule::rewardOf(const GivePkgItem& item) const {
    NMSignInRewardRecord reward{.rewardType = item.give_item_type};
    if (item.give_item_param2 == 0) {
        reward.rewardCount = item.give_item_param1;
    } else {
        reward.rewardId = item.give_item_param1;
        reward.rewardCount = item.give_item_param2;
    }
    const SignInGift gift{reward.rewardType, reward.rewardId, reward.rewardCount};
    reward.rewardName = theNMSignInRewardModule.getGiftName(gift);
    reward.rewardIcon = theNMSignInRewardModule.getGiftShowImage(gift);
    return reward;
}

// A day that the answer has no entry for stays out of the calendar, and so shows nothing and pays nothing.
void NMSignInModule::rebuildCalendar(const MApiOutput& output) {
    NMSignInCache& record = cache();
    const auto info = SignInApi::SignInInfoResponse::fromJson(output.data);
    record.signDatas.clear();
    int dayNo = 0;
    for (const SignInApi::DayAward& award : info.awards) {
        NMSigninData day{.dayNo = ++dayNo, .signRewardId = award.signInRewardId, .givePkgId = award.givePkgId};
        for (const GivePkgItem& item : award.items) {
            if (item.give_item_type == GIVE_ITEM_TYPE_WEALTH) day.wealthNum = item.give_item_param1;
            day.rewards.push_back(rewardOf(item));
        }
        day.signinFlag = SignInApi::dayFlag(record.signinFlags, dayNo);
        const Json& params = _config["signinParams"][std::to_string(dayNo)];
        if (params.has("toggle")) day.toggle = params["toggle"].asInt();
        day.isLottery = params["isLottery"].asBool();
        if (day.isLottery && !day.rewards.empty()) {
            day.rewards.front().rewardName = params["rewardName"].asString();
            day.rewards.front().rewardIcon = params["rewardIcon"].asString();
        }
        record.signDatas.push_back(std::move(day));
    }
}

void NMSignInModule::markStale() { cache().responseData[getSignInId()].time = 0; }

void NMSignInModule::requestDoSignin(Answer callback) {
    const int expected = getCurrentDayNo();
    SignInApi::requestSignIn(getSignInId(), {this, [this, expected, callback](bool ok, const MApiOutput& output) {
                                                 if (ok && output.succeeded()) takeSignIn(expected, output);
                                                 callback(ok, output);
                                             }});
}

void NMSignInModule::takeSignIn(int expectedDay, const MApiOutput& output) {
    NMSignInCache& record = cache();
    markStale();
    record.isNextCycle = false;
    const int signedDays = SignInApi::signedDays(output.data["flag"].asString());
    record.lastSigninTime = theClock->now();
    if (signedDays >= 1 && static_cast<std::size_t>(signedDays) <= record.signDatas.size())
        record.signDatas[static_cast<std::size_t>(signedDays - 1)].signinFlag = SIGNINED;
    // A new cycle starts from a blank calendar, until its information is asked for again.
    if (expectedDay < signedDays) {
        record.totalSigninTimes = 0;
        record.isNextCycle = true;
        for (NMSigninData& day : record.signDatas) day.signinFlag = UNSIGNIN;
    } else {
        ++record.totalSigninTimes;
    }
    record.signinedDay = signedDays;
    writeNotes();
    logSignIn(signedDays);
}

void NMSignInModule::requestDoResignin(Answer callback) {
    const int day = getResigninDay();
    SignInApi::requestRepair(getSignInId(), day, {this, [this, day, callback](bool ok, const MApiOutput& output) {
                                                      if (ok && output.succeeded()) takeRepair(day);
                                                      callback(ok, output);
                                                  }});
}

// A make-up marks today as signed, as the service counts it.
void NMSignInModule::takeRepair(int day) {
    NMSignInCache& record = cache();
    markStale();
    if (day >= 1 && static_cast<std::size_t>(day) <= record.signDatas.size())
        record.signDatas[static_cast<std::size_t>(day - 1)].signinFlag = RESIGNINED;
    record.lastSigninTime = theClock->now();
    ++record.totalSigninTimes;
    record.signinedDay = record.totalSigninTimes;
    writeNotes();
    logSignIn(day);
}

void NMSignInModule::logSignIn(int day) const {
    const NMSigninData* data = getSigninData(day);
    theAnalyticsHelper->logSignIn(getSignInId(), day, data ? data->givePkgId : 0, data ? data->wealthNum : 0);
}

void NMSignInModule::requestLottery(LotteryAnswer callback) {
    SignInApi::requestLottery(_config["lotteryId"].asInt(),
                              {this, [this, callback](bool ok, const MApiOutput& output) {
                                   std::vector<NMSignInRewardRecord> rewards;
                                   if (ok && output.succeeded())
                                       for (const GivePkgItem& item :
                                            GivePkgItem::listFromJson(output.data["givepkg_items"]))
                                           rewards.push_back(rewardOf(item));
                                   callback(ok, output, std::move(rewards));
                               }});
}

void NMSignInModule::requestLotteryRecords(Answer callback) {
    SignInApi::requestLotteryResults(
        _config["lotteryId"].asInt(),
        {this, [this, callback](bool ok, const MApiOutput& output) {
             if (ok && output.succeeded())
                 cache().records = output.data.map([](const Json& entry) {
                     return NMLotteryRecord{entry["nick_name"].asString(), entry["item_name"].asString()};
                 });
             callback(ok, output);
         }});
}

bool NMSignInModule::isTodaySignined() const {
    return cache().lastSigninTime != 0 && sameDate(cache().lastSigninTime, theClock->now());
}

int NMSignInModule::getCurrentDayNo() const { return getTotalSigninDay() + (isTodaySignined() ? 0 : 1); }

// The days of the month gone by that no sign-in filled; the days before the user registered were never his to sign,
// so a player who joined this month may make up only the days since.
int NMSignInModule::getCanReSigninDay() const {
    const UnixTime now = theClock->now();
    const int today = toLocalTime(now).day;
    const UnixTime registered = theMyself->profile().registerTime;
    const int beforeJoining = registered > 0 && registered <= now && monthKey(registered) == monthKey(now)
                                  ? toLocalTime(registered).day - 1
                                  : 0;
    return std::max(0, today - beforeJoining - getTotalSigninDay() - (isTodaySignined() ? 0 : 1));
}

int NMSignInModule::getValidateDayNum() const {
    const LocalTime today = toLocalTime(theClock->now());
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (today.year % 4 == 0 && today.year % 100 != 0) || today.year % 400 == 0;
    return today.month == 2 && leap ? 29 : DAYS[(today.month - 1) % 12];
}

const NMSigninData* NMSignInModule::getSigninData(int day) const {
    const auto& days = cache().signDatas;
    return day >= 1 && static_cast<std::size_t>(day) <= days.size() ? &days[static_cast<std::size_t>(day - 1)]
                                                                    : nullptr;
}

std::vector<NMSignInRewardRecord> NMSignInModule::getSigninRewards(int day) const {
    const NMSigninData* data = getSigninData(day);
    return data ? data->rewards : std::vector<NMSignInRewardRecord>{};
}

bool NMSignInModule::isLotterySignin(int day) const {
    const NMSigninData* data = getSigninData(day);
    return data && data->isLottery;
}

int NMSignInModule::getResigninDay() const {
    for (const NMSigninData& day : cache().signDatas)
        if (day.signinFlag == UNSIGNIN) return day.dayNo;
    return 0;
}

int NMSignInModule::getResigninItemCount() const {
    const OwnedItem* item = theMyself->GetItemByID(_config["resigninItemId"].asInt());
    return item ? item->count : 0;
}

bool NMSignInModule::hasLotteryChance() const {
    const OwnedItem* item = theMyself->GetItemByID(_config["lotteryTicketId"].asInt());
    return item && item->count > 0;
}

std::string NMSignInModule::getRuleInfo() const {
    return GameClientLibUtil::readJsonToTable(std::string(RES) + "config/rule.json")["text"].asString();
}

bool NMSignInModule::isTodaySigninFinished() const {
    return theConfigMgr->getUserPluginCfg(true).GetStringDefault(FINISHED_KEY) ==
           formatTime(theClock->now(), FINISHED_DATE);
}

void NMSignInModule::writeNotes() {
    Config& store = theConfigMgr->getUserPluginCfg(true);
    store.SetInt(LAST_ID_KEY, getSignInId());
    store.SetInt(LAST_TIME_KEY, theClock->now());
    if (isTodaySignined()) store.SetString(FINISHED_KEY, formatTime(theClock->now(), FINISHED_DATE));
}

void NMSignInModule::saveUserCfg() { theConfigMgr->getUserPluginCfg(true).Save(); }

}  // namespace qx
