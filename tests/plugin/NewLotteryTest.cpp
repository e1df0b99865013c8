// The prize wheel: the pointer stops exactly on the drawn slot whatever the frame length, after its three seconds
// and at most one more turn; a dialog asks each kind's records and price once and its chances at every load; the
// answers are kept under the lottery that was asked for.
#include "plugin/qxPluginNewLottery/LotterySpin.h"
#include "plugin/qxPluginNewLottery/NewLotteryLayer.h"
#include "support/AppTest.h"

#include "engine/net/HttpClient.h"
#include "engine/ui/ListView.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

struct SpinRun {
    bool stopped = false;
    double seconds = 0;
    double lowestSpeedWhileSlowing = LotterySpin::ANI_HIGHT_SPEED;
};

// The answer names the target after half a second; runs until the stop or 10 s.
SpinRun spinTo(int target, double frame) {
    constexpr double ANSWER_AFTER = 0.5, GIVE_UP = 10;
    LotterySpin spin;
    SpinRun run;
    while (!run.stopped && spin.elapsed() < GIVE_UP) {
        if (spin.target() == 0 && spin.elapsed() >= ANSWER_AFTER) spin.setTarget(target);
        run.stopped = spin.advance(frame).stopped;
        if (spin.isSlowingDown()) run.lowestSpeedWhileSlowing = std::min(run.lowestSpeedWhileSlowing, spin.speed());
    }
    run.seconds = spin.elapsed();
    EXPECT_DOUBLE_EQ(spin.angle(), LotterySpin::stopAngle(target)) << "target " << target << ", frame " << frame;
    EXPECT_EQ(spin.litSlot(), target);
    return run;
}

TEST(LotterySpinTest, StopsOnTheDrawnSlotAtEveryFrameLength) {
    // A turn at top speed and the slow-down over three slots, at most, follow the three seconds. At 1/12 s a frame
    // at the least speed covers more than the five degrees that a stop within a window would need.
    for (const double frame : {1.0 / 60, 1.0 / 20, 1.0 / 12})
        for (int target = 1; target <= LotterySpin::ANI_MAX_ITEM; ++target) {
            const double latest =
                LotterySpin::ANI_PROTECT_DURATION + 360 / LotterySpin::ANI_HIGHT_SPEED + 1.5 + 2 * frame;
            const SpinRun run = spinTo(target, frame);
            EXPECT_TRUE(run.stopped) << "target " << target << ", frame " << frame;
            EXPECT_GE(run.seconds, LotterySpin::ANI_PROTECT_DURATION);
            EXPECT_LE(run.seconds, latest) << "target " << target << ", frame " << frame;
            EXPECT_GE(run.lowestSpeedWhileSlowing, LotterySpin::ANI_MINI_SPEED);
        }
}

TEST(LotterySpinTest, WithoutAnAnswerThePointerTurnsAtTopSpeedAndLightsTheSlotsInTurn) {
    LotterySpin spin;
    int changes = 0;
    for (int i = 0; i < 600; ++i) changes += spin.advance(1.0 / 60).litChanged ? 1 : 0;
    EXPECT_DOUBLE_EQ(spin.speed(), LotterySpin::ANI_HIGHT_SPEED);
    EXPECT_FALSE(spin.isSlowingDown());
    EXPECT_GT(changes, 150) << "about 16 turns of ten slots";
    EXPECT_EQ(LotterySpin::slotAt(0), 0);
    EXPECT_EQ(LotterySpin::slotAt(36), 1);
    EXPECT_EQ(LotterySpin::slotAt(36.5), 2);
    EXPECT_EQ(LotterySpin::wrap(0), 10);
    EXPECT_EQ(LotterySpin::wrap(11), 1);
    EXPECT_EQ(LotterySpin::wrap(-1), 9);
}

class NewLotteryTest : public LoggedInTest {
protected:
    NewLotteryTest() {
        theHttpClient->watch({this, [this](const HttpRequest& request) {
                                  const std::string path = request.url.substr(0, request.url.find('?'));
                                  ++asked[path.substr(path.find("/activity/"))];
                              }});
    }
    void open() {
        app.run("tap NewLotteryBtnLayer/btn\nuntil NewLotteryLayer\nwait 1");
        wheel = dynamic_cast<NewLotteryLayer*>(Driver::find("NewLotteryLayer"));
        ASSERT_NE(wheel, nullptr);
    }

    std::map<std::string, int> asked;
    NewLotteryLayer* wheel = nullptr;
};

TEST_F(NewLotteryTest, SwitchingKindsAsksRecordsAndPriceOnceAndChancesEachTime) {
    open();
    app.run("tap btn_lottery_2\nwait 1\ntap btn_lottery_1\nwait 1");
    EXPECT_EQ(wheel->lotteryType(), LotteryType::Normal);
    EXPECT_EQ(asked["/activity/lottery/results"], 2);
    EXPECT_EQ(asked["/activity/lottery"], 2);
    EXPECT_EQ(asked["/activity/lottery/opportunities"], 3);
    EXPECT_TRUE(shown("win_list/nickname")) << "the free wheel's records, replayed from the copy";

    app.run("tap close_btn\ngone NewLotteryLayer");
    open();
    EXPECT_EQ(asked["/activity/lottery/results"], 3) << "a new dialog asks again";
}

// The ways to earn chances, and rules that need no scrolling, stand in a shorter dialog, their last line whole on the
// paper; rules that scroll, and the wheel itself, keep the dialog's whole height.
TEST_F(NewLotteryTest, AFewWaysOrShortRulesMakeAShorterDialog) {
    open();
    const auto height = [] { return Driver::find("NewLotteryLayer/img_bg")->worldBox().height; };
    const float whole = height();
    app.run("tap right_top_btn\nuntil approach_panel\nwait 0.5");
    EXPECT_LT(height(), whole);
    const auto* ways = dynamic_cast<const ListView*>(Driver::find("approach_scrollView"));
    ASSERT_TRUE(ways && !ways->items().empty());
    EXPECT_GT(ways->items().back()->worldBox().y, Driver::find("approach_panel")->worldBox().y);
    app.run("tap approach_close_btn\nwait 0.5");
    EXPECT_EQ(height(), whole);

    app.run("tap rule_btn\nuntil rule_panel\nwait 0.5");
    EXPECT_EQ(height(), whole) << "the free wheel's rules run past the paper";
    app.run("tap rule_close_btn\ntap btn_lottery_2\nwait 1\ntap rule_btn\nuntil rule_panel\nwait 0.5");
    EXPECT_LT(height(), whole);
    EXPECT_GT(Driver::find("rule_text")->worldBox().y, Driver::find("rule_panel")->worldBox().y);
}

TEST_F(NewLotteryTest, AnswersAreKeptUnderTheLotteryAskedFor) {
    NewLotteryModule::initModule();
    NewLotteryModule::requestLotteryDrawResults(1);
    NewLotteryModule::requestLotteryDrawResults(3);
    app.until([] { return NewLotteryModule::getDrawResultsCache(1) && NewLotteryModule::getDrawResultsCache(3); },
              "both answers");
    const auto names = [](int lottery) {
        std::set<std::string> prizes;
        for (const LotteryWinRecord& win : lotteryWins(NewLotteryModule::getDrawResultsCache(lottery)->data))
            prizes.insert(win.item_name);
        return prizes;
    };
    EXPECT_TRUE(names(1).contains("蓝牙耳机") || names(1).contains("10元话费") || names(1).contains("5万金蛋"));
    for (const std::string& prize : names(3)) EXPECT_FALSE(prize == "蓝牙耳机" || prize == "10元话费") << prize;
}

TEST_F(NewLotteryTest, ALastKindShownIsShownAgainAndAnExplicitPaidKindStays) {
    open();
    app.run("tap btn_lottery_2\nwait 1\ntap close_btn\ngone NewLotteryLayer");
    open();
    EXPECT_EQ(wheel->lotteryType(), LotteryType::Surprised);
    EXPECT_EQ(create<NewLotteryLayer>(LotteryType::Collection)->lotteryType(), LotteryType::Collection);
}

// The wheel button's red dot waits for the day's first tap; a button made later that day has none.
TEST_F(NewLotteryTest, TheButtonsRedDotGoesWithTheDaysFirstTap) {
    EXPECT_TRUE(shown("NewLotteryBtnLayer/btn/img_red"));
    open();
    EXPECT_FALSE(shown("NewLotteryBtnLayer/btn/img_red"));
    auto* later = create<NewLotteryBtnLayer>();
    scene()->addChild(later);
    EXPECT_EQ(seek<Node>(later, "btn")->childByName("img_red"), nullptr);
}

// The day's count of free draws is kept in the player's store under the server's day: at the cap that day the wheel
// refuses, a count of an older day does not hold, and a draw stores today with the count 1. A tab tapped during the
// draw only says that it is under way.
TEST_F(NewLotteryTest, TheDailyCapCountsTheStoredDayAndATabWaitsForTheDraw) {
    const LocalTime now = toLocalTime(theClock->serverNow());
    const std::string today = format("{:04}{:02}{:02}", now.year, now.month, now.day);
    Config& store = theConfigMgr->getUserPluginCfg();
    store.SetString("NewLottery.LotteryTimeDate", today);
    store.SetInt("NewLottery.LotteryTodayCount", 10);
    open();
    app.run(format("tap lottery_btn\nuntil \"{}\"", ClientString::STRING_NO_LOTTERY_TORROW_AGAIN));
    EXPECT_FALSE(wheel->isOnTheWay());

    store.SetString("NewLottery.LotteryTimeDate", "20000101");
    app.run("wait 3\ntap lottery_btn\nwait 0.5\ntap btn_lottery_2\nuntil \"正在抽奖中...\"");
    EXPECT_TRUE(wheel->isOnTheWay());
    EXPECT_EQ(wheel->lotteryType(), LotteryType::Normal);
    app.run("until ReceiveRewardsLayer 8");
    EXPECT_EQ(store.GetStringDefault("NewLottery.LotteryTimeDate"), today);
    EXPECT_EQ(store.GetIntDefault("NewLottery.LotteryTodayCount"), 1);
}

}  // namespace
}  // namespace qx
