// The private rooms of the local world: their codes, rules, chairs and rounds. Every room and every round it played
// is a row of the ledger, so that the records of finished rooms outlive the program; a room still open when the
// program ends is closed at the next start with what it had played.
#pragma once

#include "host/UserRecords.h"
#include "host/room/RoomCodes.h"
#include "local/dealer/Player.h"

#include <map>

namespace qx::local {

// A room's game options, as its rule page writes them: key=value pairs joined by commas.
using BoxOptions = std::map<std::string, std::string, std::less<>>;
BoxOptions parseBoxOptions(std::string_view text);

struct GameBox;
// The rules agreed, in words, as the list of the user's rooms shows them.
std::string describeBox(const GameBox& box);
// The table's mode for a room's wild-card choice.
game::GameMode playModeOf(const BoxOptions& options, game::GameMode fallback);

struct GameBox {
    int code = 0;
    int gameId = 0;
    int roomId = 0;
    UserId owner = 0;
    int rounds = 0;
    Money baseScore = 0;  // 0 in a practice room, which plays for points
    std::string options;
    int payRule = 0;
    int categoryId = 0;
    UnixTime created = 0;
    UnixTime ended = 0;  // 0 while it is open
    int played = 0;
    PerChair<UserId> chairs{};  // 0 where the chair is free
    PerChair<Money> totals{};
    PerChair<int> wins{};

    bool isOpen() const { return ended == 0; }
    bool isPractice() const { return baseScore == 0; }
    std::optional<Chair> chairOf(UserId userId) const;
    int seatedCount() const;
};

// A room that has ended after one round or more, as its players' records show it.
struct FinishedBox {
    struct Seat {
        UserId userId = 0;
        std::string nickname;
        Money total = 0;
    };
    struct Round {
        int number = 0;  // from 1
        UnixTime started = 0;
        std::string saveId;         // empty when no replay of it is kept
        std::vector<Money> scores;  // in the order of the seats
    };
    int code = 0;
    int gameId = 0;
    UnixTime created = 0;
    UnixTime ended = 0;
    std::vector<Seat> seats;  // the chairs that had a player, in chair order
    std::vector<Round> rounds;
};

// The name that the room's players see of a user or a bot.
std::string playerName(UserId userId);

class GameBoxes {
public:
    static constexpr int LOWEST_CODE = 100000;  // six digits, the first never 0
    static constexpr int HIGHEST_CODE = 999999;
    static constexpr int PRACTICE_CATEGORY = 23004;

    struct Answer {
        GameBoxErrCode result = GAMEBOX_ERR_FAILED;
        int code = 0;
        int roomId = 0;
        int gameId = 0;
    };

    GameBoxes();

    // One chair's score in one round.
    struct RoundScore {
        int round = 0;  // from 1
        UnixTime started = 0;
        Chair chair = 0;
        UserId userId = 0;
        Money score = 0;
    };

    // The creator holds chair 0 and pays the room's fee as its pay rule says, in one transaction. A bot needs no
    // wealth, and may ask for a code of its own, which it gets when no open room has it.
    Answer create(UserId owner, const GameBoxRequest& request, int wantedCode = 0);
    // The user takes a free chair of the open room, or finds the one he holds.
    Answer join(UserId userId, int code);
    // Null for an unknown code; an ended room is still found until the program ends.
    const GameBox* find(int code) const;
    // The open room where the user holds a chair.
    const GameBox* heldBy(UserId userId) const;
    // The open rooms that the user created or holds a chair of, the newest first.
    std::vector<const GameBox*> openOf(UserId userId) const;

    // One finished round: what each chair's player won or lost, and whether he won. The room counts it once it is
    // written; false, and nothing changes, when it is not (or the room is not open).
    bool bookRound(int code, UnixTime started, const PerChair<Money>& changes, const PerChair<bool>& won);
    // Ends the room; its record stays in the ledger.
    void end(int code);
    // A chair that its player left before the first round, free again.
    void vacate(int code, Chair chair);
    // A player who is not the creator takes another free chair before the first round; false when he may not.
    bool moveChair(int code, Chair from, Chair to);
    // The rounds that the room has played, in order, each chair's in chair order.
    std::vector<RoundScore> roundsOf(int code) const;

    // BoxRecords.cpp. The rooms of the games that the user held a chair of and that ended at the time given or
    // later, the last ended first.
    std::vector<FinishedBox> finishedOf(UserId userId, const std::vector<int>& gameIds, UnixTime endedSince) const;
    // Keeps a round's recorded hand, as a replay file's text, under its save id.
    std::string saveReplay(int code, int round, const std::string& replay);
    // The text of the replay kept under that id, for a user who sat in its room: as the records, nobody else's.
    std::optional<std::string> replay(UserId userId, std::string_view saveId) const;
    static std::string saveIdOf(int code, UnixTime created, int round);

    // Hears the creator of a room whenever the room changes, and the room's table of each one who takes a chair.
    Callback<void(UserId owner)> onChange;
    Callback<void(int code, UserId userId)> onJoin;

    // The least wealth with which a player may create or join a room of these rules; 0 where there is none.
    static Money minimumWealth(int roomId, Money baseScore, int rounds);
    // What its creator paid for the room, as its pay rule says.
    static Money ownerFee(const GameBox& box);
    // The world's private room of the game, or 0.
    static int roomOfGame(int gameId);

private:
    bool accepts(int roomId, const GameBoxRequest& request) const;
    int newCode();
    void save(const GameBox& box);

    std::map<int, GameBox> _boxes;
    Owner _posted;
};

inline Singleton<GameBoxes> theGameBoxes;

}  // namespace qx::local
