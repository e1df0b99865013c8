// The local matches: each match room runs one instance after another on a fixed timetable of the server's clock. An
// instance takes sign-ups, reminds those signed up five minutes and one minute before its start, plays, and ends; a
// timed match starts on the hour and is closed between its instances, a head-count match starts once enough have
// signed up (the world's bots fill the places behind a player), and a loop match takes sign-ups while it plays.
// Sign-ups are kept in the ledger, so that they outlast a restart. What the lobby tells of a match (stage, start, end
// and head count) follows the timetable. Players score for the match, not in wealth, and a match that has its number of
// hands ends for the player once he has played them, at his place, with its prize.
#pragma once

#include "host/room/RoomProtocol.h"
#include "local/rooms/MatchScores.h"

#include <functional>
#include <map>

namespace qx::local {

class ControlArgs;

class Matches : public Owner {
public:
    static constexpr int SIGN_UP_SECONDS = 600;
    static constexpr int PLAY_SECONDS = 900;
    static constexpr int TIMED_PERIOD = 3600;
    // A head-count match waits for its players this long at most, as far as a signed player's clock can tell.
    static constexpr int HEAD_COUNT_WAIT_SECONDS = 3600;
    static constexpr double BOT_SIGN_UP_SECONDS = 2;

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
    // Fills in the user's instance, flags and match score.
    void describe(int roomId, RoomUserInfo& user);
    // The running instance that the user plays in, if any.
    std::optional<int> playing(int roomId, UserId userId);
    // The current instance in which a hand may be dealt to the user: he has signed up for it and not finished it.
    std::optional<int> entered(int roomId, UserId userId);
    MatchScores& scores() { return _scores; }
    // After a hand of the user's in the instance: once he has played the match's hands, it ends for him at his place,
    // unless the instance ended first.
    void handOver(int roomId, int index, UserId userId, int place);

    SignMatchResult sign(int roomId, UserId userId);
    QuitMatchResult quit(int roomId, UserId userId);
    // The match rooms where the user is signed up for the running instance.
    std::vector<int> signedRooms(UserId userId);

    // Moves the room's timetable on, for tests and drive.
    void skip(int roomId, int seconds);

private:
    enum class Kind { Timed, HeadCount, Loop };
    struct Instance {
        int index = 0;
        MatchStage stage = MATCH_STATUS_STAGE_ACCEPTSIGN;
        int remaining = 0;
        double startsIn = 0;  // until the play begins; below 0 while it plays
    };
    // An instance's window: closed, then taking sign-ups, then playing.
    struct Timetable {
        double period = 0;
        double closed = 0;
        double signUp = 0;
        double offset = 0;  // of the windows against the clock
    };
    struct Room {
        Kind kind = Kind::Timed;
        double skipped = 0;
        Instance last;  // as the previous tick saw it
        // A head-count match's own course: its instance, and since when it plays (below 0 while it signs up).
        int headIndex = 1;
        std::int64_t playingSinceMs = -1;
        double lastBotAt = 0;
    };

    Room* room(int roomId);
    void steer(ControlArgs& args, bool toNext);
    static Timetable timetable(Kind kind);
    Instance current(const Room& room) const;
    double clockOf(const Room& room) const;
    Instance headCountInstance(const Room& room) const;
    // Starts and ends a head-count match's instance, and lets a bot sign up; true when the head count changed.
    bool steerHeadCount(int roomId, Room& room);
    void saveHeadCount(int roomId, const Room& room);
    // Until the next instance takes sign-ups.
    int secondsToNext(const Room& room) const;
    bool isSigned(int roomId, int index, UserId userId);
    // The players signed up for the instance, without the bots.
    std::vector<UserId> players(int roomId, int index);
    int headCount(int roomId, int index);
    void tick();
    void advance(int roomId, Room& room);
    void remind(int roomId, int index, MsgFlag flag, std::string_view text);
    void publish(int roomId, const Instance& instance);
    // Brings the lobby's summary of the match up to date, and tells the lobby when it changed.
    void summarise(int roomId, const Instance& instance, bool tell);

    MatchScores _scores;
    Tell _tell;
    Republish _republish;
    Present _present;
    std::map<int, Room> _rooms;
};

}  // namespace qx::local
