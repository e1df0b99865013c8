// A minor's monthly recharge limit: orders past it are refused, and the raise takes a guardian's commitment checked
// with his SMS code on the official road, once, for the amount and the number that were checked.
#include "local/Orders.h"
#include "local/RechargeLimits.h"
#include "local/web/Verification.h"
#include "local/web/WebFixture.h"

namespace qx {

namespace {

constexpr int VC_60 = 30601;   // 6 yuan
constexpr int VC_120 = 30602;  // 12 yuan
constexpr const char* GUARDIAN = "13800138000";
constexpr const char* MINOR_ID = "110105201203150038";
constexpr int OK = local::web::code::OK;

}  // namespace

class RechargeLimitServicesTest : public WebFixture {
protected:
    Json call(const std::string& method, const std::string& path, Json body = Json::object()) {
        return micro(
            {.method = method, .path = path, .body = std::move(body), .userId = user.id, .token = token});
    }
    int order(int rechargeId) {
        const Json answer =
            call("POST", "/recharge/app/pay/alipay", Json::object({{"recharge_id", std::to_string(rechargeId)}}));
        if (answer["code"].asInt() == OK)
            local::theOrders->charge({{"recharge_order_no", answer["data"]["recharge_order_no"].asString()}});
        return answer["code"].asInt();
    }
    Json verify(int credit, const std::string& code, const std::string& idNumber = MINOR_ID) {
        return call("GET", format("/recharge/web/limit/verify?credit={}&id_num={}&phone_num={}&verify_code={}", credit,
                                  idNumber, GUARDIAN, code));
    }
    Json increase(int credit, int userType, const std::string& idNumber = MINOR_ID,
                  const std::string& phone = GUARDIAN) {
        Json body = Json::object({{"credit", std::to_string(credit)}, {"user_type", std::to_string(userType)}});
        if (!idNumber.empty()) body.set("id_num", idNumber);
        if (!phone.empty()) body.set("phone_num", phone);
        return call("POST", "/recharge/web/limit/increase", std::move(body));
    }
    std::int64_t maxCredit() { return call("GET", "/recharge/web/limit")["data"]["max_credit"].asInt64(); }

    Installed<local::Orders> orders{local::theOrders};
    Installed<local::RechargeLimits> limits{local::theRechargeLimits};
    const User user = loggedIn();
    std::string token = user.oauthToken;  // renewed after the clock has moved past its life
};

TEST_F(RechargeLimitServicesTest, anOrderPastTheMonthsLimitIsRefusedUntilItIsRaised) {
    EXPECT_EQ(order(VC_120), OK);  // no limit for a player not known to be a minor
    local::theRechargeLimits->setLimit(user.id, 20);
    EXPECT_EQ(order(VC_60), OK);  // 18 of 20 yuan
    EXPECT_EQ(order(VC_60), local::web::code::RECHARGE_MAX_MONTH);
    EXPECT_EQ(local::theLedger->balance(user.id, local::Currency::Gold), 180);

    EXPECT_EQ(maxCredit(), 8000);
    ASSERT_EQ(increase(2000, 1, "", "")["code"].asInt(), OK);
    EXPECT_EQ(maxCredit(), 6000);
    EXPECT_EQ(order(VC_60), OK);

    // A new month starts from the limit itself again.
    theClock->setServerNow(theClock->serverNow() + 40 * SECONDS_PER_DAY);
    EXPECT_EQ(local::theRechargeLimits->raisable(user.id), 8000);
    EXPECT_EQ(*local::theRechargeLimits->limitOf(user.id), 20);
}

// Orders made side by side, each within the limit while none was paid, are not all paid past it: the payment that
// would cross the limit is refused and takes nothing, and the order stays open.
TEST_F(RechargeLimitServicesTest, ordersMadeBeforeAnyWasPaidAreNotPaidPastTheLimit) {
    local::theRechargeLimits->setLimit(user.id, 20);
    std::vector<std::string> numbers;
    for (int made = 0; made < 2; ++made) {
        const Json answer =
            call("POST", "/recharge/app/pay/alipay", Json::object({{"recharge_id", std::to_string(VC_120)}}));
        ASSERT_EQ(answer["code"].asInt(), OK);
        numbers.push_back(answer["data"]["recharge_order_no"].asString());
    }
    EXPECT_TRUE(local::theOrders->charge({{"recharge_order_no", numbers[0]}}));
    EXPECT_FALSE(local::theOrders->charge({{"recharge_order_no", numbers[1]}}));
    EXPECT_FALSE(local::theOrders->payNewestOpen(user.id));
    EXPECT_EQ(local::theOrders->find(numbers[1])->status, local::OrderStatus::Open);
    EXPECT_EQ(local::theLedger->balance(user.id, local::Currency::Gold), 120);
    EXPECT_EQ(local::theOrders->paidSince(user.id, 0), 1200);

    // Once the limit is raised the same order can be paid.
    ASSERT_EQ(increase(2000, 1, "", "")["code"].asInt(), OK);
    EXPECT_TRUE(local::theOrders->charge({{"recharge_order_no", numbers[1]}}));
    EXPECT_EQ(local::theLedger->balance(user.id, local::Currency::Gold), 240);
}

// An order made at the end of a month and paid in the next counts in the month it was paid.
TEST_F(RechargeLimitServicesTest, anOrderCountsInTheMonthItIsPaid) {
    local::theRechargeLimits->setLimit(user.id, 20);
    const Json made = call("POST", "/recharge/app/pay/alipay", Json::object({{"recharge_id", std::to_string(VC_120)}}));
    ASSERT_EQ(made["code"].asInt(), OK);
    theClock->setServerNow(theClock->serverNow() + 40 * SECONDS_PER_DAY);
    token = local::theAccounts->issueToken(user.id, local::TokenKind::Oauth).text;
    EXPECT_TRUE(local::theOrders->charge({{"recharge_order_no", made["data"]["recharge_order_no"].asString()}}));
    EXPECT_EQ(order(VC_120), local::web::code::RECHARGE_MAX_MONTH);  // 24 of 20 yuan this month
    EXPECT_EQ(order(VC_60), OK);
}

TEST_F(RechargeLimitServicesTest, theOfficialRaiseTakesOnlyACheckedCommitmentAndOnlyOnce) {
    local::theRechargeLimits->setLimit(user.id, 0);
    EXPECT_EQ(increase(2000, 0)["msg"].asString(), "请先完成监护人验证");

    theSettings->set("web.sms_code", "012345");
    ASSERT_TRUE(local::web::theVerification->sendSms("recharge_increase", GUARDIAN));
    EXPECT_EQ(verify(2000, "12345")["msg"].asString(), "验证码错误");  // the leading zero is part of the code
    ASSERT_EQ(verify(4000, "012345")["code"].asInt(), OK);

    EXPECT_EQ(increase(2000, 0)["code"].asInt(), local::web::code::REFUSED);  // not the amount that was checked
    EXPECT_EQ(increase(4000, 0)["code"].asInt(), local::web::code::REFUSED);  // the refusal spent it
    EXPECT_EQ(maxCredit(), 8000);

    wait(local::web::Verification::SMS_INTERVAL + 1);
    ASSERT_TRUE(local::web::theVerification->sendSms("recharge_increase", GUARDIAN));
    ASSERT_EQ(verify(4000, "012345")["code"].asInt(), OK);
    EXPECT_EQ(increase(4000, 0, MINOR_ID, "13900139000")["code"].asInt(), local::web::code::REFUSED);
    wait(local::web::Verification::SMS_INTERVAL + 1);
    ASSERT_TRUE(local::web::theVerification->sendSms("recharge_increase", GUARDIAN));
    ASSERT_EQ(verify(4000, "012345")["code"].asInt(), OK);
    ASSERT_EQ(increase(4000, 0)["code"].asInt(), OK);
    EXPECT_EQ(maxCredit(), 4000);
    EXPECT_EQ(increase(4000, 0)["code"].asInt(), local::web::code::REFUSED);
    EXPECT_EQ(maxCredit(), 4000);
}

TEST_F(RechargeLimitServicesTest, refusesAmountsThatAreNoStepOrPastTheCeiling) {
    local::theRechargeLimits->setLimit(user.id, 0);
    for (const int credit : {0, 1000, 2500, 10000, -2000})
        EXPECT_EQ(increase(credit, 1, "", "")["msg"].asString(), "提升额度超出可提升范围") << credit;
    ASSERT_EQ(increase(8000, 1, "", "")["code"].asInt(), OK);
    EXPECT_EQ(maxCredit(), 0);
    EXPECT_EQ(increase(2000, 1, "", "")["code"].asInt(), local::web::code::REFUSED);
    EXPECT_EQ(*local::theRechargeLimits->limitOf(user.id), 8000);
}

}  // namespace qx
