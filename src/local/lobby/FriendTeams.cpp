/*
 * Runs the friend teams in memory and tells the members' sessions about each change. An invitation
 * is noted by invite and used up by respond, which founds the sender's team if he has none and
 * calls join. autoUp founds a team at once and fills it with free bots after a delay. The code
 * keeps a user in at most one team, so teamOf can stop at its first hit. Bots and offline users
 * have no session and are skipped when events go out.
 */
#include "local/lobby/FriendTeams.h"

#include "base/Lookup.h"
#include "local/Ledger.h"
#include "local/World.h"
#include "local/lobby/Contacts.h"
#include "local/lobby/Lobby.h"

namespace qx::local {

namespace {

using Events = PlazaSession::EventType;

constexpr double MATCH_SECONDS = 3;

bool isBot(UserId userId) { return theLedger->user(userId).value_or(UserProfile{}).userType == UT_ROBOT; }

PlazaSession* sessionOf(UserId userId) { return theLobby->sessionOf(userId); }

}  // namespace

// Ids start at 1 because teamFor increments _lastId before using it, which leaves 0 free to mean
// no team.
int FriendTeams::teamOf(UserId userId) const {
    for (const auto& [teamId, team] : _teams)
        if (std::ranges::find(team.members, userId, &ContactTeamMember::memberId) != team.members.end()) return teamId;
    return 0;
}

std::vector<ContactTeamMember> FriendTeams::othersOf(int teamId, UserId userId) const {
    std::vector<ContactTeamMember> others;
    if (const Team* team = findIn(_teams, teamId))
        for (const ContactTeamMember& member : team->members)
            if (member.memberId != userId) others.push_back(member);
    return others;
}

// The user's own team, founded if need be.
int FriendTeams::teamFor(UserId userId) {
    if (const int teamId = teamOf(userId)) return teamId;
    const int teamId = ++_lastId;
    _teams[teamId].members.push_back({userId, theClock->serverNow()});
    return teamId;
}

void FriendTeams::report(UserId userId) const {
    const int teamId = teamOf(userId);
    const auto others = othersOf(teamId, userId);
    // Outside a team this still sends the event, with an empty list, team 0 and a count of 0, so
    // the session learns that there is none.
    if (PlazaSession* session = sessionOf(userId))
        session->push(Events::EVENT_USER_CONTACT_TEAM_INIT, others, teamId, static_cast<int>(others.size()),
                      _matching.contains(userId));
}

void FriendTeams::invite(UserId sender, UserId guest) {
    const int teamId = teamOf(sender);
    const Team* team = findIn(_teams, teamId);
    // A sender without a team passes the seat check: his team is founded only when the guest
    // accepts, so an unanswered invitation leaves no team of one behind.
    if (sender == guest || teamOf(guest) != 0 || (team && team->members.size() >= SEATS) || !theLedger->user(guest))
        return;
    // A set, so inviting the same guest twice leaves one invitation to answer.
    _invitations[guest].insert(sender);
    if (isBot(guest)) {
        respond(guest, sender, true);
        return;
    }
    const UserSearchResult card = contacts::cardOf(sender);
    if (PlazaSession* session = sessionOf(guest))
        session->push(Events::EVENT_USER_CONTACT_TEAM_INVITE, sender, card.name, card.customFaceId, card.faceId);
}

bool FriendTeams::respond(UserId userId, UserId sender, bool accept) {
    auto* invited = findIn(_invitations, userId);
    // The invitation is used up before the answer is looked at, so it cannot be answered twice,
    // even if joining fails below.
    if (!invited || invited->erase(sender) == 0) return false;
    if (!accept) return true;
    const Team* senderTeam = findIn(_teams, teamOf(sender));
    // Checked again because the guest may have joined another team, or the sender's team may have
    // filled, since the invitation.
    if (teamOf(userId) != 0 || (senderTeam && senderTeam->members.size() >= SEATS)) return false;
    // The founding leaves senderTeam null, which is how the next line recognises a new team.
    const int teamId = teamFor(sender);
    if (!senderTeam) report(sender);  // the team has just been founded
    join(teamId, userId);
    return true;
}

void FriendTeams::join(int teamId, UserId userId) {
    const ContactTeamMember joined{userId, theClock->serverNow()};
    for (const ContactTeamMember& member : _teams[teamId].members) {
        // Counts the members other than the receiver once the newcomer is in: in a team of two
        // that gains a third, each is told 2.
        const int count = static_cast<int>(_teams[teamId].members.size());
        if (PlazaSession* session = sessionOf(member.memberId))
            session->push(Events::EVENT_USER_CONTACT_TEAM_ADD_MEMBER, std::vector{joined}, teamId, count);
    }
    // Added after the loop, so the newcomer gets no event about himself; report then gives him the
    // whole team.
    _teams[teamId].members.push_back(joined);
    _invitations.erase(userId);
    report(userId);
}

// A team of one is no team, nor is a team of bots, who would otherwise be kept from every other.
void FriendTeams::exit(UserId userId) {
    // Comes before the team check, so that a pending autoUp timer finds nothing to do even if the
    // user has no team.
    _matching.erase(userId);
    const int teamId = teamOf(userId);
    if (teamId == 0) return;
    auto& members = _teams[teamId].members;
    // Copied before the erase, because the remaining members are told about him afterwards.
    const ContactTeamMember left = *std::ranges::find(members, userId, &ContactTeamMember::memberId);
    std::erase_if(members, [&](const ContactTeamMember& member) { return member.memberId == userId; });
    if (PlazaSession* session = sessionOf(userId))
        session->push(Events::EVENT_USER_CONTACT_TEAM_STATUS_CHANGED, 0, false);
    // Also true for an empty list, so a team whose last member leaves is dissolved too.
    const bool onlyBots = std::ranges::all_of(members, [](const auto& member) { return isBot(member.memberId); });
    if (members.size() < 2 || onlyBots) {
        for (const ContactTeamMember& member : members)
            if (PlazaSession* session = sessionOf(member.memberId))
                session->push(Events::EVENT_USER_CONTACT_TEAM_STATUS_CHANGED, 0, false);
        _teams.erase(teamId);
        return;
    }
    // Again without the receiver: when one of three leaves, the two who stay are each told 1.
    const int count = static_cast<int>(members.size()) - 1;
    for (const ContactTeamMember& member : members)
        if (PlazaSession* session = sessionOf(member.memberId))
            session->push(Events::EVENT_USER_CONTACT_TEAM_REMOVE_MEMBER, std::vector{left}, teamId, count);
}

void FriendTeams::autoUp(UserId userId) {
    // A second request while the first still waits is ignored, so one wait starts one timer.
    if (!_matching.insert(userId).second) return;
    // The team is founded at once, so that the user is told of a team being filled rather than of none.
    const int founded = teamFor(userId);
    if (PlazaSession* session = sessionOf(userId))
        session->push(Events::EVENT_USER_CONTACT_TEAM_STATUS_CHANGED, founded, true);
    theLoop->after(this, MATCH_SECONDS, [this, userId] {
        if (_matching.erase(userId) == 0) return;
        // Looked up again, since the team may have been dissolved during the wait when a partner
        // left; the user then gets a new one.
        const int teamId = teamFor(userId);
        // Takes free bots in the order of the world file until the three seats are filled: a user
        // alone gets two, a pair gets one.
        for (const UserProfile& bot : theWorld->bots)
            if (_teams[teamId].members.size() < SEATS && teamOf(bot.id) == 0) join(teamId, bot.id);
        if (PlazaSession* session = sessionOf(userId))
            session->push(Events::EVENT_USER_CONTACT_TEAM_STATUS_CHANGED, teamId, false);
    });
}

}  // namespace qx::local
