/*
 * Checks where CardView rests its cards when nobody touches them: plain rows, rows squeezed into a
 * box, and stacks fanned into columns. A CardList is laid out in rows and CardGroups in columns.
 * The tests set a view's limits first, then hand it cards and read the resting positions, which
 * are centred on 0 across and grow upwards. Card indexes start at 1 here, unlike the lists of
 * positions the helpers return.
 */
#include "dravelune/hand/HandFixture.h"

namespace qx::game {
namespace {

class CardViewLayoutTest : public HandFixture {
protected:
    // A view of played cards as the table sets it up: its steps fixed at 35 across and 40 down, at 0.65 of a card.
    CardView* playedView() {
        CardView* view = makeView();
        // With equal lower and upper bounds the step cannot follow the card count as it does in a
        // resizing hand.
        view->setMaxHoriSpace(35);
        view->setMinHoriSpace(35);
        view->setMinVertSpace(40);
        view->setMaxVertSpace(40);
        view->setCardViewScale(0.65f);
        return view;
    }
};

CardList hand(int count) {
    CardList cards;
    // Ranks run from 1 to 13, then the suit goes up by one: i = 12 gives 0x1D and i = 13 gives
    // 0x21. From the 53rd card on, the bytes repeat.
    for (int i = 0; i < count; ++i) cards.push_back(static_cast<CardByte>(0x11 + i % 13 + 0x10 * (i / 13 % 4)));
    return cards;
}

CardGroups columns(std::initializer_list<int> sizes) {
    CardGroups groups;
    int rank = 1;
    for (int size : sizes) {
        // A column holds copies of a single byte, since only its size matters to the layout. The
        // rank goes back to 1 after 13, so a fourteenth column repeats the first one's byte.
        groups.emplace_back(static_cast<std::size_t>(size), static_cast<CardByte>(0x10 + rank));
        rank = rank % 13 + 1;
    }
    return groups;
}

std::vector<float> xs(CardView* view) {
    std::vector<float> found;
    // Reads the resting place, not the current one, so a raised or gliding card does not disturb
    // the measurement.
    for (const CardSprite* sprite : view->getAllCardSprites()) found.push_back(sprite->getNormalPos().x);
    return found;
}

TEST_F(CardViewLayoutTest, MeasuresTheAtlasAndBoundsTheRowSteps) {
    CardView* view = makeView();
    EXPECT_FLOAT_EQ(view->getCardWidth(), 102);
    EXPECT_FLOAT_EQ(view->getCardHeight(), 159);
    // A fifth of the card's width: 102 / 5 = 20.4.
    EXPECT_FLOAT_EQ(view->getMinHoriSpace(), 20.4f);
    EXPECT_FLOAT_EQ(view->getMaxHoriSpace(), 48);
    view->setMaxHoriSpace(60);
    view->setMinHoriSpace(35);
    EXPECT_EQ(std::pair(view->getMinHoriSpace(), view->getMaxHoriSpace()), std::pair(35.0f, 60.0f));
    view->setIsResize(true);
    // In resize mode, taking cards sets the upper bound back to 48, so the 60 set by hand does not
    // survive.
    view->setCards(hand(3));
    EXPECT_FLOAT_EQ(view->getMaxHoriSpace(), 48);
    // A picture that cannot be found gives a null view and one logged error.
    EXPECT_EQ(CardView::createWithFile("dravelune/images/nothing.png"), nullptr);
    EXPECT_EQ(logged.takeErrors().size(), 1u);
}

TEST_F(CardViewLayoutTest, PlayedCardsWrapIntoCentredRows) {
    CardView* view = makeView(340);
    view->setMaxHoriSpace(35);
    view->setMinHoriSpace(35);
    view->setMinVertSpace(40);
    view->setMaxVertSpace(40);
    // Ten cards have nine gaps: 9 * 35 = 315, so the ends rest at 157.5 on either side.
    view->setCards(hand(10));
    EXPECT_FLOAT_EQ(xs(view).front(), -157.5f);
    EXPECT_FLOAT_EQ(xs(view).back(), 157.5f);
    view->clearCards();
    // The eleventh card starts a second row and is centred there alone. The rows lie 40 apart, so
    // they rest at 20 and -20.
    view->setCards(hand(11));
    EXPECT_FLOAT_EQ(view->getCardSprite(1)->getNormalPos().y, 20);
    EXPECT_EQ(view->getCardSprite(11)->getNormalPos(), (Vec2{0, -20}));
}

// A box keeps the steps wished for while they fit, and otherwise squeezes the two about evenly.
TEST_F(CardViewLayoutTest, PlayedCardsInABoxWrapEvenlyAndSqueezeOnlyWhatTheyMust) {
    const Size card{78, 103};
    struct Case {
        int count;
        Size room;
        int perRow;
        float across;
        float down;
    };
    for (const Case& each : {Case{5, {309, 176}, 5, 35, 40}, Case{14, {309, 176}, 7, 35, 40},
                             Case{14, {198, 172}, 5, 30, 34.5f}, Case{27, {198, 172}, 7, 20, 23}}) {
        SCOPED_TRACE(each.count);
        // Fourteen cards in 198x172 take three rows of at most five: 4 * 30 + 78 = 198 across and
        // 2 * 34.5 + 103 = 172 down. Both steps shrink to about 0.86 of the wish. Twenty-seven
        // take four rows of seven, with 6 * 20 + 78 and 3 * 23 + 103 filling the same room.
        const auto fit = CardView::fitRows(each.count, each.room, card, 35, 40);
        EXPECT_EQ(fit.perRow, each.perRow);
        EXPECT_FLOAT_EQ(fit.horiStep, each.across);
        EXPECT_FLOAT_EQ(fit.vertStep, each.down);
    }
    // Rows that keep their step squeeze across only.
    const auto kept = CardView::fitRows(27, {198, 143}, card, 35, 40, true);
    // Height 143 holds exactly two rows, 40 + 103, so 27 cards need 14 in a row, and the 120 left
    // beside one card is shared by 13 gaps.
    EXPECT_EQ(kept.perRow, 14);
    EXPECT_FLOAT_EQ(kept.vertStep, 40);
    EXPECT_FLOAT_EQ(kept.horiStep, 120.f / 13);
    CardView* view = playedView();
    view->setFitRoom(Size{198, 172});
    view->setCards(hand(27));
    float left = 0, right = 0, bottom = 0, top = 0;
    for (const CardSprite* sprite : view->getAllCardSprites()) {
        const Vec2 at = sprite->getNormalPos();
        left = std::min(left, at.x), right = std::max(right, at.x);
        bottom = std::min(bottom, at.y), top = std::max(top, at.y);
    }
    // The span between resting points leaves out one card's extent, so the outline is added once.
    // The hundredth on top allows for float rounding.
    EXPECT_LE(right - left + view->cardOutline().width, 198.01f);
    EXPECT_LE(top - bottom + view->cardOutline().height, 172.01f);
}

// Rows that keep their step are drawn smaller where they would stand taller than their room, as one row does in a
// room lower than a card, and stay at full size where they fit.
TEST_F(CardViewLayoutTest, PlayedRowsThatKeepTheirStepShrinkToTheRoomsHeight) {
    struct Case {
        int count;
        Size room;
        bool shrunk;
    };
    // At 0.65 a card is about 103 high: one row fits under 120 but not under 90, and two rows 40
    // apart need about 143, more than 108.
    for (const Case& each : {Case{5, {309, 120}, false}, Case{5, {309, 90}, true}, Case{14, {198, 108}, true},
                             Case{27, {198, 108}, true}}) {
        SCOPED_TRACE(format("{} cards in {}x{}", each.count, each.room.width, each.room.height));
        CardView* view = playedView();
        view->setFitRoom(each.room, true);
        view->setCards(hand(each.count));
        // This scale is separate from the 0.65 given to setCardViewScale: it drops below 1 only
        // when the rows have to shrink.
        const float scale = view->scale();
        EXPECT_EQ(scale < 1, each.shrunk);
        float bottom = 0, top = 0;
        for (const CardSprite* sprite : view->getAllCardSprites())
            bottom = std::min(bottom, sprite->getNormalPos().y), top = std::max(top, sprite->getNormalPos().y);
        EXPECT_LE((top - bottom + view->cardOutline().height) * scale, each.room.height + 0.5f);
        view->removeFromParent();
    }
}

TEST_F(CardViewLayoutTest, HandStepFollowsTheCountWithinItsBounds) {
    struct Case {
        int cards;
        float step;
        int rows;
    };
    // The step is 1214 shared by the cards, held between 20.4 and 48. Ten cards would get 121.4
    // and are cut to 48; seventy would get 17.3, are lifted to 20.4 and so spill into a second
    // row.
    for (const Case& c : {Case{27, 1214.0f / 27, 1}, Case{10, 48, 1}, Case{54, 22.48148f, 1}, Case{70, 20.4f, 2}}) {
        CardView* view = makeView();
        view->setIsResize(true);
        view->setCards(hand(c.cards));
        EXPECT_NEAR(view->getCurrentHoriSpace(), std::max(c.step, 20.4f), 0.01) << c.cards;
        EXPECT_EQ(view->getCardSprite(c.cards)->getVertIndex() + 1, c.rows) << c.cards;
        view->removeFromParent();
    }
}

TEST_F(CardViewLayoutTest, StackColumnsAreCentredAndFanned) {
    CardView* view = makeView();
    view->setIsResize(true);
    view->setCards(columns({1, 1, 1, 1, 1, 1, 1, 1}));
    // Eight columns would get 1214 / 8 = 151.75 each but are held at 112: seven gaps make 784,
    // half of it on each side.
    EXPECT_FLOAT_EQ(xs(view).front(), -392);
    EXPECT_FLOAT_EQ(xs(view).back(), 392);
    // Stacks are added to what the view already shows, so the old columns have to be cleared
    // first.
    view->clearCards();
    view->setCards(columns({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_NEAR(xs(view)[1] - xs(view)[0], 1214.0f / 14, 0.01);

    struct Fan {
        int size;
        std::vector<float> ys;
        float spring;
    };
    // A short column steps 40; a long one shares 200 among its cards, so the longer it is the closer they lie.
    for (const Fan& fan : {Fan{1, {0}, 0}, Fan{3, {80, 40, 0}, 5}, Fan{4, {120, 80, 40, 0}, 5},
                           Fan{5, {160, 120, 80, 40, 0}, 3}, Fan{8, {175, 150, 125, 100, 75, 50, 25, 0}, 3}}) {
        view->clearCards();
        view->setCards(columns({fan.size}));
        for (int j = 0; j < fan.size; ++j) {
            // The last card is the foot of the column, at 0. Eight cards lie 200 / 8 = 25 apart,
            // so the first rests at 175; four could take 50 but are held at 40.
            EXPECT_NEAR(view->getCardSprite(j + 1)->getNormalPos().y, fan.ys[j], 0.01) << fan.size;
            // The extra offset per card is 0 for a lone card, 5 for the columns of three and four,
            // and 3 for the longer ones.
            EXPECT_FLOAT_EQ(view->getCardSprite(j + 1)->getVeroffset(), fan.spring) << fan.size;
        }
    }
}

TEST_F(CardViewLayoutTest, SettingReusesRowsAndAddsBesideStacks) {
    CardView* view = makeView();
    view->setCards(hand(5));
    CardSprite* first = view->getCardSprite(1);
    view->setCards(spades({3, 4}));
    // The same sprite now shows another card, so a pointer kept from before the call may stand for
    // a different byte.
    EXPECT_EQ(view->getCardSprite(1), first);
    EXPECT_EQ(view->getCards(), spades({3, 4}));
    view->setCards(CardList{});
    EXPECT_EQ(view->getCardCount(), 0);
    view->setCards(hand(3));
    // Groups handed to a view that shows a row join it, 3 + 2 = 5, and switch it to the stacked
    // model.
    view->setCards(CardGroups{spades({7, 7})});
    EXPECT_EQ(view->getCardCount(), 5);
    EXPECT_TRUE(view->isSortModel());
}

TEST_F(CardViewLayoutTest, IndexesAreClampedAndRenumbered) {
    CardView* view = makeView();
    view->addCard(0x33);
    EXPECT_EQ(view->getCard(1), 0x33);
    // Index 0 does not put a card in front: 0x34 lands behind 0x33, and 99 lands at the end.
    view->insertCard(0, 0x34);
    view->insertCard(99, 0x35);
    EXPECT_EQ(view->getCards(), (CardList{0x33, 0x34, 0x35}));
    for (int index = 1; index <= 3; ++index) EXPECT_EQ(view->getCardSprite(index)->zOrder(), index);
    // An index outside the hand reads as 0, not as the nearest card.
    EXPECT_EQ(view->getCard(0), 0);
    EXPECT_EQ(view->getCard(4), 0);
    EXPECT_FALSE(view->removeCard(0x4D));
    EXPECT_FALSE(view->removeCardByIndex(4));
    EXPECT_TRUE(view->removeCardByIndex(1));
    EXPECT_EQ(view->getCardSprite(1)->zOrder(), 1);
    // The walk matches in hand order and stops at the first byte it cannot find further on.
    EXPECT_EQ(view->getCardsIndex({0x35, 0x34}), (std::vector<int>{2}));
}

TEST_F(CardViewLayoutTest, MovesGlideFromTheFootOfTheirColumn) {
    CardView* view = makeView();
    // Switched on before the cards go in, so that they start at the foot. The first of three rests
    // two steps of 40 above it and arrives within 0.2 seconds.
    view->setMoveAnimationEnable(true);
    view->setCards(CardGroups{spades({7, 7, 7})});
    CardSprite* top = view->getCardSprite(1);
    EXPECT_FLOAT_EQ(top->position().y, 0);
    wait(0.2);
    EXPECT_FLOAT_EQ(top->position().y, 80);
}

}  // namespace
}  // namespace qx::game
