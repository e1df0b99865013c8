// The operations on the lobby's copy of the two-player team, which theHallDataMgr holds.
#pragma once

#include "host/Social.h"

namespace qx::PlazaTeamHelper {

// An invitation is offered only while it has more seconds than this to live.
inline constexpr UnixTime FIX_TIME = 90;

// The least game currency with which a player may be in a team.
constexpr Money getLimitGameCurrency() { return 500; }
std::string getPlazaTeamError(int code);

void resetPlazaTeamInfo(std::string teamId);
void updatePlazaTeamInfo(const PlazaTeamInfo& info);
void updateMemberStatus(UserId userId, PlazaTeamUserStatus status);
void leftTeam();

bool isInPlazaTeam();
// Outside a team it answers for the one last left.
bool isCaptain(UserId userId);
Money getMemberWealth(UserId userId);
std::optional<Money> getMemberScore(UserId userId);
// At most once per user and login.
void requestGameProfile(UserId userId);

// Keeps one entry per team, in the order of first arrival.
void updatePlazaTeamInvites(const std::vector<PlazaTeamInvite>& invites);
bool hasInvitaion();
// Discards those that are about to expire and takes the first of the others.
std::optional<PlazaTeamInvite> popInvitation();

// The quit is sent with the next team information.
void tryQuitPlazaTeam();
bool shouldQuitPlazaTeam();

}  // namespace qx::PlazaTeamHelper
