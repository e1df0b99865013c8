// The table scene: its pop-ups by name, the back key, the app links it takes while it is shown, and a window that
// changes shape in the middle of a hand.
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameLayer.h"
#include "dravelune/views/hand/CardSprite.h"
#include "dravelune/views/dialogs/SettingLayer.h"
#include "hall/core/QxClientLogic.h"
#include "support/AppTest.h"

namespace qx::game {
namespace {

class TableSceneTest : public LoggedInTest {
protected:
    TableSceneTest() {
        app.run("server wealth 20000\nurl rodive://goto_room?roomid=1011\nuntil GameScene 10\n"
                "server table ready\nuntil sort_btn 30\n");
    }
    static int count(std::string_view name) {
        int found = 0;
        for (const Node* child : scene()->children()) found += child->name() == name;
        return found;
    }
};

TEST_F(TableSceneTest, TheTableFollowsTheWindowToEveryShape) {
    app.run("until out_btn 60\n");
    auto* table = dynamic_cast<GameLayer*>(Driver::find("GameLayer"));
    ASSERT_NE(table, nullptr);
    for (const int width : {1820, 1024, 1364}) {
        app.run(format("resize {}\nwait 0.5\n", width));
        SCOPED_TRACE(width);
        const Node* quests = Driver::find("TaskProgressNode");
        ASSERT_NE(quests, nullptr);
        EXPECT_FLOAT_EQ(quests->convertToWorldSpace({}).x, static_cast<float>(width)) << "the quest panel left the edge";
        for (const CardSprite* card : table->handView(MY_VIEW)->getAllCardSprites()) {
            EXPECT_GE(card->worldBox().x, 0);
            EXPECT_LE(card->worldBox().right(), static_cast<float>(width));
        }
        const float clock = Driver::find("clock_img")->worldBox().center().x;
        EXPECT_GT(clock, Driver::find("pass_btn")->worldBox().right()) << "the clock covers a button";
        EXPECT_LT(clock, Driver::find("tip_btn")->worldBox().x);
    }
}

TEST_F(TableSceneTest, APopUpOfTheSameNameReplacesTheOpenOne) {
    postEvent(GameEvents::EVENT_CREATE_LAYER, CreateLayerRequest{"setting_layer"});
    app.frame();
    postEvent(GameEvents::EVENT_CREATE_LAYER, CreateLayerRequest{"setting_layer"});
    app.frame();
    EXPECT_EQ(count("setting_layer"), 1);
    EXPECT_TRUE(shown("SettingLayer"));
}

TEST_F(TableSceneTest, TheBackKeyLeavesTheTableAsItIs) {
    app.back();
    app.wait(1);
    EXPECT_TRUE(shown("GameScene"));
    EXPECT_FALSE(shown("MessageBoxLayer"));
    EXPECT_TRUE(theGameData->isGameStart());
}

TEST_F(TableSceneTest, ALinkToARoomStandsThePlayerUpInstead) {
    theQxClientLogic->processAppUrl("rodive://goto_room?roomid=1021");
    EXPECT_TRUE(theGameData->getIsAllowQuit());
    // During the hand the room keeps him seated.
    app.wait(1);
    EXPECT_TRUE(shown("GameScene"));
    EXPECT_EQ(theGameData->getRoomSession()->GetId(), 1011);
    app.run("gone sort_btn 600\n");
    // The result popup, which would clear the hand's end, is the seats' part.
    theGameData->setGameEnding(false);
    theQxClientLogic->processAppUrl("rodive://goto_room?roomid=1021");
    app.run("wait 2\nlogged \"HallScene\"\n");
}

}  // namespace
}  // namespace qx::game
