/*
 * Turns a finished hand, or a bomb just played, into amounts per chair. scoreHand() works out what
 * each pair of opponents owes each other, cuts it to what both can bear, and then sums it per
 * chair. Both sides of a pair use the same figure, which keeps the totals at zero.
 */
#include "local/dealer/Scoring.h"

#include <algorithm>

namespace qx::local {

using namespace game;

namespace {

// By bomb line; longer bombs take the last entry.
constexpr std::array BOMB_MULTIPLES{1, 1, 1, 1, 1, 2, 3, 4, 5, 6};
constexpr std::array CONTRIBUTION_BASES{0, 0, 0, 0, 0, 0, 1, 2, 3, 4};

int byLine(const auto& table, int line) { return table[std::min<std::size_t>(line, table.size() - 1)]; }

// Two amounts cut down in proportion until together they fit the limit.
std::array<Amount, 2> fitInto(std::array<Amount, 2> amounts, Amount limit) {
    const Amount total = amounts[0] + amounts[1];
    if (total <= limit) return amounts;
    // Amounts of 60 and 40 under a limit of 50 become 30 and 20. The second takes the rounding
    // remainder, so the two always add up to the limit.
    const Amount first = amounts[0] * limit / total;
    return {first, limit - first};
}

}  // namespace

int bombMultiple(const Hand& hand, Chair chair) {
    if (hand.logic().GetPlayMode() == GameMode::LaiZi) return 1;
    return byLine(BOMB_MULTIPLES, hand.bestBombOfSide(chair).line);
}

// Enumerator values 0, 1 and 2 give multiples 1, 2 and 4.
int doublingMultiple(DoubleChoice choice) { return 1 << static_cast<int>(choice); }

PerChair<Amount> contributionFor(const Hand& hand, Chair bomber, Amount baseScore, const PerChair<Amount>& held) {
    PerChair<Amount> changes{};
    if (hand.logic().GetPlayMode() == GameMode::JingDian) return changes;
    const Amount due = baseScore * byLine(CONTRIBUTION_BASES, hand.trick().play.line);
    for (const Chair chair : ALL_CHAIRS) {
        if (chair == bomber) continue;
        // Whoever holds nothing, or less than nothing, pays nothing.
        changes[chair] = -std::min(due, std::max<Amount>(held[chair], 0));
        changes[bomber] -= changes[chair];
    }
    return changes;
}

Scores scoreHand(const Hand& hand, Amount baseScore, const PerChair<int>& doubling, const PerChair<Amount>& held) {
    const Chair winner = hand.hasWon(0) ? 0 : hand.after(0);
    const Amount stake = baseScore * hand.level() * bombMultiple(hand, winner);

    Scores result;
    // By chair: what it could take from, or give to, each other chair.
    PerChair<PerChair<Amount>> bearable{};
    for (const Chair chair : ALL_CHAIRS) {
        const Chair left = hand.after(chair);
        const Chair right = hand.partnerOf(left);
        const std::array due{stake * doubling[chair] * doubling[left] / 2,
                             stake * doubling[chair] * doubling[right] / 2};
        const auto limited = fitInto(due, std::max<Amount>(held[chair], 0));
        bearable[chair][left] = limited[0];
        bearable[chair][right] = limited[1];
        result.unlimited[chair] = (hand.hasWon(chair) ? 1 : -1) * (due[0] + due[1]);
    }
    for (const Chair chair : ALL_CHAIRS) {
        Amount moved = 0;
        // The smaller of the two limits counts: if the loser can bear 50 and the winner 30, then
        // 30 moves.
        for (const Chair other : ALL_CHAIRS) moved += std::min(bearable[chair][other], bearable[other][chair]);
        result.scores[chair] = hand.hasWon(chair) ? moved : -moved;
        // Only a player whose whole holding moved gets a final state; a loser who held 0 counts as
        // bankrupt too.
        if (moved < held[chair]) continue;
        if (!hand.hasWon(chair)) result.finalStates[chair] = FinalState::Bankrupt;
        if (result.unlimited[chair] > moved) result.finalStates[chair] = FinalState::WinLimited;
    }
    return result;
}

}  // namespace qx::local
