// Lists the bombs of a hand that beat a given one.
#include "dravelune/models/core/rules/GameLogic.h"
#include "dravelune/models/core/rules/RankTable.h"

#include <algorithm>

namespace qx::game {

using namespace Card;

namespace {

// Two decks with four suits hold eight cards of a rank.
constexpr int MAX_RANK_DEPTH = 8;
constexpr int MIN_CHAIN_RANKS = 3;
constexpr int MAX_CHAIN_RANKS = 6;

// The logic value at a position that may have gone round past the two.
constexpr int rankAt(int position) { return position > LOGIC_TWO ? position - RANKS : position; }

// One search over one hand. It refers to the caller's logic and hint list, so it must not outlive
// the call that made it. Candidates are first judged by line and key, and those with wild cards in
// doubt are then read again as real cards.
class BombSearch {
public:
    BombSearch(const GameLogic& logic, CardSpan hand, Play bomb, CardGroups& hints)
        : _logic(logic), _bomb(bomb), _hints(hints), _wilds(logic.FindBaidaList(hand)), _natural(hand, _wilds),
          _jokers(findByColor(hand, COLOR_JOKER)) {
        // Small jokers are spent first here.
        if (logic.GetPlayMode() == GameMode::QianBian) std::ranges::sort(_wilds);
    }

    // The order of the steps is the order of the hints. In JingDian the kings come last and the
    // search ends there; the other modes start with them and go on to wild and chain bombs, with
    // loops left out in HuoPin.
    void run() {
        const GameMode mode = _logic.GetPlayMode();
        if (mode != GameMode::JingDian) findKings();
        FindOutNormalBomb();
        if (mode == GameMode::JingDian) return findKings();
        findWildBombs();
        findChains(false);
        if (mode != GameMode::HuoPin) findChains(true);
    }

private:
    int wildCount() const { return static_cast<int>(_wilds.size()); }
    // The count must not exceed wildCount(), which each caller checks beforehand. The result is a
    // view into _wilds, not a copy.
    CardSpan firstWilds(int count) const { return CardSpan(_wilds).first(count); }

    // Needs only line and key, so hopeless candidates are dropped before a card list is built for
    // them.
    bool wins(int line, int key) const {
        return line >= GameLogic::MIN_BOMB_LINE && _logic.CanOutCard({CARD_TYPE_BOMB, key, line}, 0, {_bomb});
    }

    // Wild cards may make a candidate read as another bomb than the one that was looked for, or as none.
    void offerIfItWins(CardList candidate) {
        if (_logic.canPlay(candidate, {_bomb})) addIfNew(_hints, std::move(candidate));
    }

    void findKings() {
        // Sorting puts the small jokers before the big ones, as their byte is lower.
        if (_jokers.size() == 4) std::ranges::sort(_jokers);
        if (_logic.canPlay(_jokers, {_bomb})) _hints.push_back(_jokers);
    }

    void FindOutNormalBomb() {
        // Remembers where this step starts, so that kings already in the list are not mistaken for
        // a natural bomb below.
        const std::size_t before = _hints.size();
        // The line is the outer loop, so shorter bombs are listed first whatever their rank: four
        // nines come before five fours.
        for (int line = GameLogic::MIN_BOMB_LINE; line <= MAX_RANK_DEPTH; ++line)
            for (int rank = LOGIC_LOWEST; rank <= LOGIC_TWO; ++rank)
                if (_natural.count(rank) == line && wins(line, rank)) addIfNew(_hints, joined(_natural[rank]));
        if (_wilds.empty()) return;

        // The last natural bomb found is also offered with all the wild cards added.
        if (_hints.size() > before) _hints.push_back(joined(_hints.back(), _wilds));
        for (int rank = LOGIC_LOWEST; rank <= LOGIC_TWO; ++rank)
            for (int spent = 1; _natural.count(rank) > 0 && spent <= wildCount(); ++spent)
                if (wins(_natural.count(rank) + spent, rank))
                    addIfNew(_hints, joined(_natural[rank], firstWilds(spent)));
    }

    // Jokers alone are the kings, which are offered already.
    void findWildBombs() {
        if (_wilds.empty() || isJoker(_wilds.front())) return;
        for (int spent = GameLogic::MIN_BOMB_LINE; spent <= wildCount(); ++spent)
            offerIfItWins(joined(firstWilds(spent)));
    }

    // Link bombs lie within three to ace; loop bombs hold the two.
    void findChains(bool loops) {
        for (int depth = GameLogic::MIN_BOMB_LINE; depth <= MAX_RANK_DEPTH; ++depth) {
            for (int ranks = MIN_CHAIN_RANKS; ranks <= MAX_CHAIN_RANKS && depth * ranks <= GameShare::HAND_COUNT;
                 ++ranks) {
                // Positions above the two go round to three. For loops of three ranks the top runs
                // from 15 to 17, giving K-A-2, A-2-3 and 2-3-4 with keys 2, 3 and 4. Links of
                // three ranks run from top 5, 3-4-5, to top 14, Q-K-A.
                const int firstTop = loops ? LOGIC_TWO : LOGIC_LOWEST + ranks - 1;
                const int lastTop = loops ? LOGIC_TWO + ranks - 1 : LOGIC_ACE;
                for (int top = firstTop; top <= lastTop; ++top)
                    if (wins(depth + ranks, loops ? top - RANKS : top)) offerChain(top - ranks + 1, top, depth);
            }
        }
    }

    void offerChain(int bottom, int top, int depth) {
        // Counts the gaps rank by rank, and a surplus in one rank does not fill another: at depth
        // 4, counts of 4, 3 and 5 leave 1 missing.
        int missing = 0;
        for (int position = bottom; position <= top; ++position)
            missing += std::max(depth - _natural.count(rankAt(position)), 0);
        if (missing > wildCount()) return;

        CardList candidate;
        // Takes every natural card of the ranks, even beyond the depth, so the result can differ
        // from the bomb tested by line and key. That is why it goes through offerIfItWins.
        for (int position = bottom; position <= top; ++position) append(candidate, _natural[rankAt(position)]);
        append(candidate, firstWilds(missing));
        offerIfItWins(std::move(candidate));
    }

    const GameLogic& _logic;
    Play _bomb;
    CardGroups& _hints;
    // Must stay declared before _natural, which is built from it; members are initialised in order
    // of declaration.
    CardList _wilds;
    RankTable _natural;
    CardList _jokers;
};

}  // namespace

void GameLogic::FindOutBiggerBombs(CardSpan hand, Play bomb, CardGroups& hints) const {
    BombSearch(*this, hand, bomb, hints).run();
}

}  // namespace qx::game
