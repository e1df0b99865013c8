/*
 * Checks how a hand is rearranged by pulling chosen cards into groups and letting them go again.
 * Each test puts a hand on the fixture's table, resets the arrangement, then calls clearUp,
 * recover or updataCache and reads back the groups and the display. Positions handed to those
 * calls count from 1 and refer to the display as it stands at that moment: remaining cards first,
 * then the groups, oldest first. What a position means therefore depends on the calls made before
 * it.
 */
#include "dravelune/hand/HandFixture.h"
#include "dravelune/models/core/rules/GameLogic.h"

namespace qx::game {
namespace {

class CardClearUpManageTest : public HandFixture {
protected:
    // The table holds the hand, and its stacked flag matches the hand's kind, before reset() runs,
    // so the arrangement starts from a consistent table.
    void start(const HandCards& hand) {
        table.hand = hand;
        table.stacked = std::holds_alternative<CardGroups>(hand);
        arrangement->reset();
    }
    // Flattens a row or a set of columns into one list, so display positions can be compared in
    // either mode.
    CardList shown() const { return flatCards(arrangement->getMyHandCards()); }
    CardGroups groups() const { return arrangement->getClearUpCardsWithValue(); }
};

// 27 distinct-enough cards in sorted order: hearts A to K, spades A to K, a big joker.
CardList fullHand() {
    CardList cards;
    // Suit sits in the high half of the byte and rank in the low half: 0x30 | 13 gives 0x3D. All
    // 27 bytes differ, so a byte alone tells which card moved.
    for (int rank = 1; rank <= 13; ++rank) cards.push_back(static_cast<CardByte>(0x30 | rank));
    for (int rank = 1; rank <= 13; ++rank) cards.push_back(static_cast<CardByte>(0x40 | rank));
    cards.push_back(0x5F);
    return cards;
}

TEST_F(CardClearUpManageTest, AGroupMovesBehindTheRemainingCards) {
    const CardList hand = fullHand();
    start(hand);
    arrangement->clearUp({3, 5, 9});
    EXPECT_EQ(table.hintRuns, 1);
    EXPECT_EQ(arrangement->getMyOldcardsCount(), 24);
    EXPECT_EQ(groups(), (CardGroups{{hand[2], hand[4], hand[8]}}));
    const CardList display = shown();
    EXPECT_EQ(CardList(display.begin() + 24, display.end()), groups()[0]);
    // The group fills display 25 to 27, so {25, 26} names no remaining card; in {24, 26} the 24
    // alone makes the answer true.
    EXPECT_FALSE(arrangement->isExsitOldCardsIdx({25, 26}));
    EXPECT_TRUE(arrangement->isExsitOldCardsIdx({24, 26}));
}

TEST_F(CardClearUpManageTest, ANewGroupTakesCardsFromOlderOnes) {
    start(fullHand());
    arrangement->clearUp({1, 2, 3});  // group 1: display 25 to 27
    // Display 1 is now 0x34, while 25 and 26 are 0x31 and 0x32, so group 1 is left with 0x33.
    arrangement->clearUp({1, 25, 26});
    EXPECT_EQ(groups(), (CardGroups{{0x33}, {0x34, 0x31, 0x32}}));
    // 0x33 stands at 24 and 0x34 at 25. A group that loses its last card disappears instead of
    // staying as an empty list, so the former group 2 moves up to first.
    arrangement->clearUp({24, 25});  // the whole of group 1 and one card of group 2
    EXPECT_EQ(groups(), (CardGroups{{0x31, 0x32}, {0x33, 0x34}}));
    // Neither position exists, so the groups stay as they are, yet the hint still runs: four
    // calls, four runs.
    arrangement->clearUp({99, 0});
    EXPECT_EQ(arrangement->getOpCount(), 2);
    EXPECT_EQ(table.hintRuns, 4);
}

TEST_F(CardClearUpManageTest, RecoverReturnsRaisedGroupCardsToTheirPlaces) {
    const CardList hand = fullHand();
    start(hand);
    for (int group = 0; group < 3; ++group) arrangement->clearUp({1, 2, 3});
    const CardGroups before = groups();
    arrangement->recover({10});
    EXPECT_EQ(groups(), before) << "remaining cards raised: every group stays";
    // Group 2 lies at display 22 to 24; its middle card goes home.
    arrangement->recover({23});
    // 27 cards less nine leave 18 in front, so group 1 fills 19 to 21 and group 2 starts at 22.
    // Position 23 is hand[4], which sorts ahead of the remaining cards, as those now begin at
    // hand[9].
    EXPECT_EQ(groups(), (CardGroups{before[0], {before[1][0], before[1][2]}, before[2]}));
    EXPECT_EQ(arrangement->getMyOldCardsWithValue()[0], hand[4]);
    // An empty list means everything: all groups dissolve and the hand returns to its first order.
    arrangement->recover({});
    EXPECT_EQ(arrangement->getOpCount(), 0);
    EXPECT_EQ(shown(), hand);
}

TEST_F(CardClearUpManageTest, RecoverDropsGroupsWhoseCardsLeftTheHand) {
    start(CardList{0x11, 0x12, 0x13, 0x14});
    arrangement->clearUp({1, 2});
    table.hand = CardList{0x13, 0x14, 0x12};
    // 99 matches no card, so nothing is sent home, but the call still checks the groups against
    // the table's hand: 0x11 is gone from it and leaves its group. An empty list would have
    // dissolved the group instead.
    arrangement->recover({99});
    EXPECT_EQ(groups(), (CardGroups{{0x12}}));
    EXPECT_EQ(arrangement->getMyHandCardsCount(), 3);
}

TEST_F(CardClearUpManageTest, PlaysByBytesSpareTheGroups) {
    start(CardList{0x47, 0x33, 0x47, 0x25});
    arrangement->clearUp({3, 4});
    // One 0x47 is loose and one is grouped. The loose copy is used up first; only the second play
    // reaches into the group.
    arrangement->updataCache({}, {0x47});
    EXPECT_EQ(groups(), (CardGroups{{0x47, 0x25}}));
    arrangement->updataCache({}, {0x47});
    EXPECT_EQ(groups(), (CardGroups{{0x25}}));
    arrangement->updataCache({1, 2}, {});
    EXPECT_EQ(arrangement->getMyHandCardsCount(), 0);
}

TEST_F(CardClearUpManageTest, StackSortShowsEachGroupAsAColumn) {
    start(CardGroups{{0x5F}, {0x1D, 0x2D}, {0x33, 0x43, 0x13}});
    // Positions run through the columns in turn, so 2 is 0x1D and 6 is 0x13. They leave their
    // columns and form a new one at the end.
    arrangement->clearUp({2, 6});
    EXPECT_EQ(std::get<CardGroups>(arrangement->getMyHandCards()),
              (CardGroups{{0x5F}, {0x2D}, {0x33, 0x43}, {0x1D, 0x13}}));
    EXPECT_EQ(std::get<CardGroups>(arrangement->getMyoldCards()).size(), 3u);
}

TEST_F(CardClearUpManageTest, GroupsAreClassifiedWhole) {
    Installed<GameLogic> logic{theGameLogic, GameMode::QianBian};
    start(CardList{0x5E, 0x5F, 0x17, 0x27, 0x37, 0x47, 0x5F, 0x5E, 0x5E, 0x5F, 0x19});
    arrangement->clearUp({1, 2});           // two jokers of two kinds: no pair of their own
    arrangement->clearUp({1, 2, 3, 4, 5});  // four 7s and a wild card
    // Positions close up after each call: with the first seven cards grouped, 1 to 3 are 0x5E,
    // 0x5E and 0x5F.
    arrangement->clearUp({1, 2, 3});        // three jokers
    const auto classified = arrangement->getNeatenCardClassify();
    EXPECT_EQ(classified[CARD_TYPE_SINGLE].size(), 2u);
    ASSERT_EQ(classified[CARD_TYPE_BOMB].size(), 1u);
    EXPECT_EQ(classified[CARD_TYPE_BOMB][0].size(), 5u);
    EXPECT_EQ(classified[CARD_TYPE_THREE].size(), 1u);
    EXPECT_EQ(groups()[1], (CardList{0x17, 0x27, 0x37, 0x47, 0x5F})) << "classifying leaves the group's order";
}

}  // namespace
}  // namespace qx::game
