// A match room of the local servers, through its daemon: sign-up and quit, the one-minute reminder, and the start
// that takes the signed player to the game.
#include "support/AppTest.h"

#include "hall/core/MatchRoomDaemon.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/MatchRoutes.h"
#include "host/GameAppRuntime.h"
#include "host/MessageBoxLayer.h"
#include "host/ObjectMgr.h"
#include "host/PlazaController.h"
#include "host/room/GameRoom.h"
#include "local/rooms/Matches.h"

namespace qx {

namespace {

// The tests tell the three rooms apart by how they start: 1301 by the clock, 1302 when enough
// players have signed up, and 1303 is already playing while it takes sign-ups. Some server
// commands below spell these ids out as digits, so a changed id has to be changed there too.
constexpr int TIMED_MATCH = 1301;
constexpr int HEADCOUNT_MATCH = 1302;
constexpr int LOOP_MATCH = 1303;
constexpr UnixTime HOUR = 3600;

// Message boxes can be stacked, so this closes whichever one is found until none is left. It
// relies on a closed box no longer being found by the next search.
void closeMessages() {
    while (auto* box = static_cast<MessageBoxLayer*>(Driver::find("MessageBoxLayer"))) box->close(MSGBOX_RESULT_OK);
}

}  // namespace

class LocalMatchTest : public LoggedInTest {
protected:
    // Every test starts here and gets a daemon that already has a match instance. A missing daemon
    // is thrown rather than asserted, because gtest's ASSERT macros need a function that returns
    // void.
    MatchRoomDaemon& connected(int roomId) {
        MatchRoomDaemon* daemon = theMatchRoomDaemons->addMatchRoomDaemon(theObjectMgr->GetRoom(roomId));
        if (!daemon) throw DriveFailure("not a match room");
        // Both routes are filled before connect(), so the opening that the login triggers is
        // already counted. The handlers return no node: the tests check that a dialog was asked
        // for, not what it shows.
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
        // The instance arrives some time after connect(). Callers use getCurrentInstance() without
        // a null check on the strength of this wait.
        app.until([&] { return daemon->getCurrentInstance() != nullptr; }, "the match room");
        return *daemon;
    }

    // gtest builds a new fixture for each test, so both counts start from zero every time.
    int infoDialogs = 0;
    int prepareDialogs = 0;
};

TEST_F(LocalMatchTest, aSignUpIsAcceptedOnceAndAQuitUndoesIt) {
    MatchRoomDaemon& daemon = connected(TIMED_MATCH);
    EXPECT_EQ(infoDialogs, 1) << "the sign-up was not offered after the login";
    ASSERT_TRUE(daemon.canSignMatch());

    EXPECT_TRUE(daemon.sign());
    // Nothing runs the app between the two calls, so the second one meets a sign-up still waiting
    // for its answer and is refused.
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

    // The lobby test below skips 600 seconds from the opening to reach the start. Counted that
    // way, 535 leaves about 65, so the one-minute mark passes within the 10 that the wait allows.
    app.server("match skip 1301 535");
    app.until([&] { return prepareDialogs > 0; }, "the reminder", 10);
    EXPECT_TRUE(daemon.getMatchTimer());
    app.wait(1);  // the client counts whole seconds of its own
    EXPECT_TRUE(daemon.isEnterRoom()) << daemon.remainingSeconds();

    // The reminder came with no more than about 60 seconds left and one more has been waited, so
    // skipping 60 reaches the start.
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
    // Registered after the restart and before the login, so the report can't be missed. The daemon
    // reference from before the restart is not used again.
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_MATCH_LOGIN_SUCCESS, this, [&](RoomInfo&) { ++reported; });
    thePlazaController->loginPlaza(false);
    app.until([&] { return reported == 1; }, "the reconnection");
    // This looks the daemon up without adding one, so finding it shows that the login itself
    // brought it back.
    MatchRoomDaemon* again = theMatchRoomDaemons->findMatchRoomDaemon(TIMED_MATCH);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isRestartApp());
    EXPECT_TRUE(again->isSignedMatch());
}

TEST_F(LocalMatchTest, theLobbyTellsWhenATimedMatchStartsAndHowManyHaveSignedUp) {
    const RoomInfo* room = theObjectMgr->GetRoom(TIMED_MATCH);
    // Read before connected() sends its server command, so this is the start as first scheduled.
    // The same RoomInfo pointer is read again after each step below, so the test also depends on
    // the lobby updating that object in place.
    EXPECT_EQ(room->GetValidTime() % HOUR, 0) << "a timed match starts on the hour";
    MatchRoomDaemon& daemon = connected(TIMED_MATCH);
    app.until([&] { return room->GetMatchStage() == MATCH_STATUS_STAGE_ACCEPTSIGN; }, "the sign-up stage");
    // The two seconds of slack cover the time that passes between the command and this reading.
    EXPECT_NEAR(room->GetValidTime() - theClock->serverNow(), local::Matches::SIGN_UP_SECONDS, 2);
    EXPECT_EQ(room->GetInvalidTime() - room->GetValidTime(), local::Matches::PLAY_SECONDS);
    EXPECT_EQ(room->GetMatcherCount(), 0);

    ASSERT_TRUE(daemon.sign());
    app.until([&] { return room->GetMatcherCount() == 1; }, "the head count");
    closeMessages();

    app.server("match skip 1301 600");
    app.until([&] { return room->GetMatchStage() == MATCH_STATUS_STAGE_MATCHING; }, "the start");
    // With the 600 above this makes 1500 seconds from the opening, the same distance the
    // closed-match test skips in one go. By then the valid time already belongs to the next start.
    app.server("match skip 1301 900");
    app.until([&] { return room->GetMatchStage() == MATCH_STATUS_STAGE_NOTOPEN; }, "the close after the end");
    EXPECT_EQ(room->GetMatcherCount(), 0);
    EXPECT_GT(room->GetValidTime(), theClock->serverNow()) << "the next start";

    // A head-count match has no start time to tell: its valid time stays 0 and its sign value, 4,
    // is the number of players it needs.
    const RoomInfo* counted = theObjectMgr->GetRoom(HEADCOUNT_MATCH);
    EXPECT_EQ(counted->GetMatchSignMode(), MATCH_SIGN_MODE_MATCHERS);
    EXPECT_EQ(counted->GetMatchSignValue(), 4);
    EXPECT_EQ(counted->GetValidTime(), 0);
}

TEST_F(LocalMatchTest, aHeadCountMatchFillsUpBehindThePlayerStartsWhenFullAndEndsAfterItsTime) {
    const RoomInfo* room = theObjectMgr->GetRoom(HEADCOUNT_MATCH);
    MatchRoomDaemon& daemon = connected(HEADCOUNT_MATCH);
    // That nobody comes can't be waited for as a condition, so the test lets a fixed time pass in
    // which a player could have joined.
    app.wait(5);
    EXPECT_EQ(room->GetMatcherCount(), 0) << "nobody joins an empty match";
    ASSERT_TRUE(daemon.sign());
    // More than one, not exactly two, since another player may join between two checks. The stage
    // must still be sign-up here, so the match may not start before it has all 4.
    app.until([&] { return room->GetMatcherCount() > 1; }, "a second player");
    EXPECT_EQ(room->GetMatchStage(), MATCH_STATUS_STAGE_ACCEPTSIGN);
    closeMessages();
    app.until([] { return theGameAppRuntime->IsStarted(); }, "the start with all its players", 30);
    EXPECT_EQ(room->GetMatcherCount(), room->GetMatchSignValue());
    EXPECT_EQ(room->GetMatchStage(), MATCH_STATUS_STAGE_MATCHING);

    app.server("match next 1302");
    app.until([&] { return room->GetMatchStage() == MATCH_STATUS_STAGE_ACCEPTSIGN; }, "the next instance");
    EXPECT_EQ(room->GetMatcherCount(), 0);
}

TEST_F(LocalMatchTest, aClosedTimedMatchRefusesASignUp) {
    MatchRoomDaemon& daemon = connected(TIMED_MATCH);
    app.server("match skip 1301 1500");
    app.until(
        [&] {
            // The instance is checked for null on each pass, as the condition runs again and again
            // while the match changes.
            return daemon.getCurrentInstance() &&
                   daemon.getCurrentInstance()->GetMatchStage() == MATCH_STATUS_STAGE_NOTOPEN;
        },
        "the close");
    EXPECT_FALSE(daemon.canSignMatch());
}

TEST_F(LocalMatchTest, aLoopMatchTakesSignUpsWhileItPlays) {
    MatchRoomDaemon& daemon = connected(LOOP_MATCH);
    // The stage is the same one in which a timed match has already started, yet signing stays
    // allowed. What a player may do therefore can't be told from the stage alone.
    ASSERT_EQ(daemon.getCurrentInstance()->GetMatchStage(), MATCH_STATUS_STAGE_MATCHING);
    EXPECT_TRUE(daemon.canSignMatch());
    ASSERT_TRUE(daemon.sign());
    app.until([&] { return daemon.isSignedMatch(); }, "the sign-up");
}

}  // namespace qx
