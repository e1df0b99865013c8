// The lobby scene's entries: the clouds after an inner application hold the steps after an entry back until they
// have parted, and an entry from anywhere else waits only a moment.
#include "support/AppTest.h"

#include "engine/Layer.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/base/DialogBase.h"
#include "host/WaitingLayer.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/ui/hall/HallScene.h"

namespace qx {

namespace {

// Whatever the link does, the steps after an entry take it up, which shows when they have run.
void leaveALinkForTheLobby() { theHallDataMgr->gameJumpUrl = "rodive://goto_match?"; }

}  // namespace

TEST_F(LoggedInTest, afterAnInnerApplicationTheLobbyGoesOnOnceTheCloudsHaveParted) {
    leaveALinkForTheLobby();
    ROUTE_HALL_SCENE.open(HallConstants::HALLSCENE_FROM_INNER);
    app.wait(1);
    EXPECT_TRUE(shown(HallScene::CLOUD_NAME));
    EXPECT_TRUE(theHallDataMgr->gameJumpUrl);
    app.wait(1.5);
    EXPECT_FALSE(shown(HallScene::CLOUD_NAME));
    EXPECT_FALSE(theHallDataMgr->gameJumpUrl);
}

TEST_F(LoggedInTest, fromAGameTheLobbyGoesOnWithoutClouds) {
    leaveALinkForTheLobby();
    ROUTE_HALL_SCENE.open(HallConstants::HALLSCENE_FROM_GAME);
    app.wait(0.5);
    EXPECT_FALSE(shown(HallScene::CLOUD_NAME));
    EXPECT_FALSE(theHallDataMgr->gameJumpUrl);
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

}  // namespace qx
