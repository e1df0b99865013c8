// The surprise gift: how long a showing keeps its button, which package it sells, whom it pops up for, and a dialog
// that answers only for its own payment and its own collection.
#include "plugin/qxPluginSurprisedRecharge/SurprisedRechargeLayer.h"
#include "support/AppTest.h"

#include "apisdk/MApiOutput.h"
#include "engine/Director.h"
#include "hall/common/Plugins.h"
#include "hall/config/HallRecords.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

constexpr int QUEST = 100480;

UnixTime at(int day, int hour, int minute = 0, int second = 0) {
    return toUnixTime({.year = 2027, .month = 3, .day = day, .hour = hour, .minute = minute, .second = second});
}

TEST(SurprisedRechargeRulesTest, AShowingCountsForADayOrUntilMidnightWhenItCameBeforeFive) {
    struct Case {
        UnixTime shown, now;
        bool recent;
    };
    for (const Case& c : {
             Case{at(9, 10), at(10, 9, 59), true},       // yesterday at ten, a minute short of a day
             Case{at(9, 10), at(10, 10), false},         // a whole day
             Case{at(10, 3), at(10, 23, 59, 59), true},  // before five: until midnight
             Case{at(10, 3), at(11, 0), false}, Case{at(10, 5), at(11, 0), false},       // at five exactly, the same
             Case{at(10, 5, 0, 1), at(11, 5), true},                                     // after five: a whole day
             Case{at(10, 5, 0, 1), at(11, 5, 0, 1), false}, Case{0, at(10, 12), false},  // never shown
         }) {
        EXPECT_EQ(SurprisedRechargeModule::isRecent(c.shown, c.now), c.recent)
            << formatTime(c.shown) << " at " << formatTime(c.now);
    }
}

TEST(SurprisedRechargeRulesTest, TheCheapestPackageBelowAThousandIsSoldTheFirstOfEqualOnes) {
    const auto package = [](int id, double price) { return RechargeItem{.id = id, .price = price}; };
    EXPECT_EQ(SurprisedRechargeModule::cheapest({package(1, 30), package(2, 6), package(3, 1000)})->id, 2);
    EXPECT_EQ(SurprisedRechargeModule::cheapest({package(1, 6), package(2, 6)})->id, 1);
    EXPECT_FALSE(SurprisedRechargeModule::cheapest({package(1, 1000), package(2, 3000)}));
}

class SurprisedRechargeTest : public LoggedInTest {
protected:
    SurprisedRechargeTest() {
        theSurprisedRechargeModule.initModule();
        app.run("wait 1");
    }

    SurprisedRechargeLayer* open() {
        app.run("url rodive://check_surprisedrecharge?\nwait 0.5");
        return dynamic_cast<SurprisedRechargeLayer*>(Driver::find("SurprisedRechargeLayer"));
    }
};

// The labels say what he has paid, in yuan: ten pops the gift, eleven does not, and labels not yet come count as
// nothing paid. A quest already complete pops nothing, though the button stays while the showing is recent.
TEST_F(SurprisedRechargeTest, PopsUpForAPayLevelOfTenOrLessWhileTheQuestIsOpen) {
    ASSERT_TRUE(theSurprisedRechargeModule.isQuestProcessing());
    UserLabels& labels = theHallDataMgr->perUser<UserLabels>();
    struct Case {
        const char* level;
        bool loaded;
        bool pops;
    };
    for (const Case& c : {Case{"10", true, true}, Case{"11", true, false}, Case{"50", false, true}}) {
        labels.values["UE_PAY_LVL"] = c.level;
        labels.finished = c.loaded;
        EXPECT_EQ(theSurprisedRechargeModule.isNeedPop(), c.pops) << c.level << " " << c.loaded;
        EXPECT_EQ(open() != nullptr, c.pops) << c.level << " " << c.loaded;
        if (c.pops) app.run("back\ngone SurprisedRechargeLayer");
    }
    EXPECT_TRUE(theSurprisedRechargeModule.isActive());
    app.run("until SurprisedRecharge/btn 5");

    labels.values["UE_PAY_LVL"] = "0";
    app.run("server quest 100480 1\nwait 1");
    EXPECT_FALSE(theSurprisedRechargeModule.isNeedPop());
    EXPECT_TRUE(theSurprisedRechargeModule.isActive());
    EXPECT_EQ(open(), nullptr);
    EXPECT_TRUE(shown("SurprisedRecharge/btn"));
}

// Another screen's payment succeeds: a toast, and no package reward here; another screen's collection answer changes
// nothing in this dialog.
TEST_F(SurprisedRechargeTest, TakesOnlyItsOwnPaymentAndItsOwnCollection) {
    SurprisedRechargeLayer* dialog = open();
    ASSERT_NE(dialog, nullptr);
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_IAP_PLUGIN_CALL_BACK, kPaySuccess, std::string(), nullptr,
                                   std::optional<int>());
    app.run("until \"支付成功\"\nwait 1");
    EXPECT_FALSE(shown("ReceiveRewardsLayer"));

    app.run("server quest 100480 1\nuntil btn_receive 5");
    MApiOutput answer{.code = MApiOutput::CODE_OK,
                      .data = Json::parse(R"({"givepkg": {"givepkg_items": [{"give_item_type": 2,
                          "give_item_param1": 500}]}})")
                                  .value_or(Json()),
                      .success = true};
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_QUEST_REWARD, true, answer, RequestInfo{});
    app.wait(0.5);
    EXPECT_FALSE(shown("ReceiveRewardsLayer"));
    dialog->onReceiveClicked();
    app.run("until ReceiveRewardsLayer 5");
    EXPECT_TRUE(shown("ReceiveRewardsLayer/\"金蛋\""));
}

}  // namespace
}  // namespace qx
