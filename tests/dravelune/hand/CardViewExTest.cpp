/*
 * Checks the card grid: where it places cards, which ones it stars, and how a drag or a tap raises
 * and lowers them. The fixture counts touches on one grid, and the tests aim through each sprite's
 * on-screen box. Sprite indexes here start at 0.
 */
#include "dravelune/views/hand/CardViewEx.h"
#include "dravelune/hand/HandFixture.h"

namespace qx::game {
namespace {

class CardViewExTest : public HandFixture {
protected:
    CardViewExTest() {
        grid = scene()->add<CardViewEx>("dravelune/images/card/");
        grid->setPosition(682, 500);
        grid->setTouch(true);
        grid->setTouchCallback({this, [this] { ++touches; }});
    }
    // Aims 10 in from the left edge and 10 below the top, a corner that a neighbour 50 to the
    // right or a row 40 lower leaves uncovered.
    Vec2 at(int index) const {
        const Rect box = grid->sprites()[index]->boundingBox();
        return grid->convertToWorldSpace({box.x + 10, box.y + box.height - 10});
    }
    std::vector<bool> raised() const {
        std::vector<bool> states;
        for (const CardSpriteEx* sprite : grid->sprites()) states.push_back(sprite->isShooted());
        return states;
    }

    CardViewEx* grid = nullptr;
    int touches = 0;
};

TEST_F(CardViewExTest, LaysOutAGridAndStarsWildCards) {
    table.wilds = {0x5F};
    CardList cards(20, 0x13);
    cards.back() = 0x5F;
    grid->setCards(cards);
    const auto& sprites = grid->sprites();
    // 18 cards a row: (1000 - 120) / 50 + 1; the grid is 970 wide.
    EXPECT_EQ(sprites[0]->getNormalPos(), (Vec2{-485, -79.5f}));
    // Index 18 is the nineteenth card, the first that no longer fits the top row.
    EXPECT_EQ(sprites[18]->getNormalPos(), (Vec2{-485, -119.5f}));
    EXPECT_TRUE(sprites[19]->childByTag(111));
    EXPECT_FALSE(sprites[0]->childByTag(111));
}

TEST_F(CardViewExTest, ADragFlipsItsRangeAndATouchOffTheCardsLowersAll) {
    grid->setCards(spades({3, 4, 5, 6, 7, 8}));
    press(at(1));
    // No touch lands on card 2; the range from 1 to 3 takes it in.
    move(at(3));
    EXPECT_TRUE(grid->sprites()[2]->isSelected());
    release(at(3));
    EXPECT_FALSE(grid->sprites()[2]->isSelected());
    EXPECT_EQ(raised(), (std::vector<bool>{false, true, true, true, false, false}));
    EXPECT_FLOAT_EQ(grid->sprites()[1]->position().y, grid->sprites()[1]->getNormalPos().y + 20);
    tap({100, 100});
    EXPECT_EQ(raised(), std::vector<bool>(6, false));
    // The drag counts once and the tap once, however many cards changed.
    EXPECT_EQ(touches, 2);
    // The answer keeps the order asked for and leaves out 0x99, which the grid does not hold.
    EXPECT_EQ(grid->shootCards({0x44, 0x43, 0x99}), (CardList{0x44, 0x43}));
}

}  // namespace
}  // namespace qx::game
