// Friendships and friend applications. A friendship is always mutual. A bot answers an application at once, by
// agreeing unless told to refuse, or keeps it until told how to answer.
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
// A text on the friend's message board, which his session hears of as an unread letter.
void leaveOnBoard(UserId sender, UserId friendId, const std::string& text);
// Tells each of the user's friends' sessions that the user changed.
void touchFriendsOf(UserId userId);

enum class BotAnswer { Agree, Refuse, Wait };
void setBotAnswer(UserId bot, BotAnswer answer);

}  // namespace qx::local::contacts
