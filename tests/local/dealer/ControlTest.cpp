// The server control as drive's "server" lines use it: each command changes what it says, a bad one changes nothing.
#include "local/Control.h"
#include "host/SessionFixture.h"
#include "local/dealer/HouseRules.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

using local::Currency;
using local::theControl;
using local::theLedger;

// Each test logs a new guest in, feeds text lines to theControl and checks what they did. Effects
// on theLedger and theClock are read straight after the command, while those that must reach the
// client's side are awaited with until. A command answers nullopt on success and something else on
// failure.
class ControlTest : public SessionTest {
protected:
    ControlTest() : guest(newGuest()) { loginAsGuest(guest); }

    // A failed ASSERT leaves only this helper, so the test is marked failed but its body runs on.
    void run(const std::string& line) { ASSERT_EQ(theControl->run(line), std::nullopt) << line; }

    UserId guest;
};

TEST_F(ControlTest, SetsBalancesItemsVipAndClocks) {
    run("wealth 4242");
    run("beans 77");
    EXPECT_EQ(theLedger->balance(guest, Currency::Wealth), 4242);
    EXPECT_EQ(theLedger->balance(guest, Currency::HappyBean), 77);
    EXPECT_TRUE(until([] { return theMyself->GetWealth() == 4242; })) << "the lobby did not tell the new balance";

    run("item " + std::to_string(local::ITEM_SUPER_DOUBLE) + " 5");
    // Stops the test here if the item is absent, because the next line dereferences the result.
    ASSERT_TRUE(theLedger->item(guest, local::ITEM_SUPER_DOUBLE));
    EXPECT_EQ(theLedger->item(guest, local::ITEM_SUPER_DOUBLE)->count, 5);

    run("vip 2");
    ASSERT_TRUE(theLedger->aristocrat(guest));
    EXPECT_EQ(theLedger->aristocrat(guest)->level, 2);

    const UnixTime before = theClock->serverNow();
    run("clock server 3600");
    // The tolerance of 2 allows for time passing between the two readings.
    EXPECT_NEAR(static_cast<double>(theClock->serverNow() - before), 3600, 2);
}

TEST_F(ControlTest, PushesAnEventAndDropsTheConnection) {
    record(Plaza::EVENT_NEW_LETTER, "letter");
    record(Plaza::EVENT_CONNECT_CLOSED, "closed");
    run("push letter");
    EXPECT_TRUE(until([&] { return std::ranges::count(seen, "letter") == 1; }));
    run("lobby drop");
    EXPECT_TRUE(until([&] { return std::ranges::count(seen, "closed") == 1; }));
}

TEST_F(ControlTest, AFriendshipThatABotEndsIsToldUnasked) {
    record(Plaza::EVENT_CONTACT_USER_UPDATE, "contacts");
    run("friend 0");
    ASSERT_TRUE(until([] { return theMyself->GetContacts().size() == 1; }));
    run("unfriend 0");
    EXPECT_TRUE(until([] { return theMyself->GetContacts().empty(); }));
    // One update for the friend command and one for the unfriend.
    EXPECT_EQ(std::ranges::count(seen, "contacts"), 2);
    EXPECT_NE(theControl->run("unfriend 0"), std::nullopt) << "no longer a friend";
}

TEST_F(ControlTest, AWrongLineFailsAndChangesNothing) {
    // A known balance to compare with: had "wealth -5" been taken, the final check would not find
    // 1000.
    run("wealth 1000");
    for (const char* line : {"wealth", "wealth lots", "wealth -5", "item 999999 1", "vip 99", "no such command",
                             "clock sideways 5", "deal 7x"}) {
        EXPECT_NE(theControl->run(line), std::nullopt) << line;
    }
    EXPECT_EQ(theLedger->balance(guest, Currency::Wealth), 1000);
    EXPECT_FALSE(theLedger->item(guest, 999999));
    EXPECT_FALSE(theLedger->aristocrat(guest) && theLedger->aristocrat(guest)->level == 99);
}

}  // namespace
}  // namespace qx
