// The records of finished private rooms and the replays of their rounds, as the ledger keeps them.
#include "base/Text.h"
#include "local/Ledger.h"
#include "local/World.h"
#include "local/rooms/GameBoxes.h"

#include <algorithm>

namespace qx::local {

// Bots are looked up in the world first, then the ledger is asked; an id known to neither gives an
// empty name.
std::string playerName(UserId userId) {
    if (const auto bot = std::ranges::find(theWorld->bots, userId, &UserProfile::id); bot != theWorld->bots.end())
        return bot->nickname;
    const auto user = theLedger->user(userId);
    return user ? user->nickname : std::string();
}

// The creation time is part of the id because a room is identified by code and creation time
// together. Code 1234 created at 5000 gives "1234_5000_2" for its second round.
std::string GameBoxes::saveIdOf(int code, UnixTime created, int round) {
    return format("{}_{}_{}", code, created, round);
}

namespace {

// The query gives one row for each chair of a round, and the rows are folded into one entry for
// each round. seatOf translates a chair into its index in box.seats.
void readRounds(FinishedBox& box, const PerChair<std::optional<std::size_t>>& seatOf) {
    Database& db = theLedger->db();
    for (const Row& row : db.query("SELECT round, started, chair, score FROM game_box_rounds WHERE code = ? AND "
                                   "created = ? ORDER BY round, chair",
                                   box.code, box.created)) {
        const int number = row.integer(0);
        // A changed number opens the next round. This relies on the ordering by round; unordered
        // rows would split one round into several entries.
        if (box.rounds.empty() || box.rounds.back().number != number) {
            const std::string saveId = GameBoxes::saveIdOf(box.code, box.created, number);
            const bool kept = db.first("SELECT 1 FROM game_box_replays WHERE save_id = ?", saveId).has_value();
            // The save id stays empty when no replay is stored, so a caller can tell which rounds
            // can be played back. A seat without a row of its own keeps a score of zero.
            box.rounds.push_back({.number = number,
                                  .started = row.int64(1),
                                  .saveId = kept ? saveId : std::string(),
                                  .scores = std::vector<Money>(box.seats.size())});
        }
        const int chair = row.integer(2);
        if (chair < 0 || chair >= static_cast<int>(ALL_CHAIRS.size())) continue;
        // A chair that no player held has no seat index, and its score is left out.
        if (const auto seat = seatOf[static_cast<std::size_t>(chair)]) box.rounds.back().scores[*seat] = row.int64(3);
    }
}

}  // namespace

// Gives the rooms in which the user held a chair, the latest ended first. Rooms still open and
// rooms ended without a played round are left out by the query.
std::vector<FinishedBox> GameBoxes::finishedOf(UserId userId, const std::vector<int>& gameIds,
                                               UnixTime endedSince) const {
    Database& db = theLedger->db();
    std::vector<FinishedBox> found;
    for (const Row& row : db.query("SELECT b.code, b.created, b.game, b.ended FROM game_boxes b JOIN game_box_chairs c "
                                   "ON b.code = c.code AND b.created = c.created WHERE c.user = ? AND b.ended > 0 AND "
                                   "b.ended >= ? AND b.played > 0 ORDER BY b.ended DESC, b.created DESC",
                                   userId, endedSince)) {
        FinishedBox box{
            .code = row.integer(0), .gameId = row.integer(2), .created = row.int64(1), .ended = row.int64(3)};
        // An empty list of games therefore finds nothing, rather than everything.
        if (std::ranges::count(gameIds, box.gameId) == 0) continue;
        PerChair<std::optional<std::size_t>> seatOf{};
        for (const Row& chair : db.query("SELECT chair, user, total FROM game_box_chairs WHERE code = ? AND "
                                         "created = ? AND user != 0 ORDER BY chair",
                                         box.code, box.created)) {
            const int at = chair.integer(0);
            if (at < 0 || at >= static_cast<int>(seatOf.size())) continue;
            // Empty chairs take no place in seats. With chairs 0, 2 and 3 held, chair 2 gets index
            // 1 and chair 3 index 2, and the round scores follow the same order.
            seatOf[static_cast<std::size_t>(at)] = box.seats.size();
            box.seats.push_back({chair.integer(1), playerName(chair.integer(1)), chair.int64(2)});
        }
        // Must come after the seats are complete, since each round's scores are sized by them.
        readRounds(box, seatOf);
        found.push_back(std::move(box));
    }
    return found;
}

// Works only while the room can still be found by its code, as the creation time for the key is
// taken from it. Otherwise nothing is stored and the id is empty.
std::string GameBoxes::saveReplay(int code, int round, const std::string& replay) {
    const GameBox* box = find(code);
    if (!box) return {};
    const std::string saveId = saveIdOf(code, box->created, round);
    theLedger->transact([&] {
        theLedger->db().run("INSERT OR REPLACE INTO game_box_replays VALUES (?, ?, ?, ?, ?)", saveId, code,
                            box->created, round, replay);
        return true;
    });
    return saveId;
}

// The replay is given only to a user who held a chair in that room. An unknown id and a room the
// user was not in both give nullopt, so the caller cannot tell them apart.
std::optional<std::string> GameBoxes::replay(UserId userId, std::string_view saveId) const {
    const auto row = theLedger->db().first(
        "SELECT r.body FROM game_box_replays r WHERE r.save_id = ? AND EXISTS (SELECT 1 FROM game_box_chairs c "
        "WHERE c.code = r.code AND c.created = r.created AND c.user = ?)",
        std::string(saveId), userId);
    return row ? std::optional(row->text(0)) : std::nullopt;
}

}  // namespace qx::local
