// The card counter's counts by rank: two decks less what is subtracted.
#include "dravelune/views/seats/GameCardsHelper.h"

#include <gtest/gtest.h>

namespace qx::game {
namespace {

TEST(CardCountsTest, StartsFromTwoDecksAndLowersEachRankOfACard) {
    CardCounts counts;
    int total = 0;
    for (int value = 3; value <= Card::LOGIC_BIG_JOKER; ++value) total += counts[value];
    EXPECT_EQ(total, 108);
    counts.subtract({0x11, 0x31, 0x5F, 0x13});  // two aces, the big joker, a three
    EXPECT_EQ(counts[14], 6);
    EXPECT_EQ(counts[17], 1);
    EXPECT_EQ(counts[16], 2);
    EXPECT_EQ(counts[3], 7);
    counts.initWithData();
    EXPECT_EQ(counts[14], 8);
}

}  // namespace
}  // namespace qx::game
