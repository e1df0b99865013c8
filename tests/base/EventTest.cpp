/*
 * Checks how events reach their handlers and how the frame loop runs posted, delayed, repeated and
 * polled work. Handlers and jobs append to a string, so one comparison shows which of them ran and
 * in what order. Bus and loop both tie work to an owner, and the tests end that work by taking the
 * owner off, destroying it or renewing it.
 */
#include "base/Event.h"
#include "base/Loop.h"
#include "support/BaseTest.h"

#include <atomic>
#include <thread>

namespace qx {
namespace {

constexpr Event<int, const std::string&> EVENT_NAMED{200};
constexpr Event<> EVENT_PLAIN{200};

TEST(EventBus, HandlersTakeAnyPrefixAndEventsWithOneNumberStayApart) {
    EventBus bus;
    Owner a, b, c;
    std::string seen;
    bus.on(EVENT_NAMED, &a, [&](int n, const std::string& name) { seen += format("{}{}", n, name); });
    // An owner keeps one handler for an event: this second one for a is ignored and the first
    // stays. The result is therefore 7x from a, 7 after a space from b, and ! from c.
    bus.on(EVENT_NAMED, &a, [&] { seen += "repeat"; });
    bus.on(EVENT_NAMED, &b, [&](int n) { seen += format(" {}", n); });
    bus.on(EVENT_NAMED, &c, [&] { seen += "!"; });
    EXPECT_FALSE(bus.send(EVENT_PLAIN));
    EXPECT_TRUE(bus.send(EVENT_NAMED, 7, "x"));
    EXPECT_EQ(seen, "7x 7!");
}

TEST(EventBus, HandlersMayChangeTheListenersOrDestroyTheBus) {
    auto bus = std::make_unique<EventBus>();
    Owner first, removed, added, last;
    auto destroyed = std::make_unique<Owner>();
    std::string seen;
    bus->on(EVENT_PLAIN, &first, [&] {
        bus->off(&first);
        bus->off(&removed);
        destroyed.reset();
        bus->on(EVENT_PLAIN, &added, [&] { seen += "added"; });
        seen += "first ";
    });
    bus->on(EVENT_PLAIN, &removed, [&] { seen += "removed"; });
    bus->on(EVENT_PLAIN, destroyed.get(), [&] { seen += "destroyed"; });
    bus->on(EVENT_PLAIN, &last, [&] {
        // The bus is destroyed inside its own send, and the handler still writes through its
        // captures afterwards, so the running closure has to outlive the bus.
        bus.reset();
        seen += "last";
    });
    bus->send(EVENT_PLAIN);
    EXPECT_EQ(seen, "first last");
}

using LoopTest = BaseTest;

TEST_F(LoopTest, WorkRunsInOrderOnLaterFramesAndEndsWithItsOwner) {
    std::string seen;
    Owner attempt;
    theLoop->after(this, 0.01, [&] { seen += "c"; });
    theLoop->post(this, [&] {
        seen += "a";
        // Work posted by running work waits for the next frame, so d is missing from the first
        // check.
        theLoop->post(this, [&] { seen += "d"; });
    });
    theLoop->post(this, [&] { seen += "b"; });
    theLoop->cancel(theLoop->post(this, [&] { seen += "cancelled"; }));
    theLoop->every(&attempt, 1, [&] { seen += "."; });
    frame();
    EXPECT_EQ(seen, "abc");
    wait(3);
    attempt.renew();
    wait(3);
    EXPECT_EQ(seen, "abcd...");
}

// What the frame loop may wait for: the next timer, the next frame for work posted or repeated on every frame, and
// a poll only while it is busy; a poll that was not still runs in the frames that come, with the time since its last
// run. Another thread wakes the loop that waits.
TEST_F(LoopTest, TellsWhenWorkFallsDueAndAPollAsksForFramesOnlyWhileBusy) {
    Loop loop;
    EXPECT_EQ(loop.untilDue(), std::nullopt);
    bool busy = false;
    std::vector<double> polled;
    loop.poll(this, 0.1, [&] { return busy; }, [&](double waited) { polled.push_back(waited); });
    EXPECT_EQ(loop.untilDue(), std::nullopt);
    loop.after(this, 2, [] {});
    EXPECT_DOUBLE_EQ(*loop.untilDue(), 2);
    loop.advance(0.5);
    EXPECT_EQ(polled, std::vector{0.5});
    EXPECT_DOUBLE_EQ(*loop.untilDue(), 1.5);
    busy = true;
    EXPECT_EQ(loop.untilDue(), 0) << "its turn has passed";
    loop.advance(0.02);
    ASSERT_EQ(polled.size(), 2u);
    EXPECT_NEAR(polled[1], 0.02, 1e-9);
    // The clock stands at 0.52 and the next turn comes at 0.6: turns keep to steps of 0.1 and do
    // not restart from the late run.
    EXPECT_NEAR(*loop.untilDue(), 0.08, 1e-9);
    const TimerId everyFrame = loop.every(this, 0, [] {});
    EXPECT_EQ(loop.untilDue(), 0);
    // With the repeating timer gone and the poll idle again, the posted work alone can bring the
    // wait down to zero.
    loop.cancel(everyFrame);
    busy = false;
    loop.post(this, [] {});
    EXPECT_EQ(loop.untilDue(), 0);

    static std::atomic<int> wakes = 0;
    loop.setWaker([] { ++wakes; });
    std::thread([&loop] { loop.wake(); }).join();
    loop.setWaker(nullptr);
    loop.wake();
    EXPECT_EQ(wakes, 1);
}

}  // namespace
}  // namespace qx
