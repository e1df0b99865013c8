// The local world's people as their friends see them: each bot's motto and whereabouts, when a user was last seen,
// and which players are recommended to whom, batch after batch. Read from res/local/people.json.
#pragma once

#include "base/Clock.h"
#include "base/Json.h"
#include "base/Singleton.h"
#include "host/Codes.h"

#include <optional>
#include <vector>

namespace qx::local {

struct Presence {
    bool online = false;
    UnixTime logoutTime = 0;  // 0: never seen
    int roomId = 0;           // the room where he plays, while online
};

class People {
public:
    static Json shipped();
    explicit People(Json source);

    // A user is online while his lobby connection lasts; a bot as the file or `server presence` says.
    Presence presenceOf(UserId userId) const;
    void setPresence(UserId bot, Presence presence);
    void loggedOut(UserId userId);
    // What a bot who wrote none shows as his signature.
    std::string mottoOf(UserId bot) const;

    // The next batch of players who are neither the user nor his friends; each request moves on.
    std::vector<UserId> recommend(UserId userId, int limit);

private:
    std::optional<Presence> stored(UserId userId) const;

    Json _source;
};

inline Singleton<People> thePeople;

}  // namespace qx::local
