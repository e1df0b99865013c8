/*
 * Turns the player's own card groups into hints and tidies the hint list. groupHints checks each
 * group against the hand and the trick through GameLogic, removeRepete and moveBombsLast edit a
 * list in place, and groupPositions finds where groups lie in a sorted hand. Nothing is kept
 * between calls, so the functions depend only on their arguments.
 */
#include "dravelune/views/TableHints.h"

#include <algorithm>

namespace qx::game::TableHints {

namespace {

// Compares position by position, so the order counts: ranks 5 5 6 and 5 6 5 differ. Suits are
// ignored.
bool sameRanks(const CardList& a, const CardList& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Card::value(a[i]) != Card::value(b[i])) return false;
    return true;
}

// A looser test than sameRanks: only the length and the first and last ranks count. Empty lists
// never match, which also keeps front and back valid.
bool sameEnds(const CardList& a, const CardList& b) {
    return a.size() == b.size() && !a.empty() && Card::value(a.front()) == Card::value(b.front()) &&
           Card::value(a.back()) == Card::value(b.back());
}

// The one play of the trick's type that the whole group makes.
bool playsWhole(const CardList& group, const Trick& trick, const GameLogic& logic) {
    CardGroups found;
    logic.tipSameType(group, trick, found);
    // A group that yields several plays is refused, as is one whose single play leaves cards over.
    return found.size() == 1 && found.front().size() == group.size();
}

bool bombsWhole(const CardList& group, const Trick& trick, const GameLogic& logic) {
    // Against a trick that is no bomb the bar drops below all bombs, so the group only has to form
    // one.
    const Play toBeat = isBombKind(trick.play.type) ? trick.play : GameLogic::BELOW_ALL_BOMBS;
    CardGroups found;
    logic.FindOutBiggerBombs(group, toBeat, found);
    // A smaller bomb inside the group is not enough: four cards found in a group of five do not
    // count.
    return std::any_of(found.begin(), found.end(), [&](const CardList& bomb) { return bomb.size() == group.size(); });
}

}  // namespace

CardGroups groupHints(const CardClearUpManage::Classified& groups, CardSpan hand, const Trick& trick,
                      const GameLogic& logic) {
    CardGroups hints;
    const auto take = [&](const CardGroups& bucket, auto plays) {
        for (const CardList& group : bucket)
            if (!group.empty() && containsCards(hand, group) && plays(group)) hints.push_back(group);
    };
    const CardType type = trick.play.type;
    // The type is also the index into the groups, hence the range check. Bombs are left to the
    // call below, which would otherwise add the same groups twice; with no type to follow, only
    // that call runs.
    if (type != CARD_TYPE_NULL && type != CARD_TYPE_BOMB && static_cast<std::size_t>(type) < groups.size())
        take(groups[type], [&](const CardList& group) { return playsWhole(group, trick, logic); });
    take(groups[CARD_TYPE_BOMB], [&](const CardList& group) { return bombsWhole(group, trick, logic); });
    return hints;
}

void removeRepete(const CardGroups& source, CardGroups& target) {
    // The repeats are gathered first, since erasing inside the loop over the target would
    // invalidate it.
    CardGroups repeats;
    for (const CardList& hint : target)
        if (std::any_of(source.begin(), source.end(), [&](const CardList& s) { return sameRanks(s, hint); }))
            repeats.push_back(hint);
    for (const CardList& repeat : repeats) {
        const auto found =
            std::find_if(target.begin(), target.end(), [&](const CardList& hint) { return sameEnds(hint, repeat); });
        if (found != target.end()) target.erase(found);
    }
}

void moveBombsLast(CardGroups& hints, const GameLogic& logic) {
    // The predicate is true for what goes to the front, hence the negation.
    std::stable_partition(hints.begin(), hints.end(), [&](const CardList& hint) { return !logic.IsBomb(hint); });
}

// The hand is taken by value, so the cards removed here stay in the caller's hand. For a flat hand
// A B C D and the groups B and C the result is 2, 2: once B is gone, C stands second. A card that
// is not found adds no position.
std::vector<int> groupPositions(HandCards sorted, const CardGroups& groups) {
    std::vector<int> positions;
    auto* flat = std::get_if<CardList>(&sorted);
    auto* stacks = std::get_if<CardGroups>(&sorted);
    for (const CardList& group : groups) {
        CardList taken;
        if (flat) {
            // Marks keep two identical cards of a group from claiming the same position.
            std::vector<bool> used(flat->size(), false);
            for (CardByte card : group)
                for (std::size_t i = 0; i < flat->size(); ++i)
                    if (!used[i] && (*flat)[i] == card) {
                        used[i] = true;
                        positions.push_back(static_cast<int>(i) + 1);
                        taken.push_back(card);
                        break;
                    }
            // Removed only once the whole group is counted, so that its own cards share one
            // numbering.
            RemoveCardList(*flat, taken);
            continue;
        }
        std::vector<std::vector<bool>> used;
        for (const CardList& stack : *stacks) used.emplace_back(stack.size(), false);
        for (CardByte card : group) {
            // Cards in the stacks already passed. With stacks of 3 and 2, the second card of the
            // second stack gets 3 + 1 + 1 = 5.
            int before = 0;
            bool found = false;
            for (std::size_t s = 0; s < stacks->size() && !found; ++s) {
                const CardList& stack = (*stacks)[s];
                for (std::size_t i = 0; i < stack.size(); ++i)
                    if (!used[s][i] && stack[i] == card) {
                        used[s][i] = true;
                        positions.push_back(before + static_cast<int>(i) + 1);
                        taken.push_back(card);
                        found = true;
                        break;
                    }
                before += static_cast<int>(stack.size());
            }
        }
        for (std::size_t s = 0; s < stacks->size(); ++s) {
            CardList kept;
            for (std::size_t i = 0; i < (*stacks)[s].size(); ++i)
                if (!used[s][i]) kept.push_back((*stacks)[s][i]);
            (*stacks)[s] = std::move(kept);
        }
        std::erase_if(*stacks, [](const CardList& stack) { return stack.empty(); });
    }
    return positions;
}

}  // namespace qx::game::TableHints
