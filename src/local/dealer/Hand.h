// One hand from the first lead to the last card: whose turn it is, what may be played, and who finished where.
// It knows nothing of time, money or connections.
#pragma once

#include "dravelune/models/core/rules/GameLogic.h"
#include "local/dealer/Deal.h"

namespace qx::local {

class Hand {
public:
    Hand(game::GameMode mode, Deal deal);

    // Both refuse, and change nothing, when it is not the chair's turn or the rules forbid it.
    bool play(Chair chair, const CardList& cards);
    bool pass(Chair chair);

    const game::GameLogic& logic() const { return _logic; }
    const game::Seating& seating() const { return _deal.seating; }
    int wildRank() const { return _deal.wildRank; }
    Chair partnerOf(Chair chair) const { return after(after(chair)); }
    // The next chair by virtual position, finished or not.
    Chair after(Chair chair) const;

    // In the order dealt, which the positions of a play refer to.
    const CardList& cardsOf(Chair chair) const { return _deal.hands[chair]; }
    const PerChair<CardList>& allCards() const { return _deal.hands; }
    const PerChair<CardList>& played() const { return _played; }
    const PerChair<CardList>& lastPlays() const { return _lastPlays; }
    const PerChair<bool>& acted() const { return _acted; }

    Chair turn() const { return _turn; }
    const game::Trick& trick() const { return _trick; }
    Chair trickLeader() const { return _trickLeader; }
    // Whether the latest pass handed the lead to a finished player's partner.
    bool connected() const { return _connected; }

    // 0 while still playing; all four are set once the hand is over.
    const PerChair<int>& places() const { return _places; }
    bool isOver() const { return _turn == NO_CHAIR; }
    bool hasWon(Chair chair) const { return _places[chair] == 1 || _places[partnerOf(chair)] == 1; }
    // 3, 2 or 1 as the first finisher's partner came second, third or last.
    int level() const;
    // The strongest bomb that the chair's side has played.
    game::Play bestBombOfSide(Chair chair) const;

private:
    bool isOut(Chair chair) const { return cardsOf(chair).empty(); }
    Chair nextPlayer(Chair chair) const;
    bool trickComesRound(Chair passer) const;
    void finish(Chair chair);

    game::GameLogic _logic;
    Deal _deal;
    Chair _turn;
    game::Trick _trick;
    Chair _trickLeader = NO_CHAIR;
    bool _connected = false;
    int _finished = 0;
    PerChair<CardList> _played;
    PerChair<CardList> _lastPlays;
    PerChair<bool> _acted{};
    PerChair<int> _places{};
    PerChair<game::Play> _bestBombs{};
};

}  // namespace qx::local
