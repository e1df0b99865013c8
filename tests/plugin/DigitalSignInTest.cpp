/*
 * Checks the sign-in module in two ways: the first two tests hand it answers and configurations
 * directly and read its getters, while the page tests set the drawn digits through the local
 * control and drive the pages by script. All of them work on the one global module, so what a test
 * configures stays there until the fixture's destructor loads the shipped configuration again.
 */
#include "plugin/qxPluginDigitalSignIn/DigitalSignInModule.h"
#include "support/AppTest.h"

#include "engine/Route.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "host/Myself.h"
#include "local/Control.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

class DigitalSignInTest : public LoggedInTest {
protected:
    DigitalSignInTest() { module.initModule(); }
    // The module outlives the application; a test that configures it gives the shipped file back.
    ~DigitalSignInTest() override {
        module.configure(
            GameClientLibUtil::readJsonToTable(std::string(DigitalSignInModule::RES) + "config/config.json"));
    }

    DigitalSignInModule& module = theDigitalSignInModule;
};

TEST_F(DigitalSignInTest, TheScoreFillsTheSlotsFromTheUnitsUpAndADrawnZeroCountsAsADay) {
    // The last character of the score is the first day's digit, so "13423" fills the slots as 3,
    // 2, 4, 3, 1. Days are counted from the text's length, not its value: "07" is two days
    // although its second slot holds the same 0 as an undrawn one.
    struct Case {
        const char* score;
        std::array<int, 5> slots;
        int days;
    };
    for (const Case& c : {Case{"13423", {3, 2, 4, 3, 1}, 5}, Case{"07", {7, 0, 0, 0, 0}, 2}, Case{"", {}, 0}}) {
        module.takeStatus(Json::object({{"score_result", c.score}, {"drawtimes", 0}}));
        EXPECT_EQ(module.getCurrentNumberArr(), c.slots) << c.score;
        EXPECT_EQ(module.getSignInDay(), c.days) << c.score;
        EXPECT_EQ(module.canReceiveFinalReward(), c.days == 5) << c.score;
        EXPECT_EQ(module.getCurrentDay(), c.days + 1) << c.score;
    }
    // A draw's score_result is the new digit alone and goes in front: day 2's "5" before "3" makes
    // "53". With drawtimes at 1 the current day stays 2, the day just drawn, instead of moving on
    // to 3.
    module.takeStatus(Json::object({{"score_result", "3"}, {"drawtimes", 0}}));
    module.takeDraw(2, Json::object({{"drawtimes", 1}, {"score_result", "5"}}));
    EXPECT_EQ(module.scoreText(), "53");
    EXPECT_EQ(module.getSignInNumberByIdx(2), 5);
    EXPECT_EQ(module.getCurrentDay(), 2);
}

TEST_F(DigitalSignInTest, TheActivityIsOpenWhileTheItemLastsAndBeforeTheEnd) {
    const UnixTime now = theClock->now();
    struct Case {
        int count;
        std::int64_t expiresIn;  // 0: never
        std::int64_t endsIn;
        bool open;
    };
    // A count of 0 is still open while the expiry lies ahead, and an item in hand does not help
    // once the end has passed.
    for (const Case& c :
         {Case{0, 60, 86400, true}, Case{0, 0, 86400, false}, Case{1, 0, -1, false}, Case{1, 0, 86400, true}}) {
        local::theControl->run(c.expiresIn > 0 ? format("item 23017 {} {}", c.count, c.expiresIn)
                                               : format("item 23017 {}", c.count));
        app.wait(0.5);
        // The end is written to the minute, dropping its seconds. One second ago therefore stays
        // in the past and a day ahead stays in the future.
        const LocalTime end = toLocalTime(now + c.endsIn);
        module.configure(Json::object(
            {{"itemId", 23017},
             {"endTime", format("{}/{}/{} {:02}:{:02}", end.year, end.month, end.day, end.hour, end.minute)}}));
        EXPECT_EQ(module.isInActiveTime(), c.open) << c.count << " " << c.expiresIn << " " << c.endsIn;
    }
    module.configure(Json::object({{"endTime", "2027/06/30 08:00"}}));
    EXPECT_EQ(module.getEndTime(), toUnixTime({.year = 2027, .month = 6, .day = 30, .hour = 8}));
    EXPECT_FALSE(module.isInActiveTime());
}

// Each day's draw leaves the tip for tomorrow beside the claim button, but not the fifth: then only the claim is left.
TEST_F(DigitalSignInTest, TheNewPageAsksForTomorrowOnlyWhileADigitIsLeft) {
    const auto draw = [](int day, const char* tip) {
        return format("tap DigitalSignInBtnLayer/btn\nuntil NewDigitalSignInLayer\nwait 1\n"
                      "tap node_day_{}/img_day_bg\nuntil ReceiveRewardsLayer 5\nback\nwait 0.5\n"
                      "expect btn_receive\n{} img_txt_tip\n",
                      day, tip);
    };
    // Three digits already drawn make day 4 the next one. Setting four afterwards lets day 5 be
    // drawn without moving the clock.
    local::theControl->run("digits 901 3");
    app.run(draw(4, "expect") + "back\ngone NewDigitalSignInLayer 5\n");
    local::theControl->run("digits 901 4");
    app.run(draw(5, "absent"));
}

// The older page, which no tap reaches: today's fifth digit rolls in, and its final reward closes it.
// A welfare row's reward is its count alone.
TEST_F(DigitalSignInTest, TheWelfareRowsWriteTheirRewardsCountAlone) {
    app.run("tap DigitalSignInBtnLayer/btn\nuntil NewDigitalSignInLayer\ntap btn_new_welfare\nuntil newWelfare_panel\n"
            "wait 1\n");
    const auto counts = Driver::findAll("newWelfare_panel/txt_count");
    // Without this an empty list would pass, as the loop would check nothing.
    ASSERT_FALSE(counts.empty());
    for (const Node* count : counts) {
        const std::string shown = static_cast<const Text*>(count)->text();
        // all_of holds for an empty string, hence the separate check.
        EXPECT_TRUE(!shown.empty() && std::ranges::all_of(shown, [](char c) { return c >= '0' && c <= '9'; })) << shown;
    }
}

TEST_F(DigitalSignInTest, TheOlderPageDrawsTheLastDigitAndItsFinalRewardClosesIt) {
    local::theControl->run("digits 901 4");
    const std::string name = pluginModuleName("DigitalSignIn", "DigitalSignInLayer");
    ASSERT_TRUE(Route<>{name.c_str()}.open());
    app.run("until DigitalSignInLayer\nwait 1\n");
    EXPECT_EQ(static_cast<const Text*>(Driver::find("txt_totalrewards"))->text(),
              std::to_string(text::toInt64(module.scoreText()).value_or(0)))
        << "the score in full digits";
    app.run("tap btn_go\nuntil ReceiveRewardsLayer 5\nexpect \"1000\"\nback\n"
            "wait 0.5\ntap btn_receive\nuntil DigitalFinalRewardLayer 5\ntap btn_ok\ngone DigitalSignInLayer 5\n");
    EXPECT_TRUE(module.hasReceiveFinalReward());
    // Read after the draw, so the score includes the fifth digit.
    EXPECT_EQ(module.getFinalRewards(), text::toInt64(module.scoreText()));
}

}  // namespace
}  // namespace qx
