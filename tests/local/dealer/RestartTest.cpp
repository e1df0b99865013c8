// What a table changes in the ledger outlives the program: a restart finds the same balances, items and records.
#include "host/SessionFixture.h"
#include "local/dealer/HouseRules.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

using local::Currency;
using local::theLedger;

TEST_F(SessionTest, aRestartKeepsTheBalancesItemsAndRoundsThatAHandLeft) {
    const UserId guest = newGuest();
    // What a hand leaves: its winnings and record in one transaction, a counter bought and one used at the table.
    ASSERT_TRUE(theLedger->transact([&] {
        theLedger->add(guest, Currency::Wealth, 4321);
        theLedger->recordRound(guest,
                               {.gameId = 202, .roomId = 1011, .outcome = local::RoundOutcome::Win, .score = 4321});
        return true;
    }));
    ASSERT_TRUE(theLedger->add(guest, Currency::HappyBean, 700));
    ASSERT_TRUE(theLedger->addItem(guest, local::ITEM_SUPER_DOUBLE, 3));
    ASSERT_TRUE(theLedger->useItem(guest, local::ITEM_SUPER_DOUBLE));
    ASSERT_TRUE(theLedger->addItem(guest, local::ITEM_CARD_COUNTER, 1));
    const auto items = theLedger->items(guest);
    const Money wealth = theLedger->balance(guest, Currency::Wealth);
    const Money beans = theLedger->balance(guest, Currency::HappyBean);

    restart();
    EXPECT_EQ(theLedger->balance(guest, Currency::Wealth), wealth);
    EXPECT_EQ(theLedger->balance(guest, Currency::HappyBean), beans);
    const auto doubles = theLedger->item(guest, local::ITEM_SUPER_DOUBLE);
    ASSERT_TRUE(doubles);
    EXPECT_EQ(doubles->count, 2);
    const auto kept = theLedger->items(guest);
    ASSERT_EQ(kept.size(), items.size());
    for (const auto& [id, item] : items) {
        ASSERT_TRUE(kept.contains(id)) << id;
        EXPECT_EQ(kept.at(id).count, item.count) << id;
        EXPECT_EQ(kept.at(id).timeExpired, item.timeExpired) << id;
    }
    const auto rounds = theLedger->rounds(guest, 0);
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds[0].score, 4321);

    // The user who logs in after the restart sees the same.
    loginAsGuest(guest);
    EXPECT_EQ(theMyself->GetId(), guest);
    EXPECT_EQ(theMyself->GetWealth(), wealth);
}

}  // namespace
}  // namespace qx
