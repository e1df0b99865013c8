// The pieces of the hint list that need no table: the player's groups as hints, repeats, bombs last, and where
// the groups fall in a freshly sorted hand.
#pragma once

#include "dravelune/models/core/rules/GameLogic.h"
#include "dravelune/views/hand/CardClearUpManage.h"

namespace qx::game::TableHints {

// The player's groups that can be played whole on the trick: those of its type that make exactly one such play,
// then the bombs that beat it. A group that is not all in the hand is left out.
CardGroups groupHints(const CardClearUpManage::Classified& groups, CardSpan hand, const Trick& trick,
                      const GameLogic& logic);
// Takes out of the target the hints that repeat one of the source rank by rank.
void removeRepete(const CardGroups& source, CardGroups& target);
// Keeps the order within the bombs and within the rest.
void moveBombsLast(CardGroups& hints, const GameLogic& logic);
// The 1-based positions of the groups' cards in the sorted hand, each group counted without the groups before it.
std::vector<int> groupPositions(HandCards sorted, const CardGroups& groups);

}  // namespace qx::game::TableHints
