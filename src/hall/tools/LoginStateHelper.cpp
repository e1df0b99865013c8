/*
 * Compares the time, version and daily count stored at the previous login with the present ones,
 * keeps the resulting flags in memory and stores the new values. Each call to updateLoginState
 * counts as a login, so a repeated call turns a first login of the day into a second.
 */
#include "hall/tools/LoginStateHelper.h"

#include "hall/config/ConfigMgr.h"
#include "hall/routes/NoticeRoutes.h"
#include "host/AppDelegateBase.h"
#include "host/Config.h"

namespace qx {

namespace {

constexpr const char* KEY_LAST_TIME = "LoginState.LastLoginTime";
constexpr const char* KEY_TIMES_TODAY = "LoginState.TodayLoginTimes";
constexpr const char* KEY_LAST_VERSION = "LoginState.LastLoginVersion";

constexpr std::pair<bool LoginState::*, const char*> FLAG_TEXTS[] = {
    {&LoginState::firstLogin, "第一次登陆"},
    {&LoginState::firstLoginInVersion, "该版本第一次登陆"},
    {&LoginState::firstLoginInMonth, "第一次登陆（月）"},
    {&LoginState::firstLoginInWeek, "第一次登陆（周）"},
    {&LoginState::firstLoginInDay, "第一次登陆（日）"},
    {&LoginState::secondLoginInDay, "第二次登陆（日）"},
    {&LoginState::thirdLoginInDay, "第三次登陆（日）"},
};

std::chrono::sys_days mondayOf(const LocalTime& time) {
    using namespace std::chrono;
    const sys_days date = year{time.year} / time.month / time.day;
    // The weekday difference runs from 0 to 6, so a Sunday goes back six days and a Monday stays
    // put.
    return date - (weekday{date} - Monday);
}

}  // namespace

void LoginStateHelper::updateLoginState() {
    Config& store = theConfigMgr->getAppCfg(true);
    const std::string version = theAppDelegateBase->getVersion();
    const UnixTime now = theClock->now();
    const UnixTime lastTime = store.GetInt64Default(KEY_LAST_TIME);
    const LocalTime today = toLocalTime(now);
    const LocalTime last = toLocalTime(lastTime);
    const bool sameDay = isSameDay(lastTime, now);
    // The stored count belongs to the day of the last login, so on a new day it starts again from
    // 0.
    const int earlierToday = sameDay ? store.GetIntDefault(KEY_TIMES_TODAY) : 0;

    // With nothing stored the last time is 0, which sets firstLogin. The version falls back to the
    // running one, so that login doesn't count as the first in its version.
    _state = {.firstLogin = lastTime == 0,
              .firstLoginInVersion = store.GetStringDefault(KEY_LAST_VERSION, version) != version,
              .firstLoginInMonth = last.year != today.year || last.month != today.month,
              .firstLoginInWeek = mondayOf(last) != mondayOf(today),
              .firstLoginInDay = !sameDay,
              .secondLoginInDay = earlierToday == 1,
              .thirdLoginInDay = earlierToday == 2};

    // Written only after the flags are worked out, since these depend on the old values.
    store.SetInt(KEY_LAST_TIME, now);
    store.SetInt(KEY_TIMES_TODAY, earlierToday + std::int64_t{1});
    store.SetString(KEY_LAST_VERSION, version);
    store.Save();
}

void LoginStateHelper::logLoginState() const {
    std::string lines = "登陆信息说明\n";
    for (const auto& [flag, text] : FLAG_TEXTS)
        if (_state.*flag) (lines += text) += '\n';
    showToast(lines);
}

}  // namespace qx
