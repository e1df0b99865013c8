// The limited offer's window: the time left as it counts down, its close when the window ends, what it writes, and a
// purchase.
#include "support/AppTest.h"

#include "base/Clock.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/ui/shop/GameLimitRechargeLayer.h"
#include "host/Myself.h"

namespace qx {

TEST(OfferRules, theWindowsTimeLeftIsWrittenInMinutesAndSecondsOfTwoDigits) {
    EXPECT_EQ(GameLimitRechargeLayer::remainingText(1800), "30:00");
    EXPECT_EQ(GameLimitRechargeLayer::remainingText(61), "01:01");
    EXPECT_EQ(GameLimitRechargeLayer::remainingText(1), "00:01");
}

// A window opened 1799 s ago shows its last second after the pop-in, and the offer closes a second later.
TEST_F(LoggedInTest, aLimitedOfferOpenedInItsLastSecondClosesWhenTheWindowEnds) {
    constexpr int OFFER = 2300107;
    GameClientLibUtil::resetGameRechargeTime(OFFER);
    theClock->setNow(theClock->now() + GameClientLibUtil::LIMIT_OFFER_SECONDS - 1);
    GameClientLibUtil::showGameLimitRechargeLayer("", false, ScoreType::WEALTH);
    app.run("until GameLimitRechargeLayer\nuntil \"00:01\" 2");
    app.wait(2);
    EXPECT_FALSE(shown("GameLimitRechargeLayer"));
}

// The offer counts each reward as "x" and its whole count, and writes its VC price followed by the
// price digits' "/" before the coin.
TEST_F(LoggedInTest, aLimitedOfferCountsItsRewardsWithXAndPricesItsVcBeforeTheSlash) {
    GameClientLibUtil::resetGameRechargeTime(2300107);
    GameClientLibUtil::showGameLimitRechargeLayer("", false, ScoreType::WEALTH);
    app.run("until GameLimitRechargeLayer\nexpect GameLimitRechargeLayer/price/\"60/\"\n"
            "expect showItemScrollView/count/\"x72000\"\nexpect showItemScrollView/count/\"x2\"\n");
}

// Bought with the VC held, the pack's rewards arrive in the ledger and the window is marked bought.
TEST_F(LoggedInTest, aLimitedOfferBoughtWithVcMarksItsWindowBought) {
    app.run("server gold 100\nserver wealth 0\nwait 1");
    GameClientLibUtil::resetGameRechargeTime(2300107);
    GameClientLibUtil::showGameLimitRechargeLayer("", false, ScoreType::WEALTH);
    app.run("until GameLimitRechargeLayer\nwait 1\ntap GameLimitRechargeLayer/price\nuntil ReceiveRewardsLayer 5");
    EXPECT_EQ(theMyself->GetGold(), 40);
    EXPECT_EQ(theMyself->GetWealth(), 72000);
    EXPECT_TRUE(GameClientLibUtil::getGameLimitRechargeBool().bought);
    app.run("gone GameLimitRechargeLayer 2");
}

// VC that a top-up brings while the offer closes buys no pack: no rewards show over the screen that is left, and the
// VC and the window stay as they were.
TEST_F(LoggedInTest, aTopUpLandingAsTheLimitedOfferClosesBuysNothing) {
    app.run("server gold 0\nserver wealth 0\nwait 1");
    GameClientLibUtil::resetGameRechargeTime(2300107);
    GameClientLibUtil::showGameLimitRechargeLayer("", false, ScoreType::WEALTH);
    app.run("until GameLimitRechargeLayer\nwait 1\ntap GameLimitRechargeLayer/price\nuntil sheet_confirm_btn 10");
    auto* offer = dynamic_cast<GameLimitRechargeLayer*>(Driver::find("GameLimitRechargeLayer"));
    ASSERT_NE(offer, nullptr);
    offer->onClose();
    app.run("server gold 400\nwait 1");
    EXPECT_FALSE(shown("ReceiveRewardsLayer"));
    EXPECT_EQ(theMyself->GetGold(), 400);
    EXPECT_EQ(theMyself->GetWealth(), 0);
    EXPECT_FALSE(GameClientLibUtil::getGameLimitRechargeBool().bought);
}

// An offer that no window names closes as soon as it is opened.
TEST_F(LoggedInTest, aLimitedOfferWithoutItsEntryClosesAtOnce) {
    GameClientLibUtil::resetGameRechargeTime(1);
    GameClientLibUtil::showGameLimitRechargeLayer("", false, ScoreType::WEALTH);
    app.wait(1);
    EXPECT_FALSE(shown("GameLimitRechargeLayer"));
}

}  // namespace qx
