// The lobby's timers: strictly past their duration, at most once a tick with the surplus carried over, and safe
// against callbacks that add and stop timers in the middle of a tick.
#include "hall/mgrs/TimerCenter.h"

#include <gtest/gtest.h>

namespace qx {

class TimerCenterTest : public testing::Test, public Owner {
protected:
    int add(double duration, int repeats, std::function<void(int, int)> then = {}) {
        return timers.addNewTimer(duration, repeats, {this, [this, then](int id, int firings) {
                                                          fired.emplace_back(id, firings);
                                                          if (then) then(id, firings);
                                                      }});
    }

    TimerCenter timers;
    std::vector<std::pair<int, int>> fired;
};

TEST_F(TimerCenterTest, firesOnlyPastItsDurationAndCatchesUpOneFiringATick) {
    const int id = add(0.5, 3);
    timers.update(0.5);
    EXPECT_TRUE(fired.empty());
    timers.update(1.1);  // 1.6 s: three periods have passed
    timers.update(0.0);
    timers.update(0.0);
    timers.update(5);  // already ended
    EXPECT_EQ(fired, (std::vector<std::pair<int, int>>{{id, 1}, {id, 2}, {id, 3}}));
}

TEST_F(TimerCenterTest, aPausedTickIsLostAndAnEndlessTimerKeepsGoing) {
    const int id = add(1, TimerCenter::ENDLESS);
    timers.pause();
    timers.update(5);
    timers.resume();
    EXPECT_TRUE(fired.empty());
    for (int tick = 0; tick < 10; ++tick) timers.update(1.01);
    EXPECT_EQ(fired.size(), 10u);
    EXPECT_EQ(fired.back(), std::pair(id, 10));
}

TEST_F(TimerCenterTest, aTimerAddedInATickWaitsAndOneStoppedInItDoesNotFire) {
    int second = 0;
    int added = 0;
    const int first = add(0.1, 1, [&](int, int) {
        timers.stopTimer(second);
        added = add(0.1, 1);
    });
    second = add(0.1, 1);
    timers.update(0.2);
    EXPECT_EQ(fired, (std::vector<std::pair<int, int>>{{first, 1}}));
    timers.update(0.2);
    EXPECT_EQ(fired.back(), std::pair(added, 1));
    EXPECT_GT(added, second);  // ids are never reused
}

TEST_F(TimerCenterTest, aTimerEndsWithTheOwnerOfItsHandler) {
    {
        Owner gone;
        timers.addNewTimer(0.1, 0, {&gone, [this](int id, int firings) { fired.emplace_back(id, firings); }});
    }
    timers.update(1);
    EXPECT_TRUE(fired.empty());
}

}  // namespace qx
