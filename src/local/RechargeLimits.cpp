/*
 * Decides whether a payment fits what a player may spend in a calendar month. The limit is a
 * stored one or, failing that, the minors' one, plus the raises booked for the month; it is
 * weighed against what the orders say was paid since the month began. Limits and raises are in the
 * ledger's database, while guardians' commitments are held in memory and end with the process.
 * Raising doesn't look at commitments, so a caller must take the commitment before it raises.
 */
#include "local/RechargeLimits.h"

#include "base/Text.h"
#include "host/Codes.h"
#include "local/Control.h"
#include "local/Ledger.h"
#include "local/Orders.h"

namespace qx::local {

namespace {

// Raises are keyed by month, so last month's simply stop matching and need no clearing.
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS recharge_limits (user INTEGER PRIMARY KEY, yuan INTEGER);
CREATE TABLE IF NOT EXISTS recharge_limit_raises (user INTEGER, month TEXT, yuan INTEGER, PRIMARY KEY (user, month))
    WITHOUT ROWID;
)";
// Limits are kept in yuan, prices and payments in fen.
constexpr Money FEN_PER_YUAN = 100;

UnixTime startOfMonth(UnixTime now) {
    LocalTime first = toLocalTime(now);
    first.day = 1;
    first.hour = first.minute = first.second = 0;
    return toUnixTime(first);
}

}  // namespace

RechargeLimits::RechargeLimits() {
    theLedger->db().define(SCHEMA);
    addCommands();
}

std::string RechargeLimits::thisMonth() { return formatTime(theClock->serverNow(), "%Y%m"); }

std::optional<Money> RechargeLimits::limitOf(UserId userId) {
    std::optional<Money> base;
    // A stored limit goes before the user's age, even when it is higher than the minors' limit or
    // 0.
    if (const auto row = theLedger->db().first("SELECT yuan FROM recharge_limits WHERE user = ?", userId)) {
        base = row->int64(0);
    } else if (const auto user = theLedger->user(userId); user && user->guardianType == GUARDIAN_TYPE_JUVENILE) {
        base = MINOR_LIMIT_YUAN;
    }
    // Raises only add to a limit; without one the player stays unlimited, whatever was raised.
    if (!base) return std::nullopt;
    return *base + theLedger->db().number("SELECT yuan FROM recharge_limit_raises WHERE user = ? AND month = ?", userId,
                                          thisMonth());
}

bool RechargeLimits::allows(UserId userId, Money priceFen) {
    const auto limit = limitOf(userId);
    if (!limit) return true;
    // With a limit of 400 yuan, or 40000 fen, and 39000 paid, a price of 1000 still passes and
    // 1001 doesn't.
    return theOrders->paidSince(userId, startOfMonth(theClock->serverNow())) + priceFen <= *limit * FEN_PER_YUAN;
}

Money RechargeLimits::raisable(UserId userId) {
    const Money raised = theLedger->db().number("SELECT yuan FROM recharge_limit_raises WHERE user = ? AND month = ?",
                                                userId, thisMonth());
    return std::max<Money>(0, MOST_RAISED_YUAN - raised);
}

bool RechargeLimits::isRaise(UserId userId, Money credit) {
    // After 6000 raised, 2000 remain: a credit of 2000 passes, 4000 is too much and 1000 is no
    // whole step.
    return credit > 0 && credit % RAISE_STEP_YUAN == 0 && credit <= raisable(userId);
}

bool RechargeLimits::raise(UserId userId, Money credit) {
    return theLedger->transact([&] {
        // Checked inside the transaction, so the ceiling is tested against the same sum that the
        // credit is then added to.
        if (!isRaise(userId, credit)) return false;
        // A further raise in the month adds to the row: 2000 and then 4000 make 6000.
        return theLedger->db().run("INSERT INTO recharge_limit_raises (user, month, yuan) VALUES (?, ?, ?) "
                                   "ON CONFLICT (user, month) DO UPDATE SET yuan = yuan + excluded.yuan",
                                   userId, thisMonth(), credit) == 1;
    });
}

void RechargeLimits::setLimit(UserId userId, std::optional<Money> yuan) {
    if (yuan) {
        theLedger->db().run("INSERT OR REPLACE INTO recharge_limits (user, yuan) VALUES (?, ?)", userId, *yuan);
    } else {
        theLedger->db().run("DELETE FROM recharge_limits WHERE user = ?", userId);
    }
}

void RechargeLimits::commit(UserId userId, Money credit, std::string commitment) {
    // A user has one commitment at a time; a newer one replaces it and starts the ten minutes
    // again.
    _commitments.insert_or_assign(
        userId, Commitment{credit, std::move(commitment), theClock->serverNow() + COMMITMENT_LIFETIME});
}

bool RechargeLimits::takeCommitment(UserId userId, Money credit, std::string_view commitment) {
    const auto found = _commitments.find(userId);
    if (found == _commitments.end()) return false;
    const Commitment kept = found->second;
    // Removed before it is compared, so a wrong amount, a wrong text or a late attempt uses it up
    // as well. The copy above is needed because erasing ends the entry.
    _commitments.erase(found);
    return kept.credit == credit && kept.text == commitment && theClock->serverNow() <= kept.expires;
}

// "recharge-limit YUAN|none" gives the user that monthly limit, or lets it follow his age again.
void RechargeLimits::addCommands() {
    theControl->add("recharge-limit", "YUAN|none", {this, [this](ControlArgs& args) {
                                                        const std::string word = args.word();
                                                        const auto yuan = text::toInt64(word);
                                                        // The word "none" leaves the number empty, which is
                                                        // what removes the stored limit below; any other
                                                        // word that is no number is refused.
                                                        if (!yuan && word != "none")
                                                            return args.fail("a number of yuan, or none");
                                                        if (args.ok()) setLimit(args.user(), yuan);
                                                    }});
}

}  // namespace qx::local
