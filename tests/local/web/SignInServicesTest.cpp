// The activity sign-in service: a day's sign-in pays once and comes back the next day by the server's clock, and a
// saving scheme fills the piggy bank, whose beans wait at the period's end and are taken out once.
#include "local/SignIns.h"
#include "local/web/WebFixture.h"

namespace qx {

namespace {

constexpr int OK = local::web::code::OK;
constexpr int REFUSED = local::web::code::REFUSED;
constexpr int NOON = 60401;
constexpr int PIGGY_SIGN_IN = 70101;
constexpr int PIGGY_BANK = 70102;
constexpr int MONTH = 80101;
constexpr int MAKE_UP_CARD = 3201;

class SignInServicesTest : public WebFixture {
protected:
    Json call(std::string method, std::string path, Json body = Json::object()) {
        return micro({.method = std::move(method),
                      .path = std::move(path),
                      .body = std::move(body),
                      .userId = user.id,
                      .sessionKey = user.sessionKey});
    }
    Json signIn(int scheme) {
        return call("POST", "/activity/signin/" + std::to_string(scheme), Json::object({{"mobile", ""}, {"code", ""}}));
    }
    static void nextDay() { theClock->setServerNow(theClock->serverNow() + SECONDS_PER_DAY); }

    Installed<local::SignIns> signIns{local::theSignIns};
    User user = loggedIn();
};

TEST_F(SignInServicesTest, SignsInOnceADayByTheServerClock) {
    const std::string path = "/activity/signin/" + std::to_string(NOON);
    Json info = call("GET", path);
    ASSERT_EQ(info["code"].asInt(), OK);
    EXPECT_FALSE(info["data"].has("user_signin_data_dto"));
    EXPECT_EQ(info["data"]["award_info_volist"].size(), 1u);

    const Money before = local::theLedger->balance(user.id, local::Currency::Wealth);
    EXPECT_EQ(signIn(NOON)["data"]["flag"].asString(), "1");
    EXPECT_EQ(signIn(NOON)["code"].asInt(), REFUSED);
    EXPECT_EQ(local::theLedger->balance(user.id, local::Currency::Wealth), before + 3000);
    info = call("GET", path)["data"]["user_signin_data_dto"];
    EXPECT_EQ(info["last_signin_time"].asString(), formatTime(theClock->serverNow()));
    EXPECT_EQ(info["total_signin_times"].asInt(), 1);

    nextDay();
    EXPECT_EQ(signIn(NOON)["code"].asInt(), OK);
    EXPECT_EQ(local::theLedger->balance(user.id, local::Currency::Wealth), before + 6000);
    EXPECT_EQ(call("GET", "/activity/signin/99")["code"].asInt(), REFUSED);
}

TEST_F(SignInServicesTest, SavesIntoThePiggyBankUntilThePeriodEnds) {
    const std::string savings = "/activity/signin/reward_save?signin_scheme_id=" + std::to_string(PIGGY_BANK);
    const Json takeOut = Json::object({{"signin_scheme_id", std::to_string(PIGGY_BANK)}});
    const Money before = local::theLedger->balance(user.id, local::Currency::HappyBean);
    for (int day = 0; day < 3; ++day, nextDay()) ASSERT_EQ(signIn(PIGGY_SIGN_IN)["code"].asInt(), OK);
    Json bank = call("GET", savings)["data"];
    EXPECT_EQ(bank["next_period_reward"]["heppy_beans"].asInt64(), 100 + 200 + 300);
    EXPECT_EQ(bank["current_period_reward"]["heppy_beans"].asInt64(), 0);
    EXPECT_EQ(local::theLedger->balance(user.id, local::Currency::HappyBean), before);
    EXPECT_EQ(call("POST", "/activity/signin/reward_save", takeOut)["code"].asInt(), REFUSED);

    for (int day = 0; day < 4; ++day) nextDay();
    user.sessionKey = local::theAccounts->issueToken(user.id, local::TokenKind::Session).text;
    bank = call("GET", savings)["data"];
    EXPECT_EQ(bank["current_period_reward"]["heppy_beans"].asInt64(), 600);
    EXPECT_EQ(bank["next_period_reward"]["heppy_beans"].asInt64(), 0);
    EXPECT_EQ(call("POST", "/activity/signin/reward_save", takeOut)["code"].asInt(), OK);
    EXPECT_EQ(call("POST", "/activity/signin/reward_save", takeOut)["code"].asInt(), REFUSED);
    EXPECT_EQ(local::theLedger->balance(user.id, local::Currency::HappyBean), before + 600);
}

// A month's make-up fills the earliest missed day with a card, but only days since the user registered: a player
// who joined today has nothing to make up, and one who joined on the 8th may make up the 8th and the 9th on the 10th.
TEST_F(SignInServicesTest, MakesUpOnlyTheMissedDaysSinceTheUserRegistered) {
    const std::string path = "/activity/signin/" + std::to_string(MONTH);
    const auto repair = [&](int day) {
        HttpRequest request = signedRequest({.method = "POST",
                                             .path = path,
                                             .body = Json::object({{"repair_day", std::to_string(day)}}),
                                             .userId = user.id,
                                             .sessionKey = user.sessionKey});
        request.headers["action"] = "repair";
        return Json::parse(send(request).body).value_or(Json())["code"].asInt();
    };
    const auto registerAt = [&](UnixTime time) {
        UserProfile profile = local::theLedger->user(user.id).value();
        profile.registerTime = time;
        ASSERT_TRUE(local::theLedger->updateUser(profile));
    };
    theClock->setServerNow(toUnixTime({.year = 2026, .month = 6, .day = 10, .hour = 12}));
    ASSERT_TRUE(local::theLedger->addItem(user.id, MAKE_UP_CARD, 5));

    registerAt(theClock->serverNow() - 3600);
    EXPECT_EQ(repair(1), REFUSED);

    registerAt(toUnixTime({.year = 2026, .month = 6, .day = 8, .hour = 9}));
    EXPECT_EQ(repair(1), OK);
    EXPECT_EQ(repair(2), OK);
    EXPECT_EQ(repair(3), REFUSED);
    EXPECT_EQ(local::theLedger->item(user.id, MAKE_UP_CARD)->count, 3);
    EXPECT_EQ(call("GET", path)["data"]["user_signin_data_dto"]["signin_flags"].asString().substr(0, 3), "220");

    // Registered in an earlier month: the whole month gone by may be made up.
    registerAt(toUnixTime({.year = 2026, .month = 5, .day = 20}));
    EXPECT_EQ(repair(3), OK);
}

}  // namespace

}  // namespace qx
