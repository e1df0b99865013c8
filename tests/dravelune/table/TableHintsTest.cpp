// The parts of the player's hint list that do not need a table: groups as hints, repeats, bombs last, and where
// the groups fall in a freshly sorted hand.
#include "dravelune/views/TableHints.h"

#include <gtest/gtest.h>

namespace qx::game {
namespace {

using namespace TableHints;

// The colour and the rank share one byte by OR, so a rank must stay clear of the colour's bits or
// the card changes suit.
constexpr CardByte spade(int rank) { return static_cast<CardByte>(Card::COLOR_HEI_TAO | rank); }
constexpr CardByte heart(int rank) { return static_cast<CardByte>(Card::COLOR_HONG_TAO | rank); }
constexpr CardByte club(int rank) { return static_cast<CardByte>(Card::COLOR_MEI_HUA | rank); }
constexpr CardByte diamond(int rank) { return static_cast<CardByte>(Card::COLOR_FANG_KUAI | rank); }

// The type comes from the game's own logic and the length from the list, so a test's trick can't
// disagree with its cards.
Trick trickOf(const GameLogic& logic, const CardList& cards) {
    return {logic.GetCardType(cards), static_cast<int>(cards.size())};
}

TEST(TableHintsTest, AHintThatRepeatsAnotherRankByRankGoesOnce) {
    const CardGroups source{{spade(5), heart(5)}};
    // The first pair repeats the source's fives in other suits and goes. The sixes differ in rank,
    // and the three fives differ in length, so both stay.
    CardGroups target{{club(5), diamond(5)}, {spade(6), heart(6)}, {club(5), diamond(5), spade(5)}};
    removeRepete(source, target);
    EXPECT_EQ(target, (CardGroups{{spade(6), heart(6)}, {club(5), diamond(5), spade(5)}}));
}

TEST(TableHintsTest, BombsGoLastInTheOrderFound) {
    const GameLogic logic;
    const CardList bombOfSevens{spade(7), heart(7), club(7), diamond(7)};
    // Two spade sevens can meet in one hand, since cards may occur twice.
    const CardList otherBombOfSevens{diamond(7), heart(7), spade(7), spade(7)};
    const CardList pair{spade(9), heart(9)};
    const CardList single{spade(3)};
    CardGroups hints{bombOfSevens, pair, otherBombOfSevens, single};
    // Bombs stand first and third here, so the result shows that the other hints keep their order
    // too.
    moveBombsLast(hints, logic);
    // The bomb that moves is the very hint, not another with the same length and the same end cards.
    EXPECT_EQ(hints, (CardGroups{pair, single, bombOfSevens, otherBombOfSevens}));
}

TEST(TableHintsTest, GroupsCountWithoutTheGroupsBeforeThem) {
    const CardList sorted{spade(13), heart(12), spade(12), heart(9), spade(4), heart(3)};
    // Positions count from 1 and follow the group's own card order: the spade queen is third, the
    // heart queen second. With both gone, the four moves from fifth to third.
    EXPECT_EQ(groupPositions(sorted, {{spade(12), heart(12)}, {spade(4)}}), (std::vector<int>{3, 2, 3}));
    EXPECT_TRUE(groupPositions(sorted, {}).empty());
}

TEST(TableHintsTest, StackedGroupsCountThroughTheColumns) {
    const CardGroups columns{{spade(13)}, {heart(12), spade(12)}, {heart(3), spade(3), club(3)}};
    // Taken from the second and third columns; the second group counts in what is left.
    EXPECT_EQ(groupPositions(columns, {{spade(12), spade(3)}, {club(3)}}), (std::vector<int>{3, 5, 4}));
}

class GroupHintsTest : public testing::Test {
protected:
    // Groups are filed by card type. The fixture is built anew for each test, so only the type a
    // test fills holds any.
    CardClearUpManage::Classified groups;
    GameLogic logic;
};

TEST_F(GroupHintsTest, APairGroupIsAHintOnlyWhenItBeatsThePair) {
    const CardList fives{spade(5), heart(5)};
    groups[CARD_TYPE_PAIRS] = {fives};
    const CardList hand{spade(5), heart(5), club(9)};
    EXPECT_EQ(groupHints(groups, hand, trickOf(logic, {club(4), diamond(4)}), logic), CardGroups{fives});
    EXPECT_TRUE(groupHints(groups, hand, trickOf(logic, {club(6), diamond(6)}), logic).empty());
}

TEST_F(GroupHintsTest, AGroupOfCardsNoLongerHeldIsNoHint) {
    groups[CARD_TYPE_PAIRS] = {{spade(5), heart(5)}};
    // The fives would beat the fours, so only the missing heart five can rule the group out.
    const CardList hand{spade(5), club(9)};
    EXPECT_TRUE(groupHints(groups, hand, trickOf(logic, {club(4), diamond(4)}), logic).empty());
}

TEST_F(GroupHintsTest, ABombGroupIsAHintOnlyWhenItWins) {
    const CardList fourFives{spade(5), heart(5), club(5), diamond(5)};
    groups[CARD_TYPE_BOMB] = {fourFives};
    const CardList hand = fourFives;
    EXPECT_EQ(groupHints(groups, hand, trickOf(logic, {club(9)}), logic), CardGroups{fourFives});
    // With an empty trick there is nothing to beat, and the bomb is still offered.
    EXPECT_EQ(groupHints(groups, hand, {}, logic), CardGroups{fourFives});
    // Both bombs have four cards, so the rank decides and the fives lose.
    const CardList fourSixes{spade(6), heart(6), club(6), diamond(6)};
    EXPECT_TRUE(groupHints(groups, hand, trickOf(logic, fourSixes), logic).empty());
}

}  // namespace
}  // namespace qx::game
