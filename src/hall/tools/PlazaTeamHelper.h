// The lobby's copy of the two-player team, and the operations on it.
#pragma once

#include "hall/config/HallRecords.h"
#include "host/Social.h"

#include <set>

namespace qx::PlazaTeamHelper {

// The team of this login, as the lobby server last told it, and the invitations into others.
struct PlazaTeamRecord {
    PlazaTeamInfo plazaTeamInfo;
    std::vector<PlazaTeamInvite> plazaTeamInvites;
    std::set<UserId> _plazaTeamRequestingMap;  // users whose game profile has been asked for
    bool isInPlazaTeamInvitaionLayer = false;
};

// What outlasts a login: the team last left, and the answers still on their way.
struct PlazaTeamRunRecord {
    PlazaTeamInfo _lastPlazaTeamInfo;                        // the team that the user last left
    std::optional<std::string> plazaTeamInviteAnswerTeamId;  // the team whose invitation he has just accepted
    bool plazaTeamInviteAnswered = false;                    // the next team information opens the team page
    bool _willQuitDelay = false;                             // the next team information is answered by quitting
};

// The friend team, as the lobby server last told it.
struct ContactTeamRecord {
    ContactTeam contactTeam;
};

PlazaTeamRecord& team();
PlazaTeamRunRecord& lasting();
ContactTeamRecord& contactTeam();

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
