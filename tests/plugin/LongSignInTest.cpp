/*
 * Feeds hand-built service answers to the global sign-in module and reads back the day, rewards
 * and gifts it derives from them. A list answer comes first, because a later sign-in counts on
 * from the dates it brought. The clock is set by hand where the age of a list matters. The last
 * test instead sends a real request through a replaced transport, to see the address and the log.
 */
#include "plugin/qxPluginLongSignIn/LongSignInModule.h"
#include "support/AppTest.h"

#include "engine/net/HttpClient.h"
#include "hall/core/QxApiClient.h"
#include "host/Myself.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

class LongSignInTest : public LoggedInTest {
protected:
    LongSignInTest() { module.initModule(); }

    static UnixTime at(int day, int hour, int minute = 0, int second = 0) {
        return toUnixTime({.year = 2026, .month = 6, .day = day, .hour = hour, .minute = minute, .second = second});
    }

    // A list answer with so many sign-ins, one a day up to the day before "today", which is the server's time.
    bool takeList(int dates, UnixTime today, bool lastIsToday = false) {
        Json times = Json::array();
        // Oldest first: 28 dates run from 28 days ago to yesterday. With lastIsToday they move one
        // day later, so 27 dates run from 26 days ago to today. Zero dates leave the array empty.
        for (int i = dates; i > 0; --i) times.push(today - (i - (lastIsToday ? 1 : 0)) * SECONDS_PER_DAY);
        return module.handleSignInListData(QxApiResult::fromJson(
            Json::object({{"IsSuccess", true}, {"SignInDates", times}, {"Today", today}, {"Rewards", Json::array()}})));
    }

    LongSignInModule& module = theLongSignInModule;
};

TEST_F(LongSignInTest, TheCurrentDayCountsSignInsAndStopsAtTheCycleEnd) {
    // Today is among the 27 dates, so the current day is 27 and not the next one.
    ASSERT_TRUE(takeList(27, at(10, 12), true));
    EXPECT_TRUE(module.isTodaySignIn());
    EXPECT_EQ(module.getCurrentSignInDay(), 27);
    // Today is still unsigned, which would make it day 29, but the cycle ends at 28.
    ASSERT_TRUE(takeList(28, at(10, 12)));
    EXPECT_FALSE(module.isTodaySignIn());
    EXPECT_EQ(module.getCurrentSignInDay(), 28);
    ASSERT_TRUE(takeList(0, at(10, 12)));
    EXPECT_EQ(module.getCurrentSignInDay(), 1);
}

TEST_F(LongSignInTest, OnlyDailyRewardsAreKeptInDayOrderAndARefusedListChangesNothing) {
    const auto reward = [](int day, int trigger) {
        return Json::object({{"Param", day},
                             {"TriggerType", trigger},
                             {"Gifts", Json::array({Json::object({{"Type", 0}, {"Count", day * 100}})})}});
    };
    // The rewards come out of order, and the one for day 9 has another TriggerType, so three of
    // the four remain.
    ASSERT_TRUE(module.handleSignInListData(QxApiResult::fromJson(
        Json::object({{"IsSuccess", true},
                      {"Today", at(10, 12)},
                      {"Rewards", Json::array({reward(3, 3), reward(1, 3), reward(9, 1), reward(2, 3)})}}))));
    const auto* rewards = module.getSignInRewards();
    ASSERT_TRUE(rewards);
    ASSERT_EQ(rewards->size(), 3U);
    for (int day = 1; day <= 3; ++day) {
        // Day n must stand at index n - 1, and its count of n * 100 shows that the gift moved
        // along with its day.
        EXPECT_EQ((*rewards)[static_cast<std::size_t>(day - 1)].getParam(), day);
        EXPECT_EQ((*rewards)[static_cast<std::size_t>(day - 1)].getFirstGift()->Count, day * 100);
    }
    // IsSuccess alone is not enough: this answer brings no rewards, so the handler returns false
    // and the three kept before stay.
    EXPECT_FALSE(module.handleSignInListData(
        QxApiResult::fromJson(Json::object({{"IsSuccess", true}, {"Message", "没有奖励"}}))));
    EXPECT_EQ(module.getSignInRewards()->size(), 3U);
}

TEST_F(LongSignInTest, AListIsReusedForAnHourOfTheSameDayOnly) {
    theClock->setNow(at(10, 10));
    ASSERT_TRUE(takeList(3, at(10, 10)));
    // 3599 seconds after the list it is still fresh; at 11:00, after exactly 3600, it is not.
    theClock->setNow(at(10, 10, 59, 59));
    EXPECT_FALSE(module.isNeedUpdateData());
    theClock->setNow(at(10, 11));
    EXPECT_TRUE(module.isNeedUpdateData());
    theClock->setNow(at(10, 23, 40));
    ASSERT_TRUE(takeList(3, at(10, 23, 40)));
    // Only 21 minutes have passed, but midnight lies between, and that alone makes the list stale.
    theClock->setNow(at(11, 0, 1));
    EXPECT_TRUE(module.isNeedUpdateData());
}

TEST_F(LongSignInTest, ASignInCountsTodayAndKeepsTheGiftsGiven) {
    // Seven earlier sign-ins make today day 8, and signing in must leave it at 8 rather than move
    // on to 9.
    ASSERT_TRUE(takeList(7, at(10, 12)));
    ASSERT_TRUE(module.handleSignInData(QxApiResult::fromJson(Json::object(
        {{"IsSuccess", true},
         {"HasGivenReward",
          Json::array({Json::object({{"ID", 8},
                                     {"Gifts", Json::array({Json::object({{"Type", 0}, {"Count", 100}}),
                                                            Json::object({{"Type", 0}, {"Count", 300}})})}})})}}))));
    EXPECT_TRUE(module.isTodaySignIn());
    EXPECT_EQ(module.getCurrentSignInDay(), 8);
    ASSERT_EQ(module.getNowSignInGifts().size(), 2U);
    EXPECT_EQ(module.getNowSignInGifts()[1].Count, 300);
}

// The session key travels encoded as a form value, and neither it nor the address that carries it is logged.
TEST_F(LongSignInTest, TheSessionKeyIsEncodedAndNeverLogged) {
    std::string sent;
    // Answers in place of the network, keeping the address; status 500 makes the request fail, the
    // case in which an address might be logged.
    theHttpClient->setTransport([&sent](const HttpRequest& request) -> std::optional<HttpResponse> {
        sent = request.url;
        return HttpResponse{.status = 500};
    });
    // Stays empty until the callback runs, so a missing answer is not taken for a failed one.
    std::optional<bool> answered;
    module.requestSignInInfo({this, [&answered](bool success, const std::string&) { answered = success; }});
    app.wait(0.5);
    ASSERT_EQ(answered, false);
    const std::string key = theMyself->GetSessionKey();
    // An empty text is found in any log, so the last check needs a real key.
    ASSERT_FALSE(key.empty());
    // The "?" before and "&AppId=" behind pin the whole encoded value, so a cut or raw key would
    // not match.
    EXPECT_NE(sent.find("?" + QxApiForm().add("SessionKey", key).text() + "&AppId="), std::string::npos) << sent;
    EXPECT_EQ(app.logText().find(key), std::string::npos);
}

}  // namespace
}  // namespace qx
