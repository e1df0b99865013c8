// The flash sale's day: which stored windows show the button, how it counts, that a dialog opened on a window that is
// over closes and brings the button with it, and that only the dialog's own rewards hand over to the next step.
#include "plugin/qxPluginLimitTimeRecharge/LimitTimeRechargeModule.h"
#include "support/AppTest.h"

#include "engine/ui/AtlasText.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/Myself.h"
#include "plugin/qxPluginLimitTimeRecharge/LimitTimeRechargeLayer.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

using Module = LimitTimeRechargeModule;

constexpr const char* BUTTON = "LimitTimeRechargeBtnLayer/btn";
constexpr const char* BUTTON_TIME = "LimitTimeRechargeBtnLayer/time_atlas";

class LimitTimeRechargeTest : public LoggedInTest {
protected:
    // The lobby entered again with this day's progress stored.
    void enterWith(std::optional<UnixTime> windowStart, int bought) {
        Config& store = theConfigMgr->getUserCfg();
        store.SetInt(Module::DATE_KEY, windowStart.value_or(0));
        store.SetInt(Module::COUNT_KEY, bought);
        store.Save();
        app.run("restart\nlogin again\nwait 0.5");
    }
    static std::string text(std::string_view target) {
        const auto* digits = dynamic_cast<AtlasText*>(Driver::find(target));
        return digits ? digits->text() : "";
    }
    static UnixTime now() { return theClock->now(); }
};

TEST_F(LimitTimeRechargeTest, theButtonShowsOnlyWhileTodaysWindowIsOpen) {
    const UnixTime noon = startOfDay(now()) + 12 * SECONDS_PER_HOUR;
    app.run(format("server clock device {}", noon - now()));
    const struct {
        std::optional<UnixTime> start;
        int bought;
        bool shown;
    } cases[] = {
        {std::nullopt, 0, true},                     // the first entry ever opens step 1
        {noon - 3 * SECONDS_PER_HOUR, 0, false},     // over
        {noon + SECONDS_PER_MINUTE, 0, false},       // a clock set back
        {noon - 30 * SECONDS_PER_MINUTE, 3, false},  // the whole ladder bought
        {noon - SECONDS_PER_DAY, 3, true},           // bought yesterday: a new day at step 1
        {noon - 90 * SECONDS_PER_MINUTE, 1, true},   // half an hour left
    };
    for (const auto& [start, bought, shown] : cases) {
        enterWith(start, bought);
        app.wait(1);
        EXPECT_EQ(AppTest::shown(BUTTON), shown) << start.value_or(0) - noon << " " << bought;
    }
    EXPECT_EQ(text(BUTTON_TIME), "00/29");
    EXPECT_EQ(theConfigMgr->getUserCfg().GetIntDefault(Module::COUNT_KEY), 1);

    enterWith(noon - SECONDS_PER_DAY, 3);
    EXPECT_EQ(theConfigMgr->getUserCfg().GetIntDefault(Module::COUNT_KEY), 0);
    EXPECT_NEAR(theConfigMgr->getUserCfg().GetInt64Default(Module::DATE_KEY), now(), 3);  // the lobby's entry
}

TEST_F(LimitTimeRechargeTest, aWindowAtItsLastSecondShowsOnceAndThenHides) {
    app.wait(1);
    ASSERT_TRUE(shown(BUTTON));
    theHallEventMgr->sendUiHandler(EVENT_LIMIT_RECHARGE_RESET, std::optional<std::int64_t>(1));
    app.wait(0.1);  // the time shows at once, never on a blank pill
    EXPECT_EQ(text(BUTTON_TIME), "00/00");
    EXPECT_TRUE(shown(BUTTON));
    app.wait(1);
    EXPECT_FALSE(shown(BUTTON));
    EXPECT_EQ(Module::dialogTime(Module::WINDOW_SECONDS - 1), "01/59/59");
}

TEST_F(LimitTimeRechargeTest, aDialogOnAWindowThatIsOverClosesAndTheButtonFollowsIt) {
    app.wait(1);
    ASSERT_TRUE(shown(BUTTON));
    std::vector<std::optional<std::int64_t>> resets;
    hallEventBus().on(EVENT_LIMIT_RECHARGE_RESET, this,
                      [&resets](std::optional<std::int64_t> seconds) { resets.push_back(seconds); });
    theConfigMgr->getUserCfg().SetInt(Module::DATE_KEY, now() - Module::WINDOW_SECONDS - 1);
    app.tap(BUTTON);
    app.wait(1.5);
    EXPECT_FALSE(shown("LimitTimeRechargeLayer"));
    EXPECT_EQ(resets, (std::vector<std::optional<std::int64_t>>{0}));
    EXPECT_FALSE(shown(BUTTON));
}

TEST_F(LimitTimeRechargeTest, onlyTheDialogsOwnRewardsOpenTheNextStep) {
    app.run("server gold 60\nwait 1");
    app.tap(BUTTON);
    app.until("LimitTimeRechargeLayer");
    ReceiveRewardsLayer::show({{.wealth = 100, .name = "金蛋"}});
    app.run("wait 0.5\ntap \"点击空白处继续\"\nwait 1");
    EXPECT_TRUE(shown("buy_price/\"60\""));

    app.run("tap btn_buy\nuntil ReceiveRewardsLayer 5");
    EXPECT_EQ(theConfigMgr->getUserCfg().GetIntDefault(Module::COUNT_KEY), 1);
    // Another reward dialog that closes meanwhile skips nothing.
    ReceiveRewardsLayer::show({{.wealth = 100, .name = "金蛋"}});
    app.run("wait 0.5\ntap \"点击空白处继续\"\nwait 1");
    EXPECT_TRUE(shown("buy_price/\"60\""));
    app.run("tap \"点击空白处继续\"\nuntil buy_price/\"180\" 3");
    EXPECT_TRUE(shown(BUTTON));
}

// VC that a top-up brings while the dialog closes, as when its window runs out during the payment, buys no step.
TEST_F(LimitTimeRechargeTest, aTopUpLandingAsTheDialogClosesBuysNothing) {
    app.run("server gold 0\nwait 1");
    app.tap(BUTTON);
    app.until("LimitTimeRechargeLayer");
    app.run("wait 0.5\ntap btn_buy\nuntil sheet_confirm_btn 10");
    auto* dialog = dynamic_cast<LimitTimeRechargeLayer*>(Driver::find("LimitTimeRechargeLayer"));
    ASSERT_NE(dialog, nullptr);
    dialog->onClose();
    app.run("server gold 400\nwait 1");
    EXPECT_FALSE(shown("ReceiveRewardsLayer"));
    EXPECT_EQ(theConfigMgr->getUserCfg().GetIntDefault(Module::COUNT_KEY), 0);
    EXPECT_EQ(theMyself->GetGold(), 400);
}

}  // namespace
}  // namespace qx
