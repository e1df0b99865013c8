// The player card's record, made from each kind of record that a screen shows players by.
#pragma once

#include "hall/config/HallRecords.h"
#include "hall/routes/SocialRoutes.h"
#include "host/Social.h"

namespace qx {
class Myself;
}

namespace qx::contact {

PlayerCard cardOf(const Myself& me);
PlayerCard cardOf(const Contact& contact);
PlayerCard cardOf(const RecommendedUser& user);
PlayerCard cardOf(const UserSearchResult& user);
PlayerCard cardOf(const FriendApplication& application);
PlayerCard cardOf(const BoardMessage& message);

}  // namespace qx::contact
