// A player's hand driven as the table drives it: real touches, arranging, sort changes and recovering.
#include "dravelune/hand/HandFixture.h"
#include "dravelune/models/core/rules/GameLogic.h"
#include "dravelune/views/hand/CardViewExtend.h"

namespace qx::game {
namespace {

class HandJourneyTest : public HandFixture {
protected:
    enum class Sort { Colour, Stack, Count };

    // Sorts the table's hand before the arrangement is reset. No setCardList follows here, so the
    // cards that redraw() shows reach the arrangement from the table.
    HandJourneyTest() {
        CardList all = Card::fullSet();
        dealt.assign(all.begin(), all.begin() + GameShare::HAND_COUNT);
        view = makeView(1364 - 150);
        view->setShowBombImg(true);
        view->setCardViewEnabled(true);
        sortBy(Sort::Colour);
        arrangement->reset();
        redraw();
    }

    // Every sort starts from the dealt cards, never from the order on show, and gives CardGroups
    // for stacks and a CardList otherwise.
    HandCards sorted(Sort sort) const {
        if (sort == Sort::Stack) return logic.sortCardByStack(dealt);
        return sort == Sort::Count ? logic.SortCardsByCount(dealt) : logic.SortCardList(dealt);
    }
    // The flag and the hand must change together, since the views ask the table for both.
    void sortBy(Sort sort) {
        table.stacked = sort == Sort::Stack;
        table.hand = sorted(sort);
    }
    void redraw() {
        view->clearCards();
        view->setCards(arrangement->getMyHandCards());
    }
    // The table's way to keep the groups through a sort change: each group's cards, found afresh in the new order.
    void changeSort(Sort sort) {
        // The groups are read out before setCardList below starts the arrangement on the new
        // order.
        const CardGroups groups = arrangement->getClearUpCardsWithValue();
        sortBy(sort);
        arrangement->setCardList(table.hand);
        for (const CardList& group : groups) {
            // Read again for every group, because each clearUp takes cards out of the loose ones
            // and shifts the places of the rest.
            const CardList order = arrangement->getMyOldCardsWithValue();
            std::vector<int> indexes;
            // findPositions counts from 0 and clearUp from 1, so place 3 goes in as 4.
            for (int place : findPositions(order, group)) indexes.push_back(place + 1);
            arrangement->clearUp(indexes);
        }
        redraw();
    }
    void arrange() {
        arrangement->clearUp(view->getShootedCardsByIdx());
        redraw();
    }
    // Touches every card on the way in either direction: drag(4, 8) moves over 4, 5, 6 and 7 and
    // then 8. With equal ends the loop is skipped and one move remains.
    void drag(int from, int to) {
        press(strip(view, from));
        for (int index = from; index != to; index += to > from ? 1 : -1) move(strip(view, index));
        move(strip(view, to));
        release(strip(view, to));
    }
    // Gives only the middle and the end of the path, so the view has to work out for itself which
    // cards lie between the points.
    void slide(int from, int to) {
        const Vec2 a = strip(view, from), b = strip(view, to);
        press(a);
        move(a + (b - a) * 0.5);
        move(b);
        release(b);
    }
    bool grouped(int index) const { return CardViewExtend::isSortCard(index, 0); }

    GameLogic logic;
    CardList dealt;
    CardView* view = nullptr;
};

TEST_F(HandJourneyTest, ADraggedRangeBecomesAGroupThatKeepsThroughEverySort) {
    drag(4, 8);
    const CardList chosen = view->getShootedCardsByOrder();
    ASSERT_EQ(chosen.size(), 5u);
    arrange();
    EXPECT_EQ(arrangement->getClearUpCardsWithValue(), (CardGroups{chosen}));
    const CardList shown = view->getCards();
    // Groups stand behind the loose cards: five of 27 are grouped, 22 stay loose, and the group's
    // first card with its number is at 23.
    EXPECT_EQ(CardList(shown.end() - 5, shown.end()), chosen);
    EXPECT_TRUE(view->getCardSprite(23)->childByTag(CardViewExtend::SELECTTEXT));
    EXPECT_EQ(view->getShootedCardCount(), 0) << "the hand is drawn afresh, every card down";

    changeSort(Sort::Stack);
    ASSERT_TRUE(view->isSortModel());
    const auto& columns = view->getColumns();
    CardList last;
    for (const CardSprite* sprite : columns.back()) last.push_back(sprite->getCard());
    // Both sides are sorted alike, as only the cards of the last column matter and not their order
    // in it.
    EXPECT_EQ(logic.SortCardList(last), logic.SortCardList(chosen));

    changeSort(Sort::Count);
    EXPECT_FALSE(view->isSortModel());
    EXPECT_EQ(arrangement->getOpCount(), 1);
    EXPECT_EQ(view->getCardCount(), 27);
    changeSort(Sort::Colour);
    EXPECT_EQ(arrangement->getMyOldCardsWithValue().size(), 22u);
}

TEST_F(HandJourneyTest, TappingAGroupedCardAndRecoveringSendsItHome) {
    // The first group takes three cards and the second two of the remaining 24, so 22 stay loose
    // and the groups begin at 23.
    drag(1, 3);
    arrange();
    drag(1, 2);
    arrange();
    ASSERT_EQ(arrangement->getOpCount(), 2);
    tap(strip(view, 23));  // the first card of group 1
    EXPECT_TRUE(grouped(23));
    EXPECT_FALSE(arrangement->isExsitOldCardsIdx(view->getShootedCardsByIdx()));
    arrangement->recover(view->getShootedCardsByIdx());
    redraw();
    // One card going home empties neither group, so both remain and the loose cards grow from 22
    // to 23.
    EXPECT_EQ(arrangement->getOpCount(), 2);
    EXPECT_EQ(arrangement->getMyOldcardsCount(), 23);
    // An empty list sends all groups home, and the hand is back in the table's order.
    arrangement->recover({});
    redraw();
    EXPECT_EQ(view->getCards(), std::get<CardList>(table.hand));
}

TEST_F(HandJourneyTest, SlidingOverStacksRaisesWhatThePathCrosses) {
    changeSort(Sort::Stack);
    const int count = view->getCardCount();
    slide(count - 4, count);
    // How many cards the straight path meets depends on how the stacks lie, so only a lower bound
    // is asked for.
    EXPECT_GE(view->getShootedCardCount(), 2);
    for (int index : view->getShootedCardsIndex()) EXPECT_TRUE(view->getCardSprite(index)->getUpspring());
    // A touch well above the hand, which stands at y 300, lowers whatever is raised.
    press({682, 700});
    release({682, 700});
    EXPECT_EQ(view->getShootedCardCount(), 0);
}

}  // namespace
}  // namespace qx::game
