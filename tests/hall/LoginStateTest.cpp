// The device's login counters: first ever, in the version, month, week and day, and second and third of the day.
#include "support/AppTest.h"

#include "hall/config/ConfigMgr.h"
#include "hall/tools/LoginStateHelper.h"

namespace qx {

namespace {

// The defaulted comparison lets a whole login be checked in one EXPECT_EQ, so a flag that is
// wrongly set fails as surely as one that is missing.
struct Flags {
    bool month, week, day, second, third;
    bool operator==(const Flags&) const = default;
};

// It stands in the namespace of Flags so that gtest finds it and prints a failed comparison by
// flag name instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Flags& f) {
    return out << "month " << f.month << " week " << f.week << " day " << f.day << " second " << f.second << " third "
               << f.third;
}

}  // namespace

class LoginStateTest : public LoggedInTest {
protected:
    // Each call is one more login at the given time, judged against what the calls before it left
    // behind, so the order of calls within a test matters.
    static Flags loginAt(int year, int month, int day, int hour = 9) {
        theClock->setNow(toUnixTime({.year = year, .month = month, .day = day, .hour = hour}));
        theLoginStateHelper->updateLoginState();
        const LoginState& state = theLoginStateHelper->loginState();
        return {state.firstLoginInMonth, state.firstLoginInWeek, state.firstLoginInDay, state.secondLoginInDay,
                state.thirdLoginInDay};
    }
};

TEST_F(LoginStateTest, countsTheLoginsOfADayAndTellsNewMonthsAndMondayToSundayWeeks) {
    EXPECT_EQ(loginAt(2031, 6, 2, 9), (Flags{true, true, true, false, false}));  // a Monday
    EXPECT_EQ(loginAt(2031, 6, 2, 10), (Flags{false, false, false, true, false}));
    EXPECT_EQ(loginAt(2031, 6, 2, 11), (Flags{false, false, false, false, true}));
    // The fourth login of a day sets none of the five flags, but the stored count still goes on to
    // 4.
    EXPECT_EQ(loginAt(2031, 6, 2, 12), (Flags{false, false, false, false, false}));
    EXPECT_EQ(theConfigMgr->getAppCfg().GetIntDefault("LoginState.TodayLoginTimes"), 4);

    EXPECT_EQ(loginAt(2031, 6, 8), (Flags{false, false, true, false, false}));  // the Sunday after
    EXPECT_EQ(loginAt(2031, 6, 9), (Flags{false, true, true, false, false}));   // the next Monday
    EXPECT_EQ(loginAt(2031, 4, 30), (Flags{true, true, true, false, false}));   // the clock set back
    // Month and week are judged separately: 30 April and 1 May 2031 share a Monday-to-Sunday week,
    // so only the month and the day are new.
    EXPECT_EQ(loginAt(2031, 5, 1), (Flags{true, false, true, false, false}));   // Wednesday to Thursday
    EXPECT_FALSE(theLoginStateHelper->loginState().firstLogin);
}

TEST_F(LoginStateTest, anUpdateBetweenTwoLoginsOfADayIsAFirstLoginInTheVersion) {
    // The flags are not needed here. This login makes the one at 10 the second of its day.
    loginAt(2031, 6, 2, 9);
    EXPECT_FALSE(theLoginStateHelper->loginState().firstLoginInVersion);
    // Storing another version as the last one stands in for an update. The day's count is kept
    // apart from it, so the next login is both the second of the day and the first in the version.
    theConfigMgr->getAppCfg().SetString("LoginState.LastLoginVersion", "0.9.0");
    EXPECT_EQ(loginAt(2031, 6, 2, 10), (Flags{false, false, false, true, false}));
    EXPECT_TRUE(theLoginStateHelper->loginState().firstLoginInVersion);
}

}  // namespace qx
