/*
 * Checks which cards are raised when a player touches a few of them, given the mode, the hand and
 * the trick to beat. Each case is written as card text, goes through getCardTipList and comes back
 * as sorted text, where an empty string means that no completion is offered. The fixed cases cover
 * straights, equal cards, chains, loops, jokers and doubled straights. A random test then holds
 * every completion to two general rules.
 */
#include "CardText.h"
#include "dravelune/models/core/rules/CardTipLogic.h"

namespace qx::game {
namespace {

using enum GameMode;

constexpr const char* EACH_RANK = "3d 4d 5d 6d 7d 8d 9d Td Jd Qd Kd Ad";

// The completion, highest first, for the touched cards of which the last was tapped.
std::string tip(GameMode mode, const char* hand, const char* touched, Trick trick = {}) {
    // The last card of the text counts as the tapped one, so "7d 8d" and "8d 7d" are different
    // questions, and the text must name at least one card.
    const CardList raised = cards(touched);
    const CardList result = CardTipLogic::getCardTipList(mode, cards(hand), raised, raised.back(), trick);
    // One classic sorter serves all modes, so the expected strings follow a single order whatever
    // order the search yields.
    return text(GameLogic(JingDian).SortCardList(result));
}

// The 1 and the 4 are the same for every trick, so the cases differ only in type and card count.
Trick against(CardType type, int cardCount = 0) { return {{type, 1, 4}, cardCount}; }

// With no trick the goal is five cards. Tapping the 8 after the 7 grows upwards to the jack, and
// tapping the 7 last grows down to the 4. When the ten is missing, the upward growth stops at 9
// and the rest comes from below, giving 5 to 9. A trick's card count replaces the five: six cards
// from 9 reach the ace.
TEST(CardTip, StraightsGrowTowardsTheTappedCardFirst) {
    EXPECT_EQ(tip(JingDian, EACH_RANK, "7d 8d"), "Jd Td 9d 8d 7d");
    EXPECT_EQ(tip(JingDian, EACH_RANK, "8d 7d"), "8d 7d 6d 5d 4d");
    EXPECT_EQ(tip(JingDian, "3d 4d 5d 6d 7d 8d 9d Jd Qd Kd Ad", "7d 8d"), "9d 8d 7d 6d 5d");
    EXPECT_EQ(tip(JingDian, EACH_RANK, "5d 9d"), "9d 8d 7d 6d 5d");
    EXPECT_EQ(tip(JingDian, "3d 4d 5d 6d 8d 9d Td", "5d 9d"), "");
    EXPECT_EQ(tip(JingDian, EACH_RANK, "5d 7d"), "");
    EXPECT_EQ(tip(JingDian, EACH_RANK, "9d Td", against(CARD_TYPE_LINK, 6)), "Ad Kd Qd Jd Td 9d");
    const char* pairs = "3d 3s 4d 4s 5d 5s 6d 6s 7d 7s";
    EXPECT_EQ(tip(JingDian, pairs, "3s 4s"), "7s 6s 5s 4s 3s");
    EXPECT_EQ(tip(JingDian, pairs, "3s 4s", against(CARD_TYPE_DOUBLE_LINK, 8)), "6s 6d 5s 5d 4s 4d 3s 3d");
    EXPECT_EQ(tip(JingDian, "3*3 4*3 5*3 7", "3s 5s"), "5s 5h 4h 4c 3s 3h");
    EXPECT_EQ(tip(JingDian, "3*3 4*3 5*3 7", "3s 5s", against(CARD_TYPE_THREE_LINK, 9)), "5s 5h 5c 4s 4h 4c 3s 3h 3c");
}

// Both hands hold the neighbouring ranks, so it is the touched two or joker alone that rules a
// straight out.
TEST(CardTip, TwosAndJokersStayOutOfStraights) {
    EXPECT_EQ(tip(JingDian, "Jd Qd Kd Ad 2d 3d", "Ad 2d"), "");
    EXPECT_EQ(tip(JingDian, "Jd Qd Kd Ad 2d x", "Kd x"), "");
}

// The trick decides how many equal cards are raised. Against a three, the touched 8s is itself
// left out, as only its rank has to stay. Against a bomb all five eights go up, not just four.
TEST(CardTip, EqualCardsCompleteThreesAndBombs) {
    EXPECT_EQ(tip(JingDian, "8*4 3", "8s 8h", against(CARD_TYPE_LINK, 5)), "8s 8h 8c 8d");
    EXPECT_EQ(tip(JingDian, "8*5 3", "8s 8h", against(CARD_TYPE_BOMB, 4)), "8s 8s 8h 8c 8d");
    EXPECT_EQ(tip(JingDian, "8*4 3", "8s 8h", against(CARD_TYPE_THREE, 3)), "8h 8c 8d");
    EXPECT_EQ(tip(JingDian, "8*3 3", "8s 8h", against(CARD_TYPE_BOMB, 4)), "");
    EXPECT_EQ(tip(JingDian, "2*4 3", "2s 2h", against(CARD_TYPE_THREE, 3)), "2h 2c 2d");
    EXPECT_EQ(tip(JingDian, "2*4 3", "2s 2h", against(CARD_TYPE_BOMB, 4)), "2s 2h 2c 2d");
    EXPECT_EQ(tip(JingDian, "8*4 3", "8s 8h"), "");
    EXPECT_EQ(tip(JingDian, "8*4 3", "8s 8h", against(CARD_TYPE_PAIRS, 2)), "");
}

// The chain takes whole ranks, hence all five sevens and 13 cards in all. The same touch in
// JingDian gives a plain straight. In the ring, Q has three cards and 4 has two, so the loop can
// only run from K to 3, and HuoPin offers no loop.
TEST(CardTip, LinkAndLoopBombsComeBeforeStraights) {
    const char* hand = "3 4*3 5*4 6*4 7*5 8*3 9";
    EXPECT_EQ(tip(HuoPin, hand, "5s 6s", against(CARD_TYPE_LINK, 5)), "7s 7s 7h 7c 7d 6s 6h 6c 6d 5s 5h 5c 5d");
    EXPECT_EQ(tip(JingDian, hand, "5s 6s", against(CARD_TYPE_LINK, 5)), "9s 8c 7s 6s 5s");

    const char* ring = "Q*3 K*4 A*4 2*4 3*4 4*2";
    EXPECT_EQ(tip(QianBian, ring, "Ks As", against(CARD_TYPE_BOMB, 4)),
              "2s 2h 2c 2d As Ah Ac Ad Ks Kh Kc Kd 3s 3h 3c 3d");
    EXPECT_EQ(tip(LaiZi, ring, "3s 2s", against(CARD_TYPE_BOMB, 4)), "2s 2h 2c 2d As Ah Ac Ad Ks Kh Kc Kd 3s 3h 3c 3d");
    EXPECT_EQ(tip(HuoPin, ring, "Ks As", against(CARD_TYPE_BOMB, 4)), "");
    EXPECT_EQ(tip(QianBian, ring, "Ks 3s"), "2s 2h 2c 2d As Ah Ac Ad Ks Kh Kc Kd 3s 3h 3c 3d");
}

// Seven ranks qualify here, J to 4, and the 4 is dropped. In the last case the six kept ranks
// would be T to 2, which loses the touched 3, so nothing is offered.
TEST(CardTip, ALoopKeepsItsFirstSixRanks) {
    const char* ring = "J*4 Q*4 K*4 A*4 2*4 3*4 4*4";
    EXPECT_EQ(tip(QianBian, ring, "As 2s", against(CARD_TYPE_BOMB, 4)),
              "2s 2h 2c 2d As Ah Ac Ad Ks Kh Kc Kd Qs Qh Qc Qd Js Jh Jc Jd 3s 3h 3c 3d");
    EXPECT_EQ(tip(QianBian, ring, "2s As", against(CARD_TYPE_BOMB, 4)),
              "2s 2h 2c 2d As Ah Ac Ad Ks Kh Kc Kd Qs Qh Qc Qd Js Jh Jc Jd 3s 3h 3c 3d");
    EXPECT_EQ(tip(QianBian, "T*4 J*4 Q*4 K*4 A*4 2*4 3*4", "3s Ts", against(CARD_TYPE_BOMB, 4)), "");
}

// Three jokers suffice in QianBian, while JingDian wants all four.
TEST(CardTip, TwoJokersAskForEveryJokerWhenThatIsABomb) {
    EXPECT_EQ(tip(QianBian, "x x X 5", "x X", against(CARD_TYPE_BOMB, 4)), "X x x");
    EXPECT_EQ(tip(QianBian, "x X 5", "x X", against(CARD_TYPE_BOMB, 4)), "");
    EXPECT_EQ(tip(JingDian, "x x X 5", "x X", against(CARD_TYPE_BOMB, 4)), "");
    EXPECT_EQ(tip(JingDian, "x x X X 5", "x X", against(CARD_TYPE_BOMB, 4)), "X X x x");
}

// The sixth card asks for a second card of every rank, so one missing 8h is enough to refuse.
TEST(CardTip, ASecondCardDoublesARaisedStraight) {
    const char* hand = "5s 6s 7s 8s 9s 5h 6h 7h 8h 9h";
    EXPECT_EQ(tip(JingDian, hand, "5s 6s 7s 8s 9s 7h"), "9s 9h 8s 8h 7s 7h 6s 6h 5s 5h");
    EXPECT_EQ(tip(JingDian, "5s 6s 7s 8s 9s 5h 6h 7h 9h", "5s 6s 7s 8s 9s 7h"), "");
    EXPECT_EQ(tip(JingDian, hand, "5s 6s 7s 8s 9s 7h", against(CARD_TYPE_LINK, 5)), "");
    EXPECT_EQ(tip(JingDian, hand, "5s"), "");
    EXPECT_EQ(tip(JingDian, hand, "5s 6s 7s"), "");
    EXPECT_EQ(tip(JingDian, hand, "5s 6s 7s 8s"), "");
}

// Whatever is asked, the cards to raise lie in the hand and keep every touched card's face.
TEST(CardTip, CompletionsComeFromTheHandAndHoldTheTouchedCards) {
    constexpr CardType TRICKS[] = {CARD_TYPE_NULL, CARD_TYPE_SINGLE,      CARD_TYPE_PAIRS,      CARD_TYPE_THREE,
                                   CARD_TYPE_LINK, CARD_TYPE_DOUBLE_LINK, CARD_TYPE_THREE_LINK, CARD_TYPE_THREE_KING,
                                   CARD_TYPE_BOMB, CARD_TYPE_FOUR_KING};
    Random random(3);
    CardList deck = Card::fullSet();
    int completed = 0;
    for (int round = 0; round < 20000; ++round) {
        random.shuffle(deck);
        // The touched cards are a prefix of the shuffled hand, so they always lie in it, even
        // where two cards are alike.
        const CardList hand(deck.begin(), deck.begin() + random.between(2, GameShare::HAND_COUNT));
        CardList touched(hand.begin(), hand.begin() + (random.chance(0.8) ? 2 : random.between(1, hand.size())));
        const GameMode mode = static_cast<GameMode>(random.between(1, 4));
        const Trick trick{{TRICKS[round % std::size(TRICKS)], 1, 4}, random.between(0, 12)};
        const CardList result = CardTipLogic::getCardTipList(mode, hand, touched, touched.back(), trick);
        if (result.empty()) continue;
        ++completed;
        EXPECT_TRUE(containsCards(hand, result)) << text(result) << " from " << text(hand);
        // Compared by rank and not by suit, because a completion may swap a touched card for its
        // equal.
        for (const CardByte card : touched)
            EXPECT_FALSE(findByValue(result, Card::value(card)).empty()) << text(result) << " for " << text(touched);
        if (HasFailure()) return;
    }
    // Empty results are skipped above, so without this floor a search that found nothing would
    // pass.
    EXPECT_GT(completed, 300);
}

}  // namespace
}  // namespace qx::game
