// The cross-promotion: which games are offered at which rounds and on which channels, the order in which pop-up runs
// show them, and a game's dialog that takes only the answer to its own claim, whose quest pays once.
#include "plugin/qxPluginPromotionGame/PromotionGameLayers.h"
#include "support/AppTest.h"

#include "base/Http.h"
#include "base/Text.h"
#include "engine/Desktop.h"
#include "hall/controller/UrlCommand.h"
#include "hall/core/MicroServiceApi.h"
#include "host/Myself.h"
#include "local/Ledger.h"
#include "local/Quests.h"
#include "local/web/WebServer.h"

#include <gtest/gtest.h>

#include <regex>

namespace qx {
namespace {

constexpr int PARTNER_QUEST = 130530;
constexpr int MERROWICK_QUEST = 130531;

std::string shortName(const std::string& pluginName) {
    return text::replaceAll(text::replaceAll(pluginName, "PromotionGame", ""), "Layer", "");
}

class PromotionGameTest : public LoggedInTest {
protected:
    PromotionGameModule& module = thePromotionGameModule;

    void addRounds(int count) {
        app.server(format("rounds won {} 202", count));
        app.wait(1);
    }
    // A pop-up run as the road takes it: the picked game, and each next one as the one before closes by its close
    // button.
    std::string run() {
        module.initModule();
        std::vector<std::string> shown;
        for (const PromotionGameInfo* game = module.getPopPromotionGameShow(); game;
             game = module.nextShowPromotionGame()) {
            shown.push_back(shortName(game->pluginName));
            module.setPromotionGamePopState(game->pluginName, true);
        }
        return text::join(shown, " ");
    }
    std::string offered() {
        std::vector<std::string> names;
        for (const PromotionGameInfo& game : module.getPromotionGamelist())
            names.push_back(shortName(game.pluginName) + (game.pop ? "+" : ""));
        return text::join(names, " ");
    }
    void rewardMerrowick() {
        app.server(format("quest {} 1", MERROWICK_QUEST));
        ASSERT_EQ(local::theQuests->claim(theMyself->GetId(), MERROWICK_QUEST), local::ClaimResult::Success);
        app.wait(1);
    }
    // The partner's page, visited through the lobby's sign-in as a browser would.
    static void visitPartner() {
        const HttpResponse signIn = local::theWebServer->handle({.url = UrlCommand::torvaneAddress({})});
        std::smatch target;
        ASSERT_TRUE(std::regex_search(signIn.body, target, std::regex(R"(url=([^"]+))"))) << signIn.body;
        local::theWebServer->handle({.url = std::regex_replace(target[1].str(), std::regex("&amp;"), "&")});
    }
};

TEST_F(PromotionGameTest, EachRunStartsWithTheGameNotYetPickedAtTheseRoundsAndShowsTheOthersAfterIt) {
    addRounds(12);
    EXPECT_EQ(run(), "Merrowick Pellastry Torvane");
    EXPECT_EQ(run(), "Pellastry Merrowick Torvane");
    EXPECT_EQ(run(), "Torvane Merrowick Pellastry");
    EXPECT_EQ(run(), "") << "each game pops up once for each total";
    EXPECT_FALSE(module.isShowPromotionGame());
    addRounds(1);
    EXPECT_EQ(run(), "Merrowick Pellastry Torvane");
}

TEST_F(PromotionGameTest, GamesAreOfferedFromTheirRoundsAndARewardedOneOnlyFollowsAtAWholeMultiple) {
    rewardMerrowick();
    EXPECT_FALSE(module.initModule()) << "no rounds offer nothing";
    addRounds(9);
    EXPECT_FALSE(module.initModule());
    addRounds(1);
    ASSERT_TRUE(module.initModule());
    EXPECT_EQ(offered(), "Merrowick Pellastry Torvane") << "at a multiple every game may follow";
    addRounds(1);
    module.initModule();
    EXPECT_EQ(offered(), "Merrowick+ Pellastry Torvane");
    EXPECT_EQ(run(), "Pellastry Torvane") << "a rewarded game is never picked, nor follows between multiples";
    module.upDataPromotionGame();
    EXPECT_EQ(offered(), "Pellastry Torvane") << "a refresh drops the rewarded game";
    addRounds(9);
    EXPECT_EQ(run(), "Pellastry Merrowick Torvane");
}

TEST(PromotionGameChannelTest, ChannelsAreMatchedAsPlainSubstrings) {
    const auto keeps = [](const char* channels, std::string_view channel) {
        const auto entry = Json::parse(format(R"({{"pluginName": "A"{}}})", channels));
        return !promotionGamesOn({PromotionGameInfo::fromJson(*entry)}, channel).empty();
    };
    EXPECT_TRUE(keeps("", "release"));
    EXPECT_TRUE(keeps(R"(, "channels": "all")", "release"));
    EXPECT_TRUE(keeps(R"(, "channels": ["Hua"])", "HuaWei"));
    EXPECT_FALSE(keeps(R"(, "channels": ["Oppo"])", "release"));
    EXPECT_FALSE(keeps(R"(, "channels": [])", "release"));
    EXPECT_FALSE(keeps(R"(, "channels": ["Hua.*"])", "HuaWei"));
    EXPECT_FALSE(keeps(R"(, "channels": [""])", "release"));
}

TEST_F(PromotionGameTest, TheDialogTakesOnlyItsOwnClaimsAnswerAndTheQuestPaysOnce) {
    addRounds(12);
    visitPartner();
    app.wait(1);
    ASSERT_TRUE(module.initModule());
    const auto& games = module.getPromotionGamelist();
    const auto torvane = std::ranges::find(games, "PromotionGameTorvaneLayer", &PromotionGameInfo::pluginName);
    ASSERT_NE(torvane, games.end());
    ASSERT_TRUE(openPromotionGameLayer(*torvane, false));
    app.frame();
    ASSERT_TRUE(shown("receive_btn")) << "the visit completed the quest";
    EXPECT_FALSE(shown("goto_btn"));

    const UserId me = theMyself->GetId();
    const Money tickets = local::theLedger->balance(me, local::Currency::AwardTicket);
    // A claim that fails on the way says so and leaves the dialog as it was, to be tried again.
    app.server("web fail");
    app.tap("receive_btn");
    app.until("\"获取数据失败，请稍后再试\"");
    EXPECT_TRUE(shown("PromotionGameTorvaneLayer/receive_btn"));
    EXPECT_EQ(local::theLedger->balance(me, local::Currency::AwardTicket), tickets);
    app.wait(3);
    app.tap("receive_btn");
    app.until([] { return shown("ReceiveRewardsLayer"); }, "the rewards");
    EXPECT_EQ(local::theLedger->balance(me, local::Currency::AwardTicket), tickets + 5);
    app.back();
    app.wait(1);
    EXPECT_TRUE(shown("PromotionGameTorvaneLayer")) << "the dialog stays under its rewards";

    // Another screen's claim of the same quest is refused; its answer is not this dialog's.
    theMicroServiceApi->requestQuestReward(PARTNER_QUEST);
    app.wait(1);
    EXPECT_TRUE(shown("PromotionGameTorvaneLayer"));
    // Its own second claim is refused too, and sends the player to the game.
    app.tap("receive_btn");
    app.wait(1);
    EXPECT_FALSE(shown("PromotionGameTorvaneLayer"));
    EXPECT_NE(theDesktop->lastOpenedUrl().find("/open/oauth2/authorize"), std::string::npos);
    EXPECT_EQ(local::theLedger->balance(me, local::Currency::AwardTicket), tickets + 5);
}

}  // namespace
}  // namespace qx
