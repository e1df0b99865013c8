// How the tables of one room play: the mode, the stakes, the extra phases and what the tools cost.
#pragma once

#include "host/Codes.h"
#include "local/dealer/Deal.h"

namespace qx::local {

inline constexpr int ITEM_SUPER_DOUBLE = 34;
inline constexpr int ITEM_CARD_COUNTER = 2009;
inline constexpr int ITEM_SINGLE_COUNTER = 2003;
inline constexpr int ITEM_GENERAL_BURNER = 23050;
// While one of these lasts, the card counter is on in every hand.
inline constexpr std::array TIMED_COUNTERS{2015, 2016, 2017, 2018};

struct HouseRules {
    int roomId = 0;
    int gameId = 0;
    ScoreType scoreType = ScoreType::WEALTH;
    Amount minScore = 0;
    Amount maxScore = 0;
    Amount fee = 0;
    bool unshuffled = false;
    bool cardCounter = false;
    bool serverSeats = false;
    bool needsMobile = false;  // the door asks for a bound mobile number
    bool practice = false;     // a private room that plays for points, which it keeps itself
    game::TableRules table;
    game::TableOptions options;

    Amount counterPrice = 0;
    Amount superDoublePrice = 0;
    Amount burnerPrice = 0;

    // Elsewhere the score is points, which may fall below zero.
    bool playsForMoney() const {
        return !practice && (scoreType == ScoreType::WEALTH || scoreType == ScoreType::HAPPYBEAN);
    }
    // The wealth that a purchase at the table must leave.
    Amount wealthFloor() const { return scoreType == ScoreType::WEALTH ? minScore : 0; }
};

}  // namespace qx::local
