/*
 * Keeps each user's score, hands and winning streak per match instance in the ledger, with no copy
 * in memory. Each played hand goes through book, which updates the row and pays hand prizes;
 * finish closes the row and pays the prize for the final place. The finished flag stops both from
 * acting on a closed row.
 */
#include "local/rooms/MatchScores.h"

#include "base/Text.h"
#include "local/Ledger.h"
#include "local/Quests.h"
#include "local/World.h"

namespace qx::local {

namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS match_scores (room INTEGER, instance INTEGER, user INTEGER, score INTEGER, hands INTEGER,
    streak INTEGER, finished INTEGER, PRIMARY KEY (room, instance, user)) WITHOUT ROWID;
)";

const Json& prizesOf(int roomId) { return theWorld->roomSource(roomId)["match"]["prizes"]; }

// The prize of the first entry that covers the place; entries go down the places.
GivePackage placePrize(int roomId, int place) {
    // Order matters, as the first match wins: with entries for places 1, 3 and 10, second place
    // passes over the 1 and gets the prize of the 3.
    for (const Json& prize : prizesOf(roomId).items())
        if (prize.has("places") && place <= prize["places"].asInt()) return theWorld->readPackage(prize["gives"]);
    return {};
}

// A loop match pays for every won hand, and again for every run of wins as long as its streak.
GivePackage handPrize(int roomId, bool won, int streak) {
    GivePackage paid;
    for (const Json& prize : prizesOf(roomId).items()) {
        // A streak entry of 3 pays at 3, 6 and 9 wins in a row. The test for a positive streak is
        // needed because 0 % 3 is 0, which would pay after a loss; the lower bound of 1 prevents a
        // division by zero. Entries add up, so one hand can earn several.
        const bool earned = (prize.has("wins") && won) ||
                            (prize.has("streak") && streak > 0 && streak % std::max(1, prize["streak"].asInt()) == 0);
        if (!earned) continue;
        for (const GiveItem& gift : theWorld->readPackage(prize["gives"]).giveItems) paid.giveItems.push_back(gift);
    }
    return paid;
}

std::string describe(const GivePackage& package) {
    std::vector<std::string> parts;
    for (const GiveItem& gift : package.giveItems)
        parts.push_back(gift.param2 > 0 ? format("{}{}", gift.param2, gift.name)
                                        : format("{}{}", gift.param1, gift.name));
    return text::join(parts, "、");
}

}  // namespace

MatchScores::MatchScores() { theLedger->db().define(SCHEMA); }

// A user without a row gets a default standing, from which book starts counting.
MatchScores::Standing MatchScores::standing(int roomId, int index, UserId userId) {
    const auto row = theLedger->db().first(
        "SELECT score, hands, streak, finished FROM match_scores WHERE room = ? AND instance = ? AND user = ?", roomId,
        index, userId);
    if (!row) return {};
    return {row->int64(0), static_cast<int>(row->int64(1)), static_cast<int>(row->int64(2)), row->int64(3) != 0};
}

int MatchScores::handsToPlay(int roomId) { return theWorld->roomSource(roomId)["match"]["hands"].asInt(); }

// The text announces a prize; it is empty when the hand earned none or the match is already
// finished for this user.
std::string MatchScores::book(int roomId, int index, UserId userId, Money change, bool won) {
    Standing now = standing(roomId, index, userId);
    if (now.finished) return {};
    now.score += change;
    ++now.hands;
    now.streak = won ? now.streak + 1 : 0;
    theLedger->db().run("INSERT OR REPLACE INTO match_scores VALUES (?, ?, ?, ?, ?, ?, 0)", roomId, index, userId,
                        now.score, now.hands, now.streak);
    // A match without a set number of hands counts for quests at its first hand; finish counts the
    // event for those that it closes.
    if (now.hands == 1 && handsToPlay(roomId) == 0) theQuests->count(userId, quest_event::MATCH);
    const GivePackage prize = handPrize(roomId, won, now.streak);
    if (prize.giveItems.empty()) return {};
    theLedger->give(userId, prize);
    return format("恭喜您本局获胜，获得比赛奖励：{}", describe(prize));
}

std::optional<std::string> MatchScores::finish(int roomId, int index, UserId userId, int place) {
    std::string told;
    const bool finished = theLedger->transact([&] {
        // Read inside the transaction that sets the flag, so a repeated call sees the finished row
        // and pays nothing more.
        const Standing now = standing(roomId, index, userId);
        if (now.finished) return false;
        theLedger->db().run("INSERT OR REPLACE INTO match_scores VALUES (?, ?, ?, ?, ?, ?, 1)", roomId, index, userId,
                            now.score, now.hands, now.streak);
        theQuests->count(userId, quest_event::MATCH);
        const GivePackage prize = placePrize(roomId, place);
        // A prize that cannot be given fails the whole call, and the caller gets no text.
        if (!prize.giveItems.empty() && !theLedger->give(userId, prize)) return false;
        told = prize.giveItems.empty() ? format("比赛结束，您获得第{}名，感谢参与！", place)
                                       : format("比赛结束，您获得第{}名！奖励：{}", place, describe(prize));
        return true;
    });
    if (!finished) return std::nullopt;
    return told;
}

}  // namespace qx::local
