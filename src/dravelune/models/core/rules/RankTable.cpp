/*
 * Files cards by logic value with a counting sort, so that a rank's cards lie together and are
 * found by offset, and adds small helpers for card lists.
 */
#include "dravelune/models/core/rules/RankTable.h"

#include <algorithm>
#include <numeric>

namespace qx::game {

RankTable::RankTable(CardSpan cards, CardSpan leftOut) {
    CardList kept = joined(cards);
    RemoveCardList(kept, leftOut);
    // Counted one place up, so the running sum gives where each rank starts: values 3, 5, 3 give
    // _start[3] = 0, _start[4] = 2 and _start[6] = 3.
    for (const CardByte card : kept) ++_start[Card::logicValue(card) + 1];
    std::partial_sum(_start.begin(), _start.end(), _start.begin());

    _cards.resize(kept.size());
    // A copy moves forward while filing; _start must keep the offsets.
    auto next = _start;
    for (const CardByte card : kept) _cards[next[Card::logicValue(card)]++] = card;
}

std::vector<int> RankTable::heldExactly(int times) const {
    std::vector<int> values;
    for (int value = Card::LOGIC_LOWEST; value < Card::LOGIC_SLOTS; ++value)
        if (count(value) == times) values.push_back(value);
    return values;
}

void append(CardList& cards, CardSpan more) { cards.insert(cards.end(), more.begin(), more.end()); }

CardList joined(CardSpan first, CardSpan second) {
    CardList cards;
    cards.reserve(first.size() + second.size());
    append(cards, first);
    append(cards, second);
    return cards;
}

void addIfNew(CardGroups& hints, CardList candidate) {
    if (std::ranges::find(hints, candidate) == hints.end()) hints.push_back(std::move(candidate));
}

}  // namespace qx::game
