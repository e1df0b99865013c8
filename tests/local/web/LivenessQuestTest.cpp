// The liveness quests follow the day's liveness points, and each pays once; the week's quests count from Monday.
#include "WebFixture.h"

namespace qx {

using local::theLedger;
using local::theQuests;

using LivenessQuestTest = WebFixture;

TEST_F(LivenessQuestTest, aBoxOpensAtItsThresholdAndPaysOnceThatDay) {
    const User user = loggedIn();
    constexpr int SECOND_BOX = 971;  // 60 points
    const Signed claim{
        .method = "PUT", .path = format("/quest/{}", SECOND_BOX), .userId = user.id, .sessionKey = user.sessionKey};
    theLedger->setBalance(user.id, local::Currency::ActiveScore, 59);
    EXPECT_FALSE(theQuests->find(user.id, SECOND_BOX)->IsComplete());
    EXPECT_EQ(micro(claim)["msg"].asString(), "任务还没有完成");

    theLedger->setBalance(user.id, local::Currency::ActiveScore, 60);
    EXPECT_TRUE(theQuests->find(user.id, SECOND_BOX)->IsComplete());
    const Money wealth = theLedger->balance(user.id, local::Currency::Wealth);
    EXPECT_EQ(micro(claim)["code"].asInt(), 200);
    EXPECT_EQ(theLedger->balance(user.id, local::Currency::Wealth), wealth + 1000);
    EXPECT_EQ(theLedger->item(user.id, 2)->count, 1);
    EXPECT_EQ(micro(claim)["msg"].asString(), "奖励已经领取过了");
    EXPECT_EQ(theLedger->balance(user.id, local::Currency::Wealth), wealth + 1000);

    // Points earned later the same day leave the claimed box claimed.
    theLedger->add(user.id, local::Currency::ActiveScore, 40);
    EXPECT_TRUE(theQuests->find(user.id, SECOND_BOX)->IsRewarded());
    EXPECT_FALSE(theQuests->find(user.id, 972)->IsRewarded());
    EXPECT_TRUE(theQuests->find(user.id, 972)->IsComplete());
}

// The friend team's weekly box quests gather a whole week's hands and start again on Monday, claimed or not.
TEST_F(LivenessQuestTest, aWeeklyQuestCountsFromMondayToSunday) {
    const User user = loggedIn();
    constexpr int FIRST_WEEKLY_BOX = 1341;  // ten team hands
    const auto at = [](int day, int hour) {
        theClock->setServerNow(toUnixTime({.year = 2026, .month = 12, .day = day, .hour = hour}));
    };
    const auto hands = [&] { return theQuests->find(user.id, FIRST_WEEKLY_BOX)->GetEventCount(0); };
    at(23, 10);  // a Wednesday
    theQuests->count(user.id, "team_play", 6);
    at(27, 23);  // the Sunday after
    EXPECT_EQ(hands(), 6);
    theQuests->count(user.id, "team_play", 4);
    EXPECT_TRUE(theQuests->find(user.id, FIRST_WEEKLY_BOX)->IsComplete());
    EXPECT_FALSE(theQuests->find(user.id, 1342)->IsComplete());
    EXPECT_EQ(theQuests->claim(user.id, FIRST_WEEKLY_BOX), local::ClaimResult::Success);
    at(28, 0);  // Monday
    EXPECT_EQ(hands(), 0);
    EXPECT_FALSE(theQuests->find(user.id, FIRST_WEEKLY_BOX)->IsRewarded());
}

}  // namespace qx
