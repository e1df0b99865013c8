#include "hall/core/UserSearches.h"

#include "hall/mgrs/HallDataMgr.h"
#include "host/PlazaSession.h"

#include <deque>

namespace qx::UserSearches {

namespace {

// Answers of one login's connection; a new login starts afresh.
struct Waiting {
    std::deque<Ticket> tickets;
    Ticket last = 0;
    Ticket current = 0;
};

Waiting& waiting() { return theHallDataMgr->perLogin<Waiting>(); }

}  // namespace

Ticket send(std::string text, SearchTextType type) {
    Waiting& searches = waiting();
    const Ticket ticket = ++searches.last;
    if (!thePlazaSession->isLoggedIn()) return ticket;  // dropped: no answer will come
    searches.tickets.push_back(ticket);
    thePlazaSession->SendSearchUser(std::move(text), type);
    return ticket;
}

Ticket answering() { return waiting().current; }

void beginAnswer() {
    Waiting& searches = waiting();
    searches.current = 0;
    if (searches.tickets.empty()) return;
    searches.current = searches.tickets.front();
    searches.tickets.pop_front();
}

void endAnswer() { waiting().current = 0; }

}  // namespace qx::UserSearches
