// The first-recharge button's two modes from the mall's answers, the pop-up chooser that opens the right dialog or
// ends its item, and the daily packs: their states, the day finished, and the pack chosen at the tap bought after a
// top-up whichever tab shows by then.
#include "plugin/qxPluginDailyRecharge/DailyRechargeLayer.h"
#include "plugin/qxPluginNewFirstRecharge/FirstRechargeLayer.h"
#include "support/AppTest.h"

#include "apisdk/MApiOutput.h"
#include "engine/Director.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/Myself.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

constexpr int FIRST_PACK = 2400001;
constexpr int TIERS[] = {2400011, 2400012, 2400013, 2400014};

// A mall answer as any screen's request brings it, listing those items with those purchasable times.
void answerMallItems(std::initializer_list<std::pair<int, int>> items) {
    MApiOutput output{.code = MApiOutput::CODE_OK, .data = Json::array(), .success = true};
    for (const auto& [id, left] : items)
        output.data.push(Json::object({{"mall_item_id", id}, {"purchasable_times", left}}));
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_UPDATE_MALL_ITEMS, true, output, RequestInfo{});
}

template <class T>
T* open(std::string_view plugin, std::string_view module) {
    Node* dialog = requirePlugin(plugin, module);
    theDirector->runningScene()->addChild(dialog);
    return dynamic_cast<T*>(dialog);
}

class FirstRechargeTest : public LoggedInTest {
protected:
    FirstRechargeTest() { app.run("wait 1"); }

    // The bar's slot holds the button.
    static FirstRechargeBtnLayer* button() {
        Node* slot = theDirector->runningScene()->seekChildByName("NewFirstRecharge");
        if (auto* button = dynamic_cast<FirstRechargeBtnLayer*>(slot)) return button;
        if (!slot) return nullptr;
        for (Node* child : slot->children())
            if (auto* button = dynamic_cast<FirstRechargeBtnLayer*>(child)) return button;
        return nullptr;
    }
    static Node* chooser() { return theDirector->runningScene()->childByName(FirstRechargePopLayer::NAME); }
    static Button* buyButton() { return dynamic_cast<Button*>(Driver::find("DailyRechargeLayer/btn_buy")); }
};

TEST_F(FirstRechargeTest, TheButtonTurnsToTheDailyPacksOnlyWhenTheMallSaysThePackIsGone) {
    ASSERT_TRUE(shown("NewFirstRecharge/btn"));
    ASSERT_NE(button(), nullptr);
    EXPECT_FALSE(button()->dailyMode());
    answerMallItems({{30701, 1}});  // another answer, without the pack: the mode stays
    EXPECT_FALSE(button()->dailyMode());
    EXPECT_EQ(FirstRechargeModule::firstRechargeUsed(), false);
    answerMallItems({{FIRST_PACK, 0}});
    EXPECT_TRUE(button()->dailyMode());
    EXPECT_EQ(FirstRechargeModule::firstRechargeUsed(), true);
    app.run("tap NewFirstRecharge/btn\nuntil DailyRechargeLayer");
    answerMallItems({{FIRST_PACK, 1}});
    EXPECT_FALSE(button()->dailyMode());
}

// Before the button has learned it, the chooser asks the purchase-count check itself; a failed check opens nothing
// and the chooser goes, so that the queue moves on.
TEST_F(FirstRechargeTest, TheChooserOpensTheDialogTheCheckOrTheButtonNamesAndGoesWhenTheCheckFails) {
    struct Case {
        const char* before;
        const char* opened;  // null: none
    };
    for (const Case& c : {Case{"", "FirstRechargeLayer"}, Case{"server web fail\n", nullptr}}) {
        theHallDataMgr->perLogin<FirstRechargeUse>().used.reset();
        app.run(c.before);
        open<FirstRechargePopLayer>("NewFirstRecharge", "FirstRechargePopLayer");
        app.wait(1);
        EXPECT_EQ(shown("FirstRechargeLayer"), c.opened != nullptr) << c.before;
        // The queue follows the chooser: it stays while its dialog is open, and goes with it or at once.
        EXPECT_EQ(chooser() != nullptr, c.opened != nullptr) << c.before;
        if (c.opened) app.run("back\ngone FirstRechargeLayer\nwait 0.5");
        EXPECT_EQ(chooser(), nullptr) << c.before;
    }
    FirstRechargeModule::setFirstRechargeUsed(true);
    open<FirstRechargePopLayer>("NewFirstRecharge", "FirstRechargePopLayer");
    app.wait(0.2);
    EXPECT_TRUE(shown("DailyRechargeLayer"));
}

TEST_F(FirstRechargeTest, ADailyPackShowsWhetherItIsLeftAndAllFourBoughtFinishTheDay) {
    int finished = 0;
    listen(DailyRechargeModule::EVENT_TYPE_TODAYFINSHED, [&finished] { ++finished; });
    auto* dialog = open<DailyRechargeLayer>("DailyRecharge", "DailyRechargeLayer");
    app.wait(1);
    answerMallItems({{TIERS[0], 1}, {TIERS[1], 0}, {TIERS[2], 1}, {TIERS[3], 1}});
    EXPECT_TRUE(buyButton()->isVisible() && buyButton()->isEnabled());
    EXPECT_TRUE(shown("DailyRechargeLayer/atlas_vc_count"));
    dialog->onRechargeChoosed(2);
    EXPECT_TRUE(buyButton()->isVisible());
    EXPECT_FALSE(buyButton()->isEnabled());
    EXPECT_FALSE(shown("DailyRechargeLayer/atlas_vc_count"));
    EXPECT_FALSE(DailyRechargeModule::isTodayFinished());
    EXPECT_EQ(finished, 0);

    // A mark of yesterday is no finished day.
    Config& store = theConfigMgr->getUserPluginCfg(true);
    store.SetString(DailyRechargeModule::FINISHED_KEY, formatTime(theClock->now() - SECONDS_PER_DAY, "%Y-%m-%d"));
    store.Save();
    EXPECT_FALSE(DailyRechargeModule::isTodayFinished());
    answerMallItems({{TIERS[0], 0}, {TIERS[1], 0}, {TIERS[2], 0}, {TIERS[3], 0}});
    EXPECT_TRUE(DailyRechargeModule::isTodayFinished());
    EXPECT_EQ(finished, 1);
    app.run("back\ngone DailyRechargeLayer");
    EXPECT_FALSE(shown("NewFirstRecharge/btn"));
}

// The tab changed while the top-up was paid: the VC that it brings buys the pack tapped, once.
TEST_F(FirstRechargeTest, ATopUpBuysTheDailyPackChosenAtTheTap) {
    app.run("set plugins.pay_result 0\nserver gold 0\nwait 0.5");
    auto* dialog = open<DailyRechargeLayer>("DailyRecharge", "DailyRechargeLayer");
    app.run("until DailyRechargeLayer/btn_buy");
    dialog->onBuy();
    dialog->onRechargeChoosed(3);
    app.run("until ReceiveRewardsLayer 10");
    EXPECT_EQ(theDailyRechargeModule.checkRechargeStage(TIERS[0]), RECHARGE_STATE_DISABLED);
    EXPECT_EQ(theDailyRechargeModule.checkRechargeStage(TIERS[2]), RECHARGE_STATE_ENABLED);
    EXPECT_TRUE(buyButton()->isEnabled());
    EXPECT_EQ(theMyself->GetGold(), 0);  // the 60 of the package paid for, less the 60 of the first pack
    EXPECT_EQ(theMyself->GetWealth(), 10000 + 66000);
}

// The mall said the pack was gone while its top-up was paid: the VC that arrives stays, and nothing is bought.
TEST_F(FirstRechargeTest, ATopUpBuysNoDailyPackThatIsGoneByThen) {
    app.run("set plugins.pay_result 0\nserver gold 0\nwait 0.5");
    auto* dialog = open<DailyRechargeLayer>("DailyRecharge", "DailyRechargeLayer");
    app.run("until DailyRechargeLayer/btn_buy");
    dialog->onBuy();
    answerMallItems({{TIERS[0], 0}});
    app.run("until \"支付成功\" 10\nwait 1");
    EXPECT_FALSE(shown("ReceiveRewardsLayer"));
    EXPECT_EQ(theMyself->GetGold(), 60);
    EXPECT_EQ(theMyself->GetWealth(), 10000);
}

}  // namespace
}  // namespace qx
