// The two-player lobby teams. They last only as long as the server runs, and a bot is always the captain.
#pragma once

#include "host/Social.h"

#include <optional>

namespace qx::local {

class Teams {
public:
    // Founds a team and sends the guest its invitation.
    std::string invite(UserId captain, UserId guest);
    PlazaTeamErrorCode answer(UserId userId, const std::string& teamId, bool accept);
    PlazaTeamErrorCode quit(UserId userId);

    std::optional<PlazaTeamInfo> info(const std::string& teamId) const;
    // Empty outside a team.
    std::string teamOf(UserId userId) const;

private:
    struct Team {
        UserId captain = 0;
        UserId guest = 0;
        UnixTime inviteEnds = 0;
        bool joined = false;
    };

    std::map<std::string, Team> _teams;
    int _lastId = 0;
};

}  // namespace qx::local
