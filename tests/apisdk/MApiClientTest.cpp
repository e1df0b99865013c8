/*
 * Drives a client for signed web requests against local services running in the same process, and
 * checks what it sends, what it logs and what its callbacks receive. The fixture records outgoing
 * requests in one list and callback results in another, so a test can compare the two. Time moves
 * only as a test waits, and each frame serves the local server before the base frame runs. Some
 * tests replace the HTTP transport to alter a request on its way or to answer with a made-up
 * response.
 */
#include "apisdk/MApiClient.h"
#include "engine/net/HttpClient.h"
#include "local/web/WebFixture.h"

namespace qx {

namespace {

constexpr int CODE_OK = 200;

// What one callback received. The code stays empty when the answer held none that could be read,
// or when no answer came, as after a timeout.
struct Answer {
    bool ok = false;
    std::optional<int> code;
    Json data;
};

}  // namespace

// The client against the local services over HTTP, with the clock driven as the application drives it.
class MApiClientTest : public WebFixture {
protected:
    MApiClientTest() {
        client->setAppProperties({local::theWebServer->origin(), theSettings->string("app.id"), "release"});
        // Sees the requests that the client sends on its own too, so a token refresh and the
        // repeat after it count in the list.
        theHttpClient->watch({this, [this](const HttpRequest& request) { sent.push_back(request); }});
    }

    // The server gets its turn while the HTTP client waits for answers, so these are in before the
    // base frame moves the rest on.
    void frame() override {
        theHttpClient->awaitAnswers([] { return local::theWebServer->serve(); });
        BaseTest::frame();
    }

    // Hands over credentials that the user already has. This adds no request, and the tests that
    // count what was sent rely on that.
    void logIn(const User& user) {
        client->setUserProperties({user.id, user.sessionKey, user.oauthToken, user.refreshToken});
    }

    // Appends instead of overwriting, because one request can call back twice: once with the
    // refusal and once after the refresh.
    MApiCallback collect() {
        return {this, [this](bool ok, const MApiOutput& output) { answers.push_back({ok, output.code, output.data}); }};
    }

    Installed<MApiClient> client{theMApiClient};
    std::vector<HttpRequest> sent;
    std::vector<Answer> answers;
};

TEST_F(MApiClientTest, SendsEmptyCredentialsBeforeALoginAndSignsWhatTheServiceChecks) {
    client->requestGuestRegister(collect(), 202, "device-1", "", 3);
    ASSERT_TRUE(until([&] { return !answers.empty(); }));
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].code, CODE_OK);
    EXPECT_EQ(answers[0].data.size(), 1U);
    // The header must be there with an empty value; at() would throw if it were left out.
    EXPECT_EQ(sent.at(0).headers.at("x-qx-sessionkey"), "");
}

TEST_F(MApiClientTest, RefreshesAnExpiredTokenAndSendsTheRequestOnceMore) {
    const User user = loggedIn();
    logIn(user);
    client->setDebugMode(true);
    // The expiry is set at the accounts only, so the client finds out from the refusal of its next
    // request.
    local::theAccounts->expireTokens(user.id, local::TokenKind::Oauth);

    client->requestIsRealName(collect());
    ASSERT_TRUE(until([&] { return answers.size() == 2; }));
    // A further second of frames would bring in a third answer, if the client repeated the request
    // again.
    wait(1);
    ASSERT_EQ(answers.size(), 2U);  // the refused answer, then the answer to the request sent again
    EXPECT_EQ(answers[0].code, MApiOutput::CODE_OAUTH_TOKEN_EXPIRED);
    EXPECT_EQ(answers[1].code, CODE_OK);
    ASSERT_EQ(sent.size(), 3U);
    EXPECT_TRUE(text::contains(sent[1].url, "/account/app/login/refresh_token"));
    EXPECT_EQ(splitUrl(sent[2].url).path, "/account/safety/is_real_name");
    EXPECT_NE(sent[2].headers.at("x-qx-token"), user.oauthToken);
    // The repeat carries a new token and also a new signature, not the one of the refused request.
    EXPECT_NE(sent[2].headers.at("x-qx-sign"), sent[0].headers.at("x-qx-sign"));

    // The last entry is the token obtained by the refresh, so both the old and the new one are
    // looked for.
    for (const std::string& secret : {user.oauthToken, user.refreshToken, user.sessionKey, client->getOauthToken()})
        EXPECT_FALSE(text::contains(logged.text, secret));
    EXPECT_TRUE(text::contains(logged.text, "[MApiClient INFO]:"));
    EXPECT_TRUE(text::contains(logged.text, "x-qx-userid:"));  // the other headers are logged
}

TEST_F(MApiClientTest, RefreshesOnlyOnceAndNeverForTheRefreshItself) {
    const User user = loggedIn();
    logIn(user);
    local::theAccounts->expireTokens(user.id, local::TokenKind::Oauth);
    local::theAccounts->expireTokens(user.id, local::TokenKind::Refresh);
    client->requestIsRealName(collect());
    wait(2);
    ASSERT_EQ(answers.size(), 1U);  // a refused refresh leaves the caller with the first answer
    EXPECT_EQ(answers[0].code, MApiOutput::CODE_OAUTH_TOKEN_EXPIRED);
    // The refused request and the one attempt to refresh; nothing is repeated after that.
    EXPECT_EQ(sent.size(), 2U);
    EXPECT_EQ(client->getOauthToken(), user.oauthToken);
}

TEST_F(MApiClientTest, FailsAfterTenSecondsWhenTheServerIsSilent) {
    logIn(loggedIn());
    local::theWebServer->setSilent(true);
    client->requestIsRealName(collect());
    // The two waits stand on either side of the limit: nothing at 9.9 seconds, a failure by 10.1.
    wait(9.9);
    EXPECT_TRUE(answers.empty());
    wait(0.2);
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_FALSE(answers[0].ok);
    EXPECT_FALSE(answers[0].code);
}

TEST_F(MApiClientTest, RefusesAnAlteredRequest) {
    const User user = loggedIn();
    logIn(user);
    // The body is swapped after the client has signed it, so the signature belongs to rule 1002
    // while the service reads rule 8.
    theHttpClient->setTransport([](const HttpRequest& request) {
        HttpRequest altered = request;
        altered.body = R"({"relief_rule_id": "8"})";
        return std::optional(local::theWebServer->handle(altered));
    });
    client->requestGetRelief(collect(), {.schemeId = 1003, .ruleId = 1002});
    ASSERT_TRUE(until([&] { return !answers.empty(); }));
    // A refusal by the service is still an answer, so the flag is true and only the code tells of
    // the refusal.
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].code, local::web::code::SIGN_WRONG);
}

TEST_F(MApiClientTest, CallsBackFalseWithoutSendingWhenAValueIsMissing) {
    logIn(loggedIn());
    client->requestOrderStatus(collect(), "");
    client->requestCreateOrder(collect(), {.payChannel = "alipay", .platform = "android"});
    client->requestGetRelief(collect(), {.schemeId = 1003});
    client->requestShoppingInMall(collect(), {.mallInstId = 31003, .priceType = "wealth"});
    EXPECT_TRUE(answers.empty());  // never inside the call
    wait(0.1);
    ASSERT_EQ(answers.size(), 4U);
    for (const Answer& answer : answers) EXPECT_FALSE(answer.ok);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(text::contains(logged.text, "[MApiClient ERROR]:rechargeId is a required param"));
}

}  // namespace qx

namespace qx {

// The flag, the code and the success value are separate: a plain code 200 gives success, the same
// code beside "success": false does not, and the text "none" leaves a valid answer without a code.
TEST_F(MApiClientTest, TakesOnlyAJsonObjectWithASuccessfulStatusAsAnAnswer) {
    const struct {
        int status;
        const char* body;
        bool ok;
        std::optional<int> code;
        bool success;
    } cases[] = {
        {206, R"({"code": 200})", true, 200, true},
        {207, R"({"code": 200})", false, {}, false},
        {200, "", false, {}, false},
        {200, "[1, 2]", false, {}, false},
        {200, R"({"code": 200, "success": false})", true, 200, false},
        {200, R"({"code": "200"})", true, 200, false},  // a code sent as text sets no success
        {200, R"({"code": "none"})", true, {}, false},
    };
    for (const auto& [status, body, ok, code, success] : cases) {
        theHttpClient->setTransport([&](const HttpRequest&) {
            return std::optional(HttpResponse{status, body, "application/json"});
        });
        std::optional<MApiOutput> output;
        std::optional<bool> answered;
        client->requestIsRealName({this, [&](bool isOk, const MApiOutput& given) {
                                       answered = isOk;
                                       output = given;
                                   }});
        // Both values are set in the same callback, so the output can be read once the flag has
        // arrived.
        ASSERT_TRUE(until([&] { return answered.has_value(); })) << body;
        EXPECT_EQ(*answered, ok) << status << " " << body;
        EXPECT_EQ(output->code, code) << body;
        EXPECT_EQ(output->success, success) << body;
    }
}

}  // namespace qx
