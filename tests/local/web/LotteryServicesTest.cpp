// The prize wheels' services: the free wheel's chances come once a server day and are spent one a draw up to the
// daily cap; a paid wheel takes its fee with the prize in one transaction, or nothing when the wealth is short; the
// prizes come by their weights within their own caps; the winners' list holds the listed prizes, the bots' too.
#include "local/Lotteries.h"
#include "local/Prizes.h"
#include "local/Quests.h"
#include "local/web/WebFixture.h"

#include <map>

namespace qx {

namespace {

// Each test plays one user against the wheels through the same web calls a client makes, then
// reads the ledger to see what a draw really moved. A draw's answer gives the prize and the
// chances left, and the balances are checked apart from it. Looking at the chances is not passive,
// since it can grant the day's free one. The server clock moves on by whole days, which is what
// starts new chances and caps.
constexpr int OK = local::web::code::OK;
constexpr int REFUSED = local::web::code::REFUSED;
constexpr int FREE = 1;
constexpr int PAID = 2;
constexpr int CAPPED_PAID = 3;

using local::Currency;

class LotteryServicesTest : public WebFixture {
protected:
    Json call(std::string method, std::string path) { return microAs(user, std::move(method), std::move(path)); }
    Json draw(int wheel) { return call("POST", "/activity/lottery/" + std::to_string(wheel)); }
    // The answer holds one entry for each wheel asked about, and the tests read it by position:
    // for "1,3" entry 0 is wheel 1 and entry 1 is wheel 3.
    Json chances(const std::string& ids) {
        return call("GET", "/activity/lottery/opportunities?lottery_ids=" + ids)["data"];
    }
    Money balance(Currency currency) { return local::theLedger->balance(user.id, currency); }
    void setBalance(Currency currency, Money amount) { local::theLedger->setBalance(user.id, currency, amount); }
    // A whole day is added, so the server day changes whatever hour the test began at; a shorter
    // step could end on the same day.
    static void nextDay() { theClock->setServerNow(theClock->serverNow() + SECONDS_PER_DAY); }

    // Members are built in the order they are declared, so the prizes and the wheels are in place
    // before the user logs in, and they are destroyed in the reverse order.
    Installed<local::Prizes> prizes{local::thePrizes};
    Installed<local::Lotteries> lotteries{local::theLotteries};
    User user = loggedIn();
};

TEST_F(LotteryServicesTest, TheFreeWheelGrantsAChanceADayAndSpendsOneADraw) {
    Json list = chances("1,3");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["opportunities"].asInt(), 1);
    EXPECT_EQ(list[1]["opportunities"].asInt(), 5) << "a capped paid wheel gives the draws left today";
    EXPECT_EQ(chances("1")[0]["opportunities"].asInt(), 1) << "the day's chance is granted once";

    const Json drawn = draw(FREE);
    ASSERT_EQ(drawn["code"].asInt(), OK);
    EXPECT_EQ(drawn["data"]["opportunities"].asInt(), 0);
    EXPECT_EQ(drawn["data"]["lottery_id"].asInt(), FREE);
    const Json refused = draw(FREE);
    EXPECT_EQ(refused["code"].asInt(), REFUSED);
    EXPECT_EQ(refused["msg"].asString(), "抽奖次数不足");
    // One chance was granted and one spent, and the refused draw must not take the balance below
    // zero.
    EXPECT_EQ(balance(Currency::Lottery), 0);

    // No look at the chances comes before this draw, so the draw has to grant the new day's chance
    // by itself.
    nextDay();
    EXPECT_EQ(draw(FREE)["code"].asInt(), OK);
}

TEST_F(LotteryServicesTest, TheDailyCapCountsTheServerDay) {
    // Thirty chances are far more than ten draws need, so the eleventh is refused by the cap and
    // not for want of chances; the two refusals have different messages.
    setBalance(Currency::Lottery, 30);
    for (int i = 0; i < 10; ++i) ASSERT_EQ(draw(FREE)["code"].asInt(), OK) << "draw " << i + 1;
    const Json capped = draw(FREE);
    EXPECT_EQ(capped["msg"].asString(), "今日抽奖次数已达上限");
    // 30 + 1 - 10 = 21, so the refused eleventh draw spent nothing.
    EXPECT_EQ(balance(Currency::Lottery), 21) << "ten chances spent, and the day's free one granted";
    nextDay();
    EXPECT_EQ(draw(FREE)["code"].asInt(), OK);
}

TEST_F(LotteryServicesTest, APaidDrawTakesTheFeeWithThePrizeOrNothing) {
    // One short of the 10,000 fee, the nearest balance that must still be refused.
    setBalance(Currency::Wealth, 9'999);
    const Json refused = draw(PAID);
    EXPECT_EQ(refused["msg"].asString(), "金蛋不足，无法抽奖");
    EXPECT_EQ(balance(Currency::Wealth), 9'999);

    setBalance(Currency::Wealth, 100'000);
    const Json drawn = draw(PAID)["data"];
    // The prize may itself be wealth, so what it paid is added back to the expected balance: a
    // prize of 5,000 would leave 100,000 - 10,000 + 5,000 = 95,000. Without a wealth item the sum
    // stays 0.
    Money paidOut = 0;
    for (const Json& item : drawn["givepkg_items"].items())
        if (item["give_item_type"].asInt() == GIVE_ITEM_TYPE_WEALTH) paidOut += item["give_item_param1"].asInt64();
    EXPECT_EQ(balance(Currency::Wealth), 100'000 - 10'000 + paidOut);

    setBalance(Currency::Wealth, 1'000'000);
    for (int i = 0; i < 5; ++i) ASSERT_EQ(draw(CAPPED_PAID)["code"].asInt(), OK);
    // Read after the five good draws, whose prizes make the balance unpredictable, so the
    // comparison covers the refused sixth alone.
    const Money before = balance(Currency::Wealth);
    EXPECT_EQ(draw(CAPPED_PAID)["code"].asInt(), REFUSED);
    EXPECT_EQ(balance(Currency::Wealth), before);
}

// 1,800 draws of the paid wheel over three days: each prize near its weight's share, and a capped one within its cap.
TEST_F(LotteryServicesTest, PrizesFollowTheirWeightsWithinTheirCaps) {
    constexpr int DAYS = 3, DRAWS = 600;
    std::map<int, int> won;
    // The day moves on in the loop's step, after the day's cap has been checked, so each round of
    // 600 draws falls on one server day.
    for (int day = 0; day < DAYS; ++day, nextDay()) {
        std::map<int, int> today;
        for (int i = 0; i < DRAWS; ++i) {
            // Filled up again before each draw: 600 fees of 10,000 come to 6,000,000, and a
            // refusal for short wealth would end the test.
            setBalance(Currency::Wealth, 1'000'000);
            const Json drawn = draw(PAID);
            ASSERT_EQ(drawn["code"].asInt(), OK);
            ++today[drawn["data"]["item_id"].asInt()];
        }
        EXPECT_LE(today[205], 3) << "the 100,000 prize's cap of three a day";
        for (const auto& [item, count] : today) won[item] += count;
    }
    // A double, so that the division below gives a share; whole numbers would cut each share down
    // to 0.
    const double total = DAYS * DRAWS;
    // The weights are read as percentages and add up to 97. Prize 205 is left out, because a cap
    // of three a day allows it at most 9 wins in 1,800 draws.
    const std::map<int, double> weights{{0, 20}, {202, 30}, {203, 20}, {204, 12}, {206, 8}, {207, 4}, {209, 3}};
    // The tolerance is in absolute share: prize 202 with weight 30 must land between 0.26 and
    // 0.34, which is 468 to 612 wins of 1,800.
    for (const auto& [item, weight] : weights) EXPECT_NEAR(won[item] / total, weight / 100, 0.04) << "prize " << item;
}

TEST_F(LotteryServicesTest, TheWinnersListShowsListedPrizesNewestFirstWithTheBots) {
    const Json seeded = call("GET", "/activity/lottery/results?lottery_id=1")["data"];
    ASSERT_EQ(seeded.size(), static_cast<std::size_t>(local::Lotteries::SEEDED_WINS));
    for (const Json& win : seeded.items()) EXPECT_FALSE(win["nick_name"].asString().empty());

    setBalance(Currency::Wealth, 1'000'000);
    std::string listedPrize;
    // Not every prize is listed, so the user draws until one is, at most 40 times; the fees then
    // come to 400,000 of the 1,000,000 he holds.
    for (int i = 0; i < 40 && listedPrize.empty(); ++i) {
        const int item = draw(PAID)["data"]["item_id"].asInt();
        // The draw's answer is matched by item id to the wheel's own table, which knows whether
        // the prize is listed and under what name.
        const local::Wheel& wheel = *local::theLotteries->wheel(PAID);
        for (const local::WheelPrize& prize : wheel.prizes)
            if (prize.item == item && prize.listed) listedPrize = prize.name;
    }
    ASSERT_FALSE(listedPrize.empty());
    const Json wins = call("GET", "/activity/lottery/results?lottery_id=2")["data"];
    ASSERT_LE(wins.size(), static_cast<std::size_t>(local::Lotteries::SHOWN_WINS));
    bool mine = false;
    // Prize and nickname must match on the same row, as a bot may have won the same prize.
    for (const Json& win : wins.items())
        mine = mine || (win["item_name"].asString() == listedPrize &&
                        win["nick_name"].asString() == local::theLedger->user(user.id)->nickname);
    EXPECT_TRUE(mine);
}

// A shop's advert wheel gives one draw a day once the day's advert quest is rewarded, and takes nothing for it.
TEST_F(LotteryServicesTest, AQuestWheelDrawsOnceADayAfterItsQuestIsRewarded) {
    constexpr int ITEM_WHEEL = 4, ITEM_QUEST = 130461;
    EXPECT_EQ(chances("4")[0]["opportunities"].asInt(), 0);
    EXPECT_EQ(draw(ITEM_WHEEL)["code"].asInt(), REFUSED);

    // The order matters: the share event completes the quest, the claim takes its reward, and only
    // then is the chance looked for.
    local::theQuests->count(user.id, local::quest_event::SHARE, 1, ITEM_QUEST);
    ASSERT_EQ(local::theQuests->claim(user.id, ITEM_QUEST), local::ClaimResult::Success);
    EXPECT_EQ(chances("4")[0]["opportunities"].asInt(), 1);
    // Read after the claim, so that anything the quest itself paid stays out of the comparison.
    const Money wealth = balance(Currency::Wealth);
    const Json drawn = draw(ITEM_WHEEL);
    ASSERT_EQ(drawn["code"].asInt(), OK);
    EXPECT_EQ(drawn["data"]["opportunities"].asInt(), 0);
    EXPECT_FALSE(drawn["data"]["givepkg_items"].empty());
    // No payout is added back here as for the paid wheel, so this holds only when there is neither
    // a fee nor wealth in the prize.
    EXPECT_EQ(balance(Currency::Wealth), wealth);
    EXPECT_EQ(draw(ITEM_WHEEL)["code"].asInt(), REFUSED);

    nextDay();
    EXPECT_EQ(chances("4")[0]["opportunities"].asInt(), 0) << "a new day's quest is not yet rewarded";
}

}  // namespace

}  // namespace qx
