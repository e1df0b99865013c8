#include "base/Event.h"
#include "support/BaseTest.h"

namespace qx {
namespace {

constexpr Event<int, const std::string&> EVENT_NAMED{200};
constexpr Event<> EVENT_PLAIN{200};

TEST(EventBus, HandlersTakeAnyPrefixAndEventsWithOneNumberStayApart) {
    EventBus bus;
    Owner a, b, c;
    std::string seen;
    bus.on(EVENT_NAMED, &a, [&](int n, const std::string& name) { seen += format("{}{}", n, name); });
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

}  // namespace
}  // namespace qx
