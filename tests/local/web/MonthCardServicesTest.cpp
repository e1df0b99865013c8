// Month cards on the servers: a card bought in the mall is held once and returns its package once a server day until
// its days are used up; the legacy card reports and pays the same way through the older form.
#include "WebFixture.h"

#include "local/MonthCards.h"

namespace qx {

using local::Currency;
using local::theLedger;

namespace {

// Follows a month card from purchase through its daily returns to its last day, and the legacy
// card through the older form requests. Purchases and returns go through the web services, while
// control commands set a card to a chosen number of used days, so no test has to live through a
// month. Money is checked in the ledger before and after each step, and the server clock is moved
// to reach the next day.
constexpr int OK = 200;
constexpr int CARD = 1;
constexpr int CARD_ITEM = 31401;  // sells card 1 for 300 VC
constexpr int LEGACY_CARD = 30690;
constexpr int CARD_DAYS = 30;
constexpr Money DAILY_WEALTH = 30000;

}  // namespace

class MonthCardServicesTest : public WebFixture {
protected:
    // The body runs after the members are initialised, so user is already logged in although it is
    // declared further down. The control commands name no user and act on the one set here.
    MonthCardServicesTest() { local::theControl->currentUser = user.id; }

    Json call(const std::string& method, const std::string& path, Json body = Json::object()) const {
        return microAs(user, method, path, std::move(body));
    }
    Json buy() const {
        return call("POST", "/mall/mall_item/" + std::to_string(CARD_ITEM),
                    Json::object({{"price_type", "gold"}, {"exchange_count", "1"}, {"mall_inst_id", "31003"}}));
    }
    // Asks the server anew on each call, so a check made after a purchase or a return sees the new
    // state.
    Json cards() const { return call("GET", "/mall/user_month_cards")["data"]; }
    Json receive() const { return call("PUT", "/mall/user_month_cards/" + std::to_string(CARD)); }
    Money wealth() const { return theLedger->balance(user.id, Currency::Wealth); }

    User user = loggedIn();
};

TEST_F(MonthCardServicesTest, ACardIsBoughtOnceAndReturnsOnceAServerDay) {
    // Enough for two cards: after the first, 700 - 300 = 400 still covers the price, so the second
    // purchase is refused because the card is held and not for want of VC.
    theLedger->setBalance(user.id, Currency::Gold, 700);
    EXPECT_EQ(cards().size(), 0U);
    EXPECT_NE(receive()["code"].asInt(), OK);

    const Json bought = buy();
    ASSERT_EQ(bought["code"].asInt(), OK);
    EXPECT_EQ(bought["data"]["givepkg_items"][0]["give_item_param1"].asInt64(), 300000);
    EXPECT_EQ(theLedger->balance(user.id, Currency::Gold), 400);
    // Already held: refused, and nothing paid.
    EXPECT_EQ(buy()["msg"].asString(), "您已拥有该月卡，无需重复购买");
    EXPECT_EQ(theLedger->balance(user.id, Currency::Gold), 400);

    ASSERT_EQ(cards().size(), 1U);
    EXPECT_EQ(cards()[0]["month_card_id"].asInt(), CARD);
    EXPECT_EQ(cards()[0]["returned_times"].asInt(), 0);
    // The field is absent until the first return, not present and empty.
    EXPECT_FALSE(cards()[0].has("last_return_time"));

    // Read after the purchase, so the 300,000 paid at once stays apart from the 30,000 a day.
    const Money before = wealth();
    const Json first = receive();
    ASSERT_EQ(first["code"].asInt(), OK);
    EXPECT_EQ(first["data"]["givepkg"]["givepkg_items"].size(), 2U);
    EXPECT_EQ(wealth(), before + DAILY_WEALTH);
    EXPECT_NE(receive()["code"].asInt(), OK);
    EXPECT_EQ(wealth(), before + DAILY_WEALTH);
    EXPECT_EQ(cards()[0]["returned_times"].asInt(), 1);
    EXPECT_EQ(cards()[0]["last_return_time"].asString(), formatTime(theClock->serverNow(), "%Y-%m-%d %H:%M:%S"));

    theClock->setServerNow(theClock->serverNow() + SECONDS_PER_DAY);
    EXPECT_EQ(receive()["code"].asInt(), OK);
    // Two returns on two days make 60,000; the refused one between them added nothing.
    EXPECT_EQ(wealth(), before + 2 * DAILY_WEALTH);
}

TEST_F(MonthCardServicesTest, AUsedUpCardLeavesTheListAndMayBeBoughtAgain) {
    theLedger->setBalance(user.id, Currency::Gold, 600);
    // The card is set to 29 returns used of 30, so the single return below uses it up. The command
    // gives back no value when it succeeds.
    ASSERT_EQ(local::theControl->run(format("monthcard mall {} {}", CARD, CARD_DAYS - 1)), std::nullopt);
    ASSERT_EQ(receive()["code"].asInt(), OK);
    EXPECT_EQ(cards().size(), 0U);
    ASSERT_EQ(buy()["code"].asInt(), OK);
    // The new card counts from 0 and does not carry on from the 30 of the old one.
    EXPECT_EQ(cards()[0]["returned_times"].asInt(), 0);
}

TEST_F(MonthCardServicesTest, TheLegacyCardReportsItsDaysAndPaysOnceADay) {
    const std::string fields = userForm(user);
    // Without a card the answer leaves the field out, and asking to be paid fails.
    EXPECT_FALSE(form("GET", "/v2/UserRechargeData/MonthCard", fields).has("MonthCard"));
    EXPECT_FALSE(form("POST", "/v2/UserRechargeData/MonthCard", fields)["IsSuccess"].asBool());

    ASSERT_EQ(local::theControl->run(format("monthcard legacy {} 4", LEGACY_CARD)), std::nullopt);
    const Json state = form("GET", "/v2/UserRechargeData/MonthCard", fields);
    EXPECT_EQ(state["MonthCard"]["RechargeId"].asInt(), LEGACY_CARD);
    // Four days used leave 30 - 4 = 26; the payment below uses a fifth and leaves 25.
    EXPECT_EQ(state["Days"].asInt(), CARD_DAYS - 4);
    EXPECT_FALSE(state["HasReceived"].asBool());

    const Money before = wealth();
    const Json paid = form("POST", "/v2/UserRechargeData/MonthCard", fields);
    ASSERT_TRUE(paid["IsSuccess"].asBool());
    // The legacy card has its own daily amount, 20,000 and not the mall card's 30,000.
    EXPECT_EQ(paid["DailyWealth"].asInt64(), 20000);
    EXPECT_EQ(paid["MonthCard"]["GivePackage"]["Items"][0]["ItemParam"].asInt(), 2003);
    EXPECT_EQ(paid["Days"].asInt(), CARD_DAYS - 5);
    EXPECT_EQ(wealth(), before + 20000);
    // A second request on the same day fails, and the balance read after it shows a single
    // payment.
    EXPECT_FALSE(form("POST", "/v2/UserRechargeData/MonthCard", fields)["IsSuccess"].asBool());
    EXPECT_TRUE(form("GET", "/v2/UserRechargeData/MonthCard", fields)["HasReceived"].asBool());
    EXPECT_EQ(wealth(), before + 20000);
}

}  // namespace qx
