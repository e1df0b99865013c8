// The two-seat lobby teams. They last only as long as the server runs. A user founds one and invites a friend, or a
// bot founds one and invites the user; a bot accepts every invitation and is always ready.
#pragma once

#include "base/Event.h"
#include "host/Social.h"

#include <optional>

namespace qx::local {

class Teams {
public:
    struct Created {
        PlazaTeamErrorCode result = PLAZA_TEAM_OPE_RES_FAILED;
        std::string teamId;
    };
    Created create(UserId captain, int gameId, int size);
    // Founds a team of the captain's when he has none, and sends the guest its invitation. Gives the team.
    std::string invite(UserId captain, UserId guest);
    PlazaTeamErrorCode invite(UserId captain, const std::string& teamId, UserId guest);
    PlazaTeamErrorCode answer(UserId userId, const std::string& teamId, bool accept);
    // A captain who leaves ends the team.
    PlazaTeamErrorCode quit(UserId userId);
    PlazaTeamErrorCode setStatus(UserId userId, PlazaTeamUserStatus status);
    // Sends every member into the room, once all are ready.
    PlazaTeamErrorCode chooseRoom(UserId captain, int roomId);
    PlazaTeamErrorCode kickout(UserId captain, UserId member);

    std::optional<PlazaTeamInfo> info(const std::string& teamId) const;
    // Empty outside a team.
    std::string teamOf(UserId userId) const;

private:
    struct Member {
        UserId userId = 0;
        PlazaTeamUserStatus status = PLAZA_TEAM_USER_STATUS_NOT_READY;
    };
    struct Team {
        int gameId = 0;
        std::size_t size = 2;
        std::vector<Member> members;             // the captain first
        std::map<UserId, UnixTime> invitations;  // by guest, with their end

        UserId captain() const { return members.front().userId; }
        Member* find(UserId userId);
    };

    Team* teamOfMember(UserId userId);
    void join(Team& team, UserId userId);
    // Tells every member but one.
    template <class... Args, class... Values>
    void tell(const Team& team, UserId except, const Event<Args...>& event, Values... values) const;

    std::map<std::string, Team> _teams;
    int _lastId = 0;
};

}  // namespace qx::local
