/*
 * Deals a hand so that it meets the given wishes and leaves the rest to chance. Wished cards are
 * taken out of the deck, the hands are filled up from what remains, and only then is a bright card
 * chosen, because its two holders become partners and are seated opposite each other. All chance
 * comes from the caller's Random, so the order of the draws decides the deal that a seed gives.
 */
#include "local/dealer/Deal.h"

#include "base/Random.h"

#include <algorithm>

namespace qx::local {

using namespace game;

namespace {

constexpr int SMALLEST_PACKET = 2;
constexpr int LARGEST_PACKET = 5;

// Sorts by rank, cuts the row into packets of 2 to 5 cards and shuffles only the packets. The last
// packet takes what is left, which may be a single card.
CardList inPackets(CardList cards, Random& random) {
    std::ranges::stable_sort(cards, {}, Card::logicValue);
    CardGroups packets;
    for (auto next = cards.begin(); next != cards.end();) {
        const auto size = std::min<std::ptrdiff_t>(random.between(SMALLEST_PACKET, LARGEST_PACKET), cards.end() - next);
        packets.emplace_back(next, next + size);
        next += size;
    }
    random.shuffle(packets);
    return flatten(packets);
}

// Lists a chair once for each copy it holds, so a chair with both copies appears twice.
std::vector<Chair> holdersOf(const PerChair<CardList>& hands, CardByte card) {
    std::vector<Chair> holders;
    for (const Chair chair : ALL_CHAIRS) holders.insert(holders.end(), std::ranges::count(hands[chair], card), chair);
    return holders;
}

CardByte chooseBrightCard(const PerChair<CardList>& hands, const DealWishes& wishes, Random& random) {
    CardList candidates = Card::fullSet();
    random.shuffle(candidates);
    if (wishes.partners) {
        // holdersOf lists chairs in ascending order, so the wished pair must be put in that order
        // to compare equal.
        const auto [low, high] = std::minmax(wishes.partners->first, wishes.partners->second);
        for (const CardByte card : candidates)
            if (holdersOf(hands, card) == std::vector{low, high}) return card;
    }
    return candidates.front();
}

// The second holder changes places with whoever sits opposite the first.
Seating seatPartners(CardByte brightCard, Chair first, Chair second) {
    Seating seating{brightCard, first, second};
    // When one chair holds both copies there is no second holder to move, and the seats stay as
    // they are.
    if (first != second) std::swap(seating.virtualChairID[second], seating.virtualChairID[(first + 2) % 4]);
    // The reverse table, which must be built after the swap.
    for (const int position : ALL_CHAIRS) seating.chairIdVirtual[seating.virtualChairID[position]] = position;
    return seating;
}

}  // namespace

Deal dealCards(Random& random, GameMode mode, bool unshuffled, const DealWishes& wishes) {
    CardList deck = Card::fullSet();
    // Without this, a wished card could be dealt a second time.
    for (const CardList& wished : wishes.cards) RemoveCardList(deck, wished);
    random.shuffle(deck);
    if (unshuffled) deck = inPackets(std::move(deck), random);

    Deal deal{.hands = wishes.cards};
    for (CardList& hand : deal.hands) {
        for (; hand.size() < GameShare::HAND_COUNT; deck.pop_back()) hand.push_back(deck.back());
        random.shuffle(hand);
    }
    // value_or works out its argument even when a rank is wished, so the wish does not shift the
    // draws that follow.
    if (mode == GameMode::LaiZi) deal.wildRank = wishes.wildRank.value_or(random.between(Card::VALUE_A, Card::VALUE_K));

    const CardByte brightCard = chooseBrightCard(deal.hands, wishes, random);
    auto holders = holdersOf(deal.hands, brightCard);
    random.shuffle(holders);
    deal.seating = seatPartners(brightCard, holders[0], holders[1]);
    deal.leader = wishes.leader.value_or(holders[0]);
    return deal;
}

}  // namespace qx::local
