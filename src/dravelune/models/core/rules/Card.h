// One card is one byte: the suit in the high nibble, the rank in the low one.
// The game has two decks, so a card list may hold equal bytes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qx::game {

using CardByte = std::uint8_t;
using CardList = std::vector<CardByte>;
using CardSpan = std::span<const CardByte>;
// The columns of a stacked hand, the player's groups, or a list of hints.
using CardGroups = std::vector<CardList>;

namespace Card {

inline constexpr int COLOR_NULL = 0x00;
inline constexpr int COLOR_FANG_KUAI = 0x10;  // diamonds
inline constexpr int COLOR_MEI_HUA = 0x20;    // clubs
inline constexpr int COLOR_HONG_TAO = 0x30;   // hearts
inline constexpr int COLOR_HEI_TAO = 0x40;    // spades
inline constexpr int COLOR_JOKER = 0x50;
inline constexpr int COLOR_MASK = 0xF0;
inline constexpr int VALUE_MASK = 0x0F;

enum Value : int {
    VALUE_NULL,
    VALUE_A,
    VALUE_2,
    VALUE_3,
    VALUE_4,
    VALUE_5,
    VALUE_6,
    VALUE_7,
    VALUE_8,
    VALUE_9,
    VALUE_10,
    VALUE_J,
    VALUE_Q,
    VALUE_K,
    VALUE_BJOKE,  // the small, black joker
    VALUE_RJOKE,  // the big, red joker
};

inline constexpr CardByte SMALL_JOKER = COLOR_JOKER | VALUE_BJOKE;
inline constexpr CardByte BIG_JOKER = COLOR_JOKER | VALUE_RJOKE;

// Logic values order the cards: 3 to 13 stand for themselves, then these.
inline constexpr int LOGIC_LOWEST = 3;
inline constexpr int LOGIC_ACE = 14;
inline constexpr int LOGIC_TWO = 15;
inline constexpr int LOGIC_SMALL_JOKER = 16;
inline constexpr int LOGIC_BIG_JOKER = 17;
inline constexpr int LOGIC_SLOTS = 18;
// The ranks of one suit, which form a ring for loop bombs.
inline constexpr int RANKS = 13;

constexpr int color(int card) { return card & COLOR_MASK; }
constexpr int value(int card) { return card & VALUE_MASK; }
constexpr bool isJoker(int card) { return color(card) == COLOR_JOKER; }

// Also takes a bare rank.
constexpr int logicValue(int card) {
    const int rank = value(card);
    if (rank == VALUE_A || rank == VALUE_2) return rank + RANKS;
    return rank >= VALUE_BJOKE ? rank - VALUE_BJOKE + LOGIC_SMALL_JOKER : rank;
}

constexpr bool isValid(int card) {
    if (card == SMALL_JOKER || card == BIG_JOKER) return true;
    return card >= COLOR_FANG_KUAI && card < COLOR_JOKER && value(card) >= VALUE_A && value(card) <= VALUE_K;
}

// All 108 cards, unshuffled.
CardList fullSet();

}  // namespace Card

// Takes out the first equal byte for each card; cards that are not there are ignored.
void RemoveCardList(CardList& cards, CardSpan removed);
// Counts equal bytes separately.
bool containsCards(CardSpan cards, CardSpan wanted);
// Where each wanted card lies, from 0; equal bytes take the earliest free position, absent cards none.
std::vector<int> findPositions(CardSpan cards, CardSpan wanted);
CardList flatten(const CardGroups& groups);

// These keep the list's order.
CardList findByValue(CardSpan cards, int value);
CardList findByLogicValue(CardSpan cards, int logicValue);
CardList findByColor(CardSpan cards, int color);

}  // namespace qx::game
