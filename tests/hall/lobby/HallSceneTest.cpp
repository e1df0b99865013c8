// The lobby scene's entries: the clouds after an inner application hold the steps after an entry back until they
// have parted, and an entry from anywhere else waits only a moment; and the figures that its bars and the day's
// record write.
#include "support/AppTest.h"

#include "base/Files.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/controller/UrlCommand.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/hall/HallMinorLayer.h"
#include "hall/ui/hall/HallResourceCmpt.h"
#include "hall/ui/hall/HallRoomLayer.h"
#include "hall/ui/hall/HallScene.h"
#include "hall/ui/hall/PluginBars.h"
#include "host/Myself.h"
#include "host/WaitingLayer.h"

#include <set>

namespace qx {

namespace {

// Whatever the link does, the steps after an entry take it up, which shows when they have run.
void leaveALinkForTheLobby() { UrlCommand::pendingJump().gameJumpUrl = "rodive://goto_match?"; }

}  // namespace

// At every width the lobby's left bar stands its buttons four to a column from the top down, further columns to the
// right, at a readable size beside the game panels and under the notice strip; at 4:3 the panels grow smaller to
// give the third column its room.
TEST_F(LoggedInTest, theLeftBarStandsFourButtonsToAColumn) {
    for (const int width : {1024, 1364, 1820}) {
        SCOPED_TRACE(width);
        app.run(format("resize {}\nwait 1\n", width));
        const Node* slots = Driver::find("PluginLeftLayer/slot_panel");
        ASSERT_NE(slots, nullptr);
        const Rect notices = Driver::find("trumpet_panel")->worldBox();
        const float panels = Driver::find("panel_1")->worldBox().x;
        std::vector<std::vector<Rect>> columns;
        for (const Node* slot : slots->children()) {
            if (slot->children().empty() || !slot->children().front()->isVisible()) continue;
            const Rect box = slot->worldBox();
            if (columns.empty() || box.x > columns.back().front().x + 1) columns.emplace_back();
            columns.back().push_back(box);
            EXPECT_LT(box.top(), notices.y) << slot->name() << " reaches the notice strip";
            EXPECT_LE(box.right(), panels) << slot->name() << " lies on the game panels";
            EXPECT_GE(box.width, slots->children().front()->contentSize().width * PluginSideLayer::READABLE_SCALE);
        }
        ASSERT_EQ(columns.size(), 3u) << "ten buttons";
        for (std::size_t c = 0; c < columns.size(); ++c) {
            EXPECT_EQ(columns[c].size(), c < 2 ? 4u : 2u) << c;
            for (std::size_t r = 0; r < columns[c].size(); ++r) {
                EXPECT_NEAR(columns[c][r].x, columns[c][0].x, 0.5F) << c << " " << r;
                EXPECT_NEAR(columns[c][r].y, columns[0][r].y, 0.5F) << "rows line up across the columns";
                if (r > 0) {
                    EXPECT_LT(columns[c][r].y, columns[c][r - 1].y) << "from the top down";
                }
            }
        }
        EXPECT_GE(Driver::find("panel_1")->scale(), 0.8F);
    }
}

// The moon and cards between the left bar and the game panels keep clear of the bar's buttons at every width, shown
// smaller where the room is short.
TEST_F(LoggedInTest, theLobbysPictureKeepsClearOfTheLeftBarsButtons) {
    for (const char* width : {"1024", "1364", "1820"}) {
        SCOPED_TRACE(width);
        app.run(format("resize {}\nwait 1\n", width));
        const Node* picture = Driver::find("img_girl");
        if (!picture) continue;
        const Rect box = picture->worldBox();
        EXPECT_LT(box.right(), Driver::find("panel_1")->worldBox().x);
        for (const Node* slot : Driver::find("PluginLeftLayer/slot_panel")->children()) {
            if (slot->children().empty() || !slot->children().front()->isVisible()) continue;
            EXPECT_FALSE(box.intersects(slot->worldBox())) << slot->name();
        }
    }
}

// The broadcast banner is 0.5279 of the window's width at every width, its pencil at its right end.
TEST_F(LoggedInTest, theBroadcastBannerTakesItsShareOfTheWindowsWidth) {
    for (const int width : {1024, 1364, 1820}) {
        SCOPED_TRACE(width);
        app.run(format("resize {}\nwait 1\n", width));
        const Rect banner = Driver::find("trumpet_panel")->worldBox();
        EXPECT_NEAR(banner.width, 0.5279 * width, 1);
        const Rect strip = Driver::find("TrumpetLayer/showPanel")->worldBox();
        const Rect pencil = Driver::find("TrumpetLayer/edit_btn")->worldBox();
        EXPECT_NEAR(strip.x - banner.x, 42, 1);
        EXPECT_NEAR(banner.right() - strip.right(), 42, 1);
        EXPECT_LE(pencil.right(), banner.right());
        EXPECT_GE(pencil.x, strip.right() - 1);
    }
}

// The hint that hangs under the VC balance after it grows takes the broadcast banner's place, which comes back when
// the hint goes by itself or by its button.
TEST_F(LoggedInTest, theBroadcastStepsAsideWhileTheVcHintRests) {
    ASSERT_TRUE(shown("trumpet_panel"));
    app.server("gold 30");
    app.until("GuideNode/guide_btn", 5);
    EXPECT_FALSE(shown("trumpet_panel"));
    app.wait(VcGuideNode::LIFE_SECONDS + 1);
    EXPECT_FALSE(shown("GuideNode"));
    EXPECT_TRUE(shown("trumpet_panel"));

    app.server("gold 60");
    app.tap("GuideNode/guide_btn");
    app.until("RechargeScene", 5);
    app.run("back\ngone RechargeScene 2\n");
    EXPECT_TRUE(shown("trumpet_panel"));
}

// A window narrowed while the lobby is open folds the month's ranking into its tab, as a narrow start does, so that
// the left bar keeps room for its buttons beside it; widened again, the ranking shows whole and the bar moves right of
// it.
TEST_F(LoggedInTest, theRankingFoldsAndUnfoldsWithTheWindowAndTheLeftBarKeepsItsSize) {
    app.run("wait 1\n");
    const auto buttons = [] {
        std::vector<Rect> boxes;
        for (const Node* slot : Driver::find("PluginLeftLayer/slot_panel")->children())
            if (!slot->children().empty() && slot->children().front()->isVisible()) boxes.push_back(slot->worldBox());
        return boxes;
    };
    const auto rankingShown = [] {
        const Node* whole = Driver::find("NewRankBtnLayer/img_rank_bg");
        return whole && whole->isShown();
    };
    ASSERT_TRUE(rankingShown());
    const std::vector<Rect> wide = buttons();
    ASSERT_FALSE(wide.empty());

    app.run("resize 1024\nwait 1\n");
    EXPECT_FALSE(rankingShown());
    const std::vector<Rect> narrow = buttons();
    ASSERT_EQ(narrow.size(), wide.size());
    // The bar shrinks a little into the room left of the game panels, but no longer to a tenth beside a whole ranking.
    const float panels = Driver::find("panel_1")->worldBox().x;
    for (std::size_t i = 0; i < narrow.size(); ++i) {
        EXPECT_GT(narrow[i].width, wide[i].width * 0.7F) << i;
        EXPECT_LE(narrow[i].right(), panels) << i;
    }

    app.run("resize 1364\nwait 1\n");
    EXPECT_TRUE(rankingShown());
    const Rect ranking = Driver::find("NewRankBtnLayer/img_rank_bg")->worldBox();
    for (const Rect& box : buttons()) EXPECT_GE(box.x, ranking.right()) << "a button lies on the ranking";
}

// A game tree that comes after the lobby has laid its panels out and hides the third panel, as in a store review,
// fits the group again: the second panel keeps its own place at the right, and the left bar keeps clear of the first.
TEST_F(LoggedInTest, aLaterGameTreeThatHidesAPanelFitsTheLeftBarAgain) {
    app.run("resize 1024\nwait 1\nset flags.store_examine 1\n");
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_RECEIVE_GAME_TREE);
    app.wait(0.5);
    ASSERT_FALSE(shown("panel_3"));
    const Rect second = Driver::find("panel_2")->worldBox();
    EXPECT_NEAR(second.right(), 1024 - 290, 1) << "the second panel stands where the third one's room began";
    const float panels = Driver::find("panel_1")->worldBox().x;
    for (const Node* slot : Driver::find("PluginLeftLayer/slot_panel")->children())
        if (!slot->children().empty() && slot->children().front()->isVisible()) {
            EXPECT_LE(slot->worldBox().right(), panels) << slot->name();
        }
    app.run("set flags.store_examine 0\n");
}

// The room list follows a window that changes shape while it is open: its rooms stay whole on the screen and
// centred as a group.
TEST_F(LoggedInTest, theRoomListLaysItsRoomsOutAgainForANewWindowShape) {
    app.run("tap panel_1/btn_game\nuntil room_btn_2 5\nwait 1\nresize 1024\nwait 1\n");
    float left = 1024, right = 0;
    for (const Node* room : Driver::findAll("room_btn_1")) {
        if (!room->isVisible()) continue;
        left = std::min(left, room->worldBox().x);
        right = std::max(right, room->worldBox().right());
    }
    for (const Node* room : Driver::findAll("room_btn_2")) {
        if (!room->isVisible()) continue;
        left = std::min(left, room->worldBox().x);
        right = std::max(right, room->worldBox().right());
    }
    ASSERT_LT(left, right);
    EXPECT_GE(left, 0);
    EXPECT_LE(right, 1024) << "a room is cut by the screen's right edge";
}

TEST_F(LoggedInTest, afterAnInnerApplicationTheLobbyGoesOnOnceTheCloudsHaveParted) {
    leaveALinkForTheLobby();
    ROUTE_HALL_SCENE.open(HallConstants::HALLSCENE_FROM_INNER);
    app.wait(1);
    EXPECT_TRUE(shown(HallScene::CLOUD_NAME));
    EXPECT_TRUE(UrlCommand::pendingJump().gameJumpUrl);
    app.wait(1.5);
    EXPECT_FALSE(shown(HallScene::CLOUD_NAME));
    EXPECT_FALSE(UrlCommand::pendingJump().gameJumpUrl);
}

TEST_F(LoggedInTest, fromAGameTheLobbyGoesOnWithoutClouds) {
    leaveALinkForTheLobby();
    ROUTE_HALL_SCENE.open(HallConstants::HALLSCENE_FROM_GAME);
    app.wait(0.5);
    EXPECT_FALSE(shown(HallScene::CLOUD_NAME));
    EXPECT_FALSE(UrlCommand::pendingJump().gameJumpUrl);
}

// Until the lobby server is ready the lobby is masked and busy; then the mask, the overlay and any plain dialog
// left on the scene go, and the main page can be pressed.
TEST_F(AppTest, beforeTheLobbyServerIsReadyNothingInTheLobbyCanBePressed) {
    ROUTE_HALL_SCENE.open(HallConstants::HALLSCENE_FROM_LOGIN);
    app.wait(0.5);
    EXPECT_TRUE(WaitingLayer::isShowing());
    ASSERT_NE(scene()->childByName(HallScene::MASK_NAME), nullptr);
    Node* left = create<Layer>();
    left->setName(DialogBase::NAME);
    scene()->addChild(left);
    app.login();
    EXPECT_FALSE(WaitingLayer::isShowing());
    EXPECT_EQ(scene()->childByName(HallScene::MASK_NAME), nullptr);
    EXPECT_EQ(scene()->childByName(DialogBase::NAME), nullptr);
    app.tap("panel_1/btn_game");
    app.until([] { return shown("HallRoomLayer"); }, "the room list");
}

// Beside the switcher the rooms line up from its right edge in a view that reaches the right margin; a game with one
// group has its view shrunk to its columns and centred on the screen.
TEST_F(LoggedInTest, theRoomsLineUpBesideTheSwitcherAndStandCentredWithoutIt) {
    const float width = theDirector->visibleSize().width;
    const auto view = [] { return dynamic_cast<ScrollView*>(Driver::find("HallRoomLayer/scrollview")); };
    app.tap("panel_1/btn_game");
    app.until([] { return shown("HallRoomLayer"); }, "the room list");
    app.wait(0.5);
    const Node* switcher = Driver::find("HallRoomLayer/panel_switcher");
    ASSERT_NE(switcher, nullptr);
    ASSERT_NE(view(), nullptr);
    ASSERT_TRUE(switcher->isVisible());
    const Rect rail = switcher->worldBox();
    const Rect box = view()->worldBox();
    EXPECT_FLOAT_EQ(box.x, rail.right());
    EXPECT_FLOAT_EQ(box.width, width - rail.width - HallRoomLayer::RIGHT_BORDER);
    EXPECT_FLOAT_EQ(view()->item(0)->worldBox().x, box.x);
    app.tap("btn_back");
    app.until([] { return shown("HallMajorLayer"); }, "the main page");
    app.tap("panel_3/btn_more");
    app.until([] { return shown("game_ScrollView"); }, "the game list");
    app.tap("sub_btn_1");
    app.until([] { return shown("HallRoomLayer"); }, "the own rooms");
    app.wait(0.5);
    ASSERT_NE(view(), nullptr);
    EXPECT_FALSE(shown("HallRoomLayer/panel_switcher"));
    const Rect alone = view()->worldBox();
    EXPECT_FLOAT_EQ(alone.width, 304 * static_cast<float>(view()->itemCount()));
    EXPECT_NEAR(alone.center().x, width / 2, 1);
}

// The inner lobby is an application of its own; its button in the sub-lobby is there only when the application is.
TEST_F(LoggedInTest, theInnerLobbyButtonIsThereOnlyWithTheInnerLobby) {
    const auto openRooms = [this] {
        app.tap("panel_1/btn_game");
        app.until([] { return shown("HallRoomLayer"); }, "the room list");
        app.wait(1);
    };
    openRooms();
    EXPECT_FALSE(shown("btn_inner"));
    app.tap("btn_back");
    app.until([] { return shown("HallMajorLayer"); }, "the main page");

    TempFolder shipped;
    thePaths->resourceRoots.insert(thePaths->resourceRoots.begin(), shipped.path());
    ASSERT_TRUE(writeFile(shipped.path() / HallMinorLayer::INNER_APP_NAME / "config.json",
                          R"({"init_cfg": {"name": "innerhall", "version": "1.0.0", "entry": "src.Main"}})"));
    openRooms();
    EXPECT_TRUE(shown("btn_inner"));
    std::erase(thePaths->resourceRoots, shipped.path());
}

// The day's record writes the day's winnings whole and always with their sign.
TEST_F(LoggedInTest, theDaysRecordWritesItsWinningsWholeWithTheirSign) {
    for (const auto& [money, text] : {std::pair<std::int64_t, const char*>{23456, "+23456"}, {-300, "-300"}, {0, "+0"}}) {
        theGameClientLibUtil->setTodayRecordData(
            TodayRecord{.uid = static_cast<int>(theMyself->GetId()), .gameId = 202, .round = 3, .winMoney = money});
        ROUTE_TODAY_RECORD.open();
        app.wait(0.5);
        EXPECT_EQ(static_cast<const Text*>(Driver::find("TodayRecordLayer/txt_win_money"))->text(), text) << money;
        Driver::find("TodayRecordLayer")->removeFromParent();
        app.wait(0.2);
    }
}

// The lobby's balances show the short text with its three decimals and the unit as a picture beside it.
TEST_F(LoggedInTest, theCurrencyBarWritesTheShortAmountWithItsDecimalsAndItsUnitPicture) {
    const struct {
        const char* line;
        const char* shown;
        bool tenThousand;
        bool hundredMillion;
    } cases[]{{"wealth 9999", "9999", false, false},
              {"wealth 60000", "6.000", true, false},
              {"wealth 1280000", "128.0", true, false},
              {"wealth 19999", "1.999", true, false},
              {"wealth 123456789", "1.234", false, true}};
    for (const auto& c : cases) {
        app.server(c.line);
        app.wait(0.5);
        EXPECT_EQ(static_cast<const Text*>(Driver::find("HallScene/wealth_panel/num_text"))->text(), c.shown) << c.line;
        EXPECT_EQ(shown("HallScene/wealth_panel/img_wan"), c.tenThousand) << c.line;
        EXPECT_EQ(shown("HallScene/wealth_panel/img_yi"), c.hundredMillion) << c.line;
    }
}

}  // namespace qx
