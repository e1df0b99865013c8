/*
 * Moves one hand forward: play() and pass() check a move, update the trick and name the next chair
 * to act. A _turn of NO_CHAIR means that the hand is over. A play that empties a chair's cards
 * goes through finish(), which hands out places and ends the hand once both partners are out.
 */
#include "local/dealer/Hand.h"

#include <algorithm>

namespace qx::local {

using namespace game;

// The members are initialised in the order the class declares them, so wildRank is read before
// deal is moved from, and the leader comes from _deal afterwards.
Hand::Hand(GameMode mode, Deal deal) : _logic(mode, deal.wildRank), _deal(std::move(deal)), _turn(_deal.leader) {}

Chair Hand::after(Chair chair) const {
    return seating().virtualChairID[(seating().chairIdVirtual[chair] + 1) % GameShare::GAME_PLAYER];
}

Chair Hand::nextPlayer(Chair chair) const {
    do chair = after(chair);
    while (isOut(chair));
    return chair;
}

bool Hand::play(Chair chair, const CardList& cards) {
    if (isOver() || chair != _turn || !containsCards(cardsOf(chair), cards)) return false;
    const int count = static_cast<int>(cards.size());
    const Play play = _logic.GetCardType(cards, _trick.play.type);
    if (!play || !_logic.CanOutCard(play, count, _trick)) return false;

    _lastPlays[chair] = cards;
    _played[chair].insert(_played[chair].end(), cards.begin(), cards.end());
    RemoveCardList(_deal.hands[chair], _lastPlays[chair]);
    _acted[chair] = true;
    _trick = {play, count};
    _trickLeader = chair;
    _connected = false;
    if (isBombKind(play.type) && play.line > _bestBombs[chair].line) _bestBombs[chair] = play;

    if (isOut(chair)) finish(chair);
    // finish() may have ended the hand, and a new turn here would reopen it.
    if (!isOver()) _turn = nextPlayer(chair);
    return true;
}

// A finished leader is passed over on the way to the next player, and the trick ends there too.
bool Hand::trickComesRound(Chair passer) const {
    // With leader 0 and chair 3 out, the pass of chair 2 ends the trick: 3 is skipped and the walk
    // arrives at 0.
    for (Chair chair = after(passer); chair != _trickLeader; chair = after(chair))
        if (!isOut(chair)) return false;
    return true;
}

bool Hand::pass(Chair chair) {
    if (isOver() || chair != _turn || _trickLeader == NO_CHAIR) return false;
    _lastPlays[chair].clear();
    _acted[chair] = true;
    _connected = false;
    if (!trickComesRound(chair)) {
        _turn = nextPlayer(chair);
        return true;
    }
    // Must be read before _trickLeader is reset below. The partner still has cards, or the hand
    // would be over.
    _connected = isOut(_trickLeader);
    _turn = _connected ? partnerOf(_trickLeader) : _trickLeader;
    _trick = {};
    _trickLeader = NO_CHAIR;
    _lastPlays = {};
    return true;
}

void Hand::finish(Chair chair) {
    _places[chair] = ++_finished;
    if (!isOut(partnerOf(chair))) return;

    std::array opponents{after(chair), partnerOf(after(chair))};
    // Those left are placed by fewest cards, and on a tie the next chair comes first. An opponent
    // already out keeps his place.
    std::ranges::stable_sort(opponents, {}, [this](Chair other) { return cardsOf(other).size(); });
    for (const Chair opponent : opponents)
        if (!isOut(opponent)) _places[opponent] = ++_finished;
    _turn = NO_CHAIR;
}

int Hand::level() const {
    // Needs somebody to have finished first.
    const auto first = static_cast<Chair>(std::ranges::find(_places, 1) - _places.begin());
    return GameShare::USER_RANK_SATAES_TAIL + 1 - _places[partnerOf(first)];
}

Play Hand::bestBombOfSide(Chair chair) const {
    return std::ranges::max(_bestBombs[chair], _bestBombs[partnerOf(chair)], {}, &Play::line);
}

}  // namespace qx::local
