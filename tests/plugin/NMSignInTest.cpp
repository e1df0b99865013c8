/*
 * Feeds hand-built answers to the global month sign-in module under a fixed clock and reads back
 * its calendar, totals and days left to make up. Information has to be taken first, since sign-ins
 * and make-ups count on from the days it marks as signed. The user's registration time, which
 * reaches the client through the local ledger, limits how far back a make-up may go. The last two
 * tests use the running app instead, for a change of login and for the rules dialog.
 */
#include "plugin/qxPluginNaturalMonthSignIn/NMSignInModule.h"
#include "support/AppTest.h"

#include "hall/config/ConfigMgr.h"
#include "host/Config.h"
#include "host/Myself.h"
#include "local/Ledger.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

class NMSignInTest : public LoggedInTest {
protected:
    NMSignInTest() { module.initModule(); }

    static UnixTime at(int year, int month, int day, int hour = 12) {
        return toUnixTime({.year = year, .month = month, .day = day, .hour = hour});
    }

    // An information answer of a month with so many days, the signed ones first, the last sign-in at that time.
    static MApiOutput information(int days, int signedDays, UnixTime last) {
        Json awards = Json::array();
        // Day n gives n * 100, so a test can tell from the amount which day's award it holds.
        for (int day = 1; day <= days; ++day)
            awards.push(Json::object(
                {{"signin_reward_id", day},
                 {"givepkg_id", 100 + day},
                 {"givepkg_info_vo",
                  Json::object({{"givepkg_items", Json::array({Json::object({{"give_item_type", 0},
                                                                             {"give_item_param1", day * 100}})})}})}}));
        MApiOutput output{.code = MApiOutput::CODE_OK, .success = true};
        output.data = Json::object({{"award_info_volist", awards}});
        // Without signed days the answer has no user data at all, and the last sign-in time is
        // left out with it.
        if (signedDays > 0) {
            std::string flags(static_cast<std::size_t>(signedDays), '1');
            // The flags are one character a day, padded to the month's length: 4 of 30 gives four
            // ones and 26 zeros.
            flags.resize(static_cast<std::size_t>(days), '0');
            output.data.set("user_signin_data_dto", Json::object({{"signin_class_id", 80101},
                                                                  {"last_signin_time", formatTime(last)},
                                                                  {"total_signin_times", signedDays},
                                                                  {"signin_flags", flags}}));
        }
        return output;
    }

    // The lobby's record of the user then names that registration time.
    void registerAt(UnixTime time) {
        // The change goes through the ledger and reaches the client a little later, so the helper
        // waits and then checks that it has arrived.
        UserProfile profile = local::theLedger->user(theMyself->GetId()).value();
        profile.registerTime = time;
        ASSERT_TRUE(local::theLedger->updateUser(profile));
        app.wait(0.5);
        ASSERT_EQ(theMyself->profile().registerTime, time);
    }

    NMSignInModule& module = theNMSignInModule;
};

TEST_F(NMSignInTest, TheDaysLeftToMakeUpCountTheMonthSoFarLessTheSignedOnes) {
    // Registered the month before, so that registration cuts nothing off these counts.
    registerAt(at(2026, 5, 20));
    struct Case {
        int day;
        int signedDays;
        bool today;
        int left;
    };
    // Today is no day to make up: on the 10th with 4 signed and today open, 9 - 4 = 5 are left.
    // With 5 signed, today among them, the nine days before hold 4 of them, and again 5 are left.
    for (const Case& c : {Case{1, 0, false, 0}, Case{10, 4, false, 5}, Case{10, 5, true, 5}, Case{3, 3, true, 0}}) {
        theClock->setNow(at(2026, 6, c.day));
        // The time of the last sign-in, not the flags, tells whether today is signed: a minute ago
        // against the morning of the 1st.
        const UnixTime last = c.today ? theClock->now() - 60 : at(2026, 6, 1, 8);
        module.takeInformation(true, information(30, c.signedDays, last));
        EXPECT_EQ(module.isTodaySignined(), c.today) << c.day;
        EXPECT_EQ(module.getCanReSigninDay(), c.left) << "day " << c.day << ", " << c.signedDays << " signed";
    }
}

// A player who registered this month never had the days before to sign: they are not offered to be made up.
TEST_F(NMSignInTest, TheDaysLeftToMakeUpStartOnTheDayTheUserRegistered) {
    struct Case {
        UnixTime registered;
        int signedDays;
        int left;
    };
    theClock->setNow(at(2026, 6, 10));
    // On the 10th, a user registered on the 8th can make up the 8th and 9th, so 2 are left, or
    // none once two are signed. One registered today has none, and one from May has all nine days
    // before today.
    for (const Case& c : {Case{at(2026, 6, 10, 8), 0, 0}, Case{at(2026, 6, 8, 9), 0, 2}, Case{at(2026, 6, 8, 9), 2, 0},
                          Case{at(2026, 5, 20), 0, 9}}) {
        registerAt(c.registered);
        module.takeInformation(true, information(30, c.signedDays, at(2026, 6, 9)));
        EXPECT_EQ(module.getCanReSigninDay(), c.left) << formatTime(c.registered) << ", " << c.signedDays << " signed";
    }
}

TEST_F(NMSignInTest, ASignInOfAnEarlierMonthCountsNothingWhateverTheFlagsSay) {
    theClock->setNow(at(2026, 7, 3));
    // The answer flags 20 days as signed, but its last sign-in was in June and the clock stands in
    // July, so the total is 0 and making up starts at day 1. The awards are still taken for all 31
    // days.
    module.takeInformation(true, information(31, 20, at(2026, 6, 28)));
    EXPECT_EQ(module.getTotalSigninDay(), 0);
    EXPECT_EQ(module.getResigninDay(), 1);
    ASSERT_EQ(module.getSigninDataArr().size(), 31U);
    EXPECT_EQ(module.getSigninData(31)->wealthNum, 3100);
    // A day beyond the calendar gives an empty result.
    EXPECT_FALSE(module.getSigninData(32));
}

TEST_F(NMSignInTest, TheMonthHasItsCalendarDays) {
    // A century year is a leap year only when 400 divides it: 2000 has 29 days in February, 2100
    // has 28.
    for (const auto& [year, month, days] : {std::tuple{2100, 2, 28}, {2000, 2, 29}, {2024, 2, 29}, {2026, 4, 30}}) {
        theClock->setNow(at(year, month, 10));
        EXPECT_EQ(module.getValidateDayNum(), days) << year << "-" << month;
    }
}

TEST_F(NMSignInTest, ASignInThatCountsMoreDaysThanExpectedStartsANewCycle) {
    theClock->setNow(at(2026, 6, 10));
    module.takeInformation(true, information(30, 4, at(2026, 6, 9)));
    MApiOutput answer{.code = MApiOutput::CODE_OK, .success = true};
    answer.data = Json::object({{"flag", "110000000000000000000000000000"}});
    // The sign-in is for day 1, yet the flags hold two signed days, and that surplus marks the new
    // cycle. The calendar is cleared and the total returns to 0, while getSinginedDayNo still
    // gives the answer's 2.
    module.takeSignIn(1, answer);
    EXPECT_TRUE(module.isNextCycle());
    EXPECT_EQ(module.getTotalSigninDay(), 0);
    EXPECT_EQ(module.getSinginedDayNo(), 2);
    for (const NMSigninData& day : module.getSigninDataArr()) EXPECT_EQ(day.signinFlag, UNSIGNIN) << day.dayNo;
    EXPECT_EQ(module.getResigninDay(), 1);
}

TEST_F(NMSignInTest, ASignInWithinTheCycleMarksItsDayAndCountsIt) {
    theClock->setNow(at(2026, 6, 10));
    module.takeInformation(true, information(30, 4, at(2026, 6, 9)));
    MApiOutput answer{.code = MApiOutput::CODE_OK, .success = true};
    // Five ones, just one more than the four already known, so the cycle goes on and day 5 is
    // marked.
    answer.data = Json::object({{"flag", "111110000000000000000000000000"}});
    module.takeSignIn(module.getCurrentDayNo(), answer);
    EXPECT_FALSE(module.isNextCycle());
    EXPECT_EQ(module.getTotalSigninDay(), 5);
    EXPECT_EQ(module.getSinginedDayNo(), 5);
    EXPECT_EQ(module.getSigninData(5)->signinFlag, SIGNINED);
    EXPECT_TRUE(module.isTodaySignined());
}

TEST_F(NMSignInTest, AMakeUpCountsTodayAsSignedAndNamesTheNewTotal) {
    theClock->setNow(at(2026, 6, 10));
    module.takeInformation(true, information(30, 4, at(2026, 6, 9)));
    // With four days signed the next to make up is day 5. It is marked RESIGNINED, unlike a plain
    // sign-in, and today counts as signed as well.
    module.takeRepair(module.getResigninDay());
    EXPECT_TRUE(module.isTodaySignined());
    EXPECT_EQ(module.getTotalSigninDay(), 5);
    EXPECT_EQ(module.getSinginedDayNo(), 5);
    EXPECT_EQ(module.getSigninData(5)->signinFlag, RESIGNINED);
    EXPECT_TRUE(module.isTodaySigninFinished());
}

// The scheme, its answers and the calendar belong to the login: another user asks the service afresh.
TEST_F(NMSignInTest, AnotherLoginForgetsTheSchemeAndTheCalendar) {
    theClock->setNow(at(2026, 6, 10));
    bool settled = false;
    // This asks the service itself, which supplies the scheme's ID; the calendar is then set by
    // hand to a known state.
    module.checkSingInInfo({this, [&settled] { settled = true; }});
    app.wait(1);
    ASSERT_TRUE(settled);
    EXPECT_EQ(module.getSignInId(), 80101);
    module.takeInformation(true, information(30, 4, at(2026, 6, 9)));
    // Shows that there was something to forget; otherwise the zeros after the login would prove
    // nothing.
    EXPECT_EQ(module.getTotalSigninDay(), 4);
    app.login();
    EXPECT_EQ(module.getSignInId(), 0);
    EXPECT_EQ(module.getTotalSigninDay(), 0);
    EXPECT_TRUE(module.getSigninDataArr().empty());
    EXPECT_FALSE(module.isTodaySigninFinished());
}

// The rules scroll with their bar hidden, though they run past their view.
TEST_F(LoggedInTest, TheMonthSignInsRulesShowNoBar) {
    app.run("tap NaturalMonthSignInBtnLayer/btn\nuntil NMSignInLayer\ntap btn_rule\nuntil NMSignInRuleLayer\nwait 0.3\n");
    auto* view = dynamic_cast<ScrollView*>(Driver::find("NMSignInRuleLayer/scrollview"));
    ASSERT_NE(view, nullptr);
    // The rules must be taller than their view, or a missing bar would tell nothing.
    EXPECT_GT(view->innerSize().height, view->contentSize().height);
    EXPECT_FALSE(view->showsScrollBar());
}

}  // namespace
}  // namespace qx
