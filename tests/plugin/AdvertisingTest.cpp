// The rewarded adverts' ladder: an advert watched to the end climbs one step, which the server pays, the highest
// rewarded step counts, one advert plays at a time and one step is asked for at a time, the sixth is refused with
// nothing sent, failures show the configured text, a reward due after the dialog has gone is not shown, and the
// button's channel rule.
#include "plugin/qxPluginAdvertising/AdvertisingLayer.h"
#include "plugin/qxPluginAdvertising/AdvertisingModule.h"
#include "support/AppTest.h"

#include "engine/ui/AtlasText.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "host/Myself.h"
#include "host/PlazaQuest.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

constexpr int FIRST_STEP = 130480;

TEST(AdvertisingButtonTest, ChannelsArePlainPartsOfTheChannelsName) {
    struct Case {
        Json channels;
        std::string channel;
        bool supported;
        bool shown;
    };
    const Json vivo = Json::array({"Vivo"});
    for (const Case& c : {Case{"all", "XiaoMi", false, true}, Case{vivo, "Vivo_store", true, true},
                          Case{vivo, "Vivo_store", false, false}, Case{vivo, "XiaoMi", true, false},
                          Case{Json::array({"V.v."}), "Vivo", true, false}, Case{Json::array(), "Vivo", true, false},
                          Case{Json(), "Vivo", true, false}})
        EXPECT_EQ(AdvertisingBtnLayer::showsFor(c.channels, c.channel, c.supported), c.shown)
            << c.channels.dump() << " " << c.channel;
}

class AdvertisingTest : public LoggedInTest {
protected:
    AdvertisingTest() {
        app.set("plugins.ads_result", "4");
        AdvertisingLayer::approachTo();
        app.until("AdvertisingLayer");
        app.wait(0.5);
    }
    static AdvertisingLayer* dialog() { return static_cast<AdvertisingLayer*>(Driver::find("AdvertisingLayer")); }
    static std::string left() { return static_cast<AtlasText*>(Driver::find("atlas_left_times"))->text(); }
    // Watches one advert to the end and waits for its reward.
    void climb() {
        app.tap("watch_btn");
        app.until("ReceiveRewardsLayer");
        app.wait(0.5);
        app.tap(Vec2{100, 100});
        app.until([] { return !shown("ReceiveRewardsLayer"); }, "the rewards closed");
    }
};

TEST_F(AdvertisingTest, AnAdvertWatchedToTheEndClimbsOneStepThatTheServerPays) {
    const Money beans = theMyself->GetHpBeen();
    climb();
    EXPECT_EQ(theMyself->GetHpBeen(), beans + 2000);
    EXPECT_EQ(theAdvertisingModule.getLastRewardedIdx(), 1);
    EXPECT_DOUBLE_EQ(theAdvertisingModule.getProgress(), 20);
    EXPECT_EQ(left(), "4");
    EXPECT_FALSE(dialog()->questDoing());
    climb();
    EXPECT_EQ(left(), "3");
    EXPECT_DOUBLE_EQ(theAdvertisingModule.getProgress(), 40);
}

TEST_F(AdvertisingTest, TheHighestRewardedStepCountsNotHowManyAre) {
    climb();
    thePlazaQuestMgr->getQuestById(FIRST_STEP)->SetRewarded(false);
    thePlazaQuestMgr->getQuestById(FIRST_STEP + 1)->SetRewarded(true);
    EXPECT_EQ(theAdvertisingModule.getLastRewardedIdx(), 2);
    EXPECT_DOUBLE_EQ(theAdvertisingModule.getProgress(), 40);
    EXPECT_EQ(theAdvertisingModule.getLeftChance(), 3);
}

TEST_F(AdvertisingTest, OneAdvertPlaysAtATimeAndOneStepIsAskedForAtATime) {
    app.set("plugins.ads_result", "never");
    app.tap("watch_btn");
    app.tap("watch_btn");
    EXPECT_TRUE(dialog()->adPlaying());
    // Two reports of a watched advert before the server has answered the first: one step.
    dialog()->takeAdResult(kPointsSpendSucceed);
    dialog()->takeAdResult(kPointsSpendSucceed);
    EXPECT_FALSE(dialog()->adPlaying());
    app.until("ReceiveRewardsLayer");
    app.wait(1);
    EXPECT_EQ(theAdvertisingModule.getLastRewardedIdx(), 1);
}

TEST_F(AdvertisingTest, AFailureShowsItsConfiguredTextAndTheLadderStays) {
    dialog()->takeAdResult(kAdsDismissed);
    EXPECT_TRUE(shown("\"视频没有看完，不能领取奖励哦\""));
    dialog()->takeAdResult(kAdsShown);
    EXPECT_FALSE(dialog()->adPlaying());
    app.wait(1);
    EXPECT_EQ(theAdvertisingModule.getLastRewardedIdx(), 0);
    EXPECT_EQ(left(), "5");
}

TEST_F(AdvertisingTest, TheSixthAdvertIsRefusedAndSendsNothing) {
    for (int step = 0; step < 5; ++step) climb();
    EXPECT_TRUE(shown("img_no_choise"));
    EXPECT_FALSE(shown("img_left_times"));
    const Money beans = theMyself->GetHpBeen(), wealth = theMyself->GetWealth();
    app.tap("watch_btn");
    app.until("\"" + std::string(AdvertisingLayer::NO_CHANCE_LEFT) + "\"");
    EXPECT_FALSE(dialog()->questDoing());
    app.wait(1);
    EXPECT_EQ(theMyself->GetHpBeen(), beans);
    EXPECT_EQ(theMyself->GetWealth(), wealth);
}

TEST_F(AdvertisingTest, ClosingEndsItsPopUpAndTellsTheTableAndARewardDueAfterwardsIsNotShown) {
    int closed = 0;
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_ADPLUGIN_CLOSED_CALL_BACK, this, [&closed] { ++closed; });
    app.tap("watch_btn");
    app.until([] { return theAdvertisingModule.getLastRewardedIdx() == 1; }, "the step paid");
    dialog()->onClose();
    app.until([] { return !shown("AdvertisingLayer"); }, "the dialog closed");
    app.wait(1);
    EXPECT_FALSE(shown("ReceiveRewardsLayer"));
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace qx
