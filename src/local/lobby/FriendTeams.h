// The friend teams: small standing teams of friends, or of players the server matches. They last as long as the
// server runs. A bot accepts every invitation.
#pragma once

#include "base/Event.h"
#include "host/Social.h"

#include <set>

namespace qx::local {

class FriendTeams : public Owner {
public:
    // Seats of a team, the user's own included.
    static constexpr std::size_t SEATS = 3;

    void invite(UserId sender, UserId guest);
    // False without an invitation of the sender's, or when the user is in a team already.
    bool respond(UserId userId, UserId sender, bool accept);
    void exit(UserId userId);
    // Fills the user's team with players who have none, after a while.
    void autoUp(UserId userId);
    // What the user's session is told after a login.
    void report(UserId userId) const;

    // 0 outside a team.
    int teamOf(UserId userId) const;

private:
    struct Team {
        std::vector<ContactTeamMember> members;
    };

    int teamFor(UserId userId);
    void join(int teamId, UserId userId);
    std::vector<ContactTeamMember> othersOf(int teamId, UserId userId) const;

    std::map<int, Team> _teams;
    std::map<UserId, std::set<UserId>> _invitations;  // by guest: who invited him
    std::set<UserId> _matching;
    int _lastId = 0;
};

}  // namespace qx::local
