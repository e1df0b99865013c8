/*
 * Builds the rank lists from the rounds and balances in the ledger, and fills them with rounds
 * invented for the world's bots. Both kinds of list book the bots' days before they query, or the
 * bots would be missing from the answer. A booking is marked by game and day, so repeated
 * questions add nothing. Lists are sorted best first, with ties going to the lower user id, and
 * then cut to their length; a user's place is looked up in such a finished list.
 */
#include "local/Ranks.h"

#include "base/Clock.h"
#include "base/Random.h"
#include "base/Text.h"
#include "local/Accounts.h"
#include "local/Control.h"
#include "local/Ledger.h"
#include "local/World.h"

#include <algorithm>

namespace qx::local {

namespace {

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS rank_status (user INTEGER, type INTEGER, takes_part INTEGER, PRIMARY KEY (user, type));
)";
// A bot's day elsewhere: so many rounds, each won or lost by up to so much, and the activity points it earns.
constexpr int BOT_ROUNDS_LOW = 2;
constexpr int BOT_ROUNDS_HIGH = 12;
constexpr int BOT_ROUND_SCORE = 3000;
constexpr int BOT_ACTIVITY_A_ROUND = 10;
// A bot's past day is spread over the afternoon.
constexpr UnixTime BOT_DAY_START = 13 * SECONDS_PER_HOUR;
constexpr UnixTime BOT_ROUND_GAP = 20 * SECONDS_PER_MINUTE;
constexpr Money MONTH_PLAYER_SCORE = 800;

}  // namespace

Ranks::Ranks() {
    theLedger->db().define(SCHEMA);
    // Newcomers who have already won this month, for a month's ranking longer than the bots alone make.
    theControl->add("month players", "COUNT", {this, [](ControlArgs& args) {
                                                   const int count = args.integer();
                                                   if (!args.ok() || count < 0) return args.fail("give a count");
                                                   // Each newcomer is a fresh account with a single won
                                                   // round of the month's game, which is enough to
                                                   // enter the month's ranking.
                                                   for (int player = 0; player < count; ++player) {
                                                       const UserId guest = theAccounts->createUser();
                                                       theLedger->recordRound(guest, {.gameId = MONTH_GAME,
                                                                                      .outcome = RoundOutcome::Win,
                                                                                      .score = MONTH_PLAYER_SCORE});
                                                   }
                                               }});
}

bool Ranks::takesPart(UserId userId, RankType type) {
    const auto row = theLedger->db().first("SELECT takes_part FROM rank_status WHERE user = ? AND type = ?", userId,
                                           static_cast<int>(type));
    // No row means that the user takes part, so only those who have made a choice are stored.
    return !row || row->integer(0) != 0;
}

bool Ranks::setTakesPart(UserId userId, RankType type, bool takesPart) {
    // Inserting and updating both change one row, so a result of 1 means that the choice was
    // stored either way.
    return theLedger->db().run(
               "INSERT INTO rank_status (user, type, takes_part) VALUES (?, ?, ?) ON CONFLICT (user, type) DO UPDATE "
               "SET takes_part = excluded.takes_part",
               userId, static_cast<int>(type), takesPart ? 1 : 0) == 1;
}

// The span includes its start and excludes its end: a round at midnight belongs to the new day
// alone, so today and yesterday never share one.
Money Ranks::dayScore(UserId userId, int gameId, UnixTime from, UnixTime to) {
    Money score = 0;
    for (const GameRecord& round : theLedger->rounds(userId, from))
        if (round.gameId == gameId && round.time < to) score += round.score;
    return score;
}

// Today's rounds are played now; those of a day gone by within it.
void Ranks::playBotsDay(int gameId, UnixTime day) {
    // Holds only if the day is given as its midnight, which both callers ensure.
    const bool today = day == startOfDay(theClock->serverNow());
    theLedger->transact([&] {
        // The mark and the rounds belong to one transaction, so that a day isn't marked as booked
        // without its rounds.
        if (!theLedger->once(format("rank-day:{}:{}", gameId, day))) return false;
        for (const UserProfile& bot : theWorld->bots) {
            // Seeded by day and bot, so the same bot draws the same day whenever it is booked. The
            // draws must keep their order, the number of rounds first and then win and score for
            // each, or the results change.
            Random chance(static_cast<std::uint64_t>(day) * 7919 + static_cast<std::uint64_t>(bot.id));
            const int rounds = chance.between(BOT_ROUNDS_LOW, BOT_ROUNDS_HIGH);
            for (int round = 0; round < rounds; ++round) {
                const bool won = chance.chance(0.5);
                const Money score = chance.between(1, BOT_ROUND_SCORE) * (won ? 1 : -1);
                // In a past day the third round, index 2, falls at 13:40, and a twelfth would fall
                // at 16:40, well within the day.
                theLedger->recordRound(bot.id, {.gameId = gameId,
                                                .outcome = won ? RoundOutcome::Win : RoundOutcome::Lose,
                                                .score = score,
                                                .time = today ? 0 : day + BOT_DAY_START + round * BOT_ROUND_GAP});
            }
            // Added once for the whole day: 5 rounds bring 50 activity points, won or lost.
            theLedger->add(bot.id, Currency::ActiveScore, static_cast<Money>(rounds) * BOT_ACTIVITY_A_ROUND);
        }
        return true;
    });
}

RankedUser Ranks::of(UserId userId, RankType type, int gameId) {
    // An unknown user gets an empty profile, not a failure.
    RankedUser ranked{.profile = theLedger->user(userId).value_or(UserProfile{})};
    if (type == RankType::Activity) {
        ranked.score = theLedger->balance(userId, Currency::ActiveScore);
        return ranked;
    }
    const UnixTime today = startOfDay(theClock->serverNow());
    // The game matters only from here on; the activity rank has returned above, and its yesterday
    // stays 0.
    ranked.score = dayScore(userId, gameId, today, today + SECONDS_PER_DAY);
    ranked.yesterday = dayScore(userId, gameId, today - SECONDS_PER_DAY, today);
    return ranked;
}

std::vector<RankedUser> Ranks::list(RankType type, int gameId) {
    playBotsDay(gameId, startOfDay(theClock->serverNow()));
    std::vector<RankedUser> ranked;
    const UnixTime today = startOfDay(theClock->serverNow());
    // Activity points are a balance, so every user is looked at. The score rank needs only those
    // with a round of this game since yesterday began, as yesterday's score can earn a place too.
    const std::vector<Row> users =
        type == RankType::Activity
            ? theLedger->db().query("SELECT id FROM users")
            : theLedger->db().query("SELECT DISTINCT user FROM rounds WHERE time >= ? AND game = ?",
                                    today - SECONDS_PER_DAY, gameId);
    for (const Row& row : users) {
        const auto userId = static_cast<UserId>(row.int64(0));
        if (!takesPart(userId, type)) continue;
        RankedUser user = of(userId, type, gameId);
        // A day's score of -500 is still listed if yesterday's wasn't 0, while in the activity
        // rank nothing but points above 0 counts.
        if (user.score > 0 || (type == RankType::Score && user.yesterday != 0)) ranked.push_back(std::move(user));
    }
    std::ranges::stable_sort(ranked, [](const RankedUser& a, const RankedUser& b) {
        // The id settles ties, so equal scores keep their order from one call to the next.
        return a.score != b.score ? a.score > b.score : a.profile.id < b.profile.id;
    });
    if (ranked.size() > LIST_LENGTH) ranked.resize(LIST_LENGTH);
    return ranked;
}

std::vector<RankedUser> Ranks::month(UnixTime monthStart) {
    LocalTime next = toLocalTime(monthStart);
    // December's 12 gives month 1 of the next year, March's 3 gives 4.
    next = {.year = next.month == 12 ? next.year + 1 : next.year, .month = next.month % 12 + 1, .day = 1};
    const UnixTime monthEnd = toUnixTime(next);
    // Bounds the loop, so that days still to come in the current month aren't booked ahead; today
    // is included.
    const UnixTime today = startOfDay(theClock->serverNow());
    // A day later than the next midnight, so that a short or long day of a clock change counts once.
    for (UnixTime day = startOfDay(monthStart); day <= today && day < monthEnd;
         day = startOfDay(day + SECONDS_PER_DAY + 2 * SECONDS_PER_HOUR))
        playBotsDay(MONTH_GAME, day);
    std::vector<RankedUser> ranked;
    // Lost rounds are left out, not subtracted: a win of 800 and a loss of 3000 make 800. Users
    // with no won round get no row at all.
    for (const Row& row : theLedger->db().query(
             "SELECT user, SUM(score) FROM rounds WHERE time >= ? AND time < ? AND score > 0 GROUP BY user",
             monthStart, monthEnd)) {
        const auto profile = theLedger->user(static_cast<UserId>(row.int64(0)));
        // A user whose profile the ledger can't give is passed over.
        if (profile) ranked.push_back({.profile = *profile, .score = row.int64(1)});
    }
    std::ranges::stable_sort(ranked, [](const RankedUser& a, const RankedUser& b) {
        return a.score != b.score ? a.score > b.score : a.profile.id < b.profile.id;
    });
    if (ranked.size() > MONTH_LENGTH) ranked.resize(MONTH_LENGTH);
    return ranked;
}

std::optional<int> Ranks::place(const std::vector<RankedUser>& list, UserId userId) const {
    const auto found = std::ranges::find(list, userId, [](const RankedUser& user) { return user.profile.id; });
    // The list is searched as it was cut, so a user ranked below its last entry has no place
    // either.
    if (found == list.end()) return std::nullopt;
    return static_cast<int>(found - list.begin()) + 1;
}

}  // namespace qx::local
