/*
 * Checks the marks that a hand view draws on its cards: face pictures, bomb backgrounds and
 * counts, wild stars, group tabs and card frames. A test first fills the table stub, and the
 * arrangement if it wants groups, then builds a view through player() and reads the sprites back
 * by picture name, tag or box. The order matters, since the view takes what it needs of the table
 * while it is given its cards. Card indexes count from 1 and run on from the loose cards into the
 * groups, or from one stack into the next.
 */
#include "dravelune/hand/HandFixture.h"
#include "dravelune/views/hand/CardNode.h"
#include "dravelune/views/hand/CardViewExtend.h"

namespace qx::game {
namespace {

class DecorationsTest : public HandFixture {
protected:
    // The kind of hand decides the layout: CardGroups make a stacked table, a CardList a row. The
    // flag is set before setCards so that table and cards agree when the view lays them out.
    CardView* player(const HandCards& cards) {
        CardView* view = makeView();
        view->setShowBombImg(true);
        table.stacked = std::holds_alternative<CardGroups>(cards);
        view->setCards(cards);
        return view;
    }
    // Both conditions count: a hidden sprite can still carry a picture name, and a visible one may
    // show another picture.
    static bool bombBg(CardView* view, int index) {
        const Sprite* state = view->getCardSprite(index)->getFace()->stateSprite();
        return state->isVisible() && state->pictureName().ends_with("card_bg_3.png");
    }
    // An empty string means that the card shows no bomb count; the picture's name is read only
    // while the mark is visible.
    static std::string countImage(CardView* view, int index) {
        const CardNode* face = view->getCardSprite(index)->getFace();
        return face->bombSprite()->isVisible() ? face->bombTxtSprite()->pictureName() : "";
    }
    // Each card adds 0 or 1, so this counts starred cards, looked up by the star's tag among the
    // card's direct children.
    static int stars(CardView* view) {
        int count = 0;
        for (CardSprite* sprite : view->getAllCardSprites())
            count += sprite->childByTag(CardViewExtend::STAR_TAG) != nullptr;
        return count;
    }
};

TEST_F(DecorationsTest, FacesUseTheFramesOfTheirSuitAndRank) {
    using Frames = std::pair<std::string, std::string>;
    const std::string p = "dravelune/images/card/";
    // The high digit of a card byte is its suit and the low one its rank. The flower picture is
    // numbered by the suit part in decimal: 0x33 gives 0x30, which is 48, and rank 3.
    EXPECT_EQ(CardSprite::getCardSpriteFramePath(p, 0x33), Frames(p + "flower/48.png", p + "red/3.png"));
    EXPECT_EQ(CardSprite::getCardSpriteFramePath(p, 0x2D), Frames(p + "flower/32.png", p + "black/13.png"));
    // Jokers are numbered by the whole byte instead, 0x5E being 94 and 0x5F 95, and both share the
    // rank picture's name, told apart by the colour folder.
    EXPECT_EQ(CardSprite::getCardSpriteFramePath(p, 0x5E), Frames(p + "flower/94.png", p + "black/joker.png"));
    EXPECT_EQ(CardSprite::getCardSpriteFramePath(p, 0x5F), Frames(p + "flower/95.png", p + "red/joker.png"));
    CardView* view = player(CardList{0x5F, 0x33});
    EXPECT_FALSE(view->getCardSprite(1)->getFace()->smallFlowerSprite()->isVisible());
    EXPECT_TRUE(view->getCardSprite(2)->getFace()->smallFlowerSprite()->isVisible());
}

// A hand's cards show only a strip at their left beside the next: a joker's picture keeps as far from it as a pip
// does, so that no edge of it peeks out there.
TEST_F(DecorationsTest, AJokersPictureKeepsAsFarFromTheFreeStripAsAPip) {
    CardView* view = player(CardList{0x5F, 0x5E, 0x33});
    // Taking the card's own left edge away leaves the picture's indent, which can be compared
    // between cards at different places in the row.
    const auto left = [&](int index) {
        const CardSprite* card = view->getCardSprite(index);
        return card->getFace()->bigFlowerSprite()->worldBox().x - card->worldBox().x;
    };
    EXPECT_GE(left(1), left(3) - 0.5f) << "the big joker";
    EXPECT_GE(left(2), left(3) - 0.5f) << "the small joker";
}

TEST_F(DecorationsTest, StarsMarkTheWildCardsOfEveryView) {
    CardView* view = player(CardList{0x15, 0x25, 0x5E, 0x5F, 0x36});
    EXPECT_EQ(stars(view), 0);
    // Changing the stub tells the view nothing, so the same cards are cleared and set again. Both
    // fives and both jokers are now wild, the 0x36 is not, which makes 4.
    table.wilds = {0x15, 0x25, 0x35, 0x45, 0x5E, 0x5F};
    view->clearCards();
    view->setCards(CardList{0x15, 0x25, 0x5E, 0x5F, 0x36});
    EXPECT_EQ(stars(view), 4);
}

TEST_F(DecorationsTest, BombsCarryTheirMarksUnlessRaised) {
    // Four sevens fill places 1 to 4 and form the bomb; the eight at 5 must stay unmarked. The
    // count picture is named after the number of equal cards, here 4.
    CardView* view = player(CardList{0x17, 0x27, 0x37, 0x47, 0x18});
    for (int index = 1; index <= 4; ++index) EXPECT_TRUE(bombBg(view, index)) << index;
    EXPECT_FALSE(bombBg(view, 5));
    EXPECT_EQ(countImage(view, 1), "dravelune/images/card/txt/4.png");
    // Raising a card hides the background and the count on that card alone: its neighbour at 2
    // keeps its background. Lowering it brings both back.
    view->setCardShoot(0x17, true);
    EXPECT_FALSE(bombBg(view, 1));
    EXPECT_EQ(countImage(view, 1), "");
    EXPECT_TRUE(bombBg(view, 2));
    view->setCardShoot(0x17, false);
    EXPECT_TRUE(bombBg(view, 1));
    EXPECT_NE(countImage(view, 1), "");

    // Three of a kind fall short of a bomb, which takes four.
    CardView* few = player(CardList{0x17, 0x27, 0x37});
    EXPECT_FALSE(bombBg(few, 1));
}

TEST_F(DecorationsTest, StackBombsMarkTheFrontCardAndNeverJokers) {
    // The jokers take places 1 to 4 and the nines 5 to 9. Four jokers get no background in spite
    // of their number, and the five nines carry their count on the last card, 9, not on the first.
    CardView* view = player(CardGroups{{0x5E, 0x5E, 0x5F, 0x5F}, {0x19, 0x29, 0x39, 0x49, 0x19}});
    for (int index = 1; index <= 4; ++index) EXPECT_FALSE(bombBg(view, index));
    EXPECT_EQ(countImage(view, 9), "dravelune/images/card/txt/5.png");
    EXPECT_EQ(countImage(view, 5), "");
}

TEST_F(DecorationsTest, RowRunsReachIntoTheFirstGroup) {
    const CardList cards{0x3D, 0x17, 0x27, 0x37, 0x47, 0x19};
    table.hand = cards;
    arrangement->setCardList(cards);
    // Places 4 to 6 become a group, which leaves the order as it was but puts the border between
    // the second and third seven. The run must be counted across it, two loose and two grouped,
    // for places 2 and 5 to be marked.
    arrangement->clearUp({4, 5, 6});
    CardView* view = player(arrangement->getMyHandCards());
    EXPECT_EQ(view->getCards(), (CardList{0x3D, 0x17, 0x27, 0x37, 0x47, 0x19}));
    EXPECT_TRUE(bombBg(view, 2));
    EXPECT_TRUE(bombBg(view, 5));
}

TEST_F(DecorationsTest, GroupsAlternateTheirBackgroundsAndCarryTheirNumbers) {
    CardList cards;
    for (int rank = 1; rank <= 12; ++rank) cards.push_back(static_cast<CardByte>(0x20 | rank));
    table.hand = cards;
    arrangement->setCardList(cards);
    // Loose cards come first, so places 1 and 2 are the next two loose cards every time round.
    // Five rounds group ten of the twelve cards and leave two loose.
    for (int group = 0; group < 5; ++group) arrangement->clearUp({1, 2});
    CardView* view = player(arrangement->getMyHandCards());
    for (int k = 1; k <= 5; ++k) {
        // Group k starts after the two loose cards and the k - 1 pairs before it: group 1 at place
        // 3, group 5 at place 11.
        CardSprite* head = view->getCardSprite(2 + 2 * k - 1);
        // Tags and pictures are numbered crosswise: SELECTBG1 holds select_bg2.png on even groups,
        // SELECTBG2 holds select_bg1.png on odd ones.
        const int tag = k % 2 == 0 ? CardViewExtend::SELECTBG1 : CardViewExtend::SELECTBG2;
        const auto* background = dynamic_cast<Sprite*>(head->childByTag(tag));
        ASSERT_TRUE(background) << k;
        EXPECT_TRUE(background->pictureName().ends_with(k % 2 == 0 ? "select_bg2.png" : "select_bg1.png"));
        EXPECT_EQ(head->childByTag(CardViewExtend::SELECTTEXT)->displayedText(), std::to_string(k));
        EXPECT_TRUE(view->getCardSprite(2 + 2 * k)->childByTag(tag)) << k;
    }
    // With 0 a card of whichever group counts, and cards 1 and 2 are loose. With a number only
    // that group's cards do: card 6 ends group 2, card 7 begins group 3, and there is no group 6.
    EXPECT_FALSE(CardViewExtend::isSortCard(2, 0));
    EXPECT_TRUE(CardViewExtend::isSortCard(3, 0));
    EXPECT_TRUE(CardViewExtend::isSortCard(6, 2));
    EXPECT_FALSE(CardViewExtend::isSortCard(7, 2));
    EXPECT_FALSE(CardViewExtend::isSortCard(3, 6));
}

// A wild card's star is centred a fifth of the card's width and height from its lower left corner, on a loose card
// and on a card of a group alike.
TEST_F(DecorationsTest, AWildCardsStarStandsAFifthInFromItsLowerLeftCornerInAGroupToo) {
    table.wilds = {0x15, 0x25, 0x35, 0x45, 0x5E, 0x5F};
    const CardList cards{0x15, 0x3D, 0x25, 0x2D};
    table.hand = cards;
    arrangement->setCardList(cards);
    // The grouped cards are already the last two, so the places stay: 0x15 loose at 1, 0x25 in the
    // group at 3. The asserts below pin this down before the stars are compared.
    arrangement->clearUp({3, 4});
    CardView* view = player(arrangement->getMyHandCards());
    const auto starBox = [&](int index) { return view->getCardSprite(index)->childByTag(CardViewExtend::STAR_TAG); };
    ASSERT_EQ(view->getCard(1), 0x15);
    ASSERT_EQ(view->getCard(3), 0x25);
    ASSERT_TRUE(starBox(1) && starBox(3));
    ASSERT_TRUE(view->getCardSprite(3)->childByTag(CardViewExtend::SELECTBG2));
    for (const int index : {1, 3}) {
        const Size card = view->getCardSprite(index)->contentSize();
        EXPECT_EQ(starBox(index)->position(), Vec2(card.width * 0.2f, card.height * 0.2f)) << index;
    }
}

// The hand's last card shows whole: its big pip stands over the tab of the group that it ends, in sight.
TEST_F(DecorationsTest, TheLastCardsBigPipStandsOverItsGroupsTab) {
    const CardList cards{0x1D, 0x3C, 0x2A, 0x4A};
    table.hand = cards;
    arrangement->setCardList(cards);
    arrangement->clearUp({3, 4});
    CardView* view = player(arrangement->getMyHandCards());
    const CardSprite* last = view->getCardSprite(view->getCardCount());
    // The hand's only group is number 1, and odd groups carry their tab under SELECTBG2.
    const Node* tab = last->childByTag(CardViewExtend::SELECTBG2);
    ASSERT_TRUE(tab);
    EXPECT_GE(last->getFace()->bigFlowerSprite()->worldBox().y, tab->worldBox().top() - 0.5f);
}

TEST_F(DecorationsTest, PokerFrameNeedsAName) {
    // The sheet is loaded first so that the frame's picture can be found by its name.
    thePictures->addSheet("public/plist/card_frame.plist");
    CardView* view = player(CardList{0x13, 0x14});
    CardViewExtend::addPokerFrame(view, "public/images/card_frame/2702_1.png");
    // The call without a name comes second, so the check also shows that it leaves the frame from
    // the first call in place.
    CardViewExtend::addPokerFrame(view, "");
    EXPECT_TRUE(view->getCardSprite(1)->childByTag(CardViewExtend::POKERFRAME));
}

}  // namespace
}  // namespace qx::game
