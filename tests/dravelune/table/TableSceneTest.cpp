// The table scene: its pop-ups by name, the back key, and the app links it takes while it is shown.
#include "dravelune/views/GameData.h"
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
