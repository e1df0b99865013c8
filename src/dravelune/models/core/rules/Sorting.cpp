// The three orders in which a hand is shown.
#include "dravelune/models/core/rules/GameLogic.h"
#include "dravelune/models/core/rules/RankTable.h"

#include <algorithm>

namespace qx::game {

using namespace Card;

namespace {

// These three must stay above the logic value of any natural card, so that wild cards and jokers
// sort to the front.
constexpr int SORT_WILD_RANK = 20;
constexpr int SORT_SMALL_JOKER = 21;
constexpr int SORT_BIG_JOKER = 22;

// The natural cards of a sorted hand, one group for each rank, highest first.
CardGroups naturalGroups(const GameLogic& logic, CardSpan sorted) {
    const RankTable ranks(sorted, logic.FindBaidaList(sorted));
    CardGroups groups;
    for (int rank = LOGIC_SLOTS - 1; rank >= 0; --rank)
        if (ranks.count(rank) > 0) groups.push_back(joined(ranks[rank]));
    return groups;
}

}  // namespace

int GameLogic::GetSortValue(CardByte card) const {
    if (card == SMALL_JOKER) return SORT_SMALL_JOKER;
    if (card == BIG_JOKER) return SORT_BIG_JOKER;
    return isWild(card) ? SORT_WILD_RANK : logicValue(card);
}

CardList GameLogic::SortCardList(CardSpan cards) const {
    CardList sorted = joined(cards);
    // The card byte breaks ties, so the order does not depend on the input's.
    std::ranges::sort(sorted, std::greater{}, [this](CardByte card) { return std::pair(GetSortValue(card), card); });
    return sorted;
}

CardList GameLogic::SortCardsByCount(CardSpan cards) const {
    CardGroups groups = naturalGroups(*this, SortCardList(cards));
    // Being stable, this keeps higher ranks first among equal sizes: 9 9 9, K K, 5 5.
    std::ranges::stable_sort(groups, std::greater{}, [](const CardList& group) { return group.size(); });
    return joined(SortCardList(FindBaidaList(cards)), flatten(groups));
}

CardGroups GameLogic::sortCardByStack(CardSpan cards) const {
    const CardList sorted = SortCardList(cards);
    const CardList wilds = FindBaidaList(sorted);
    CardGroups stacks = naturalGroups(*this, sorted);
    // Jokers come first, then cards of the wild rank; whichever is missing leaves an empty stack,
    // erased next.
    stacks.insert(stacks.begin(), {findByColor(wilds, COLOR_JOKER), findByValue(wilds, _wildRank)});
    std::erase(stacks, CardList{});
    return stacks;
}

int GameLogic::getCardsBombCount(CardSpan cards) {
    const RankTable ranks(cards);
    // Three or more jokers of either kind make one bomb together.
    int bombs = ranks.count(LOGIC_SMALL_JOKER) + ranks.count(LOGIC_BIG_JOKER) >= 3;
    // A rank counts once however many cards it has, and wild cards are not used to fill up others.
    for (int rank = LOGIC_LOWEST; rank <= LOGIC_TWO; ++rank) bombs += ranks.count(rank) >= MIN_BOMB_LINE;
    return bombs;
}

}  // namespace qx::game
