// What the doubling chooser offers for the player's wealth and super-double cards.
#include "dravelune/views/seats/DoubleModeNode.h"

#include <gtest/gtest.h>

namespace qx::game {
namespace {

TEST(DoubleOfferTest, WealthAndCardsDecideTheButtons) {
    constexpr Money MIN_DOUBLE = 4000;
    constexpr Money MIN_SUPER = 8000;
    const struct {
        Money wealth;
        int cards;
        bool doubles, supers, cannot, cost, held;
    } cases[] = {
        {3999, 0, false, false, true, false, false},  // cannot choose at all
        {3999, 2, false, true, false, false, true},   // only the card's super double
        {4000, 1, true, true, false, false, true},
        {4000, 0, true, false, false, false, false},  // too poor to buy a card
        {8000, 0, true, true, false, true, false},    // buys the card at its price
    };
    for (const auto& c : cases) {
        const DoubleOffer offer = DoubleOffer::of(c.wealth, c.cards, MIN_DOUBLE, MIN_SUPER);
        EXPECT_EQ(offer.doubleEnabled, c.doubles) << c.wealth << " " << c.cards;
        EXPECT_EQ(offer.superEnabled, c.supers) << c.wealth << " " << c.cards;
        EXPECT_EQ(offer.cannotDouble, c.cannot) << c.wealth << " " << c.cards;
        EXPECT_EQ(offer.showCost, c.cost) << c.wealth << " " << c.cards;
        EXPECT_EQ(offer.showHeld, c.held) << c.wealth << " " << c.cards;
    }
}

}  // namespace
}  // namespace qx::game
