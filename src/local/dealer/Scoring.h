// What a hand is worth. The rules page tells players the same tables.
#pragma once

#include "local/dealer/Hand.h"

namespace qx::local {

// The multiple that the chair's side earns if it wins. The wild-rank mode has none: bombs are too common there.
int bombMultiple(const Hand& hand, Chair chair);

int doublingMultiple(game::DoubleChoice choice);

// What each other player hands the player of a big bomb, as far as he can pay. The changes sum to zero.
PerChair<Amount> contributionFor(const Hand& hand, Chair bomber, Amount baseScore, const PerChair<Amount>& held);

struct Scores {
    PerChair<Amount> scores{};  // sums to zero
    PerChair<Amount> unlimited{};
    PerChair<game::FinalState> finalStates{};
};

// Each loser pays each winner half of base x level x bomb multiple x both their doublings.
// Nobody wins or loses more than he holds.
Scores scoreHand(const Hand& hand, Amount baseScore, const PerChair<int>& doubling, const PerChair<Amount>& held);

}  // namespace qx::local
