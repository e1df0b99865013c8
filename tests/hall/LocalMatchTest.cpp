// A match room of the local servers, through its daemon: sign-up and quit, the one-minute reminder, and the start
// that takes the signed player to the game.
#include "support/AppTest.h"

#include "hall/controller/MatchRoomDaemon.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/PlazaController.h"
#include "hall/routes/MatchRoutes.h"
#include "host/GameAppRuntime.h"
#include "host/MessageBoxLayer.h"
#include "host/ObjectMgr.h"
#include "host/room/GameRoom.h"

namespace qx {

namespace {

constexpr int TIMED_MATCH = 1301;
constexpr int LOOP_MATCH = 1303;

void closeMessages() {
    while (auto* box = static_cast<MessageBoxLayer*>(Driver::find("MessageBoxLayer"))) box->close(MSGBOX_RESULT_OK);
}

}  // namespace

class LocalMatchTest : public LoggedInTest {
protected:
    MatchRoomDaemon& connected(int roomId) {
        MatchRoomDaemon* daemon = theHallDataMgr->addMatchRoomDaemon(theObjectMgr->GetRoom(roomId));
        if (!daemon) throw DriveFailure("not a match room");
        ROUTE_MATCH_INFO.fill([this](MatchRoomDaemon&) -> Node* {
            ++infoDialogs;
            return nullptr;
        });
        ROUTE_MATCH_PREPARE.fill([this](MatchRoomDaemon&) -> Node* {
            ++prepareDialogs;
            return nullptr;
        });
        app.server("match next " + std::to_string(roomId));
        daemon->connect();
        app.until([&] { return daemon->getCurrentInstance() != nullptr; }, "the match room");
        return *daemon;
    }

    int infoDialogs = 0;
    int prepareDialogs = 0;
};

TEST_F(LocalMatchTest, aSignUpIsAcceptedOnceAndAQuitUndoesIt) {
    MatchRoomDaemon& daemon = connected(TIMED_MATCH);
    EXPECT_EQ(infoDialogs, 1) << "the sign-up was not offered after the login";
    ASSERT_TRUE(daemon.canSignMatch());

    EXPECT_TRUE(daemon.sign());
    EXPECT_FALSE(daemon.sign());
    app.until([&] { return daemon.isSignedMatch(); }, "the sign-up");
    EXPECT_FALSE(daemon.isSigning());
    EXPECT_FALSE(daemon.canSignMatch());
    closeMessages();

    daemon.quit();
    app.until([&] { return !daemon.isSignedMatch(); }, "the quit");
    EXPECT_TRUE(daemon.canSignMatch());
}

TEST_F(LocalMatchTest, theOneMinuteReminderOpensThePrepareDialogAndTheStartTakesThePlayerToTheGame) {
    MatchRoomDaemon& daemon = connected(TIMED_MATCH);
    ASSERT_TRUE(daemon.sign());
    app.until([&] { return daemon.isSignedMatch(); }, "the sign-up");
    closeMessages();
    EXPECT_FALSE(daemon.isEnterRoom());

    app.server("match skip 1301 535");
    app.until([&] { return prepareDialogs > 0; }, "the reminder", 10);
    EXPECT_TRUE(daemon.getMatchTimer());
    app.wait(1);  // the client counts whole seconds of its own
    EXPECT_TRUE(daemon.isEnterRoom()) << daemon.remainingSeconds();

    app.server("match skip 1301 60");
    app.until([] { return theGameAppRuntime->IsStarted(); }, "the game", 10);
    EXPECT_EQ(theGameAppRuntime->GetRoomSession(), daemon.getRoomSession());
    EXPECT_FALSE(daemon.getMatchTimer());
}

TEST_F(LocalMatchTest, aSignUpOutlastsARestartAndTheDaemonReconnectsByItself) {
    MatchRoomDaemon& daemon = connected(TIMED_MATCH);
    ASSERT_TRUE(daemon.sign());
    app.until([&] { return daemon.isSignedMatch(); }, "the sign-up");

    app.restart();
    int reported = 0;
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_MATCH_LOGIN_SUCCESS, this, [&](RoomInfo&) { ++reported; });
    thePlazaController->loginPlaza(false);
    app.until([&] { return reported == 1; }, "the reconnection");
    MatchRoomDaemon* again = theHallDataMgr->findMatchRoomDaemon(TIMED_MATCH);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isRestartApp());
    EXPECT_TRUE(again->isSignedMatch());
}

TEST_F(LocalMatchTest, aLoopMatchTakesSignUpsWhileItPlays) {
    MatchRoomDaemon& daemon = connected(LOOP_MATCH);
    ASSERT_EQ(daemon.getCurrentInstance()->GetMatchStage(), MATCH_STATUS_STAGE_MATCHING);
    EXPECT_TRUE(daemon.canSignMatch());
    ASSERT_TRUE(daemon.sign());
    app.until([&] { return daemon.isSignedMatch(); }, "the sign-up");
}

}  // namespace qx
