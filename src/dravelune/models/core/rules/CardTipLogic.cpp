#include "dravelune/models/core/rules/CardTipLogic.h"

#include "dravelune/models/core/rules/RankTable.h"

#include <algorithm>

namespace qx::game {

using namespace Card;

namespace {

constexpr int NO_LIMIT = LOGIC_SLOTS;
constexpr int MIN_STRAIGHT_RANKS = 5;
constexpr int MIN_RUN_RANKS = 3;
constexpr int MAX_LOOP_RANKS = 6;
constexpr int BOMB_DEPTH = 4;

// Ranks collected by walking up or down from the touched cards.
class Run {
public:
    // Takes perRank cards of each rank, or with takesAll every card of each rank that has at least so many.
    Run(const RankTable& hand, int perRank, bool takesAll) : _hand(hand), _perRank(perRank), _takesAll(takesAll) {}

    // Stops at the first rank that has too few cards, or once the run has reached the limit.
    void stretch(int from, int to, int limit = NO_LIMIT) {
        const int step = to < from ? -1 : 1;
        for (int rank = from; rank != to + step && size() < limit && _hand.count(rank) >= _perRank; rank += step)
            _ranks.push_back(rank);
    }

    // Grows from b away from its neighbour a, then from a the other way.
    void spread(int a, int b, int top, int limit = NO_LIMIT) {
        stretch(b, b > a ? top : LOGIC_LOWEST, limit - 1);
        stretch(a, b > a ? LOGIC_LOWEST : top, limit);
    }

    int size() const { return static_cast<int>(_ranks.size()); }
    bool holds(int rank) const { return std::ranges::count(_ranks, rank) > 0; }
    void keepFirst(int count) { _ranks.resize(std::min(size(), count)); }

    CardList cards() const {
        CardList cards;
        for (const int rank : _ranks)
            std::copy_n(_hand[rank].rbegin(), _takesAll ? _hand.count(rank) : _perRank, std::back_inserter(cards));
        return cards;
    }

private:
    const RankTable& _hand;
    int _perRank;
    bool _takesAll;
    std::vector<int> _ranks;
};

// What two touched cards can be completed to.
class Completion {
public:
    Completion(GameMode mode, CardSpan hand, CardByte first, CardByte second)
        : _mode(mode), _cards(hand), _hand(hand), _touched{first, second}, _a(logicValue(first)),
          _b(logicValue(second)) {}

    CardList against(const Trick& trick) const {
        const CardType type = trick.play.type;
        if (_a == _b) {
            if (type == CARD_TYPE_THREE) return sameRank(3, false);
            return type == CARD_TYPE_LINK || type == CARD_TYPE_BOMB ? sameRank(BOMB_DEPTH, true) : CardList{};
        }
        switch (type) {
        case CARD_TYPE_NULL:
            return firstOf(
                {straight(1, MIN_STRAIGHT_RANKS), straight(2, MIN_RUN_RANKS), straight(3, MIN_RUN_RANKS), chainBomb()});
        case CARD_TYPE_LINK: return firstOf({chainBomb(), straight(1, trick.cardCount)});
        case CARD_TYPE_DOUBLE_LINK: return firstOf({chainBomb(), straight(2, trick.cardCount / 2)});
        case CARD_TYPE_THREE_LINK: return firstOf({chainBomb(), straight(3, trick.cardCount / 3)});
        case CARD_TYPE_THREE_KING:
        case CARD_TYPE_BOMB: return firstOf({chainBomb(), kings()});
        default: return {};
        }
    }

    // A limit of 0 is none.
    CardList straight(int perRank, int limit, int minRanks = 0) const {
        if (std::max(_a, _b) > LOGIC_ACE) return {};
        Run run(_hand, perRank, false);
        if (std::abs(_b - _a) == 1)
            run.spread(_a, _b, LOGIC_ACE, limit > 0 ? limit : NO_LIMIT);
        else
            run.stretch(_a, _b);
        if (minRanks == 0) minRanks = perRank == 1 ? MIN_STRAIGHT_RANKS : MIN_RUN_RANKS;
        return accept(run, minRanks);
    }

private:
    static CardList firstOf(std::initializer_list<CardList> trials) {
        for (const CardList& cards : trials)
            if (!cards.empty()) return cards;
        return {};
    }

    // The run's cards if it is long enough and holds both touched ranks, with the touched cards themselves among them.
    CardList accept(const Run& run, int minRanks) const {
        if (run.size() < minRanks || !run.holds(_a) || !run.holds(_b)) return {};
        CardList cards = run.cards();
        for (const CardByte card : _touched)
            if (std::ranges::count(cards, card) == 0) *std::ranges::find(cards, value(card), value) = card;
        return cards;
    }

    CardList sameRank(int count, bool takesAll) const {
        Run run(_hand, count, takesAll);
        if (_a <= LOGIC_TWO) run.stretch(_a, _a);
        return run.cards();
    }

    CardList chainBomb() const {
        const int top = _mode == GameMode::HuoPin ? LOGIC_ACE : LOGIC_TWO;
        if (_mode == GameMode::JingDian || std::max(_a, _b) > top) return {};
        Run run(_hand, BOMB_DEPTH, true);
        if (_mode != GameMode::HuoPin)
            walkRing(run);
        else if (std::abs(_b - _a) == 1)
            run.spread(_a, _b, top);
        else
            run.stretch(_a, _b);
        run.keepFirst(MAX_LOOP_RANKS);
        return accept(run, MIN_RUN_RANKS);
    }

    void walkRing(Run& run) const {
        const auto [low, high] = std::minmax(_a, _b);
        if (high - low == 1) {
            run.spread(_a, _b, LOGIC_TWO);
            if (run.holds(LOGIC_TWO) && !run.holds(LOGIC_LOWEST))
                run.stretch(LOGIC_LOWEST, LOGIC_ACE);
            else if (run.holds(LOGIC_LOWEST) && !run.holds(LOGIC_TWO))
                run.stretch(LOGIC_TWO, LOGIC_LOWEST + 1);
        } else if (low == LOGIC_LOWEST && high == LOGIC_TWO) {
            run.stretch(_b, _a);
            run.stretch(_a, _b);
        } else {
            run.stretch(low, high);
            if (run.holds(high)) return;
            run.keepFirst(0);
            const int seam = _b > _a ? LOGIC_TWO : LOGIC_LOWEST;
            run.stretch(_b, seam);
            if (run.holds(seam)) run.stretch(_a, _b > _a ? LOGIC_LOWEST : LOGIC_TWO);
        }
    }

    // A small and a big joker call for all the jokers, if those make a bomb.
    CardList kings() const {
        const CardList jokers = findByColor(_cards, COLOR_JOKER);
        const std::size_t needed = _mode == GameMode::JingDian ? 4 : 3;
        return std::min(_a, _b) > LOGIC_TWO && jokers.size() >= needed ? jokers : CardList{};
    }

    GameMode _mode;
    CardSpan _cards;
    RankTable _hand;
    std::array<CardByte, 2> _touched;
    int _a;
    int _b;
};

// A second card of a raised straight asks for a second card of each of its ranks.
CardList doubleStraight(GameMode mode, CardSpan hand, CardSpan touched, CardByte tapped) {
    CardList raised = joined(touched);
    RemoveCardList(raised, {&tapped, 1});
    if (raised.size() < MIN_STRAIGHT_RANKS) return {};
    std::ranges::stable_sort(raised, {}, logicValue);

    const CardList next = findByValue(raised, value(raised.front()) + 1);
    if (next.empty()) return {};
    const CardList run = Completion(mode, raised, raised.front(), next.front()).straight(1, 0, 1);
    if (findByValue(run, value(tapped)).empty()) return {};

    const RankTable rest(hand, raised);
    for (const CardByte card : run) {
        if (rest.count(logicValue(card)) == 0) return {};
        raised.push_back(rest[logicValue(card)].back());
    }
    return raised;
}

}  // namespace

CardList CardTipLogic::getCardTipList(GameMode mode, CardSpan hand, CardSpan touched, CardByte tapped,
                                      const Trick& trick) {
    if (touched.size() == 2) return Completion(mode, hand, touched[0], touched[1]).against(trick);
    return trick.play ? CardList{} : doubleStraight(mode, hand, touched, tapped);
}

}  // namespace qx::game
