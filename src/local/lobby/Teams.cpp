/*
 * Keeps the lobby's teams in one in-memory map, keyed by a number counted up and written as text,
 * and pushes each change to the members who have a lobby session. A team comes from create or from
 * the first invite; a guest enters through an invitation that answer uses up and join turns into a
 * seat. Membership is not indexed by user: teamOf searches the teams, and the checks in create,
 * invite and answer keep a user in one team at a time. The captain is the first member, and a team
 * is erased when he quits, so a stored team is never empty.
 */
#include "local/lobby/Teams.h"

#include "base/Lookup.h"
#include "local/Ledger.h"
#include "local/World.h"
#include "local/lobby/Lobby.h"

namespace qx::local {

namespace {

using Events = PlazaSession::EventType;

constexpr UnixTime INVITE_SECONDS = 300;
constexpr std::size_t TEAM_SIZE = 2;

// A user the ledger does not know is judged by the type in a default UserProfile.
bool isBot(UserId userId) { return theLedger->user(userId).value_or(UserProfile{}).userType == UT_ROBOT; }

// Name, face and wealth are read from the ledger at each call, so a team stores nothing of them
// that could go stale.
PlazaTeamMember memberOf(UserId userId, PlazaTeamUserStatus status) {
    const UserProfile user = theLedger->user(userId).value_or(UserProfile{});
    return {userId, status, theLedger->balance(userId, Currency::Wealth), user.nickname, user.customFace, user.faceId};
}

}  // namespace

Teams::Member* Teams::Team::find(UserId userId) {
    const auto found = std::ranges::find(members, userId, &Member::userId);
    return found == members.end() ? nullptr : &*found;
}

template <class... Args, class... Values>
void Teams::tell(const Team& team, UserId except, const Event<Args...>& event, Values... values) const {
    // A member with no lobby session is passed over and gets no later copy of the event.
    for (const Member& member : team.members)
        if (member.userId != except)
            if (PlazaSession* session = theLobby->sessionOf(member.userId)) session->push(event, values...);
}

Teams::Team* Teams::teamOfMember(UserId userId) {
    const std::string teamId = teamOf(userId);
    return teamId.empty() ? nullptr : findIn(_teams, teamId);
}

// Only two-seat teams of the world's games are played.
Teams::Created Teams::create(UserId captain, int gameId, int size) {
    // Tested before the size and the game, so a user in a team hears of that even when the rest of
    // his request is wrong too.
    if (!teamOf(captain).empty()) return {PLAZA_TEAM_OPE_RES_IN_TEAM};
    // cmp_not_equal compares by value across signedness, so a size of -1 is refused rather than
    // wrapped. The empty answer carries the defaults: a failed result and no team id.
    if (std::cmp_not_equal(size, TEAM_SIZE) || !theWorld->catalog().games.contains(gameId)) return {};
    const std::string teamId = std::to_string(++_lastId);
    _teams[teamId] = {.gameId = gameId, .members = {{captain, PLAZA_TEAM_USER_STATUS_READY}}};
    return {PLAZA_TEAM_OPE_RES_SUCCESS, teamId};
}

// The id comes back whether or not the guest could be invited, since the result of the inner call
// is dropped. A team founded here keeps gameId 0, which chooseRoom takes as any game.
std::string Teams::invite(UserId captain, UserId guest) {
    std::string teamId = teamOf(captain);
    if (teamId.empty()) {
        teamId = std::to_string(++_lastId);
        _teams[teamId] = {.members = {{captain, PLAZA_TEAM_USER_STATUS_READY}}};
    }
    invite(captain, teamId, guest);
    return teamId;
}

PlazaTeamErrorCode Teams::invite(UserId captain, const std::string& teamId, UserId guest) {
    Team* team = findIn(_teams, teamId);
    if (!team || team->captain() != captain) return PLAZA_TEAM_OPE_RES_CTRL_FAIL;
    if (team->members.size() >= team->size) return PLAZA_TEAM_OPE_RES_FULL;
    if (team->find(guest) || !theLedger->user(guest)) return PLAZA_TEAM_OPE_RES_FAILED;
    // A second invitation to the same guest overwrites the end of the first, so the time starts
    // anew.
    const UnixTime ends = team->invitations[guest] = theClock->serverNow() + INVITE_SECONDS;
    // A bot answers within this call, so the entry just written must already be in the map. Its
    // answer is the result the captain gets.
    if (isBot(guest)) return answer(guest, teamId, true);
    const PlazaTeamMember inviter = memberOf(captain, PLAZA_TEAM_USER_STATUS_READY);
    if (PlazaSession* session = theLobby->sessionOf(guest))
        session->push(Events::EVENT_USER_PLAZA_TEAM_INVITES_INFO,
                      {{teamId, ends, captain, inviter.nick, inviter.faceId, inviter.customFaceId}});
    return PLAZA_TEAM_OPE_RES_SUCCESS;
}

PlazaTeamErrorCode Teams::answer(UserId userId, const std::string& teamId, bool accept) {
    Team* team = findIn(_teams, teamId);
    if (!team || !team->invitations.contains(userId)) return PLAZA_TEAM_OPE_RES_FAILED;
    // Checked before the invitation is used up: a user who is still in another team keeps it and
    // can accept after leaving that team. Declining is allowed from within another team.
    if (team->find(userId) || (accept && !teamOf(userId).empty())) return PLAZA_TEAM_OPE_RES_IN_TEAM;
    // From here the invitation is spent, whatever the outcome. One sent at 1000 ends at 1300: an
    // answer at 1299 counts, one at 1300 is too late.
    const UnixTime ends = std::exchange(team->invitations[userId], 0);
    team->invitations.erase(userId);
    if (ends <= theClock->serverNow()) return PLAZA_TEAM_OPE_RES_INVITE_EXPIRE;
    if (!accept) return PLAZA_TEAM_OPE_RES_SUCCESS;
    // Checked again, as several guests may hold invitations to the same last seat and the first to
    // accept takes it.
    if (team->members.size() >= team->size) return PLAZA_TEAM_OPE_RES_FULL;
    join(*team, userId);
    return PLAZA_TEAM_OPE_RES_SUCCESS;
}

void Teams::join(Team& team, UserId userId) {
    const PlazaTeamUserStatus status = isBot(userId) ? PLAZA_TEAM_USER_STATUS_READY : PLAZA_TEAM_USER_STATUS_NOT_READY;
    // Appended at the back, so the captain stays first.
    team.members.push_back({userId, status});
    tell(team, userId, Events::EVENT_USER_PLAZA_TEAM_MEMBER_JOIN, userId);
}

PlazaTeamErrorCode Teams::quit(UserId userId) {
    const std::string teamId = teamOf(userId);
    Team* team = findIn(_teams, teamId);
    if (!team) return PLAZA_TEAM_OPE_RES_FAILED;
    if (team->captain() == userId) {
        // The team is moved out before the erase because tell still needs its members afterwards.
        const Team ended = std::move(*team);
        _teams.erase(teamId);
        tell(ended, userId, Events::EVENT_USER_PLAZA_TEAM_DISMISS);
        return PLAZA_TEAM_OPE_RES_SUCCESS;
    }
    // The member goes first and the news after, so those told already find the team without him.
    std::erase_if(team->members, [&](const Member& member) { return member.userId == userId; });
    tell(*team, userId, Events::EVENT_USER_PLAZA_TEAM_MEMBER_QUIT, userId);
    return PLAZA_TEAM_OPE_RES_SUCCESS;
}

PlazaTeamErrorCode Teams::setStatus(UserId userId, PlazaTeamUserStatus status) {
    Team* team = teamOfMember(userId);
    if (!team) return PLAZA_TEAM_OPE_RES_FAILED;
    // find cannot give null here, since teamOfMember chose this team for having the user among its
    // members.
    team->find(userId)->status = status;
    // With 0 as the exception nobody is left out by his own id, so the user who changed his status
    // hears of it as well.
    tell(*team, 0, Events::EVENT_USER_PLAZA_TEAM_MEMBER_STATUS_CHANGE, userId, status);
    return PLAZA_TEAM_OPE_RES_SUCCESS;
}

PlazaTeamErrorCode Teams::chooseRoom(UserId captain, int roomId) {
    Team* team = teamOfMember(captain);
    if (!team || team->captain() != captain) return PLAZA_TEAM_OPE_RES_CTRL_FAIL;
    const RoomInfo* room = theWorld->room(roomId);
    // A captain alone passes this test when he is ready; the team need not be full.
    const bool allReady = std::ranges::all_of(
        team->members, [](const Member& member) { return member.status == PLAZA_TEAM_USER_STATUS_READY; });
    if (!room || !room->opened || (team->gameId != 0 && room->gameId != team->gameId) || !allReady)
        return PLAZA_TEAM_OPE_RES_FAILED;
    tell(*team, 0, Events::EVENT_USER_PLAZA_TEAM_GO_TO_ROOM, roomId);
    return PLAZA_TEAM_OPE_RES_SUCCESS;
}

PlazaTeamErrorCode Teams::kickout(UserId captain, UserId member) {
    Team* team = teamOfMember(captain);
    // The captain cannot remove himself, which would leave the team without its first member; he
    // leaves through quit.
    if (!team || team->captain() != captain || member == captain) return PLAZA_TEAM_OPE_RES_CTRL_FAIL;
    if (!team->find(member)) return PLAZA_TEAM_OPE_RES_FAILED;
    std::erase_if(team->members, [&](const Member& held) { return held.userId == member; });
    // He is no longer in members, so tell would miss him and he gets an event of his own.
    if (PlazaSession* session = theLobby->sessionOf(member)) session->push(Events::EVENT_USER_PLAZA_TEAM_KICKOUT);
    tell(*team, 0, Events::EVENT_USER_PLAZA_TEAM_MEMBER_QUIT, member);
    return PLAZA_TEAM_OPE_RES_SUCCESS;
}

std::optional<PlazaTeamInfo> Teams::info(const std::string& teamId) const {
    const Team* team = findIn(_teams, teamId);
    if (!team) return {};
    PlazaTeamInfo info{team->members.front().userId, teamId, {}};
    for (const Member& member : team->members) info.members.push_back(memberOf(member.userId, member.status));
    return info;
}

// Walks all teams and their members; the first match is the only one, as a user is in one team at
// most.
std::string Teams::teamOf(UserId userId) const {
    for (const auto& [teamId, team] : _teams)
        if (std::ranges::find(team.members, userId, &Member::userId) != team.members.end()) return teamId;
    return {};
}

}  // namespace qx::local
