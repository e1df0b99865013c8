/*
 * Answers who is online, what motto a bot shows and whom to recommend, from a shipped JSON source
 * and two ledger tables. Real users are judged by their lobby session, with the table supplying
 * only the last logout; bots take a stored row first and otherwise a pattern from the source.
 * Patterns and mottos are dealt out by a bot's position in theWorld->bots, so reordering that list
 * changes them. Changes to presence also notify friends through contacts.
 */
#include "local/People.h"

#include "base/Files.h"
#include "base/Log.h"
#include "local/Ledger.h"
#include "local/World.h"
#include "local/lobby/Contacts.h"
#include "local/lobby/Lobby.h"

namespace qx::local {

namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS presence (user INTEGER PRIMARY KEY, online INTEGER, logout INTEGER, room INTEGER);
CREATE TABLE IF NOT EXISTS recommend_turns (user INTEGER PRIMARY KEY, next INTEGER);
)";
constexpr UnixTime SECONDS_PER_MINUTE = 60;

// Each access defines the tables first, so no method depends on another having run before it. The
// statements are IF NOT EXISTS, so repeating them leaves existing rows alone.
Database& db() {
    theLedger->db().define(SCHEMA);
    return theLedger->db();
}

// The result serves both as the test for a bot, -1 meaning none, and as the number that picks its
// pattern and motto.
std::ptrdiff_t botIndex(UserId userId) {
    const auto& bots = theWorld->bots;
    const auto found = std::ranges::find(bots, userId, &UserProfile::id);
    return found == bots.end() ? -1 : found - bots.begin();
}

}  // namespace

Json People::shipped() {
    auto source = Json::parse(thePaths->readResource("local/people.json").value_or(""));
    if (!source) log::error("local/people.json is missing or is not JSON");
    return std::move(source).value_or(Json());
}

People::People(Json source) : _source(std::move(source)) {}

std::optional<Presence> People::stored(UserId userId) const {
    const auto row = db().first("SELECT online, logout, room FROM presence WHERE user = ?", userId);
    if (!row) return std::nullopt;
    return Presence{row->integer(0) != 0, row->int64(1), row->integer(2)};
}

Presence People::presenceOf(UserId userId) const {
    const std::ptrdiff_t bot = botIndex(userId);
    if (bot < 0) {
        // The session decides, not the stored online flag. An online user gets logout time 0, and
        // so does an offline one without a row; the room stays 0 for both.
        const bool online = theLobby->sessionOf(userId) != nullptr;
        return {online, online ? 0 : stored(userId).value_or(Presence{}).logoutTime, 0};
    }
    if (auto set = stored(userId)) return *set;
    const auto& pattern = _source["presence"].items();
    if (pattern.empty()) return {true, 0, 0};
    // The pattern repeats when there are more bots than entries: with 3 entries, the bot at index
    // 4 takes entry 1.
    const Json& entry = pattern[static_cast<std::size_t>(bot) % pattern.size()];
    const std::string state = entry["state"].asString();
    // Counted back from the present at each call, so a bot with 5 minutes always left 300 seconds
    // ago.
    if (state == "away") return {false, theClock->serverNow() - entry["minutes"].asInt64() * SECONDS_PER_MINUTE, 0};
    return {true, 0, state == "game" ? entry["room"].asInt() : 0};
}

void People::setPresence(UserId bot, Presence presence) {
    db().run("INSERT OR REPLACE INTO presence VALUES (?, ?, ?, ?)", bot, presence.online, presence.logoutTime,
             presence.roomId);
    contacts::touchFriendsOf(bot);
}

void People::loggedOut(UserId userId) {
    // The row also resets the online flag and the room, whatever was stored.
    db().run("INSERT OR REPLACE INTO presence VALUES (?, 0, ?, 0)", userId, theClock->serverNow());
    contacts::touchFriendsOf(userId);
}

std::string People::mottoOf(UserId bot) const {
    const auto& mottos = _source["mottos"].items();
    const std::ptrdiff_t index = botIndex(bot);
    // The empty test also guards the remainder below against division by zero.
    if (index < 0 || mottos.empty()) return {};
    return mottos[static_cast<std::size_t>(index) % mottos.size()].asString();
}

std::vector<UserId> People::recommend(UserId userId, int limit) {
    std::vector<UserId> strangers;
    // The fixed order by id gives the stored position its meaning from one call to the next; ?1
    // binds the same user in both places.
    for (const Row& row : db().query("SELECT id FROM users WHERE id != ?1 AND id NOT IN "
                                     "(SELECT other FROM contacts WHERE user = ?1) ORDER BY id",
                                     userId))
        strangers.push_back(row.integer(0));
    if (strangers.empty() || limit <= 0) return {};
    // The remainder keeps the position in range even if the list has shrunk since. With 5
    // strangers and a limit of 3, the first batch from 0 takes 0, 1, 2 and stores 3; the next
    // takes 3, 4, 0 and stores 6, which then starts at 1.
    const auto start = static_cast<std::size_t>(db().number("SELECT next FROM recommend_turns WHERE user = ?", userId) %
                                                std::ssize(strangers));
    std::vector<UserId> batch;
    // Stopping after one full round keeps anyone from appearing twice when the limit exceeds the
    // list.
    for (std::size_t at = 0; at < strangers.size() && std::ssize(batch) < limit; ++at)
        batch.push_back(strangers[(start + at) % strangers.size()]);
    db().run("INSERT OR REPLACE INTO recommend_turns VALUES (?, ?)", userId,
             static_cast<std::int64_t>(start + batch.size()));
    return batch;
}

}  // namespace qx::local
