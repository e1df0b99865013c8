/*
 * Builds the double deck and does the basic work on card lists: removing, locating, joining and
 * filtering. Equal bytes stand for separate cards, so removal and lookup match them one for one.
 * containsCards rests on findPositions, and the three filters share findIf. No state is kept
 * between calls.
 */
#include "dravelune/models/core/rules/Card.h"

#include <algorithm>

namespace qx::game {

namespace {

constexpr int DECKS = 2;

template <class Test>
CardList findIf(CardSpan cards, Test test) {
    CardList found;
    std::ranges::copy_if(cards, std::back_inserter(found), test);
    return found;
}

}  // namespace

CardList Card::fullSet() {
    CardList cards;
    // Walks all byte values up to the big joker and skips the gaps: 52 suited cards and 2 jokers,
    // twice each, make 108.
    for (int card = 0; card <= BIG_JOKER; ++card)
        if (isValid(card)) cards.insert(cards.end(), DECKS, static_cast<CardByte>(card));
    return cards;
}

// The removed span must not view the list itself, because erasing shifts its elements.
void RemoveCardList(CardList& cards, CardSpan removed) {
    for (const CardByte card : removed)
        if (const auto found = std::ranges::find(cards, card); found != cards.end()) cards.erase(found);
}

bool containsCards(CardSpan cards, CardSpan wanted) { return findPositions(cards, wanted).size() == wanted.size(); }

std::vector<int> findPositions(CardSpan cards, CardSpan wanted) {
    std::vector<int> positions;
    // Marks used positions, so that a second equal card finds the next copy.
    std::vector<bool> taken(cards.size());
    for (const CardByte card : wanted) {
        std::size_t i = 0;
        while (i < cards.size() && (cards[i] != card || taken[i])) ++i;
        // An absent card adds nothing, so the result can be shorter than the request.
        // containsCards relies on that.
        if (i == cards.size()) continue;
        taken[i] = true;
        positions.push_back(static_cast<int>(i));
    }
    return positions;
}

CardList flatten(const CardGroups& groups) {
    CardList cards;
    for (const CardList& group : groups) cards.insert(cards.end(), group.begin(), group.end());
    return cards;
}

CardList findByValue(CardSpan cards, int value) {
    return findIf(cards, [=](CardByte card) { return Card::value(card) == value; });
}

CardList findByLogicValue(CardSpan cards, int logicValue) {
    return findIf(cards, [=](CardByte card) { return Card::logicValue(card) == logicValue; });
}

CardList findByColor(CardSpan cards, int color) {
    return findIf(cards, [=](CardByte card) { return Card::color(card) == color; });
}

}  // namespace qx::game
