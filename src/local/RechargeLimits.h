// The monthly recharge limit of a player under age: what he may pay in a calendar month, which a guardian's
// commitment raises for that month, step by step up to a ceiling. A player known to be a minor has the lawful limit;
// the service may set another for any player.
#pragma once

#include "base/Clock.h"
#include "base/Owner.h"
#include "base/Singleton.h"
#include "host/Items.h"

#include <map>
#include <optional>
#include <string>

namespace qx::local {

class RechargeLimits : public Owner {
public:
    static constexpr Money MINOR_LIMIT_YUAN = 400;
    static constexpr Money RAISE_STEP_YUAN = 2000;
    static constexpr Money MOST_RAISED_YUAN = 4 * RAISE_STEP_YUAN;
    // How long a checked guardian's commitment waits for the raise that it allows.
    static constexpr UnixTime COMMITMENT_LIFETIME = 10 * SECONDS_PER_MINUTE;

    RechargeLimits();

    // What the user may pay this month, in yuan, raises included; none for a player without a limit.
    std::optional<Money> limitOf(UserId userId);
    // Whether a payment of so many fen stays within this month's limit.
    bool allows(UserId userId, Money priceFen);
    // How much more this month's limit may be raised.
    Money raisable(UserId userId);
    // Whether the amount is one of the steps that the limit may still be raised by.
    bool isRaise(UserId userId, Money credit);
    bool raise(UserId userId, Money credit);
    // None: the player's limit follows his age again.
    void setLimit(UserId userId, std::optional<Money> yuan);

    // A guardian's commitment checked with its SMS code, which the raise of that amount for that number then takes.
    void commit(UserId userId, Money credit, std::string commitment);
    bool takeCommitment(UserId userId, Money credit, std::string_view commitment);

private:
    void addCommands();
    static std::string thisMonth();

    struct Commitment {
        Money credit = 0;
        std::string text;
        UnixTime expires = 0;
    };
    std::map<UserId, Commitment> _commitments;
};

inline Singleton<RechargeLimits> theRechargeLimits;

}  // namespace qx::local
