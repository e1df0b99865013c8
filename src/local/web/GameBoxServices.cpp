// The records of the private rooms that a user played in, each with its rounds, and the replays of those rounds.
#include "base/Files.h"
#include "base/Text.h"
#include "local/rooms/GameBoxes.h"
#include "local/web/Endpoints.h"

#include <algorithm>

namespace qx::local::web {

namespace {

Json roundJson(const FinishedBox::Round& round) {
    Json scores = Json::array();
    for (const Money score : round.scores) scores.push(Json::object({{"ScoreDiff", score}}));
    Json entry = Json::object({{"CurrentRound", round.number}, {"BeginTime", round.started}});
    if (!round.saveId.empty()) entry.set("GameSaveId", round.saveId);
    entry.set("GameRoundsPlayers", scores);
    return entry;
}

Json boxJson(const FinishedBox& box) {
    Json players = Json::array();
    for (const FinishedBox::Seat& seat : box.seats)
        players.push(Json::object({{"Nickname", seat.nickname}, {"ScoreDiff", seat.total}}));
    Json rounds = Json::array();
    for (const FinishedBox::Round& round : box.rounds) rounds.push(roundJson(round));
    return Json::object({{"BoxCode", box.code},
                         {"BeginTime", box.created},
                         {"GameId", box.gameId},
                         {"Players", players},
                         {"GameRounds", rounds}});
}

// The rooms that ended at the stamp sent or later, the last ended first; the stamp to send next is the latest end
// among them, so that a room that ends in that same second is still found.
Json roundLogs(FormCall& call) {
    std::vector<int> games;
    for (const std::string& piece : text::split(call.field({"gameId", "GameId"}), "&"))
        if (const auto id = text::toInt(text::trim(piece))) games.push_back(*id);
    const UnixTime since = text::toInt64(call.field({"TimeStamp"})).value_or(0);
    Json data = Json::array();
    UnixTime stamp = since;
    for (const FinishedBox& box : theGameBoxes->finishedOf(call.userId, games, since)) {
        stamp = std::max(stamp, box.ended);
        data.push(boxJson(box));
    }
    Json result = formAnswer(true);
    result.set("TimeStamp", stamp);
    result.set("Data", data);
    return result;
}

}  // namespace

void addGameBoxServices(Router& router) {
    addForm(router, "GET", "/v2/GameBox/RoundLogs", Access::User, roundLogs);
    addFormText(router, "GET", "/replays/{saveId}", Access::User, [](FormCall& call) -> std::optional<std::string> {
        const auto found = call.request.values.find("saveId");
        const std::string saveId = found == call.request.values.end() ? std::string() : found->second;
        return isPlainName(saveId) ? theGameBoxes->replay(call.userId, saveId) : std::nullopt;
    });
}

}  // namespace qx::local::web
