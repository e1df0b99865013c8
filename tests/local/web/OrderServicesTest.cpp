// The recharge orders: what each kind of package gives once paid, paid only once, and the order's state as the
// lobby asks it.
#include "local/Orders.h"
#include "local/RechargeLimits.h"
#include "local/web/WebFixture.h"

namespace qx {

namespace {

// Orders are created over the web as a client does it, in the newer form, the older form or as a
// web page order, and then paid through the order service or a scanned code. The tests then
// compare the order's state with the ledger, the quests and the pay level. What they hold to
// throughout is that one order pays out once, however often it is charged, delivered again or
// scanned. Package contents are spelled out as numbers, so a change to a package shows up here.
constexpr int VC_300 = 30603;             // 315 VC
constexpr int VC_300_WITH_EXTRA = 30653;  // the same and 3000 wealth, through a plug-in that gives extra
constexpr int WEALTH_PACK = 30901;        // 45000 wealth and two card counters
constexpr int CARD_COUNTER = 2003;

}  // namespace

class OrderServicesTest : public WebFixture {
protected:
    // Signed with the user's oauth token, where other services take the session key. The whole
    // answer is returned, so a test can read either the refusal code or the order number.
    Json createOrder(const User& user, int rechargeId) {
        return micro({.method = "POST",
                      .path = "/recharge/app/pay/alipay",
                      .body = Json::object({{"recharge_id", std::to_string(rechargeId)}, {"platform", "android"}}),
                      .userId = user.id,
                      .token = user.oauthToken});
    }
    Json status(const User& user, const std::string& number) {
        return micro({.path = "/recharge/web/order/" + number, .userId = user.id, .token = user.oauthToken});
    }
    static Money balance(const User& user, local::Currency currency) {
        return local::theLedger->balance(user.id, currency);
    }

    // The order service and the monthly limits are installed for each test; the users are not
    // members, since some tests need two.
    Installed<local::Orders> orders{local::theOrders};
    Installed<local::RechargeLimits> limits{local::theRechargeLimits};
};

TEST_F(OrderServicesTest, aPaidOrderGivesItsPackageOnceAndSaysSo) {
    const User user = loggedIn();
    // Read beforehand because a new user may already hold wealth. Gold is compared with a plain
    // 315 below, which counts on a new user having none.
    const Money wealth = balance(user, local::Currency::Wealth);
    const Json order = createOrder(user, VC_300_WITH_EXTRA);
    ASSERT_EQ(order["code"].asInt(), 200);
    const std::string number = order["data"]["recharge_order_no"].asString();
    EXPECT_EQ(status(user, number)["data"]["order_status"].asInt(), 0);
    // An order that is not yet paid has nothing to deliver again.
    EXPECT_FALSE(local::theOrders->redeliver({{"recharge_order_no", number}}));

    EXPECT_TRUE(local::theOrders->charge({{"recharge_order_no", number}}));
    // Charging a paid order again still answers true but gives nothing more, and so does the
    // redelivery after it: the balance is 315, not 630 or 945.
    EXPECT_TRUE(local::theOrders->charge({{"recharge_order_no", number}}));
    EXPECT_TRUE(local::theOrders->redeliver({{"recharge_order_no", number}}));
    EXPECT_EQ(balance(user, local::Currency::Gold), 315);
    EXPECT_EQ(balance(user, local::Currency::Wealth), wealth + 3000);
    EXPECT_EQ(status(user, number)["data"]["order_status"].asInt(), 3);
}

// The phone that scans a code pays the newest order that is still open, each once.
TEST_F(OrderServicesTest, aScanPaysTheNewestOpenOrder) {
    const User user = loggedIn();
    const std::string first = createOrder(user, VC_300_WITH_EXTRA)["data"]["recharge_order_no"].asString();
    // Five seconds apart, the two orders have different times, so it is settled which one is the
    // newest.
    theClock->setServerNow(theClock->serverNow() + 5);
    const std::string second = createOrder(user, VC_300_WITH_EXTRA)["data"]["recharge_order_no"].asString();
    ASSERT_TRUE(local::theOrders->payNewestOpen(user.id));
    EXPECT_EQ(status(user, second)["data"]["order_status"].asInt(), 3);
    EXPECT_EQ(status(user, first)["data"]["order_status"].asInt(), 0);
    // With the newer order paid, the same call falls to the older one; a third call finds none
    // open and returns false.
    ASSERT_TRUE(local::theOrders->payNewestOpen(user.id));
    EXPECT_EQ(status(user, first)["data"]["order_status"].asInt(), 3);
    EXPECT_FALSE(local::theOrders->payNewestOpen(user.id));
    EXPECT_EQ(balance(user, local::Currency::Gold), 630);
}

TEST_F(OrderServicesTest, aPackGivesItsItemsBesideItsCurrency) {
    const User user = loggedIn();
    const Money wealth = balance(user, local::Currency::Wealth);
    // The user may own no counters yet, in which case the count of a default OwnedItem stands in.
    const int counters = local::theLedger->item(user.id, CARD_COUNTER).value_or(OwnedItem{}).count;
    const std::string number = createOrder(user, WEALTH_PACK)["data"]["recharge_order_no"].asString();
    ASSERT_TRUE(local::theOrders->charge({{"recharge_order_no", number}}));
    EXPECT_EQ(balance(user, local::Currency::Wealth), wealth + 45000);
    // Checked before the line below dereferences it, so a missing item fails the test instead of
    // breaking it.
    ASSERT_TRUE(local::theLedger->item(user.id, CARD_COUNTER));
    EXPECT_EQ(local::theLedger->item(user.id, CARD_COUNTER)->count, counters + 2);
}

TEST_F(OrderServicesTest, refusesUnknownPackagesOrdersAndOtherUsersOrders) {
    const User user = loggedIn();
    const User other = loggedIn();
    EXPECT_EQ(createOrder(user, 99999)["code"].asInt(), local::web::code::REFUSED);
    EXPECT_FALSE(local::theOrders->charge({{"recharge_order_no", "DL0"}}));
    // A notice without any order number is turned down just like one with an unknown number.
    EXPECT_FALSE(local::theOrders->charge({}));

    const std::string number = createOrder(user, VC_300)["data"]["recharge_order_no"].asString();
    // The other user is logged in with a token of his own, yet the order answers only to the user
    // who made it.
    EXPECT_EQ(status(other, number)["code"].asInt(), local::web::code::REFUSED);
    EXPECT_EQ(status(user, number)["code"].asInt(), 200);
}

// The older form of the order: the same order, paid once, and refused as the newer form refuses it.
TEST_F(OrderServicesTest, aFormOrderIsAnOrderOfItsPackage) {
    const User user = loggedIn();
    const auto formOrder = [&](int rechargeId) {
        return form("POST", "/v2/Recharge/Order",
                    format("{}&RechargeId={}&Channel=Alipay&platform=android&OrderInfo=", userForm(user), rechargeId));
    };
    const Json order = formOrder(VC_300);
    ASSERT_TRUE(order["IsSuccess"].asBool());
    const std::string number = order["recharge_order_no"].asString();
    EXPECT_EQ(order["pay_channel"].asString(), "Alipay");
    EXPECT_TRUE(local::theOrders->charge({{"recharge_order_no", number}}));
    EXPECT_TRUE(local::theOrders->charge({{"recharge_order_no", number}}));
    EXPECT_EQ(balance(user, local::Currency::Gold), 315);
    // The number from the older form is looked up through the newer status request, so both forms
    // share one set of orders.
    EXPECT_EQ(status(user, number)["data"]["order_status"].asInt(), 3);

    EXPECT_FALSE(formOrder(99999)["IsSuccess"].asBool());
    // The limit of 20 is below the price of this package, which the pay level test counts as 30
    // yuan, so the same order that went through above is now refused.
    local::theRechargeLimits->setLimit(user.id, 20);
    const Json refused = formOrder(VC_300);
    EXPECT_FALSE(refused["IsSuccess"].asBool());
    EXPECT_EQ(refused["Message"].asString(), "您账号的充值金额已经达到单月上限");
}

// The payment page's link pays only with the code that the user was shown, whose order number cannot be guessed.
TEST_F(OrderServicesTest, aWebOrderIsPaidOnlyWithItsOwnCode) {
    const User user = loggedIn();
    // Here the answer's data is the order number itself, a plain string and not an object.
    const auto webOrder = [&] {
        return micro({.method = "POST",
                      .path = "/recharge/web/order",
                      .body = Json::object({{"recharge_id", std::to_string(VC_300)}, {"channel", "web"}}),
                      .userId = user.id,
                      .token = user.oauthToken})["data"]
            .asString();
    };
    const std::string number = webOrder();
    const std::string next = webOrder();
    // The last four characters are cut off before comparing, so two numbers in a row must differ
    // in the part before them; a difference in the ending alone would not do.
    EXPECT_NE(number.substr(0, number.size() - 4), next.substr(0, next.size() - 4));
    const std::string code =
        micro({.path = "/recharge/web/pay/web?order_no=" + number, .userId = user.id, .token = user.oauthToken})["data"]
            .asString();
    ASSERT_TRUE(code.starts_with("dravelune-pay:" + number + "."));
    // The scan's answer is dropped: whether it paid is read from the order's status. The code is
    // encoded so that its punctuation survives the query string.
    const auto scan = [](const std::string& shown) { send({.url = "/pay/scan?qrcode=" + text::urlEncode(shown)}); };
    // In turn: no code at all, an empty one, a made-up one of 32 hex digits, the right one short
    // of its last character, and the right one put behind the other order's number.
    for (const std::string& forged :
         {"dravelune-pay:" + number, "dravelune-pay:" + number + ".",
          "dravelune-pay:" + number + ".0123456789abcdef0123456789abcdef", code.substr(0, code.size() - 1),
          "dravelune-pay:" + next + code.substr(code.find('.'))}) {
        scan(forged);
        EXPECT_EQ(local::theOrders->find(number)->status, local::OrderStatus::Open) << forged;
        // Both orders are checked each time, because the last forged text names the other order.
        EXPECT_EQ(local::theOrders->find(next)->status, local::OrderStatus::Open) << forged;
    }
    // The right code still pays after five failed scans, so a wrong scan neither closes the order
    // nor uses up its code.
    scan(code);
    EXPECT_EQ(local::theOrders->find(number)->status, local::OrderStatus::Delivered);
    EXPECT_EQ(balance(user, local::Currency::Gold), 315);
}

// A delivered order moves the recharge quest on, once, and the pay level label counts the yuan of what was paid.
TEST_F(OrderServicesTest, aDeliveredOrderAdvancesTheRechargeQuestAndRaisesThePayLevel) {
    constexpr int RECHARGE_QUEST = 100480;
    const User user = loggedIn();
    const auto payLevel = [&] {
        const Json labels =
            micro({.path = "/individual/user/scene?sceneId=2", .userId = user.id, .sessionKey = user.sessionKey});
        for (const Json& label : labels["data"]["data"].items())
            if (label["label"].asString() == "UE_PAY_LVL") return label["value"].asString();
        // A missing label gives "none", which the checks tell apart from a level of "0".
        return std::string("none");
    };
    EXPECT_EQ(payLevel(), "0");
    EXPECT_FALSE(local::theQuests->find(user.id, RECHARGE_QUEST)->IsComplete());
    const std::string number = createOrder(user, VC_300)["data"]["recharge_order_no"].asString();
    ASSERT_TRUE(local::theOrders->charge({{"recharge_order_no", number}}));
    // The repeated delivery must not count again: the pay level below is 30, where a second count
    // would make it 60.
    ASSERT_TRUE(local::theOrders->redeliver({{"recharge_order_no", number}}));
    EXPECT_TRUE(local::theQuests->find(user.id, RECHARGE_QUEST)->IsComplete());
    EXPECT_EQ(payLevel(), "30");
}

}  // namespace qx
