/*
 * Reads the kinds of month card from a shipped JSON list once, at construction, and keeps each
 * user's cards as ledger rows keyed by user, list and card id. Reads go through card(), which
 * treats a row with no returns left as no card at all; held(), grant() and receive() build on
 * that. Both grant() and the control command write through set(), while receive() updates the row
 * in place as it pays. Held cards point into _kinds, which only the constructor fills, so those
 * pointers stay good as long as the MonthCards object lives.
 */
#include "local/MonthCards.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "local/Control.h"
#include "local/Ledger.h"
#include "local/World.h"

#include <algorithm>

namespace qx::local {

namespace {

// A missing or unreadable list is logged and becomes an empty Json, which leaves no kinds to sell
// or pay rather than stopping the start.
Json shipped() {
    auto source = Json::parse(thePaths->readResource("local/monthcards.json").value_or(""));
    if (!source) log::error("local/monthcards.json is missing or is not JSON");
    return std::move(source).value_or(Json());
}

// The column numbers follow the SELECT in card(): returned, bought, last_return. Change both
// together.
MonthCardHeld heldOf(const MonthCardKind& kind, const Row& row) {
    return {.kind = &kind, .returned = row.integer(0), .bought = row.int64(1), .lastReturn = row.int64(2)};
}

}  // namespace

// The purchase day counts as the first, whatever the hour: with 30 days, a card bought on day 0
// ends one second before day 30 begins. card() and receive() go by the returns left and do not
// consult this time.
UnixTime MonthCardHeld::expires() const { return startOfDay(bought) + kind->days * SECONDS_PER_DAY - 1; }

// Compares calendar days, not 24-hour spans: a return at 23:59 does not block one at 00:01. A row
// with no returns, or with a zero lastReturn, is never taken.
bool MonthCardHeld::takenOn(UnixTime day) const {
    return returned > 0 && lastReturn > 0 && startOfDay(lastReturn) == startOfDay(day);
}

MonthCards::MonthCards() {
    theLedger->db().define(
        "CREATE TABLE IF NOT EXISTS month_cards (user INTEGER, legacy INTEGER, card INTEGER, returned INTEGER, "
        "bought INTEGER, last_return INTEGER, PRIMARY KEY (user, legacy, card)) WITHOUT ROWID");
    const Json source = shipped();
    // An id may occur in both lists, since the legacy flag is part of the table's key and of the
    // lookup in kind().
    for (const auto& [list, legacy] : {std::pair{"cards", false}, std::pair{"legacy", true}}) {
        for (const Json& entry : source[list].items())
            _kinds.push_back({.id = entry["id"].asInt(),
                              .legacy = legacy,
                              .mallItem = entry["mallItem"].asInt(),
                              .days = std::max(1, entry["days"].asInt(1)),
                              .daily = theWorld->readPackage(entry["daily"])});
    }
    // Sets the user's card with so many returns taken, the last one yesterday, or today.
    theControl->add("monthcard", "mall|legacy ID [RETURNED [today]]",
                    {this, [this](ControlArgs& args) {
                         // choice() gives the position in its list, so 1 is "legacy". The
                         // arguments are consumed in the order written, so these reads cannot be
                         // rearranged.
                         const bool legacy = args.choice({"mall", "legacy"}) == 1;
                         const MonthCardKind* found = kind(args.integer(), legacy);
                         const int returned = args.done() ? 0 : args.integer();
                         const bool today = !args.done() && args.choice({"today"}) == 0;
                         // The test for a missing card must come before found->days is read.
                         if (!found || !args.ok() || returned < 0 || returned > found->days)
                             return args.fail("no such card, or more returns than it has");
                         const UnixTime now = theClock->serverNow();
                         // With 3 returns and no "today", the last one lies a day back and
                         // receive() can pay a fourth; with "today" it answers TakenToday. No
                         // returns means no last time.
                         const UnixTime last = returned == 0 ? 0 : today ? now : now - SECONDS_PER_DAY;
                         theLedger->transact([&] {
                             set(args.user(), *found, returned, last);
                             return true;
                         });
                     }});
}

const MonthCardKind* MonthCards::kind(int id, bool legacy) const {
    const auto found =
        std::ranges::find_if(_kinds, [&](const auto& kind) { return kind.id == id && kind.legacy == legacy; });
    return found == _kinds.end() ? nullptr : &*found;
}

const MonthCardKind* MonthCards::soldBy(int mallItemId) const {
    // Legacy cards carry mallItem 0, so without this a search for 0 could find one of them.
    if (mallItemId == 0) return nullptr;
    const auto found = std::ranges::find(_kinds, mallItemId, &MonthCardKind::mallItem);
    return found == _kinds.end() ? nullptr : &*found;
}

std::vector<MonthCardHeld> MonthCards::held(UserId userId, bool legacy) {
    std::vector<MonthCardHeld> cards;
    for (const MonthCardKind& kind : _kinds) {
        if (kind.legacy != legacy) continue;
        if (auto held = card(userId, kind)) cards.push_back(*held);
    }
    // The sort is not stable, so cards bought in the same second may come in either order.
    std::ranges::sort(cards, {}, &MonthCardHeld::bought);
    return cards;
}

std::optional<MonthCardHeld> MonthCards::card(UserId userId, const MonthCardKind& kind) {
    const auto row =
        theLedger->db().first("SELECT returned, bought, last_return FROM month_cards WHERE user = ? AND legacy = ? "
                              "AND card = ?",
                              userId, kind.legacy ? 1 : 0, kind.id);
    if (!row) return {};
    MonthCardHeld held = heldOf(kind, *row);
    if (held.daysLeft() <= 0) return {};
    return held;
}

bool MonthCards::grant(UserId userId, const MonthCardKind& kind) {
    if (card(userId, kind)) return false;
    set(userId, kind, 0, 0);
    return true;
}

MonthCardReturn MonthCards::receive(UserId userId, const MonthCardKind& kind) {
    const auto held = card(userId, kind);
    if (!held) return MonthCardReturn::NoCard;
    const UnixTime now = theClock->serverNow();
    if (held->takenOn(now)) return MonthCardReturn::TakenToday;
    const bool paid = theLedger->transact([&] {
        // The condition on the old count makes the update hit nothing if another return was
        // recorded since card() read the row. Then recorded is false, give() is not called and the
        // result is Failed.
        const bool recorded = theLedger->db().run("UPDATE month_cards SET returned = returned + 1, last_return = ? "
                                                  "WHERE user = ? AND legacy = ? AND card = ? AND returned = ?",
                                                  now, userId, kind.legacy ? 1 : 0, kind.id, held->returned) == 1;
        return recorded && theLedger->give(userId, kind.daily);
    });
    return paid ? MonthCardReturn::Paid : MonthCardReturn::Failed;
}

void MonthCards::set(UserId userId, const MonthCardKind& kind, int returned, UnixTime lastReturn) {
    // Values stand in the table's column order. The primary key makes this replace the user's
    // earlier row for the card, which is how a used-up card starts over, with the purchase time
    // set to now.
    theLedger->db().run("INSERT OR REPLACE INTO month_cards VALUES (?, ?, ?, ?, ?, ?)", userId, kind.legacy ? 1 : 0,
                        kind.id, returned, theClock->serverNow(), lastReturn);
    theLedger->touch(userId);
}

}  // namespace qx::local
