// Which play a selection is. Every test reads only how many natural cards of each rank and how many wild cards it has.
#include "dravelune/models/core/rules/GameLogic.h"

#include <algorithm>

namespace qx::game {

using namespace Card;

namespace {

constexpr int BOMB_DEPTH = GameLogic::MIN_BOMB_LINE;  // cards that each rank of a link bomb needs
constexpr int MIN_CHAIN_RANKS = 3;
constexpr int KING_KEY = LOGIC_SMALL_JOKER;

struct Tally {
    Tally(const GameLogic& logic, CardSpan cards);

    bool isOneRank() const { return lowest >= highest; }
    // Of cards that are all one rank or all wild.
    int rankKey() const { return wilds == total ? firstWild : highest; }

    std::array<int, LOGIC_SLOTS> natural{};
    int total = 0;
    int lowest = LOGIC_SLOTS;
    int highest = 0;
    int deepest = 0;
    int wilds = 0;
    int firstWild = 0;  // the wild rank if present, else the highest joker
    bool mixedWilds = false;
    int jokers = 0;
    int smallJokers = 0;
    int bigJokers = 0;
};

Tally::Tally(const GameLogic& logic, CardSpan cards) : total(static_cast<int>(cards.size())) {
    for (const CardByte card : cards) {
        const int rank = logicValue(card);
        jokers += isJoker(card);
        smallJokers += card == SMALL_JOKER;
        bigJokers += card == BIG_JOKER;
        if (logic.isWild(card)) {
            mixedWilds |= wilds > 0 && rank != firstWild;
            if (wilds++ == 0 || !isJoker(card) || firstWild == LOGIC_SMALL_JOKER) firstWild = rank;
        } else {
            deepest = std::max(deepest, ++natural[rank]);
            lowest = std::min(lowest, rank);
            highest = std::max(highest, rank);
        }
    }
}

// A link or loop bomb in the making. Its ranks are numbered round the ring, so 1 and 14 are both the ace.
class Chain {
public:
    Chain(const Tally& tally, int bottom, int top) : _top(top) {
        for (int number = bottom; number <= top; ++number) {
            const int held = tally.natural[(number + RANKS - LOGIC_LOWEST) % RANKS + LOGIC_LOWEST];
            _depths[_ranks++] = std::max(held, BOMB_DEPTH);
            _wildsUsed += std::max(BOMB_DEPTH - held, 0);
        }
    }

    int ranks() const { return _ranks; }
    int wildsUsed() const { return _wildsUsed; }
    bool isFull() const { return _ranks == static_cast<int>(_depths.size()); }

    // A link stops at the ace and grows downward from there.
    void addWildRank(bool loops) {
        if (loops || _top < LOGIC_ACE) ++_top;
        _depths[_ranks++] = BOMB_DEPTH;
        _wildsUsed += BOMB_DEPTH;
    }

    // The bomb when the wild cards not yet used deepen the shallowest ranks.
    Play finish(int wilds) const {
        auto depths = _depths;
        const auto shallowest = [&] { return std::min_element(depths.begin(), depths.begin() + _ranks); };
        for (int spare = wilds - _wildsUsed; spare > 0; --spare) ++*shallowest();
        return {CARD_TYPE_BOMB, _top >= LOGIC_TWO ? _top - RANKS : _top, _ranks + *shallowest()};
    }

private:
    std::array<int, LOGIC_SLOTS> _depths{};
    int _ranks = 0;
    int _top;
    int _wildsUsed = 0;
};

Play readChain(const Tally& tally, int bottom, int top, bool loops) {
    Chain chain(tally, bottom, top);
    if (chain.ranks() < MIN_CHAIN_RANKS) chain.addWildRank(loops);
    if (chain.wildsUsed() > tally.wilds) return {};

    Play best = chain.finish(tally.wilds);
    while (chain.wildsUsed() + BOMB_DEPTH <= tally.wilds && !chain.isFull()) {
        chain.addWildRank(loops);
        // A higher top wins even at the cost of a line; the server reads the cards the same way.
        const Play longer = chain.finish(tally.wilds);
        if (longer.line > best.line || longer.key > best.key) best = longer;
    }
    return best;
}

// The highest rank held at or below the one given, and the lowest at or above; 0 for none. Twos are left out.
int heldAtOrBelow(const Tally& tally, int rank) {
    while (rank >= LOGIC_LOWEST && tally.natural[rank] == 0) --rank;
    return rank >= LOGIC_LOWEST ? rank : 0;
}

int heldAtOrAbove(const Tally& tally, int rank) {
    while (rank <= LOGIC_ACE && tally.natural[rank] == 0) ++rank;
    return rank <= LOGIC_ACE ? rank : 0;
}

// With a natural two, the two and the ace count low.
Play IsLinkBomb(const Tally& tally) {
    if (tally.natural[LOGIC_TWO] == 0) return readChain(tally, tally.lowest, tally.highest, false);
    const int bottom = tally.natural[LOGIC_ACE] > 0 ? VALUE_A : VALUE_2;
    return readChain(tally, bottom, std::max<int>(heldAtOrBelow(tally, VALUE_K), VALUE_2), false);
}

// The loop starts after the first gap above the lowest rank, the two counting low, and ends before that gap.
Play IsLoopBomb(const Tally& tally) {
    int beforeGap = tally.natural[LOGIC_TWO] > 0 ? VALUE_2 : tally.lowest;
    while (beforeGap < LOGIC_ACE && tally.natural[beforeGap + 1] > 0) ++beforeGap;
    const int afterGap = heldAtOrAbove(tally, beforeGap + 1);
    return afterGap ? readChain(tally, afterGap, beforeGap + RANKS, true) : Play{};
}

Play readBomb(const Tally& tally, GameMode mode) {
    if (tally.total < GameLogic::MIN_BOMB_LINE) return {};
    if (tally.isOneRank()) return {CARD_TYPE_BOMB, tally.rankKey(), tally.total};
    if (mode == GameMode::JingDian || tally.total < MIN_CHAIN_RANKS * BOMB_DEPTH) return {};
    if (tally.lowest < LOGIC_LOWEST || tally.highest > (mode == GameMode::HuoPin ? LOGIC_ACE : LOGIC_TWO)) return {};
    const Play link = IsLinkBomb(tally);
    return link ? link : IsLoopBomb(tally);
}

struct RunShape {
    CardType type;
    int perRank;
    int minCards;
    int maxCards;
};

constexpr RunShape LINK{CARD_TYPE_LINK, 1, 5, 12};
constexpr RunShape DOUBLE_LINK{CARD_TYPE_DOUBLE_LINK, 2, 6, 24};
constexpr RunShape THREE_LINK{CARD_TYPE_THREE_LINK, 3, 9, 27};

// Wild cards fill the gaps, then extend the run up to the ace, then downward.
Play readRun(const Tally& tally, const RunShape& shape) {
    if (tally.total < shape.minCards || tally.total > shape.maxCards || tally.total % shape.perRank != 0) return {};
    if (tally.wilds == tally.total || tally.highest > LOGIC_ACE || tally.deepest > shape.perRank) return {};
    const int top = tally.lowest + tally.total / shape.perRank - 1;
    return top < tally.highest ? Play{} : Play{shape.type, std::min(top, LOGIC_ACE)};
}

Play readThree(const Tally& tally) {
    return tally.total == 3 && tally.isOneRank() ? Play{CARD_TYPE_THREE, tally.rankKey()} : Play{};
}

Play readPair(const Tally& tally) {
    return tally.total == 2 && tally.isOneRank() && !tally.mixedWilds ? Play{CARD_TYPE_PAIRS, tally.rankKey()} : Play{};
}

Play readKings(const Tally& tally, GameMode mode) {
    if (tally.jokers != tally.total) return {};
    if (tally.total == 4 && tally.smallJokers == 2 && tally.bigJokers == 2)
        return {CARD_TYPE_FOUR_KING, KING_KEY, GameLogic::FOUR_KING_LINE};
    if (tally.total == 3 && mode != GameMode::JingDian)
        return {CARD_TYPE_THREE_KING, KING_KEY, GameLogic::THREE_KING_LINE};
    return {};
}

}  // namespace

Play GameLogic::GetCardType(CardSpan cards, CardType trickType) const {
    if (cards.empty()) return {};
    if (cards.size() == 1) return {CARD_TYPE_SINGLE, logicValue(cards[0])};

    const Tally tally(*this, cards);
    Play play = readKings(tally, _playMode);
    if (!play) play = readBomb(tally, _playMode);
    if (!play && trickType == CARD_TYPE_DOUBLE_LINK) play = readRun(tally, DOUBLE_LINK);
    if (!play) play = readPair(tally);
    if (!play) play = readThree(tally);
    for (const RunShape& shape : {LINK, DOUBLE_LINK, THREE_LINK})
        if (!play) play = readRun(tally, shape);
    return play;
}

Play GameLogic::IsBomb(CardSpan cards) const { return readBomb({*this, cards}, _playMode); }
Play GameLogic::IsThreeLink(CardSpan cards) const { return readRun({*this, cards}, THREE_LINK); }
Play GameLogic::IsDoubleLink(CardSpan cards) const { return readRun({*this, cards}, DOUBLE_LINK); }
Play GameLogic::IsLink(CardSpan cards) const { return readRun({*this, cards}, LINK); }
Play GameLogic::IsThree(CardSpan cards) const { return readThree({*this, cards}); }
Play GameLogic::IsPairs(CardSpan cards) const { return readPair({*this, cards}); }

}  // namespace qx::game
