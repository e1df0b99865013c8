// Lists the plays of a hand that may follow a trick, those that break up the hand least coming first.
#include "dravelune/models/core/rules/GameLogic.h"
#include "dravelune/models/core/rules/RankTable.h"

#include <algorithm>

namespace qx::game {

using namespace Card;

namespace {

// How often a rank may be held, as a set.
enum Held : unsigned {
    MISSING = 1,
    ONCE = 2,
    TWICE = 4,
    THRICE = 8,
    BOMB = 16,
    LOOSE = ONCE | TWICE | THRICE,
    ANY = 31
};

constexpr bool isHeld(int count, unsigned held) { return (1u << std::min(count, GameLogic::MIN_BOMB_LINE)) & held; }

// One pass of a search for runs: which ranks it starts from, and which it may go through.
struct RunPass {
    unsigned start;
    unsigned through;
};

constexpr RunPass LINK_PASSES[] = {{ONCE, ONCE}, {ONCE, ANY}, {LOOSE, LOOSE}, {LOOSE, ANY}, {ANY, ANY}};
constexpr RunPass DOUBLE_LINK_PASSES[] = {
    {TWICE, TWICE},         {TWICE, MISSING | TWICE | THRICE}, {ONCE | TWICE, MISSING | LOOSE},
    {ONCE, MISSING | ONCE}, {TWICE | THRICE, TWICE | THRICE},  {ANY, ANY}};
constexpr RunPass THREE_LINK_PASSES[] = {
    {THRICE, THRICE}, {THRICE, MISSING | THRICE}, {THRICE | BOMB, THRICE | BOMB}, {ANY, ANY}};

// Takes perRank cards of each rank from the bottom up, and wild cards for what a rank lacks. Empty when it cannot.
CardList buildRun(const RankTable& ranks, CardSpan wilds, int bottom, int length, int perRank, unsigned through) {
    CardList run;
    for (int rank = bottom; rank < bottom + length; ++rank) {
        const int taken = std::min(ranks.count(rank), perRank);
        const std::size_t lacking = perRank - taken;
        if (!isHeld(ranks.count(rank), through) || lacking > wilds.size()) return {};
        append(run, ranks[rank].first(taken));
        append(run, wilds.first(lacking));
        wilds = wilds.subspan(lacking);
    }
    return run;
}

class HintSearch {
public:
    HintSearch(const GameLogic& logic, CardSpan hand, const Trick& trick, CardGroups& hints)
        : _logic(logic), _trick(trick), _hints(hints), _wilds(logic.FindBaidaList(hand)), _all(hand),
          _natural(hand, _wilds) {}

    void run() {
        switch (_trick.play.type) {
        case CARD_TYPE_NULL: return TipUserOutCard();
        case CARD_TYPE_SINGLE: return TipSingle();
        case CARD_TYPE_PAIRS: return TipPairs();
        case CARD_TYPE_THREE: return TipThree();
        case CARD_TYPE_LINK: return tipRuns(1, LINK_PASSES);
        case CARD_TYPE_DOUBLE_LINK: return tipRuns(2, DOUBLE_LINK_PASSES);
        case CARD_TYPE_THREE_LINK: return tipRuns(3, THREE_LINK_PASSES);
        default: return;
        }
    }

private:
    // The ranks above the trick's that are held so many times, in that order and then ascending.
    std::vector<int> higherRanks(const RankTable& ranks, std::initializer_list<int> times) const {
        std::vector<int> found;
        for (const int count : times)
            for (const int rank : ranks.heldExactly(count))
                if (rank > _trick.play.key) found.push_back(rank);
        return found;
    }

    void TipUserOutCard() {
        for (const int rank : higherRanks(_all, {1, 2, 3})) _hints.push_back(joined(_all[rank]));
        tipLongestRun(1, 5);
        tipLongestRun(2, 3);
        tipLongestRun(3, 3);
        tipWithWilds(1, 1);
        tipWithWilds(2, 1);
        tipWithWilds(1, 2);
    }

    void tipLongestRun(int perRank, int shortest) {
        for (int length = static_cast<int>(_all.heldExactly(perRank).size()); length >= shortest; --length) {
            for (int bottom = LOGIC_LOWEST; bottom + length - 1 <= LOGIC_ACE; ++bottom) {
                CardList run = buildRun(_all, {}, bottom, length, perRank, 1u << perRank);
                if (!run.empty()) return _hints.push_back(std::move(run));
            }
        }
    }

    // Jokers are never completed with wild cards.
    void tipWithWilds(int held, std::size_t wilds) {
        if (_wilds.size() < wilds) return;
        for (const int rank : higherRanks(_natural, {held}))
            if (rank <= LOGIC_TWO) _hints.push_back(joined(_natural[rank], CardSpan(_wilds).first(wilds)));
    }

    void TipSingle() {
        for (const int rank : higherRanks(_all, {1, 2, 3})) _hints.push_back({_all[rank].back()});
    }

    void TipPairs() {
        tipPlainPairs(_natural);
        tipWithWilds(1, 1);
        tipPlainPairs(RankTable(_wilds));
    }

    void tipPlainPairs(const RankTable& ranks) {
        for (const int rank : higherRanks(ranks, {2, 3}))
            _hints.emplace_back(ranks[rank].rbegin(), ranks[rank].rbegin() + 2);
    }

    void TipThree() {
        tipPlainThrees(_natural);
        tipWithWilds(2, 1);
        tipWithWilds(1, 2);
        tipPlainThrees(RankTable(_wilds));
    }

    void tipPlainThrees(const RankTable& ranks) {
        for (const int rank : higherRanks(ranks, {3})) _hints.push_back(joined(ranks[rank]));
    }

    void tipRuns(int perRank, std::span<const RunPass> passes) {
        const int length = _trick.cardCount / perRank;
        const int firstBottom = std::max(_trick.play.key - length + 2, LOGIC_LOWEST);
        for (const RunPass& pass : passes) {
            for (int bottom = firstBottom; length > 0 && bottom + length - 1 <= LOGIC_ACE; ++bottom) {
                if (!isHeld(_natural.count(bottom), pass.start)) continue;
                CardList run = buildRun(_natural, _wilds, bottom, length, perRank, pass.through);
                // With many wild cards a three link reads as a plain link.
                if (_logic.canPlay(run, _trick)) addIfNew(_hints, std::move(run));
            }
        }
    }

    const GameLogic& _logic;
    const Trick& _trick;
    CardGroups& _hints;
    CardList _wilds;
    RankTable _all;
    RankTable _natural;
};

// Wasteful plays that are worth a hint only when the hand would otherwise have to pass: unlike jokers as a pair, and
// unlike wild cards as a three.
void tipLastResorts(const GameLogic& logic, CardSpan hand, const Trick& trick, CardGroups& hints) {
    for (const CardList& cards : {findByColor(hand, COLOR_JOKER), logic.FindBaidaList(hand)})
        if (logic.canPlay(cards, trick)) addIfNew(hints, cards);
}

}  // namespace

void GameLogic::tipSameType(CardSpan hand, const Trick& trick, CardGroups& hints) const {
    HintSearch(*this, hand, trick, hints).run();
}

CardGroups GameLogic::TipOutCard(CardSpan hand, const Trick& trick) const {
    if (trick.play && GetMaxCardTypeValue(trick.play) == 0) return {};
    const CardList sorted = SortCardList(hand);
    CardGroups hints;
    tipSameType(sorted, trick, hints);
    FindOutBiggerBombs(sorted, isBombKind(trick.play.type) ? trick.play : BELOW_ALL_BOMBS, hints);
    if (hints.empty()) tipLastResorts(*this, sorted, trick, hints);
    return hints;
}

}  // namespace qx::game
