/*
 * Checks which plays are offered for a hand by comparing them with a text of bracketed card
 * groups, so the order of the groups counts as much as their cards. Most tests write the hand and
 * the trick as card text: trickOf reads the trick through GetCardType, and TipOutCard gets the
 * result with the hand. The bomb tests enter a step lower, calling FindOutBiggerBombs with a bare
 * bomb to beat. Such a bomb is written as type, key and line, and a higher line wins before a
 * higher key.
 */
#include "CardText.h"

namespace qx::game {
namespace {

using enum GameMode;

// Keeps the card count beside the reading, since a run is followed by a run of equal length. The
// expectation is not fatal: an unreadable text is reported and the caller goes on with an empty
// play.
Trick trickOf(const GameLogic& logic, const char* played) {
    const CardList list = cards(played);
    const Trick trick{logic.GetCardType(list), static_cast<int>(list.size())};
    EXPECT_TRUE(trick.play) << played;
    return trick;
}

std::string hints(const GameLogic& logic, const char* hand, const Trick& trick) {
    return text(logic.TipOutCard(cards(hand), trick));
}

std::string hints(const GameLogic& logic, const char* hand, const char* played) {
    return hints(logic, hand, trickOf(logic, played));
}

// The hand is sorted before the search here, while the hints helpers pass TipOutCard the cards as
// written.
std::string bombs(const GameLogic& logic, const char* hand, Play bomb) {
    CardGroups found;
    logic.FindOutBiggerBombs(logic.SortCardList(cards(hand)), bomb, found);
    return text(found);
}

TEST(BombSearch, ClassicBombsGoByLineThenRankAndAreNeverSplit) {
    const GameLogic logic(JingDian);
    EXPECT_EQ(bombs(logic, "5*4 8*4 6*5", {CARD_TYPE_BOMB, 7, 4}), "[8s 8h 8c 8d] [6s 6s 6h 6c 6d]");
    EXPECT_EQ(bombs(logic, "5*4 x x X X", {CARD_TYPE_BOMB, 15, 8}), "[x x X X]");
    // Key 1 lies below the key of any rank, so every four of a kind beats this bomb. Three jokers
    // are no bomb in this mode.
    EXPECT_EQ(bombs(logic, "5*4 x x X", {CARD_TYPE_BOMB, 1, 4}), "[5s 5h 5c 5d]");
}

TEST(BombSearch, WildCardsDeepenEveryRank) {
    EXPECT_EQ(bombs(GameLogic(QianBian), "9*4 5s 5h x X", {CARD_TYPE_BOMB, 3, 4}),
              "[9s 9h 9c 9d] [9s 9h 9c 9d x X] [5s 5h x X] [9s 9h 9c 9d x]");
    EXPECT_EQ(bombs(GameLogic(HuoPin), "2*4 x X", {CARD_TYPE_BOMB, 14, 5}), "[2s 2h 2c 2d X]");
}

TEST(BombSearch, JokerBombsOutsideTheClassicMode) {
    const GameLogic logic(QianBian);
    EXPECT_EQ(bombs(logic, "x x X", {CARD_TYPE_BOMB, 9, 4}), "[X x x]");
    EXPECT_EQ(bombs(logic, "x x X", {CARD_TYPE_BOMB, 9, 5}), "[X x x]");
    EXPECT_EQ(bombs(logic, "x x X", {CARD_TYPE_BOMB, 3, 6}), "");
    EXPECT_EQ(bombs(logic, "x x X X", {CARD_TYPE_BOMB, 15, 8}), "[x x X X]");
    EXPECT_EQ(bombs(logic, "x x X X", {CARD_TYPE_BOMB, 3, 9}), "");
}

TEST(BombSearch, LinkAndLoopBombs) {
    EXPECT_EQ(bombs(GameLogic(HuoPin), "3*4 4*4 5*4 6*4", {CARD_TYPE_BOMB, 1, 4}),
              "[3s 3h 3c 3d] [4s 4h 4c 4d] [5s 5h 5c 5d] [6s 6h 6c 6d] "
              "[3s 3h 3c 3d 4s 4h 4c 4d 5s 5h 5c 5d] [4s 4h 4c 4d 5s 5h 5c 5d 6s 6h 6c 6d] "
              "[3s 3h 3c 3d 4s 4h 4c 4d 5s 5h 5c 5d 6s 6h 6c 6d]");
    EXPECT_EQ(bombs(GameLogic(QianBian), "K*4 A*4 2*4", {CARD_TYPE_BOMB, 14, 6}),
              "[Ks Kh Kc Kd As Ah Ac Ad 2s 2h 2c 2d]");
    EXPECT_EQ(bombs(GameLogic(HuoPin), "K*4 A*4 2*4", {CARD_TYPE_BOMB, 14, 6}), "");
    EXPECT_EQ(bombs(GameLogic(QianBian), "K*4 A*4 2*4", {CARD_TYPE_BOMB, 2, 7}), "");
}

// The trick's three jokers rank lowest among the bombs of line 6.
TEST(BombSearch, LineSixBombsBeatThreeJokers) {
    const GameLogic logic(QianBian);
    const Trick kings{{CARD_TYPE_THREE_KING, 16, 6}, 3};
    EXPECT_EQ(hints(logic, "3*6 A*5 x", kings), "[3s 3s 3h 3h 3c 3d] [3s 3s 3h 3h 3c 3d x] [As As Ah Ac Ad x]");
    EXPECT_EQ(hints(logic, "A*5 7", kings), "");
}

// A hand down to its wild cards still holds a bomb of the wild rank.
TEST(BombSearch, WildCardsAloneMakeABomb) {
    const GameLogic logic(LaiZi, 9);
    EXPECT_EQ(hints(logic, "9*4", "8*4"), "[9s 9h 9c 9d]");
    EXPECT_EQ(hints(logic, "9*4", "A"), "[9s 9h 9c 9d]");
    EXPECT_EQ(hints(logic, "9s 9h x X", "T*4"), "");
    EXPECT_EQ(hints(logic, "9s 9h x X", "8*4"), "[9s 9h X x]");
    EXPECT_EQ(hints(logic, "9*3 x X", "8*4"), "[9s 9h 9c X] [9s 9h 9c X x]");
    EXPECT_EQ(hints(logic, "9*4 3s", "8*4"), "[3s 9s 9h 9c 9d] [9s 9h 9c 9d]");
}

TEST(HintSearch, LeadingOffersWholeRanksThenTheLongestRunsThenBombs) {
    const GameLogic logic(JingDian);
    EXPECT_EQ(hints(logic, "3d 4d 5d 6d 7d 8d 9s 9h K*4", Trick{}),
              "[3d] [4d] [5d] [6d] [7d] [8d] [9s 9h] [3d 4d 5d 6d 7d 8d] [Ks Kh Kc Kd]");
    // A 2 cannot join a run, so J to A is one card short and each card is offered alone.
    EXPECT_EQ(hints(logic, "Jd Qd Kd Ad 2d", Trick{}), "[Jd] [Qd] [Kd] [Ad] [2d]");
    EXPECT_EQ(hints(logic, "", Trick{}), "");
}

TEST(HintSearch, LeadingWithWildCards) {
    EXPECT_EQ(hints(GameLogic(QianBian), "3d 5s 5h x X", Trick{}),
              "[3d] [x] [X] [5s 5h] [3d X] [5s 5h X] [3d X x] [5s 5h x X]");
}

TEST(HintSearch, SinglesPairsAndThrees) {
    EXPECT_EQ(hints(GameLogic(JingDian), "5d Ad 2s 2h X X", "K"), "[Ad] [2h] [X]");
    EXPECT_EQ(hints(GameLogic(HuoPin), "9d x X", "5s 5h"), "[9d X]");
    // The 3 with a wild X would be a pair of 3s, too low for the 5s, but the two X are a pair of
    // their own rank.
    EXPECT_EQ(hints(GameLogic(HuoPin), "3d X X", "5s 5h"), "[X X]");
    EXPECT_EQ(hints(GameLogic(JingDian), "7s 7h 7d 8s 8h 4d", "6 6 6"), "[7s 7h 7d]");
    EXPECT_EQ(hints(GameLogic(LaiZi, 9), "Ts Th 8d 9s", "6 6 6"), "[Ts Th 9s]");
    EXPECT_EQ(hints(GameLogic(LaiZi, 9), "8d 9s 9h", "6 6 6"), "[8d 9s 9h]");
}

// Unlike jokers pair only as wild and natural, and wild cards of two ranks make a three: offered when nothing else is.
TEST(HintSearch, PlaysLeftOutOfTheOrderAreOfferedRatherThanPassing) {
    // X stands in for a second x, giving a pair of key 16. That passes the 5s and the 2s (key 15)
    // but not X X, which has key 17.
    EXPECT_EQ(hints(GameLogic(HuoPin), "3d x X", "5s 5h"), "[X x]");
    EXPECT_EQ(hints(GameLogic(HuoPin), "3d x X", "2s 2h"), "[X x]");
    EXPECT_EQ(hints(GameLogic(HuoPin), "3d x X", "X X"), "");
    EXPECT_EQ(hints(GameLogic(LaiZi, 9), "9s x X", "8 8 8"), "[9s X x]");
    EXPECT_EQ(hints(GameLogic(LaiZi, 9), "9s x X", "T T T"), "");
}

TEST(HintSearch, Runs) {
    const GameLogic classic(JingDian);
    EXPECT_EQ(hints(classic, "6d 7d 8d 9d Td Jd", "5 6 7 8 9"), "[6d 7d 8d 9d Td] [7d 8d 9d Td Jd]");
    EXPECT_EQ(hints(classic, "6d 7d 8d 9d Td Jd", "5 6 7 8 9 T"), "[6d 7d 8d 9d Td Jd]");
    EXPECT_EQ(hints(classic, "7*3 8*3 9*3 T*3", "4 4 4 5 5 5 6 6 6"),
              "[7s 7h 7c 8s 8h 8c 9s 9h 9c] [8s 8h 8c 9s 9h 9c Ts Th Tc]");
    EXPECT_EQ(hints(classic, "7s 7h 8s 8h 9s 9h 3s", "4 4 5 5 6 6"), "[7s 7h 8s 8h 9s 9h]");
    // The wild card is listed in the place of the missing 9, not at the end of the run.
    EXPECT_EQ(hints(GameLogic(QianBian), "7d 8d Td Jd x", "5 6 7 8 9"), "[7d 8d x Td Jd]");
    EXPECT_EQ(hints(GameLogic(QianBian), "7s 7h 8s 9s 9h x", "4 4 5 5 6 6"), "[7s 7h 8s x 9s 9h]");
}

TEST(HintSearch, OnlyBombsFollowABombAndUnknownTypesGetNothing) {
    const GameLogic logic(JingDian);
    EXPECT_EQ(hints(logic, "9*4 T*5 3 3", "8*4"), "[9s 9h 9c 9d] [Ts Ts Th Tc Td]");
    // For these type numbers even the bombs in the hand are held back.
    EXPECT_EQ(hints(logic, "9*4 T*5 3 3", Trick{{CardType(7), 5}, 3}), "");
    EXPECT_EQ(hints(logic, "9*4 T*5 3 3", Trick{{CardType(11), 5}, 3}), "");
}

}  // namespace
}  // namespace qx::game
