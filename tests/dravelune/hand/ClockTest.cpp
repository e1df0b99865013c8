/*
 * Checks the two countdown clocks: the numbers they show, the alarm near the end and the action
 * run at zero. Tests start a clock, let fixture time pass and read its text node, with counters
 * telling how often an action ran. ClockNode can be started again and again and hides between
 * countdowns, while ClockAristocratNode starts when it is created and removes itself. Game events
 * reach both through postEvent: one shortens a count, another ends it early.
 */
#include "base/Files.h"
#include "dravelune/hand/HandFixture.h"
#include "dravelune/views/GameEvents.h"
#include "dravelune/views/clock/ClockAristocratNode.h"
#include "engine/Audio.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace qx::game {
namespace {

class ClockTest : public HandFixture {
protected:
    static constexpr const char* ALARM = "dravelune/sound/effect/clock.mp3";

    // Puts a stand-alone file at the alarm's path in the fixture's folder, so there is something
    // to find when the effect is played.
    ClockTest() { writeFile(folder.path() / ALARM, "sound"); }

    std::string shown(Node* clock) const { return seek<Text>(clock, "time_text")->text(); }
    // The numbers shown, one a second, and the alarms heard, while the clock counts.
    std::vector<std::string> watch(ClockNode* clock, int seconds) {
        // Reads first and waits afterwards, so the first entry is the number at the start and n
        // entries take n seconds. A hidden clock gives a dash.
        std::vector<std::string> seen;
        for (int i = 0; i < seconds; ++i) {
            seen.push_back(clock->isVisible() ? shown(clock) : "-");
            wait(1);
        }
        return seen;
    }

    int timeouts = 0;
    Callback<> onTimeout{this, [this] { ++timeouts; }};
};

TEST_F(ClockTest, CountsDownAndRunsTheActionOnceHidden) {
    auto* clock = scene()->add<ClockNode>();
    EXPECT_FALSE(clock->isVisible());
    bool hiddenWhenCalled = false;
    // The action notes whether the clock was hidden already, which fixes the order: hide first,
    // then call.
    clock->startClock(10, {this, [&] { hiddenWhenCalled = !clock->isVisible(), ++timeouts; }});
    EXPECT_EQ(watch(clock, 9), (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2"}));
    EXPECT_EQ(shown(clock), "1");
    EXPECT_EQ(timeouts, 0);
    wait(1);
    EXPECT_EQ(timeouts, 1);
    EXPECT_TRUE(hiddenWhenCalled);
    wait(3);
    EXPECT_EQ(timeouts, 1);
}

TEST_F(ClockTest, AlarmsOnlyInTheLastFiveSecondsAndNotWhenSilent) {
    auto* clock = scene()->add<ClockNode>();
    clock->startClock(7, onTimeout);
    EXPECT_EQ(theAudio->lastEffect(), "");
    // From 7, two seconds bring the count to 5, where the alarm begins.
    wait(2);
    EXPECT_EQ(theAudio->lastEffect(), ALARM);

    auto* quiet = scene()->add<ClockNode>();
    auto* alarm = dynamic_cast<Layout*>(seek<Node>(quiet, "clock_img")->parent());
    quiet->startClock(3, onTimeout, true);
    // The first clock has already left the alarm as the last effect, so the silent one is judged
    // by its animation instead. At three seconds it is within the alarm's range from the start.
    wait(1.5);
    EXPECT_FALSE(alarm->isPlaying());
}

TEST_F(ClockTest, StartsAndStopsReplaceTheCountdown) {
    auto* clock = scene()->add<ClockNode>();
    // Zero seconds runs the action at once, without showing the clock.
    clock->startClock(0, onTimeout);
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(clock->isVisible());
    clock->startClock(2, onTimeout);
    wait(1.5);
    int others = 0;
    // Replaces a countdown with half a second left; its action must not run later. The new one is
    // stopped at 2.5 of its 3 seconds, so neither action is called.
    clock->startClock(3, {this, [&] { ++others; }});
    wait(2.5);
    clock->stopClock();
    wait(3);
    EXPECT_EQ(timeouts, 1);
    EXPECT_EQ(others, 0);
    // The action may start the clock again.
    clock->startClock(1, {this, [&] { clock->startClock(2, onTimeout); }});
    // The outer countdown ends at one second and its action starts a new one, which must not be
    // hidden by the end of the old.
    wait(1.1);
    EXPECT_TRUE(clock->isVisible());
    EXPECT_EQ(shown(clock), "2");
}

TEST_F(ClockTest, ABackgroundStayIsTakenOffTheCount) {
    auto* clock = scene()->add<ClockNode>();
    clock->startClock(12, onTimeout, true);
    wait(2);  // shows 10
    table.elapsed = 4;
    postEvent(GameEvents::GAME_EVENT_RESET_CLOCK_TIME);
    wait(1);
    // 10 less 4 spent away is 6, and the second waited since makes it 5.
    EXPECT_EQ(shown(clock), "5");
    // A stay longer than the count does not bring it to zero. A second later the clock reads 15
    // with the current view at seat 2, and 3 with it at MY_VIEW.
    table.elapsed = 60;
    table.currentView = ViewSeat{2};
    postEvent(GameEvents::GAME_EVENT_RESET_CLOCK_TIME);
    wait(1);
    EXPECT_EQ(shown(clock), "15");
    table.currentView = MY_VIEW;
    postEvent(GameEvents::GAME_EVENT_RESET_CLOCK_TIME);
    wait(1);
    EXPECT_EQ(shown(clock), "3");
}

TEST_F(ClockTest, TheVipClockGoesAtZeroOrAtTheNextPlay) {
    auto* vip = scene()->add<ClockAristocratNode>(15, onTimeout);
    // The weak handle tells whether the clock still exists once it may have been removed, when the
    // plain pointer can no longer be used.
    const Weak<Node> held = vip;
    EXPECT_EQ(shown(vip), "15");
    wait(3);
    EXPECT_EQ(shown(vip), "12");
    // A pass ends the clock early: it is gone after the next frame and its action is not run.
    postEvent(GameEvents::GAME_EVENT_PASS, ViewSeat{3}, ViewSeat{4});
    frame();
    EXPECT_FALSE(held);
    EXPECT_EQ(timeouts, 0);

    // With zero seconds the action runs during creation, and the clock is gone by the time the
    // handle is checked, without a frame passing.
    Weak<Node> atOnce = scene()->add<ClockAristocratNode>(0, onTimeout);
    EXPECT_EQ(timeouts, 1);
    EXPECT_FALSE(atOnce);
}

}  // namespace
}  // namespace qx::game
