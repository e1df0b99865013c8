// The game's own service client against the local services: a quest claim is a PUT that names its action and sends
// no body, prize-wheel chances are asked for in the query, and neither carries a token.
#include "dravelune/views/task/MApiModule.h"
#include "engine/net/HttpClient.h"
#include "local/Ledger.h"
#include "local/Lotteries.h"
#include "local/Prizes.h"
#include "local/web/WebFixture.h"

namespace qx::game {
namespace {

class GameApiClientTest : public WebFixture {
protected:
    GameApiClientTest() {
        client.updateAppProperties({local::theWebServer->origin(), theSettings->string("app.id"), "release"});
        user = loggedIn();
        client.updateUserProperties({.userId = user.id, .sessionKey = user.sessionKey});
        theHttpClient->watch({this, [this](const HttpRequest& request) { sent.push_back(request); }});
    }

    void frame() override {
        theHttpClient->awaitAnswers([] { return local::theWebServer->serve(); });
        BaseTest::frame();
    }

    MApiCallback collect() {
        return {this, [this](bool ok, const MApiOutput& output) { answers.emplace_back(ok, output); }};
    }

    Installed<local::Prizes> prizes{local::thePrizes};
    Installed<local::Lotteries> lotteries{local::theLotteries};
    GameMApiClient client;
    User user;
    std::vector<HttpRequest> sent;
    std::vector<std::pair<bool, MApiOutput>> answers;
};

TEST_F(GameApiClientTest, AQuestClaimIsAPutWithItsActionAndNoBody) {
    local::theQuests->setProgress(user.id, 923, {QUEST_STATUS_SUCCESS, 1});
    client.requestQuestReward(collect(), 923);
    ASSERT_TRUE(until([&] { return !answers.empty(); }));
    ASSERT_TRUE(answers[0].first);
    EXPECT_TRUE(answers[0].second.succeeded());
    EXPECT_FALSE(answers[0].second.data["givepkg"]["givepkg_items"].empty());
    const HttpRequest& request = sent.at(0);
    EXPECT_EQ(request.method, "PUT");
    EXPECT_EQ(request.headers.at("action"), "reward");
    EXPECT_EQ(request.headers.at("x-qx-version"), "v3.1");
    EXPECT_EQ(request.headers.at("x-qx-stage"), "release");
    EXPECT_FALSE(request.headers.contains("x-qx-token"));
    EXPECT_FALSE(request.body);
}

// The free wheel's chances are the user's lottery balance, with the day's free chance added on the first visit.
TEST_F(GameApiClientTest, PrizeWheelChancesAreTheUsersLotteryBalance) {
    local::theLedger->add(user.id, local::Currency::Lottery, 2);
    client.requestLotteryOpportunities(collect(), "1");
    ASSERT_TRUE(until([&] { return !answers.empty(); }));
    ASSERT_TRUE(answers[0].first);
    EXPECT_TRUE(sent.at(0).url.ends_with("/activity/lottery/opportunities?lottery_ids=1")) << sent.at(0).url;
    EXPECT_FALSE(sent.at(0).body);
    EXPECT_EQ(answers[0].second.data[0]["lottery_id"].asInt(), 1);
    EXPECT_EQ(answers[0].second.data[0]["opportunities"].asInt(), 3);
}

}  // namespace
}  // namespace qx::game
