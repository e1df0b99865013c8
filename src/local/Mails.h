// The users' mails, of every type, kept in the ledger: type 3 holds what friends leave on a user's message board.
#pragma once

#include "base/Clock.h"
#include "base/Json.h"

#include "host/Codes.h"
#include <optional>

namespace qx::local {

namespace mails {

inline constexpr int BOARD = 3;

struct Mail {
    std::int64_t id = 0;
    int type = 0;
    UserId sender = 0;
    std::string title;
    std::string body;
    UnixTime created = 0;
    bool read = false;
};

std::int64_t send(UserId to, int type, UserId sender, const std::string& title, const std::string& body);
// The user's mails of that type, newest first; every type without one.
std::vector<Mail> of(UserId userId, std::optional<int> type);
bool markRead(UserId userId, std::int64_t mailId);
bool remove(UserId userId, std::int64_t mailId);

// As the mail service lists one.
Json toJson(const Mail& mail);

}  // namespace mails

}  // namespace qx::local
