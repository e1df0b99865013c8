// Month cards: bought once, each returns a daily package for a fixed number of days, at most once a server day. The
// mall sells the current cards; the older recharge service keeps the legacy ones, which it only reports and pays.
// Every card held is a row of the ledger, so that a kill between the payment and the card leaves neither.
#pragma once

#include "base/Clock.h"
#include "base/Owner.h"
#include "base/Singleton.h"
#include "host/Items.h"

#include <optional>
#include <vector>

namespace qx::local {

struct MonthCardKind {
    int id = 0;  // a mall card's id, or a legacy card's recharge id
    bool legacy = false;
    int mallItem = 0;  // of the mall offer that sells it; 0 for a legacy card
    int days = 0;      // daily returns in all
    GivePackage daily;
};

struct MonthCardHeld {
    const MonthCardKind* kind = nullptr;
    int returned = 0;
    UnixTime bought = 0;
    UnixTime lastReturn = 0;  // 0: none yet

    int daysLeft() const { return kind->days - returned; }
    UnixTime expires() const;
    bool takenOn(UnixTime day) const;
};

enum class MonthCardReturn { Paid, NoCard, TakenToday, Failed };

class MonthCards : public Owner {
public:
    MonthCards();

    const MonthCardKind* kind(int id, bool legacy) const;
    const MonthCardKind* soldBy(int mallItemId) const;

    // The cards with returns left, oldest first.
    std::vector<MonthCardHeld> held(UserId userId, bool legacy);
    std::optional<MonthCardHeld> card(UserId userId, const MonthCardKind& kind);

    // Within the caller's transaction: a card with no returns taken, in place of a used-up one. False when the user
    // holds one with returns left.
    bool grant(UserId userId, const MonthCardKind& kind);
    // Today's return, by the server clock, paid with the record of it in one transaction.
    MonthCardReturn receive(UserId userId, const MonthCardKind& kind);

private:
    void set(UserId userId, const MonthCardKind& kind, int returned, UnixTime lastReturn);

    std::vector<MonthCardKind> _kinds;
};

inline Singleton<MonthCards> theMonthCards;

}  // namespace qx::local
