// What the app commands open: the shop's pages, the games they start, and what a share hands the channel.
#include "support/AppTest.h"

#include "engine/Layer.h"
#include "hall/controller/RoomEntry.h"
#include "hall/core/QxClientLogic.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/routes/ShopRoutes.h"
#include "host/GameTree.h"
#include "host/channel/ChannelSdk.h"
#include "host/channel/SharePlugin.h"

namespace qx {

// Each test hands a link to processAppUrl and then looks at what it caused: the page passed to a
// route, the pending node of the room entry, the last share the plugin received, or the nodes on
// the screen. Its return value says that the command was taken, not that a screen opened, so the
// effect is checked separately.
class UrlCommandTest : public LoggedInTest {};

TEST_F(UrlCommandTest, theShopOpensOnThePageThatTheLinkNames) {
    std::string opened;
    // The routes get openers that only note their argument and return no node, so the choice of
    // page is tested without building the shop.
    ROUTE_RECHARGE_SCENE.fill([&](HallConstants::ShopPanel panel) -> Node* {
        opened = "panel " + std::to_string(panel);
        return nullptr;
    });
    ROUTE_RECHARGE_DRESS_UP.fill([&](int tab) -> Node* {
        opened = "dress-up " + std::to_string(tab);
        return nullptr;
    });
    // Wealth is the fallback for a missing name and for an unknown one. The names head and
    // cardframe leave the recharge scene for the dress-up route, with tabs 1 and 2.
    const std::pair<std::string_view, std::string> cases[] = {
        {"rodive://goto_recharge?showLayer=wealth", "panel " + std::to_string(HallConstants::SHOP_WEALTH)},
        {"rodive://goto_recharge?", "panel " + std::to_string(HallConstants::SHOP_WEALTH)},
        {"rodive://goto_recharge?showLayer=nonsense", "panel " + std::to_string(HallConstants::SHOP_WEALTH)},
        {"rodive://goto_recharge?showLayer=vc", "panel " + std::to_string(HallConstants::SHOP_VC)},
        {"rodive://goto_recharge?showLayer=hpbean", "panel " + std::to_string(HallConstants::SHOP_HAPPYBEANS)},
        {"rodive://goto_recharge?showLayer=head", "dress-up 1"},
        {"rodive://goto_recharge?showLayer=cardframe", "dress-up 2"},
    };
    for (const auto& [url, expected] : cases) {
        // Neighbouring cases expect the same text, so without this a link that opened nothing
        // would pass on the note of the one before.
        opened.clear();
        EXPECT_TRUE(theQxClientLogic->processAppUrl(url));
        EXPECT_EQ(opened, expected) << url;
    }
}

TEST_F(UrlCommandTest, theExchangeTheUserCentreAndTheActivitiesOpenOnTheNamedPageOrTheirFirst) {
    std::string opened;
    const auto note = [&](std::string_view screen, int page) { opened = std::string(screen) + std::to_string(page); };
    // The comma operator lets the opener note the page and still return a null node in one
    // statement.
    ROUTE_EXCHANGE.fill([&](ExchangePage page) -> Node* { return note("exchange ", int(page)), nullptr; });
    ROUTE_USER_INFO.fill([&](UserInfoPage page) -> Node* { return note("user ", int(page)), nullptr; });
    // The id is optional, and -1 in the note marks one that did not arrive. The id is written
    // before the page, so "activity 2024 2" is page 2 with id 2024.
    ROUTE_ACTIVITY.fill([&](ActivityPage page, std::optional<int> id) -> Node* {
        return note("activity " + std::to_string(id.value_or(-1)) + " ", int(page)), nullptr;
    });
    // Names are matched by case, so "Prize" falls back to page 0 like an unknown name. An Id that
    // is not a number is treated as absent, and the activities still open.
    const std::pair<std::string_view, std::string> cases[] = {
        {"rodive://goto_exchange?", "exchange 0"},
        {"rodive://goto_exchange?showLayer=prize", "exchange 1"},
        {"rodive://goto_exchange?showLayer=record", "exchange 2"},
        {"rodive://goto_exchange?showLayer=Prize", "exchange 0"},
        {"rodive://goto_userInfo?showLayer=userCenter", "user 1"},
        {"rodive://goto_userInfo?showLayer=achievement", "user 3"},
        {"rodive://goto_userInfo?showLayer=nonsense", "user 0"},
        {"rodive://goto_activity?showLayer=system&Id=2024", "activity 2024 2"},
        {"rodive://goto_activity?showLayer=activity", "activity -1 1"},
        {"rodive://goto_activity?Id=x", "activity -1 0"},
    };
    for (const auto& [url, expected] : cases) {
        opened.clear();
        EXPECT_TRUE(theQxClientLogic->processAppUrl(url));
        EXPECT_EQ(opened, expected) << url;
    }
}

TEST_F(UrlCommandTest, goToGameStartsTheAppsOwnGameByMainAndIgnoresAnythingElse) {
    // The ignored game comes first, while nothing is pending; after the main one a node would be
    // waiting and the check below could not tell the two apart. The command still returns true.
    EXPECT_TRUE(theQxClientLogic->processAppUrl("rodive://goto_game?gameid=lobby"));
    EXPECT_FALSE(theRoomEntry->pendingNode());
    EXPECT_TRUE(theQxClientLogic->processAppUrl("rodive://goto_game?gameid=main"));
    const RoomInfo* room = RoomEntry::getRawRoomInfo(theRoomEntry->pendingNode());
    // This must stop the test, since the next line dereferences the room.
    ASSERT_TRUE(room) << "no quick start was asked for";
    EXPECT_EQ(room->GetGameId(), 202);
}

TEST_F(UrlCommandTest, aShareHandsTheChannelTheSharePictureAndLeavesNothingOnTheScreen) {
    // With this result the plugin reports success, which the toast further down depends on.
    app.set("plugins.share_result", "0");
    // Counted before the command, so that whatever the share adds to the scene shows up as a
    // difference at the end.
    const std::size_t children = scene()->children().size();
    EXPECT_TRUE(theQxClientLogic->processAppUrl("rodive://share?platform=wechatmoments"));
    app.wait(1);
    const ShareInfo& shared = theChannelSdk->getSharePlugin()->lastShare();
    EXPECT_EQ(shared.title, "Vevudi");
    EXPECT_EQ(shared.platform, SharePlatform::Moments);
    EXPECT_EQ(shared.type, ShareType::Picture);
    // Either file may be handed over, so only the end of the path is compared; the folder differs
    // between runs.
    EXPECT_TRUE(shared.imagePath.ends_with("share_img.png") || shared.imagePath.ends_with("UrlCommandShare.png"))
        << shared.imagePath;
    EXPECT_TRUE(Driver::find("\"分享成功\""));
    // The success message needs time to go as well, or it would be counted among the children.
    app.wait(4);
    EXPECT_EQ(scene()->children().size(), children) << "the capture layer stayed";
}

// A channel that brings its own customer service shows it to a logged-in user in place of the maker's web page.
TEST_F(UrlCommandTest, customerServiceIsTheChannelsOwnWhereItHasOne) {
    EXPECT_TRUE(theQxClientLogic->processAppUrl("rodive://goto_service?"));
    app.wait(1);
    // The two panels are checked as a pair, here and after the restart, so that one opening on top
    // of the other would fail too.
    EXPECT_TRUE(shown("web_panel"));
    EXPECT_FALSE(shown("channel_sheet"));

    // The setting is made before the restart so that the app starts with it, and the login is
    // repeated because the channel's sheet is for a logged-in user.
    app.set("plugins.service", "true");
    app.restart();
    app.login();
    EXPECT_TRUE(theQxClientLogic->processAppUrl("rodive://goto_service?"));
    app.wait(1);
    EXPECT_TRUE(shown("channel_sheet"));
    EXPECT_FALSE(shown("web_panel"));
}

}  // namespace qx
