// Friendships and friend applications. A friendship is always mutual, and a bot accepts every application.
#pragma once

#include "host/Social.h"

namespace qx::local::contacts {

UserSearchResult cardOf(UserId userId);
std::map<UserId, Contact> of(UserId userId);
// Those that wait for the user's answer, oldest first.
std::vector<FriendApplication> applications(UserId userId);

AddFriendResult apply(UserId applicant, UserId userId, const std::string& message);
void answer(UserId userId, UserId applicant, ContactVerifyAnswer answer);
void befriend(UserId one, UserId other);
bool remove(UserId one, UserId other);
bool areFriends(UserId one, UserId other);

}  // namespace qx::local::contacts
