/*
 * Checks which cards TouchLogic proposes for the cards a finger has touched, both when leading and
 * when a play has to be beaten. Hands are written as logic values and turned into card bytes, and
 * most tips are compared as sorted values, so suits and order play no part. Tips rely on the hand
 * having been classified, so holding() comes before each question, while the selection checks at
 * the end call static functions and need no hand.
 */
#include "dravelune/views/hand/TouchLogic.h"
#include "dravelune/hand/HandFixture.h"

namespace qx::game {
namespace {

// Cards of one suit by logic value: 3 to 13, 14 the ace, 15 the two.
CardByte of(int logic, int suit = Card::COLOR_HEI_TAO) {
    const int rank = logic == Card::LOGIC_ACE ? 1 : logic == Card::LOGIC_TWO ? 2 : logic;
    return static_cast<CardByte>(suit | rank);
}

CardList cards(std::initializer_list<int> logics, int suit = Card::COLOR_HEI_TAO) {
    CardList list;
    for (int logic : logics) list.push_back(of(logic, suit));
    return list;
}

// The left list is taken by value, so sums can be chained without changing their operands.
CardList operator+(CardList a, const CardList& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<int> logics(CardList list) {
    std::vector<int> values;
    for (CardByte card : list) values.push_back(Card::logicValue(card));
    std::ranges::sort(values);
    return values;
}

class TouchLogicTest : public HandFixture {
protected:
    CardList hand;
    TouchLogic tips;
    // Stores and classifies the hand in one step; the tests pass the same hand on to the tips, so
    // the two cannot drift apart.
    void holding(CardList cards) {
        hand = std::move(cards);
        tips.ClassifyCardChoose(hand);
    }
};

TEST_F(TouchLogicTest, StraightsTakeOnlyTouchedValuesOutsideBombs) {
    // The second five and six are spare: the straight takes one card of each touched value.
    holding(cards({4, 5, 6, 7, 8}) + cards({5, 6}, Card::COLOR_HONG_TAO) + cards({9, 9, 9}, Card::COLOR_MEI_HUA));
    EXPECT_EQ(logics(tips.TouchTipSingleLink(hand, cards({4, 5, 6, 7, 8}))), (std::vector<int>{4, 5, 6, 7, 8}));

    // The four fives are a bomb, which a run from 3 to 7 would have to break, so there is no tip.
    holding(cards({3, 4, 5, 6, 7}) + cards({5, 5, 5}, Card::COLOR_HONG_TAO));
    EXPECT_TRUE(tips.TouchTipSingleLink(hand, cards({3, 4, 5, 6, 7})).empty());

    // The two does not extend a run, and 11 to 14 alone are only four cards.
    holding(cards({11, 12, 13, 14, 15}));
    EXPECT_TRUE(tips.TouchTipSingleLink(hand, hand).empty());
}

TEST_F(TouchLogicTest, SingleValueTipsTakeTheCheapestCandidate) {
    holding(cards({8, 8, 8, 5, 5, 5}));
    // The eights lack one untouched card, the fives two. Among the bombs below the nines lack two
    // and the eights three, so the smaller bomb wins.
    EXPECT_EQ(logics(tips.TouchTipThree(hand, cards({8, 8, 5}))), (std::vector<int>{8, 8, 8}));

    holding(cards({8, 8, 8, 8, 8}) + cards({9, 9, 9, 9}, Card::COLOR_HONG_TAO));
    EXPECT_EQ(logics(tips.TouchTipBomb(hand, cards({8, 8}) + cards({9, 9}, Card::COLOR_HONG_TAO))),
              (std::vector<int>{9, 9, 9, 9}));
    EXPECT_EQ(tips.touchTipAll(hand, cards({8, 8})).size(), 5u);
}

TEST_F(TouchLogicTest, RunsThatBeatThePlayStartFromTheLowestTouchedCard) {
    // The play runs from 5 to 9. A run from 6 would beat it as well, but 7 is the lowest card
    // touched, so the tip is 7 to 11, filling in the untouched 9 and 11.
    holding(cards({6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(
        logics(tips.TouchTipSingleLinkOther(hand, cards({5, 6, 7, 8, 9}, Card::COLOR_HONG_TAO), cards({7, 8, 10}))),
        (std::vector<int>{7, 8, 9, 10, 11}));
    holding(cards({6, 6, 7, 7, 8, 8, 12}));
    EXPECT_EQ(tips.touchTipAllOther(hand, cards({3, 3, 4, 4, 5, 5}, Card::COLOR_HONG_TAO), cards({6, 7, 7})).size(),
              6u);
}

TEST_F(TouchLogicTest, OnlyBombsAnswerASingle) {
    holding(cards({9, 9, 9, 9}) + cards({12}));
    // Two touched nines grow into the bomb of four; the 12 is lower than the ace it faces and
    // gives no tip.
    EXPECT_EQ(tips.touchTipAllOther(hand, cards({14}), cards({9, 9})).size(), 4u);
    EXPECT_TRUE(tips.touchTipAllOther(hand, cards({14}), cards({12})).empty());
}

TEST_F(TouchLogicTest, SelectionsAreMatchedAgainstHintBombs) {
    const CardList sevens{0x47, 0x37, 0x27, 0x17};
    // Only the card outside the hint bomb comes back. In the next check the selection equals the
    // bomb, its doubled 0x47 included, and five cards come back.
    EXPECT_EQ(TouchLogic::isExcessCard(sevens + CardList{0x49}, {sevens}), (CardList{0x49}));
    EXPECT_EQ(TouchLogic::isExcessCard(sevens + CardList{0x47}, {sevens + CardList{0x47}}).size(), 5u);
    // The answer is what the hint bomb still lacks, in the bomb's order; once the sevens are wild,
    // it is empty.
    EXPECT_EQ(TouchLogic::getResultIdx({0x47, 0x37}, {sevens}), (CardList{0x27, 0x17}));
    table.wilds = {0x17, 0x27, 0x37, 0x47, 0x5E, 0x5F};
    EXPECT_TRUE(TouchLogic::getResultIdx({0x47, 0x37}, {sevens}).empty());
}

}  // namespace
}  // namespace qx::game
