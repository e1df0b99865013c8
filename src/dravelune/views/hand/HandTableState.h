// What the hand's views and the arrangement read of the running table. The table state implements it and names
// itself theHandTableState while it lives; without one the views show plain cards with no wild cards and no groups.
#pragma once

#include "base/Singleton.h"
#include "dravelune/models/core/rules/Card.h"
#include "dravelune/models/core/rules/GameShare.h"

#include <variant>

namespace qx::game {

// A hand as the player's hand view shows it: flat in the colour and count sorts, in columns in the stack sort.
using HandCards = std::variant<CardList, CardGroups>;

inline std::size_t countCards(const HandCards& hand) {
    if (const auto* flat = std::get_if<CardList>(&hand)) return flat->size();
    std::size_t count = 0;
    for (const CardList& column : std::get<CardGroups>(hand)) count += column.size();
    return count;
}

inline CardList flatCards(const HandCards& hand) {
    if (const auto* flat = std::get_if<CardList>(&hand)) return *flat;
    return flatten(std::get<CardGroups>(hand));
}

class HandTableState {
public:
    virtual ~HandTableState() = default;

    // The sort type is the stack sort.
    virtual bool isStackType() const = 0;
    // The player's sorted hand without the manual arrangement.
    virtual HandCards getMyhandCards() const = 0;
    // The wild card bytes of the play mode; empty in the classic mode.
    virtual CardList getBaidaList() const = 0;
    // Recomputes the player's hints after the groups changed.
    virtual void getHintCards() = 0;
    // Whole seconds of the app's last stay in the background.
    virtual int getElapsedTime() const = 0;
    // The view seat whose turn it is.
    virtual ViewSeat getCurViewId() const = 0;
    // The follow time of a turn, in whole seconds.
    virtual int getFollowCardTime() const = 0;
};

inline Singleton<HandTableState> theHandTableState;

}  // namespace qx::game
