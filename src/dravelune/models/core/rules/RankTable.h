// Cards filed by logic value, each rank in the order of the list: what the sorts and the searches work on.
#pragma once

#include "dravelune/models/core/rules/Card.h"

#include <array>

namespace qx::game {

class RankTable {
public:
    // Files the cards less the ones left out.
    explicit RankTable(CardSpan cards, CardSpan leftOut = {});

    CardSpan operator[](int logicValue) const {
        return CardSpan(_cards).subspan(_start[logicValue], count(logicValue));
    }
    int count(int logicValue) const { return _start[logicValue + 1] - _start[logicValue]; }
    // The logic values held exactly so often, ascending.
    std::vector<int> heldExactly(int times) const;

private:
    CardList _cards;
    std::array<int, Card::LOGIC_SLOTS + 1> _start{};
};

void append(CardList& cards, CardSpan more);
CardList joined(CardSpan first, CardSpan second = {});
void addIfNew(CardGroups& hints, CardList candidate);

}  // namespace qx::game
