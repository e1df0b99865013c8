// The host answers user searches in the order they were asked, and an answer names no request: this tells each asker
// which answer is its own, so that a lookup of one screen is never taken for another's search.
#pragma once

#include "host/Codes.h"

#include <string>

namespace qx::UserSearches {

using Ticket = int;

// Sends the search and gives the ticket of its answer.
Ticket send(std::string text, SearchTextType type);
// The ticket of the answer that is being delivered now; 0 outside one.
Ticket answering();
// Called by the relay around the delivery of each answer.
void beginAnswer();
void endAnswer();

}  // namespace qx::UserSearches
