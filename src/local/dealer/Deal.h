// Dealing: the four hands, the wild rank, and the bright card that makes the partners.
#pragma once

#include "dravelune/models/core/rules/GameRecords.h"

#include <optional>

namespace qx {
class Random;
}

namespace qx::local {

using game::ALL_CHAIRS;
using game::Amount;
using game::CardList;
using game::Chair;
using game::PerChair;

inline constexpr Chair NO_CHAIR = game::GameShare::INVALID_CHAIR_ID;

struct Deal {
    PerChair<CardList> hands;
    int wildRank = game::Card::VALUE_NULL;
    game::Seating seating;
    Chair leader = 0;
};

// What a deal must contain; chance decides the rest.
struct DealWishes {
    PerChair<CardList> cards;
    std::optional<int> wildRank;
    std::optional<Chair> leader;
    std::optional<std::pair<Chair, Chair>> partners;  // granted when the two share a card
};

// Unshuffled cards stay together in small packets of one rank, which makes for many bombs.
Deal dealCards(Random& random, game::GameMode mode, bool unshuffled, const DealWishes& wishes = {});

}  // namespace qx::local
