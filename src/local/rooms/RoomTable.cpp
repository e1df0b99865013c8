/*
 * Builds what a table shows and plays with from profiles and ledger records: a user's seat info,
 * his round counts, his tally for the day and a bot's stake. No state is kept here, so a result is
 * only as fresh as the call. The one write is the refill of a bot that has run low.
 */
#include "local/rooms/RoomTable.h"

#include "local/World.h"

namespace qx::local {

namespace {

// A bot sits down with twenty times the room's floor, and never with less than 100000.
constexpr Money BOT_STAKES = 20;
constexpr Money BOT_LEAST_WEALTH = 100000;

}  // namespace

Currency currencyOf(ScoreType type) { return type == ScoreType::HAPPYBEAN ? Currency::HappyBean : Currency::Wealth; }

RoomUserInfo userInfo(const UserProfile& profile, Money balance) {
    RoomUserInfo info;
    info.id = profile.id;
    info.nickName = profile.nickname;
    info.gender = profile.gender;
    info.faceId = profile.faceId;
    info.customFace = profile.customFace;
    info.wealth = balance;
    // Outside a match the score is the money itself; in a match the player classes overwrite it
    // after this call.
    info.score = balance;
    info.charm = profile.charm;
    // The tickets of earlier tables, which the seat's bar shows from the start.
    info.ticket = theLedger->balance(profile.id, Currency::AwardTicket);
    info.status = UserStatus::Free;
    return info;
}

void addRounds(RoomUserInfo& info, int gameId) {
    const auto games = theLedger->games(info.id);
    const auto played = games.find(gameId);
    if (played == games.end()) return;
    info.winRound = played->second.winRound;
    info.lostRound = played->second.lostRound;
    info.drawRound = played->second.drawRound;
    info.fleeRound = played->second.fleeRound;
    info.breakRound = played->second.breakRound;
}

game::msg::TodayRoundInfo todayOf(UserId userId, int gameId) {
    game::msg::TodayRoundInfo day;
    for (const GameRecord& round : theLedger->rounds(userId, startOfDay(theClock->serverNow()))) {
        const RoomInfo* room = theWorld->room(round.roomId);
        // A room that the world does not know counts as a money room.
        if (round.gameId != gameId || (room && room->scoreType == ScoreType::MATCH)) continue;
        ++day.playedRounds;
        if (round.outcome == RoundOutcome::Win) ++day.winRounds;
        // Losses are booked as negative scores, so this is a net sum: +500 and -300 give 200.
        day.winMoney += round.score;
    }
    return day;
}

// A floor of 3000 gives 60000, raised to 100000; a floor of 10000 gives 200000.
Money botWealth(const HouseRules& rules) { return std::max<Money>(rules.minScore * BOT_STAKES, BOT_LEAST_WEALTH); }

Money botWealth(const HouseRules& rules, UserId botId) {
    const Money held = theLedger->balance(botId, Currency::Wealth);
    // The minimum of 1 makes a bot with nothing refill even where the floor is 0.
    if (held >= std::max<Money>(rules.minScore, 1)) return held;
    const Money refilled = botWealth(rules);
    theLedger->setBalance(botId, Currency::Wealth, refilled);
    return refilled;
}

}  // namespace qx::local
