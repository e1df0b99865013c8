/*
 * Plays touches on a CardView and checks which cards end up raised and what the listener hears. A
 * press picks the starting card, moves stretch or shrink a selected range, and the release flips
 * the raised state of the cards in it. player() builds the view, gives the arrangement the same
 * cards and attaches the recorder; the touch helpers then aim at a card's strip by its index,
 * counted from 1. Rows move their raised cards, while stacks spring whole columns apart.
 */
#include "dravelune/hand/HandFixture.h"

namespace qx::game {
namespace {

// Records what the view reports to the table.
struct Reports : Owner {
    std::vector<std::pair<CardView::EventType, std::optional<CardByte>>> events;
    // Events are kept in the order they arrive, each with its card or an empty optional, so tests
    // can check both the count and the sequence.
    CardView::Listener listener() {
        return {this, [this](CardView*, CardView::EventType event, std::optional<CardByte> card) {
                    events.emplace_back(event, card);
                }};
    }
};

class CardViewTouchTest : public HandFixture {
protected:
    // The stacked flag, the arrangement and the view are all filled from the same cards before
    // touches are switched on, so they agree from the first touch.
    CardView* player(const HandCards& cards) {
        CardView* view = makeView();
        view->setIsResize(true);
        table.stacked = std::holds_alternative<CardGroups>(cards);
        arrangement->setCardList(cards);
        view->setCards(cards);
        view->setCardViewEnabled(true);
        view->addEventListener(reports.listener());
        return view;
    }
    void tapCard(CardView* view, int index) { tap(strip(view, index)); }
    // Needs at least one index, since the first is read for the press and the last for the
    // release. A release point of its own lets the finger lift somewhere other than the last card
    // moved over.
    void drag(CardView* view, std::initializer_list<int> over, std::optional<Vec2> releaseAt = {}) {
        press(strip(view, *over.begin()));
        for (int index : over) move(strip(view, index));
        release(releaseAt.value_or(strip(view, *std::rbegin(over))));
    }
    static std::vector<int> raised(CardView* view) { return view->getShootedCardsIndex(); }

    Reports reports;
};

using E = CardView::EventType;

CardList twelve() {
    CardList cards;
    for (int rank = 1; rank <= 12; ++rank) cards.push_back(static_cast<CardByte>(0x30 | rank));
    return cards;
}

TEST_F(CardViewTouchTest, TapRaisesALoweredCardAndReportsTheSecondHit) {
    CardView* view = player(twelve());
    const float down = view->getCardSprite(4)->position().y;
    tapCard(view, 4);
    EXPECT_FLOAT_EQ(view->getCardSprite(4)->position().y, down + 25);
    ASSERT_EQ(reports.events.size(), 2u);
    EXPECT_EQ(reports.events[0].first, E::EVENT_HIT_CARD);
    // Raising a card reports two events, and the second carries its byte. Lowering it again adds
    // only the plain hit, which makes three in all.
    EXPECT_EQ(reports.events[1], std::pair(E::EVENT_SEC_HIT, std::optional<CardByte>(0x34)));
    tapCard(view, 4);
    EXPECT_FLOAT_EQ(view->getCardSprite(4)->position().y, down);
    EXPECT_EQ(reports.events.size(), 3u);
    EXPECT_EQ(reports.events[2].first, E::EVENT_HIT_CARD);
}

TEST_F(CardViewTouchTest, DragTogglesTheRangeToTheLastCardTouched) {
    CardView* view = player(twelve());
    press(strip(view, 3));
    move(strip(view, 7));
    // Coming back from 7 to 5 drops 6 and 7 from the range: it runs from the pressed card to the
    // latest one, not over all cards passed.
    move(strip(view, 5));
    for (int index = 1; index <= 12; ++index)
        EXPECT_EQ(view->getCardSprite(index)->isSelected(), index >= 3 && index <= 5) << index;
    release(strip(view, 5));
    EXPECT_EQ(raised(view), (std::vector<int>{3, 4, 5}));
    EXPECT_FALSE(view->getCardSprite(4)->isSelected());

    // The finger lifts off the cards, but its last move was on 11, so the range 8 to 11 still
    // counts. Cards raised by the earlier drag stay up.
    drag(view, {8, 11}, Vec2{682, 700});
    EXPECT_EQ(raised(view), (std::vector<int>{3, 4, 5, 8, 9, 10, 11}));
}

TEST_F(CardViewTouchTest, TouchesOffTheCardsLowerEverything) {
    CardView* view = player(twelve());
    view->setAllCardsShoot(true);
    press({682, 700});
    // A touch that began off the cards lowers them all, even though it ends on card 2.
    release(strip(view, 2));
    EXPECT_TRUE(raised(view).empty());
    EXPECT_EQ(reports.events.back().first, E::EVENT_NOT_HIT);

    tapCard(view, 2);
    press(strip(view, 6));
    // Here the move itself leaves the cards, which gives up the range; lifting there also lowers
    // card 2, raised before.
    move({682, 700});
    release({682, 700});
    EXPECT_TRUE(raised(view).empty());
}

TEST_F(CardViewTouchTest, RaiseOrderFollowsThePlayer) {
    CardView* view = player(twelve());
    for (int index : {2, 9, 5}) tapCard(view, index);
    EXPECT_EQ(view->getShootedCardsByOrder(), (CardList{0x32, 0x39, 0x35}));
    EXPECT_EQ(view->getShootedCardsByIdx(), (std::vector<int>{2, 5, 9}));
    // Lowering 9 gives up its place in the order, and raising it again puts it last.
    tapCard(view, 9);
    tapCard(view, 9);
    EXPECT_EQ(view->getShootedCardsByOrder(), (CardList{0x32, 0x35, 0x39}));
}

TEST_F(CardViewTouchTest, SingleTopModeKeepsOnlyTheLastCard) {
    CardView* view = player(twelve());
    view->setSingleTopMode(true);
    drag(view, {3, 4, 5, 6});
    EXPECT_EQ(raised(view), (std::vector<int>{6}));
}

TEST_F(CardViewTouchTest, SwitchingListeningOffEndsTheTouch) {
    CardView* view = player(twelve());
    press(strip(view, 3));
    move(strip(view, 6));
    // Switching off in mid-drag forgets the range, so the later release has nothing to flip,
    // although listening is on again by then.
    view->setCardViewEnabled(false);
    view->setCardViewEnabled(true);
    release(strip(view, 6));
    EXPECT_TRUE(raised(view).empty());
    tapCard(view, 8);
    EXPECT_EQ(raised(view), (std::vector<int>{8}));
}

TEST_F(CardViewTouchTest, TapExpansionWidensFourGaps) {
    CardView* view = player(twelve());
    view->setExpanded(true);
    tapCard(view, 10);
    for (int index = 1; index <= 12; ++index)
        EXPECT_EQ(view->getCardSprite(index)->isExpanded(), index >= 9 && index <= 12) << index;
    // The second tap lowers card 10 but leaves its gap as wide as before; widening does not add up
    // from tap to tap.
    const float gap = view->getCardSprite(10)->getHoriFixedSpace();
    EXPECT_GT(gap, 0);
    tapCard(view, 10);
    EXPECT_FLOAT_EQ(view->getCardSprite(10)->getHoriFixedSpace(), gap);
}

TEST_F(CardViewTouchTest, SlideOverStacksTogglesAndSpringsEveryColumnItPasses) {
    CardView* view = player(CardGroups{spades({3, 3, 3, 3, 3}), spades({4, 4}), spades({5, 5})});
    const float step = view->getCurrentVertSpace();
    // Across the front cards of the three columns.
    press(strip(view, 5));
    // Columns of 5, 2 and 2 cards number 1 to 5, 6 to 7 and 8 to 9, so 5, 7 and 9 are their front
    // cards.
    move(strip(view, 7));
    move(strip(view, 9));
    release(strip(view, 9));
    EXPECT_EQ(raised(view), (std::vector<int>{5, 7, 9}));
    for (CardSprite* sprite : view->getAllCardSprites()) EXPECT_TRUE(sprite->getUpspring());
    // 160 / step counts the cards below the first one, and each adds 3. With a step of 40 that is
    // 4 * 3 = 12, so the card stands at 172.
    EXPECT_FLOAT_EQ(view->getCardSprite(1)->position().y, 160 + 3 * 160 / step);
    EXPECT_FLOAT_EQ(view->getCardSprite(7)->position().y, 0) << "raising does not move a stacked card";
    // A raised card in a stack stays selected after the release, as it does not move to show its
    // state; in a row the selection is cleared.
    EXPECT_TRUE(view->getCardSprite(7)->isSelected());
    tapCard(view, 7);
    // Card 7 is lowered again, but its column stays sprung open. Only lowering all the cards
    // closes it.
    EXPECT_TRUE(view->getCardSprite(6)->getUpspring());
    view->setAllCardsShoot(false);
    EXPECT_FLOAT_EQ(view->getCardSprite(1)->position().y, 160);
}

TEST_F(CardViewTouchTest, RaisingByBytesAndByRank) {
    CardView* view = player(CardList{0x11, 0x17, 0x27, 0x37, 0x47, 0x11});
    // Each byte in the list accounts for one card, so a duplicate has to be listed twice to raise
    // both copies.
    view->setCardsShootByCardTable({0x11, 0x11}, true);
    EXPECT_EQ(raised(view), (std::vector<int>{1, 6}));
    view->setAllCardsShoot(false);
    view->setCardsShootByCardTable({0x11}, true);
    EXPECT_EQ(raised(view), (std::vector<int>{1}));

    view->setAllCardsShoot(false);
    view->setCardShoot(0x27, true);
    // Matches by rank, not by byte: three 7s are wanted, the raised 0x27 counts as one, and 4 and
    // 5 make up the rest while 2 stays down.
    view->setShootByTable({0x17, 0x17, 0x17}, false, 0);
    EXPECT_EQ(raised(view), (std::vector<int>{3, 4, 5}));
}

}  // namespace
}  // namespace qx::game
