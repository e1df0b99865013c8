// The relief fund: which quick purchase a player's payments earn, what a share claims when no quest goes with it, and
// what its tip counts in.
#include "support/AppTest.h"

#include "hall/core/MicroServiceApi.h"
#include "hall/routes/OfferRoutes.h"
#include "hall/ui/shop/GetReliefLayer.h"
#include "host/Myself.h"

namespace qx {

TEST(ReliefRules, theQuickPurchaseFollowsTheHighestPaymentAmongThePackagesFromTheCheapest) {
    const RechargeList four{
        {.id = 4, .price = 68}, {.id = 1, .price = 6}, {.id = 3, .price = 30}, {.id = 2, .price = 12}};
    const std::pair<std::optional<double>, int> cases[] = {{{}, 1},   {0, 1},  {3, 1},  {3.5, 2}, {12, 2},
                                                           {12.5, 3}, {30, 3}, {31, 4}, {500, 4}};
    for (const auto& [paid, expected] : cases) {
        const auto picked = GetReliefLayer::pickQuickPurchase(four, paid);
        ASSERT_TRUE(picked) << paid.value_or(-1);
        EXPECT_EQ(picked->id, expected) << paid.value_or(-1);
    }
    EXPECT_FALSE(GetReliefLayer::pickQuickPurchase({four[0], four[1]}, 20));
}

// The fourth claim of the day has no share quest: sharing for it still claims, as a plain claim does.
TEST_F(LoggedInTest, aShareForAClaimWithoutItsQuestClaimsPlainly) {
    app.run("server wealth 200\nwait 1");
    auto& record = MicroServiceApi::relief().reliefWealthInfo;
    ASSERT_TRUE(record);
    record->TotalCount = 5;
    record->CurrentCount = 2;
    record->AdsRewardCount = 0;
    ROUTE_RELIEF.open();
    app.run("until GetReliefLayer\nexpect share_check\ntap claim_btn\nuntil \"发送\"\ntap \"发送\"\n"
            "until ReceiveRewardsLayer 5");
    EXPECT_EQ(theMyself->GetWealth(), 1200);
}

// The tip names what the relief is counted in: gold eggs in the lobby, silver eggs where beans are played for.
TEST_F(LoggedInTest, theTipNamesTheCurrencyThatRunsShort) {
    app.run("server wealth 200\nwait 1");
    ROUTE_RELIEF.open();
    app.run("until GetReliefLayer\nexpect \"金蛋不足500时可领取救济金\"\n"
            "tap GetReliefLayer/close_btn\ngone GetReliefLayer");
    app.run("set switches.show_hpbean true\nrestart\nlogin\nserver beans 200\nwait 1");
    ROUTE_RELIEF.open();
    app.run("until GetReliefLayer\nexpect \"银蛋不足500时可领取救济金\"\nabsent \"金蛋不足\"");
}

}  // namespace qx
