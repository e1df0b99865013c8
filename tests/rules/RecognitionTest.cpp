/*
 * Checks how cards are read as a play and how plays are ranked, mostly from tables whose rows name
 * a mode, cards as text and the expected result. The cards pass through GetCardType, whose Play
 * holds a type, a key and, for bombs, a line. GetMaxCardTypeValue turns a Play into one number,
 * and canPlay decides whether a selection may follow a trick. Smaller tests pin down the card
 * helpers and the room codes that go with these rules.
 */
#include "CardText.h"

namespace qx::game {
namespace {

using enum GameMode;

// Packs the number so that the type outweighs the line and the line outweighs the key: value(10,
// 5, 7) is 0x0A000507. The key has the lowest 8 bits and the line the 16 above them, so neither
// spills over with the small values used here.
constexpr std::uint32_t value(int type, int line, int key) {
    return (std::uint32_t(type) << 24) + (std::uint32_t(line) << 8) + std::uint32_t(key);
}

// One selection and the play it must give. The trick field is the type being followed, which can
// change the reading, and an empty expected Play means the cards form no play. Rows of JingDian
// with wild rank 9 show that the rank has no effect there: 9 3 4 5 6 is no run.
struct Reading {
    GameMode mode;
    int wildRank;
    const char* cards;
    CardType trick;
    Play expected;
};

// Wild rank 9 in the LaiZi rows unless another is given.
const Reading READINGS[] = {
    {JingDian, 0, "", CARD_TYPE_NULL, {}},
    {JingDian, 0, "X", CARD_TYPE_NULL, {CARD_TYPE_SINGLE, 17}},
    {JingDian, 0, "A", CARD_TYPE_NULL, {CARD_TYPE_SINGLE, 14}},
    {LaiZi, 9, "9h", CARD_TYPE_NULL, {CARD_TYPE_SINGLE, 9}},
    {JingDian, 0, "X X", CARD_TYPE_NULL, {CARD_TYPE_PAIRS, 17}},
    {JingDian, 0, "x X", CARD_TYPE_NULL, {}},
    {JingDian, 0, "x x X", CARD_TYPE_NULL, {}},
    {JingDian, 0, "x x X X", CARD_TYPE_NULL, {CARD_TYPE_FOUR_KING, 16, 8}},
    {JingDian, 0, "7*5", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 7, 5}},
    {JingDian, 0, "2*8", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 15, 8}},
    {JingDian, 0, "3 3 4 4", CARD_TYPE_NULL, {}},
    {JingDian, 0, "3 4 5 6 7", CARD_TYPE_NULL, {CARD_TYPE_LINK, 7}},
    {JingDian, 0, "T J Q K A", CARD_TYPE_NULL, {CARD_TYPE_LINK, 14}},
    {JingDian, 0, "J Q K A 2", CARD_TYPE_NULL, {}},
    {JingDian, 0, "3 4 5 6", CARD_TYPE_NULL, {}},
    {JingDian, 0, "3 3 4 4 5 5", CARD_TYPE_NULL, {CARD_TYPE_DOUBLE_LINK, 5}},
    {JingDian, 0, "Q Q K K A A", CARD_TYPE_NULL, {CARD_TYPE_DOUBLE_LINK, 14}},
    {JingDian, 0, "K K A A 2 2", CARD_TYPE_NULL, {}},
    {JingDian, 0, "3*3 4*3 5*3", CARD_TYPE_NULL, {CARD_TYPE_THREE_LINK, 5}},
    {JingDian, 0, "3*3 4*3 6*3", CARD_TYPE_NULL, {}},
    {JingDian, 0, "8*3", CARD_TYPE_NULL, {CARD_TYPE_THREE, 8}},
    {JingDian, 0, "3*4 4*4 5*4", CARD_TYPE_NULL, {}},
    {JingDian, 0, "K*4 A*4 2*4", CARD_TYPE_NULL, {}},
    {JingDian, 9, "9 9", CARD_TYPE_NULL, {CARD_TYPE_PAIRS, 9}},
    {JingDian, 9, "9 3 4 5 6", CARD_TYPE_NULL, {}},

    {HuoPin, 0, "X K K", CARD_TYPE_NULL, {CARD_TYPE_THREE, 13}},
    {HuoPin, 0, "X x", CARD_TYPE_NULL, {CARD_TYPE_PAIRS, 16}},
    {HuoPin, 0, "X X", CARD_TYPE_NULL, {CARD_TYPE_PAIRS, 17}},
    {HuoPin, 0, "x x", CARD_TYPE_NULL, {CARD_TYPE_PAIRS, 16}},
    {HuoPin, 0, "x x X", CARD_TYPE_NULL, {CARD_TYPE_THREE_KING, 16, 6}},
    {HuoPin, 0, "x X X", CARD_TYPE_NULL, {CARD_TYPE_THREE_KING, 16, 6}},
    {HuoPin, 0, "2*4 X", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 15, 5}},
    {HuoPin, 0, "3*4 4*4 5*4", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 5, 7}},
    {HuoPin, 0, "3*4 4*4 5*3 X", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 5, 7}},
    {HuoPin, 0, "K*4 A*4 2*4", CARD_TYPE_NULL, {}},
    {HuoPin, 0, "A*4 2*4 3*4", CARD_TYPE_NULL, {}},
    {HuoPin, 0, "3 4 5 6 X", CARD_TYPE_NULL, {CARD_TYPE_LINK, 7}},

    {QianBian, 0, "x X", CARD_TYPE_NULL, {}},
    {QianBian, 0, "x x", CARD_TYPE_NULL, {CARD_TYPE_PAIRS, 16}},
    {QianBian, 0, "x x X", CARD_TYPE_NULL, {CARD_TYPE_THREE_KING, 16, 6}},
    {QianBian, 0, "x x X X", CARD_TYPE_NULL, {CARD_TYPE_FOUR_KING, 16, 8}},
    {QianBian, 0, "Q K A x X", CARD_TYPE_NULL, {CARD_TYPE_LINK, 14}},
    {QianBian, 0, "5 5 x", CARD_TYPE_NULL, {CARD_TYPE_THREE, 5}},
    {QianBian, 0, "5 x X", CARD_TYPE_NULL, {CARD_TYPE_THREE, 5}},
    {QianBian, 0, "5*3 x X", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 5, 5}},
    {QianBian, 0, "3*4 4*4 5*4", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 5, 7}},
    {QianBian, 0, "3*4 4*4 5*4 x x X", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 5, 8}},
    {QianBian, 0, "3*4 4*4 x x X X", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 5, 7}},
    {QianBian, 0, "K*4 A*4 2*4", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 2, 7}},
    {QianBian, 0, "K*4 A*4 x x X X", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 14, 7}},
    {QianBian, 0, "A*4 2*4 3*4", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 3, 7}},
    {QianBian, 0, "2*4 3*4 4*4", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 4, 7}},
    {QianBian, 0, "A*4 3*4 x x X X", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 3, 7}},
    {QianBian, 0, "Q*4 2*4 x x X X", CARD_TYPE_NULL, {}},
    {QianBian, 0, "3*4 5*4 x x X X", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 5, 7}},
    {QianBian, 0, "3*4 4*4 5*4 x", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 5, 7}},
    {QianBian, 0, "3*4 4*4 5*4 x X 2", CARD_TYPE_NULL, {}},

    {LaiZi, 9, "3 4 5 7 9", CARD_TYPE_NULL, {CARD_TYPE_LINK, 7}},
    {LaiZi, 9, "3 4 5 6 7 9", CARD_TYPE_NULL, {CARD_TYPE_LINK, 8}},
    {LaiZi, 9, "9 x", CARD_TYPE_NULL, {}},
    {LaiZi, 9, "9s 9h", CARD_TYPE_NULL, {CARD_TYPE_PAIRS, 9}},
    {LaiZi, 9, "X X", CARD_TYPE_NULL, {CARD_TYPE_PAIRS, 17}},
    {LaiZi, 9, "9 9 x", CARD_TYPE_NULL, {CARD_TYPE_THREE, 9}},
    {LaiZi, 9, "9 x X", CARD_TYPE_NULL, {CARD_TYPE_THREE, 9}},
    {LaiZi, 9, "9 x x X X", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 9, 5}},
    {LaiZi, 9, "9*4", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 9, 4}},
    {LaiZi, 9, "9 9 x X", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 9, 4}},
    {LaiZi, 9, "x x X X", CARD_TYPE_NULL, {CARD_TYPE_FOUR_KING, 16, 8}},
    {LaiZi, 9, "3 4 5 9*3", CARD_TYPE_NULL, {CARD_TYPE_LINK, 8}},
    {LaiZi, 9, "3 4 5 9*3", CARD_TYPE_DOUBLE_LINK, {CARD_TYPE_DOUBLE_LINK, 5}},
    {LaiZi, 9, "3 4 5 9*6", CARD_TYPE_THREE_LINK, {CARD_TYPE_LINK, 11}},
    {LaiZi, 9, "3 3 4 9*3", CARD_TYPE_NULL, {CARD_TYPE_DOUBLE_LINK, 5}},
    {LaiZi, 9, "K K A A 9 9", CARD_TYPE_NULL, {CARD_TYPE_DOUBLE_LINK, 14}},
    {LaiZi, 9, "3*3 4*3 9*3", CARD_TYPE_NULL, {CARD_TYPE_THREE_LINK, 5}},
    {LaiZi, 9, "K*4 A*4 2*4", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 2, 7}},
    {LaiZi, 9, "Q*4 K*4 2*4 9*4", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 2, 8}},
    {LaiZi, 9, "3*4 4*4 9*4 x x X X", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 6, 8}},
    {LaiZi, 9, "3*4 4*4 5*4 9*4 x x X X", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 7, 9}},
    // A higher top wins even at the cost of a line: 3 to 6 of line 8 rather than 3 to 5 of line 9.
    {LaiZi, 9, "3*5 4*5 5*5 9*4", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 6, 8}},
    {LaiZi, 2, "3 4 5 6 2", CARD_TYPE_NULL, {CARD_TYPE_LINK, 7}},
    {LaiZi, 2, "A*4 3*4 2*4", CARD_TYPE_NULL, {CARD_TYPE_BOMB, 3, 7}},
};

// Rows with spare wild cards show where they go. With 9 wild, 3 4 5 9*3 is a run up to 8, the
// three 9s becoming 6, 7 and 8; following paired runs, the same cards fill 3 3 4 4 5 5. Following
// triple runs changes nothing: 3 4 5 9*6 stays a run, up to 11.
TEST(CardType, ReadingsInEveryMode) {
    for (const Reading& row : READINGS) {
        const GameLogic logic(row.mode, row.wildRank);
        EXPECT_EQ(logic.GetCardType(cards(row.cards), row.trick), row.expected)
            << modeName(row.mode) << ": " << row.cards << " on type " << int(row.trick);
    }
}

// Each row is shuffled twenty times, so wild cards turn up before, between and after the natural
// ones. The expected play stays the same, including for rows that must give no play.
TEST(CardType, TheOrderOfTheCardsNeverMatters) {
    Random random(7);
    for (const Reading& row : READINGS) {
        const GameLogic logic(row.mode, row.wildRank);
        CardList shuffled = cards(row.cards);
        for (int round = 0; round < 20; ++round) {
            random.shuffle(shuffled);
            EXPECT_EQ(logic.GetCardType(shuffled, row.trick), row.expected) << text(shuffled);
        }
    }
}

// The same cards give a different wild list in each mode: the 9s and all jokers, all jokers, X
// alone, or none. Cards of the wild rank come before the jokers, and within each part the order of
// the hand is kept, hence 9h 9s and then X x X.
TEST(CardType, AWildRankCountsOnlyInTheWildRankMode) {
    EXPECT_EQ(GameLogic(JingDian, 9).GetWildRank(), 0);
    EXPECT_EQ(GameLogic(QianBian, 9).GetWildRank(), 0);
    EXPECT_EQ(GameLogic(LaiZi, 9).GetWildRank(), 9);
    EXPECT_EQ(text(GameLogic(LaiZi, 9).FindBaidaList(cards("X 9h 3 x 9s X"))), "9h 9s X x X");
    EXPECT_EQ(text(GameLogic(QianBian, 9).FindBaidaList(cards("X 9h 3 x 9s X"))), "X x X");
    EXPECT_EQ(text(GameLogic(HuoPin).FindBaidaList(cards("X 9h 3 x 9s X"))), "X X");
    EXPECT_TRUE(GameLogic(JingDian).FindBaidaList(cards("X 9h 3 x 9s X")).empty());
}

TEST(CardType, LogicValues) {
    // The ace and the 2 rank above the K, at 14 and 15, and the jokers above both. The last two
    // entries have no colour bits, so a bare rank number is accepted as well as a full card.
    constexpr std::pair<int, int> VALUES[] = {{0x5F, 17}, {0x5E, 16}, {0x41, 14}, {0x32, 15},
                                              {0x1D, 13}, {0x13, 3},  {1, 14},    {2, 15}};
    for (const auto& [card, logic] : VALUES) EXPECT_EQ(Card::logicValue(card), logic) << card;
    // The upper four bits of a card are its colour and the lower four its value.
    EXPECT_EQ(Card::color(0x5F), 0x50);
    EXPECT_EQ(Card::value(0x5F), 15);
    EXPECT_EQ(Card::fullSet().size(), 108u);
}

// Cards are matched one for one. Removing a single 9h leaves the other copy in the hand, a card
// that is not there (4d) is passed over, and a hand with one 9h does not contain two.
TEST(CardType, EqualCardsAreTwoCards) {
    CardList hand = cards("9h 9h 3s");
    RemoveCardList(hand, cards("9h 4d"));
    EXPECT_EQ(text(hand), "9h 3s");
    EXPECT_TRUE(containsCards(cards("9h 9h 3s"), cards("9h 9h")));
    EXPECT_FALSE(containsCards(cards("9h 3s"), cards("9h 9h")));
}

// The code is checked both ways: 43 and 12 are taken apart, and the last line puts one together
// from its two parts.
TEST(CardType, RoomModeCodesHoldThePlayModeAndTheRoomType) {
    EXPECT_EQ(GameShare::playModeOf(43), LaiZi);
    EXPECT_EQ(GameShare::roomTypeOf(43), GameShare::RoomType::NotShuffle);
    EXPECT_EQ(GameShare::playModeOf(12), JingDian);
    EXPECT_EQ(GameShare::roomTypeOf(12), GameShare::RoomType::ChuJi);
    EXPECT_EQ(GameShare::roomModeCode(QianBian, GameShare::RoomType::GaoJi), 34);
}

struct Comparison {
    GameMode mode;
    Play play;
    std::uint32_t expected;
};

const Comparison COMPARISONS[] = {
    {JingDian, {}, 0},
    {JingDian, {CARD_TYPE_SINGLE, 17}, value(1, 0, 17)},
    {JingDian, {CARD_TYPE_THREE_LINK, 9}, value(6, 0, 9)},
    {JingDian, {CARD_TYPE_BOMB, 7, 5}, value(10, 5, 7)},
    {JingDian, {CARD_TYPE_FOUR_KING, 16, 8}, value(12, 0, 0)},
    {QianBian, {CARD_TYPE_FOUR_KING, 16, 8}, value(10, 8, 17)},
    {QianBian, {CARD_TYPE_THREE_KING, 16, 6}, value(10, 6, 1)},
    {QianBian, {CARD_TYPE_BOMB, 5, 7}, value(10, 7, 5)},
    {QianBian, {CardType(7), 5}, 0},
    {QianBian, {CardType(9), 5}, 0},
    {QianBian, {CardType(11), 5}, 0},
};

TEST(Comparison, ValuesOfEachType) {
    for (const Comparison& row : COMPARISONS)
        EXPECT_EQ(GameLogic(row.mode).GetMaxCardTypeValue(row.play), row.expected) << int(row.play.type);
}

// A selection set against a trick, both as card text; beats tells whether canPlay must accept it.
struct Contest {
    GameMode mode;
    const char* play;
    const char* trick;  // nullptr: nobody leads
    bool beats;
};

const Contest CONTESTS[] = {
    {JingDian, "3", nullptr, true},
    {JingDian, "3 4", nullptr, false},
    {JingDian, "4", "3", true},
    {JingDian, "3s", "3h", false},
    {JingDian, "4 4", "3", false},
    {JingDian, "4 5 6 7 8", "3 4 5 6 7", true},
    {JingDian, "4 5 6 7 8 9", "3 4 5 6 7", false},
    {JingDian, "8 8 9 9 T T", "3 3 4 4 5 5", true},
    {JingDian, "3*4", "A A", true},
    {JingDian, "3*5", "K*4", true},
    {JingDian, "A*4", "K*4", true},
    {JingDian, "x x X X", "2*8", true},
    {JingDian, "2*8", "x x X X", false},
    {QianBian, "x x X", "A*5", true},
    {QianBian, "x x X", "3*6", false},
    {QianBian, "3*6", "x x X", true},
    {QianBian, "A*5", "x x X", false},
    {QianBian, "K*4 A*4 2*4", "x x X", true},
    {QianBian, "x x X X", "2*8", true},
    {QianBian, "2*8", "x x X X", false},
    {QianBian, "3*4 4*4 5*4 6*4", "x x X X", false},
    {QianBian, "3*5 4*5 5*5 6*5", "x x X X", true},
    {QianBian, "x x X X", "3*4 4*4 5*4 6*4 7*4", false},
    {QianBian, "3*4 4*4 5*4", "K*4 A*4 2*4", true},
    {QianBian, "A*4 2*4 3*4", "K*4 A*4 2*4", true},
    {QianBian, "K*4 A*4 2*4", "Q*4 K*4 A*4", false},
    {QianBian, "x x X", "5 6 7 8 9", true},
    {LaiZi, "9 x x X X", "8*5", true},
    {LaiZi, "9 x x X X", "T*5", false},
};

TEST(Comparison, WhatBeatsWhat) {
    for (const Contest& row : CONTESTS) {
        // Each row gets wild rank 9, which matters in the LaiZi rows alone; there 9 x x X X is
        // five 9s, between the 8s and the tens.
        const GameLogic logic(row.mode, 9);
        Trick trick;
        if (row.trick) {
            const CardList played = cards(row.trick);
            // The number of cards has to go along with the play: a Play for a run holds its top
            // rank but not its length, and six cards up to 9 must not follow five cards up to 7.
            trick = {logic.GetCardType(played), static_cast<int>(played.size())};
            // Fatal on purpose: an unreadable trick would leave an empty play, which is what a row
            // with nobody leading has, and the row would then test something else.
            ASSERT_TRUE(trick.play) << row.trick;
        }
        EXPECT_EQ(logic.canPlay(cards(row.play), trick), row.beats)
            << modeName(row.mode) << ": " << row.play << " on " << (row.trick ? row.trick : "nothing");
    }
}

}  // namespace
}  // namespace qx::game
