// The local matches: each match room runs one instance at a time, which takes sign-ups, reminds those signed up five
// minutes and one minute before its start, plays, and ends; then the next one opens. A loop match takes sign-ups
// while it plays. The signed players play the room's tables as in any room.
#pragma once

#include "host/room/RoomProtocol.h"

#include <functional>
#include <map>
#include <set>

namespace qx::local {

class Matches : public Owner {
public:
    static constexpr int SIGN_UP_SECONDS = 600;
    static constexpr int PLAY_SECONDS = 900;

    // Hands a notice to the user's link in the room, when he has one.
    using Tell = std::function<void(int roomId, UserId userId, const RoomNotice& notice)>;
    // Tells every user in the room about the user, described anew.
    using Republish = std::function<void(int roomId, UserId userId)>;
    // Every user who has a link in the room.
    using Present = std::function<std::vector<UserId>(int roomId)>;

    Matches(Tell tell, Republish republish, Present present);

    bool isMatchRoom(int roomId) const;
    // The match as a login to its room sees it.
    MatchInfo info(int roomId);
    // Fills in the user's instance and flags.
    void describe(int roomId, RoomUserInfo& user);

    SignMatchResult sign(int roomId, UserId userId);
    QuitMatchResult quit(int roomId, UserId userId);
    // The match rooms where the user is signed up for the running instance.
    std::vector<int> signedRooms(UserId userId) const;

    // Moves the room's clock on, for tests and drive.
    void skip(int roomId, int seconds);

private:
    struct Instance {
        int index = 1;
        MatchStage stage = MATCH_STATUS_STAGE_ACCEPTSIGN;
        double stageEnd = 0;  // loop time
        std::set<UserId> signedUp;
        std::set<UserId> finished;
    };
    struct Room {
        bool loop = false;
        Instance instance;
    };

    Room* room(int roomId);
    void open(Room& room, int index);
    void tick();
    void advance(int roomId, Room& room, double now);
    void remind(int roomId, const Room& room, int before, int remaining);
    MatchInstanceInfo instanceInfo(const Room& room) const;
    void publish(int roomId, const Room& room);

    Tell _tell;
    Republish _republish;
    Present _present;
    std::map<int, Room> _rooms;
    std::map<int, int> _lastRemaining;  // by room, so that each reminder goes out once
};

}  // namespace qx::local
