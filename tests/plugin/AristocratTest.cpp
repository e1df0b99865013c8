#include "plugin/qxPluginAristocrat/AristocratBtnLayer.h"
#include "plugin/qxPluginAristocrat/AristocratLayer.h"
#include "plugin/qxPluginAristocrat/AristocratModule.h"
#include "support/AppTest.h"

#include "engine/Director.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

using Check = AristocratLayer::BuyCheck;

TEST(AristocratModuleTest, TheMallRoadStartsAtTheVersionReadAsNumbers) {
    for (const auto& [version, mall] : std::initializer_list<std::pair<const char*, bool>>{
             {"3.6.0", true}, {"3.6", true}, {"3.10.1", true}, {"4.0", true}, {"3.5.9", false}, {"2.9.9", false}})
        EXPECT_EQ(AristocratModule::compareVersion(version), mall) << version;
}

TEST(AristocratLayerTest, TheBuyCheckGivesTheFirstReasonThatHolds) {
    const MallItemTimes left{31103, 1}, none{31103, 0};
    struct Case {
        int page;
        AristocratInfo record;
        std::int64_t balance;
        const MallItemTimes* item;
        Check check;
    };
    const Case cases[] = {
        {3, {1000, 3, false}, 100, &left, Check::VcShort},  {3, {1000, 3, false}, 200, &left, Check::CanBuy},
        {3, {5000, 5, true}, 200, &left, Check::Frozen},    {7, {5000, 5, false}, 200, &left, Check::LevelTooLow},
        {3, {5000, 5, false}, 200, &none, Check::NoneLeft}, {3, {5000, 5, false}, 200, nullptr, Check::NotFit},
        {1, {0, 0, false}, 200, &left, Check::LevelTooLow},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AristocratLayer::isPreferGiftCanBuy(c.page, c.record, c.balance, 180, c.item), c.check)
            << "page " << c.page << " level " << c.record.level;
}

// The privileges scroll without a bar, though the third level's seven run past their view.
TEST_F(LoggedInTest, ThePrivilegesShowNoBarThoughTheyRunPastTheirView) {
    app.run("tap vip_badge\nuntil AristocratLayer\nwait 0.6\n");
    auto* view = dynamic_cast<ScrollView*>(Driver::find("aristocrat_scrollview"));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->itemCount(), 4);
    EXPECT_FALSE(view->showsScrollBar());
    app.run("tap next_btn\nwait 0.3\ntap next_btn\nwait 0.3\n");
    ASSERT_EQ(view->itemCount(), 7);
    EXPECT_FALSE(view->showsScrollBar());
}

// A player of no level is offered the trial, its progress written as done "/" needed.
TEST_F(LoggedInTest, TheTrialProgressIsTheQuestsCountOverItsTarget) {
    app.run("tap vip_badge\nuntil AristocratLayer\nwait 0.6\n");
    ASSERT_TRUE(Driver::find("node_trail")->isVisible());
    EXPECT_EQ(static_cast<AtlasText*>(Driver::find("atlas_ads_quest"))->text(), "0/1");
}

// At the top level the panel names no next level and asks for no more payment: its bar is full over the points alone.
TEST_F(LoggedInTest, TheTopLevelNamesNoNextLevel) {
    app.server("vip 10");
    app.run("include common/vip_rise.drive\n");
    app.run("tap vip_badge\nuntil AristocratLayer\nwait 0.6\nabsent recharge_tip_text\nabsent aristocrat_text\n");
    const std::string points = static_cast<AtlasText*>(Driver::find("process_atlas"))->text();
    EXPECT_TRUE(!points.empty() && points.find('.') == std::string::npos) << points;
}

// A level's rewards write each count whole after the atlas's times sign, a count of ten thousand and more too.
TEST_F(LoggedInTest, TheLevelRewardsWriteTheirCountsWhole) {
    theDirector->runningScene()->add<AristocratRewardsLayer>(
        RewardList{{.wealth = 250000, .name = "金蛋"}, {.name = "喇叭"}});
    app.until("AristocratRewardsLayer");
    app.wait(1);
    std::vector<std::string> counts;
    for (const Node* atlas : Driver::findAll("wealth_atlas"))
        counts.push_back(static_cast<const AtlasText*>(atlas)->text());
    std::ranges::sort(counts);
    EXPECT_EQ(counts, (std::vector<std::string>{"/0", "/250000"}));
}

class AristocratRewardTest : public LoggedInTest {
protected:
    std::optional<RewardList> riseFrom(int previous) const {
        return AristocratModule::get().getAristocratReward(2, {}, AristocratInfo{.level = previous});
    }
};

// Only a rise to an unfrozen level gives a list: the badge with its privileges, then the reached level's gift alone.
TEST_F(AristocratRewardTest, ARiseShowsTheBadgeAndTheGiftOfTheLevelReached) {
    app.run("server vip 5\nwait 0.5");
    const auto rewards = riseFrom(3);
    ASSERT_TRUE(rewards);
    ASSERT_EQ(rewards->size(), 3U);
    EXPECT_EQ((*rewards)[0].name, "V5贵族");
    EXPECT_FALSE((*rewards)[0].instruction.empty());
    EXPECT_EQ((*rewards)[1].wealth, 20);
    EXPECT_EQ((*rewards)[2].wealth, 25);
    EXPECT_FALSE(riseFrom(5));
    EXPECT_FALSE(riseFrom(6));
    EXPECT_FALSE(AristocratModule::get().getAristocratReward(1, {}, AristocratInfo{.level = 3}));
    app.run("server vip 5 frozen\nwait 0.5");
    EXPECT_FALSE(riseFrom(3));
}

TEST_F(AristocratRewardTest, TheFrozenTipIsDueOnceADay) {
    AristocratModule& module = AristocratModule::get();
    EXPECT_TRUE(module.isShowFrozenTip());
    EXPECT_FALSE(module.isShowFrozenTip());
    app.run("server clock device 86400");
    EXPECT_TRUE(module.isShowFrozenTip());
}

}  // namespace
}  // namespace qx
