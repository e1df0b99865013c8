/*
 * Checks the hand orders and the bomb count of GameLogic on hands written as short texts. The
 * results are turned back into text, so a failure shows two readable hands. The sorting cases
 * build their own GameLogic from a mode and a wild rank, and share no state.
 */
#include "CardText.h"

namespace qx::game {
namespace {

using enum GameMode;

std::string stacks(const GameLogic& logic, const char* hand) { return text(logic.sortCardByStack(cards(hand))); }

TEST(Sorting, HighestFirstWithWildRankCardsBelowTheJokers) {
    EXPECT_EQ(text(GameLogic(JingDian).SortCardList(cards("3d X As Ad 2h"))), "X 2h As Ad 3d");
    EXPECT_EQ(text(GameLogic(LaiZi, 5).SortCardList(cards("4s 5d x 6s 2s 5h X"))), "X x 5h 5d 2s 6s 4s");
    // The wild rank is given here too, but outside LaiZi the fives keep their usual place between
    // 6 and 4.
    EXPECT_EQ(text(GameLogic(QianBian, 5).SortCardList(cards("4s 5d x 6s 2s 5h X"))), "X x 2s 6s 5h 5d 4s");
}

TEST(Sorting, ByCountPutsTheWildCardsFirstThenTheLargestGroups) {
    EXPECT_EQ(text(GameLogic(JingDian).SortCardsByCount(cards("9s Kh 3d 9d 3s Ks 3h"))), "3s 3h 3d Ks Kh 9s 9d");
    EXPECT_EQ(text(GameLogic(JingDian).SortCardsByCount(cards("X 4s X 4h 7s"))), "X X 4s 4h 7s");
    // Here the single x ranks as a group of one, behind the pair of fours, while the X cards still
    // lead.
    EXPECT_EQ(text(GameLogic(HuoPin).SortCardsByCount(cards("X 4s x X 4h 7s"))), "X X 4s 4h x 7s");
    EXPECT_EQ(text(GameLogic(LaiZi, 7).SortCardsByCount(cards("X 4s 7d x 4h 7s 3s"))), "X x 7s 7d 4s 4h 3s");
}

TEST(Sorting, StacksOfWildCardsThenOfEachRank) {
    EXPECT_EQ(stacks(GameLogic(JingDian), "3s X Ah x X Ad"), "[X X] [x] [Ah Ad] [3s]");
    EXPECT_EQ(stacks(GameLogic(HuoPin), "3s X Ah x X Ad"), "[X X] [x] [Ah Ad] [3s]");
    EXPECT_EQ(stacks(GameLogic(QianBian), "3s X Ah x Ad"), "[X x] [Ah Ad] [3s]");
    EXPECT_EQ(stacks(GameLogic(LaiZi, 3), "3s X Ah x 2d 3h"), "[X x] [3s 3h] [2d] [Ah]");
    EXPECT_EQ(stacks(GameLogic(LaiZi, 3), ""), "");
}

TEST(Sorting, BombCountIgnoresTheMode) {
    EXPECT_EQ(GameLogic::getCardsBombCount(cards("7*4 2*8 x x X")), 3);
    // Three of a rank, a pair and two jokers make no bomb.
    EXPECT_EQ(GameLogic::getCardsBombCount(cards("7*3 2*2 x X")), 0);
    EXPECT_EQ(GameLogic::getCardsBombCount(cards("x x X X 5*5")), 2);
}

}  // namespace
}  // namespace qx::game
