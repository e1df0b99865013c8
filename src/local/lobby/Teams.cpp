#include "local/lobby/Teams.h"

#include "base/Lookup.h"
#include "local/Ledger.h"
#include "local/lobby/Lobby.h"

namespace qx::local {

namespace {

constexpr UnixTime INVITE_SECONDS = 300;

PlazaTeamMember memberOf(UserId userId, PlazaTeamUserStatus status) {
    const UserProfile user = theLedger->user(userId).value_or(UserProfile{});
    return {userId, status, user.wealth, user.nickname, user.customFace, user.faceId};
}

}  // namespace

std::string Teams::invite(UserId captain, UserId guest) {
    const std::string teamId = std::to_string(++_lastId);
    const Team& team = _teams[teamId] = {captain, guest, theClock->serverNow() + INVITE_SECONDS};
    const PlazaTeamMember inviter = memberOf(captain, PLAZA_TEAM_USER_STATUS_READY);
    if (PlazaSession* session = theLobby->sessionOf(guest))
        session->push(PlazaSession::EventType::EVENT_USER_PLAZA_TEAM_INVITES_INFO,
                      {{teamId, team.inviteEnds, captain, inviter.nick, inviter.faceId, inviter.customFaceId}});
    return teamId;
}

PlazaTeamErrorCode Teams::answer(UserId userId, const std::string& teamId, bool accept) {
    Team* team = findIn(_teams, teamId);
    if (!team || team->guest != userId) return PLAZA_TEAM_OPE_RES_FAILED;
    if (team->joined || (accept && !teamOf(userId).empty())) return PLAZA_TEAM_OPE_RES_IN_TEAM;
    if (team->inviteEnds <= theClock->serverNow()) return PLAZA_TEAM_OPE_RES_INVITE_EXPIRE;
    if (accept)
        team->joined = true;
    else
        _teams.erase(teamId);
    return PLAZA_TEAM_OPE_RES_SUCCESS;
}

PlazaTeamErrorCode Teams::quit(UserId userId) {
    return _teams.erase(teamOf(userId)) == 1 ? PLAZA_TEAM_OPE_RES_SUCCESS : PLAZA_TEAM_OPE_RES_FAILED;
}

std::optional<PlazaTeamInfo> Teams::info(const std::string& teamId) const {
    const Team* team = findIn(_teams, teamId);
    if (!team) return {};
    PlazaTeamInfo info{team->captain, teamId, {memberOf(team->captain, PLAZA_TEAM_USER_STATUS_READY)}};
    if (team->joined) info.members.push_back(memberOf(team->guest, PLAZA_TEAM_USER_STATUS_NOT_READY));
    return info;
}

std::string Teams::teamOf(UserId userId) const {
    for (const auto& [teamId, team] : _teams)
        if (team.joined && team.guest == userId) return teamId;
    return {};
}

}  // namespace qx::local
