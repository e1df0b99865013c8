// The scores and prizes of the local matches: the prize of each place, the prizes of a loop match's won hands and
// runs, and the reward texts that the lobby shows, which must name what is paid.
#include "local/rooms/MatchScores.h"
#include "base/Text.h"
#include "host/SessionFixture.h"
#include "local/World.h"
#include "local/rooms/RoomTable.h"

#include <gtest/gtest.h>

#include <regex>

namespace qx {
namespace {

using local::Currency;

// Books hands and finishes matches on a MatchScores, then compares the guest's balances in the
// ledger with those before. A standing belongs to a match room, an instance index and a user, so a
// new index gives the same guest a fresh start. The last two tests leave MatchScores aside and
// check the day's totals and the world's reward texts.
constexpr int TIMED_MATCH = 1301;
constexpr int LOOP_MATCH = 1303;

class MatchScoresTest : public SessionTest {
protected:
    struct Purse {
        Money wealth, tickets, diamonds;
        // Compares all three currencies, so a prize paid in the wrong one fails too.
        bool operator==(const Purse&) const = default;
    };
    Purse purse() const {
        return {local::theLedger->balance(userId, Currency::Wealth),
                local::theLedger->balance(userId, Currency::AwardTicket),
                local::theLedger->balance(userId, Currency::Diamond)};
    }
    // Works with differences, so the tests need not know what a new guest starts with.
    Purse gained(const Purse& before) const {
        const Purse now = purse();
        return {now.wealth - before.wealth, now.tickets - before.tickets, now.diamonds - before.diamonds};
    }

    // Initialised after the SessionTest base, and anew for each test, because gtest builds a
    // fixture for every one.
    UserId userId = newGuest();
    local::MatchScores scores;
};

TEST_F(MatchScoresTest, EachPlaceGetsItsPrizeOnce) {
    const struct {
        int place;
        Purse prize;
        const char* told;
    } cases[] = {
        {1, {5000, 2, 0}, "比赛结束，您获得第1名！奖励：5000金蛋、2奖券"},
        {2, {2000, 0, 0}, "比赛结束，您获得第2名！奖励：2000金蛋"},
        {4, {800, 0, 0}, "比赛结束，您获得第4名！奖励：800金蛋"},
        {5, {0, 0, 0}, "比赛结束，您获得第5名，感谢参与！"},
    };
    int index = 0;
    for (const auto& [place, prize, told] : cases) {
        // Without a new index the second case would meet a standing that is already finished and
        // get no prize.
        ++index;
        const Purse before = purse();
        local::theLedger->transact([&] {
            scores.book(TIMED_MATCH, index, userId, -30, false);
            return true;
        });
        EXPECT_EQ(gained(before), (Purse{0, 0, 0})) << "a match hand is not paid in wealth";
        EXPECT_EQ(scores.finish(TIMED_MATCH, index, userId, place), std::optional<std::string>(told));
        EXPECT_EQ(gained(before), prize) << place;
        // The repeat asks for first place, the richest prize, so a second payment would show: the
        // guest in fourth place must stay at 800 and not reach 5800.
        EXPECT_FALSE(scores.finish(TIMED_MATCH, index, userId, 1));
        EXPECT_EQ(gained(before), prize) << place;
        EXPECT_TRUE(scores.standing(TIMED_MATCH, index, userId).finished);
        EXPECT_EQ(scores.standing(TIMED_MATCH, index, userId).score, -30);
    }
}

TEST_F(MatchScoresTest, ALoopMatchPaysEveryWonHandAndEveryRunOfThree) {
    // The loss in the third hand breaks a run of two. If it did not, the fourth hand would count
    // as the third win and bring the run's prize too early.
    const struct {
        bool won;
        Purse prize;
    } hands[] = {
        {true, {500, 0, 0}}, {true, {500, 0, 0}}, {false, {0, 0, 0}},
        {true, {500, 0, 0}}, {true, {500, 0, 0}}, {true, {2000, 1, 1}},  // the third won hand in a row
    };
    Money score = 0;
    for (const auto& [won, prize] : hands) {
        const Purse before = purse();
        std::string told;
        local::theLedger->transact([&] {
            told = scores.book(LOOP_MATCH, 1, userId, won ? 40 : -40, won);
            return true;
        });
        score += won ? 40 : -40;
        EXPECT_EQ(gained(before), prize);
        // A won hand returns a text about its prize, a lost one an empty string.
        EXPECT_EQ(told.empty(), !won);
        // The score runs 40, 80, 40, 80, 120, 160: prizes are paid in the ledger and do not enter
        // it.
        EXPECT_EQ(scores.standing(LOOP_MATCH, 1, userId).score, score);
    }
    // Paying for the run does not set the streak back to 0.
    EXPECT_EQ(scores.standing(LOOP_MATCH, 1, userId).streak, 3);
    EXPECT_EQ(scores.standing(LOOP_MATCH, 1, userId).hands, 6);
}

TEST_F(MatchScoresTest, TodaysMoneyLeavesOutTheMatchHands) {
    constexpr int WEALTH_ROOM = 1011;
    // Both rounds have the same game id, so only the room tells the match hand from the other.
    local::theLedger->recordRound(
        userId, {.gameId = 202, .roomId = TIMED_MATCH, .outcome = local::RoundOutcome::Win, .score = 500});
    local::theLedger->recordRound(
        userId, {.gameId = 202, .roomId = WEALTH_ROOM, .outcome = local::RoundOutcome::Lose, .score = -40});
    const auto day = local::todayOf(userId, 202);
    // With the match hand counted these would be 2 rounds, 1 win and 460.
    EXPECT_EQ(day.playedRounds, 1);
    EXPECT_EQ(day.winRounds, 0);
    EXPECT_EQ(day.winMoney, -40);
}

// Each line of a reward text names, in order, the amounts that its prize entry gives.
TEST_F(MatchScoresTest, TheRewardTextsNameWhatIsPaid) {
    const std::regex amount(R"((\d+)<(\w+)>)");
    int matches = 0;
    for (const Json& room : local::theWorld->source()["rooms"].items()) {
        const Json& match = room["match"];
        if (match.isNull()) continue;
        ++matches;
        const auto lines = text::split(match["rewards"].asString(), "\n");
        const auto prizes = match["prizes"].items();
        // The loop uses the line number as an index into prizes, so unequal counts must stop the
        // test here.
        ASSERT_EQ(lines.size(), prizes.size()) << room["id"].asInt();
        for (std::size_t line = 0; line < lines.size(); ++line) {
            std::vector<std::pair<std::string, Money>> named;
            // The iterator refers to the line and the regex without copying them, so both must
            // outlive it.
            for (std::sregex_iterator it(lines[line].begin(), lines[line].end(), amount), end; it != end; ++it)
                named.emplace_back((*it)[2].str(), std::stoll((*it)[1].str()));
            std::vector<std::pair<std::string, Money>> given;
            for (const Json& give : prizes[line]["gives"].items())
                given.emplace_back(give[0].asString(), give[1].asInt64());
            // Vectors compare in order: the right amounts named in another order fail.
            EXPECT_EQ(named, given) << lines[line];
        }
    }
    // Keeps the test from passing on a world where the loop found no match to check.
    EXPECT_EQ(matches, 3);
}

}  // namespace
}  // namespace qx
