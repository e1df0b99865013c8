// What the players of the local matches score hand by hand, and the prizes that they win. It is kept in the ledger by
// instance, so that a restart loses no score and pays no prize twice.
#pragma once

#include "host/Codes.h"

#include <optional>
#include <string>

namespace qx::local {

class MatchScores {
public:
    struct Standing {
        Money score = 0;
        int hands = 0;
        int streak = 0;  // hands won in a row
        bool finished = false;
    };

    MatchScores();

    Standing standing(int roomId, int index, UserId userId);
    // Books one hand of the player's, in the caller's transaction; in a loop match a won hand also pays its prizes.
    // Gives the text that tells of those prizes, empty when there are none.
    std::string book(int roomId, int index, UserId userId, Money change, bool won);
    // The hands that make a whole match; 0 where the match has no end of its own.
    static int handsToPlay(int roomId);
    // Ends the player's match at the place and pays its prize, in one transaction. Gives the text that tells him, or
    // nothing when he had finished already.
    std::optional<std::string> finish(int roomId, int index, UserId userId, int place);
};

}  // namespace qx::local
