// The month's ranking from the ledger: the bots' days of the month booked once up to today and no further, what each
// player's won rounds of that month brought, best first and none from another month, and faces at addresses that the
// server itself answers; an unknown ranking or a period that is not a month's first day is refused.
#include "WebFixture.h"

#include "base/Clock.h"
#include "local/Ranks.h"

namespace qx {

using local::theLedger;

class MonthRankingServicesTest : public WebFixture {
protected:
    static Json ranking(const User& user, std::string_view rank, std::string_view period) {
        return micro({.path = format("/activity/ranking/{}/{}", rank, period),
                      .userId = user.id,
                      .sessionKey = user.sessionKey});
    }
    static std::string periodOf(UnixTime time) {
        const LocalTime day = toLocalTime(time);
        return format("{}{:02}01", day.year, day.month);
    }
    static void won(const User& user, Money score, UnixTime time = 0) {
        theLedger->recordRound(user.id, {.gameId = 202, .outcome = local::RoundOutcome::Win, .score = score, .time = time});
    }
    static std::optional<std::size_t> placeOf(const Json& rows, UserId userId) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i]["user_id"].asInt() == userId) return i + 1;
        return std::nullopt;
    }

    Installed<local::Ranks> ranks{local::theRanks};
};

TEST_F(MonthRankingServicesTest, PlayersAreRankedByWhatTheirWonRoundsOfTheMonthBrought) {
    const UnixTime now = theClock->serverNow();
    const LocalTime today = toLocalTime(now);
    const UnixTime monthStart = toUnixTime({.year = today.year, .month = today.month, .day = 1});
    const User me = loggedIn(), other = loggedIn(), loser = loggedIn();
    won(me, 500'000);
    won(me, 300'000);
    won(other, 700'000);
    won(other, 200'000, monthStart - SECONDS_PER_DAY);  // last month's
    theLedger->recordRound(loser.id, {.gameId = 202, .outcome = local::RoundOutcome::Lose, .score = -900'000});

    const Json answer = ranking(me, "30001", periodOf(now));
    ASSERT_EQ(answer["code"].asInt(), 200) << answer.dump();
    const Json& rows = answer["data"];
    EXPECT_EQ(placeOf(rows, me.id), 1u);
    EXPECT_EQ(rows[0]["score"].asInt64(), 800'000);
    EXPECT_EQ(placeOf(rows, other.id), 2u);
    EXPECT_FALSE(placeOf(rows, loser.id));
    // The bots have played every day of the month so far.
    EXPECT_GE(rows.size(), local::theWorld->bots.size());
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GE(rows[i - 1]["score"].asInt64(), rows[i]["score"].asInt64());

    // Asked again, the days are not booked twice.
    EXPECT_EQ(ranking(me, "30001", periodOf(now))["data"].dump(), rows.dump());
}

TEST_F(MonthRankingServicesTest, LastMonthHoldsItsOwnRoundsAndNextMonthNone) {
    const UnixTime now = theClock->serverNow();
    const User me = loggedIn();
    const LocalTime today = toLocalTime(now);
    const UnixTime monthStart = toUnixTime({.year = today.year, .month = today.month, .day = 1});
    won(me, 900'000, monthStart - SECONDS_PER_DAY);
    const Json last = ranking(me, "30001", periodOf(monthStart - SECONDS_PER_DAY))["data"];
    EXPECT_EQ(placeOf(last, me.id), 1u);
    EXPECT_FALSE(placeOf(ranking(me, "30001", periodOf(now))["data"], me.id));
    EXPECT_TRUE(ranking(me, "30001", periodOf(monthStart + 40 * SECONDS_PER_DAY))["data"].empty());
}

TEST_F(MonthRankingServicesTest, FacesAreAddressesThatTheServerAnswers) {
    const User me = loggedIn();
    won(me, 900'000);
    const Json row = ranking(me, "30001", periodOf(theClock->serverNow()))["data"][0];
    const std::string address = row["header_img"].asString();
    const std::string base = theSettings->string("urls.base");
    ASSERT_TRUE(address.starts_with(base + "/face/")) << address;
    const auto face = theLedger->user(me.id)->faceId;
    EXPECT_TRUE(address.ends_with(format("/{}.png", face + 1))) << address;
    EXPECT_EQ(send({"GET", address.substr(base.size()), {}, std::nullopt}).status, 200);
    EXPECT_EQ(send({"GET", "/face/../ledger.db", {}, std::nullopt}).status, 404);
    EXPECT_EQ(send({"GET", "/customface/nothing.png", {}, std::nullopt}).status, 404);
}

TEST_F(MonthRankingServicesTest, AnUnknownRankingOrAPeriodThatIsNotAMonthIsRefused) {
    const User me = loggedIn();
    for (const auto& [rank, period] : std::vector<std::pair<std::string, std::string>>{
             {"30002", "20261201"}, {"30001", "20261202"}, {"30001", "20261301"}, {"30001", "2026121"},
             {"30001", "abc"}})
        EXPECT_NE(ranking(me, rank, period)["code"].asInt(), 200) << rank << " " << period;
}

}  // namespace qx
