// A match room's daemon on a room server that the test plays: its login, the sign-up that a double tap sends once,
// and what an answer or a lost connection leaves.
#include "support/AppTest.h"

#include "game/TestRoomNetwork.h"
#include "hall/core/MatchRoomDaemon.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/MatchRoutes.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/room/RoomSession.h"

namespace qx {

namespace {

// Plays the room server against a real MatchRoomDaemon: TestRoomNetwork keeps what the daemon
// sends in its sent queue, and the tests push notices back through its receiver. logIn() comes
// before a sign-up, as it takes the daemon through connecting, the login request and the login's
// answer. The tests then read the daemon's state, count the requests of one kind, or count the
// calls that reach a filled route or a registered handler.
constexpr int MATCH_ROOM = 1301;
constexpr int INSTANCE = 7;
constexpr int SECONDS_BEFORE_START = 600;

// Only the type of kind matters, so callers pass an empty request; decltype does not evaluate it,
// which is why the lambda needs no capture.
int countSent(const std::deque<RoomRequest>& sent, auto kind) {
    return static_cast<int>(std::ranges::count_if(
        sent, [](const RoomRequest& request) { return std::holds_alternative<decltype(kind)>(request); }));
}

}  // namespace

class MatchSignUpTest : public LoggedInTest {
protected:
    MatchSignUpTest() {
        daemon = theMatchRoomDaemons->addMatchRoomDaemon(theObjectMgr->GetRoom(MATCH_ROOM));
        // A fatal gtest assertion cannot be used in a constructor, so a missing daemon ends the
        // test with an exception.
        if (!daemon) throw DriveFailure("room 1301 is not a match room");
    }

    // Connects and logs in as the server sees it, with one instance taking sign-ups.
    void logIn(MatchInstanceInfo instance = {INSTANCE, MATCH_STATUS_STAGE_ACCEPTSIGN, SECONDS_BEFORE_START}) {
        daemon->connect();
        // connect() has to have set the receiver before a first notice can be delivered.
        ASSERT_TRUE(network.receiver);
        network.receiver(room_notice::Connected{});
        ASSERT_EQ(countSent(network.sent, room_request::Login{}), 1);
        room_notice::LoggedIn loggedIn{.userId = theMyself->GetId()};
        loggedIn.room = {.id = MATCH_ROOM,
                         .gameId = 202,
                         .scoreType = ScoreType::MATCH,
                         .match = MatchInfo{.instances = {instance}}};
        loggedIn.users = {RoomUserInfo{.id = theMyself->GetId()}};
        network.receiver(loggedIn);
        app.wait(0.1);
    }

    TestRoomNetwork network;
    // serving refers to network, so network must stay declared above it: it is then built first
    // and destroyed last.
    Alias<RoomNetwork> serving{theRoomNetwork, network};
    MatchRoomDaemon* daemon = nullptr;
};

TEST_F(MatchSignUpTest, aDoubleTapSignsUpOnceAndTheAnswerAllowsTheNext) {
    logIn();
    ASSERT_TRUE(daemon->isConnected());
    EXPECT_TRUE(daemon->canSignMatch());

    EXPECT_TRUE(daemon->sign());
    EXPECT_FALSE(daemon->sign()) << "the second tap went out while the first waited for its answer";
    EXPECT_EQ(countSent(network.sent, room_request::SignMatch{}), 1);

    // A refusal is an answer too: it ends the wait, and the next sign() brings the running count
    // from 1 to 2.
    network.receiver(room_notice::SignMatchAnswer{SIGN_MATCH_ERR_WEALTH_NOT_ENOUGH});
    EXPECT_FALSE(daemon->isSigning());
    EXPECT_TRUE(daemon->sign());
    EXPECT_EQ(countSent(network.sent, room_request::SignMatch{}), 2);
}

TEST_F(MatchSignUpTest, aLostConnectionEndsTheSignUpThatWaitedForItsAnswer) {
    logIn();
    ASSERT_TRUE(daemon->sign());
    // No answer ever comes here, so the close alone has to end the wait.
    network.receiver(room_notice::Closed{});
    EXPECT_FALSE(daemon->isSigning());
    EXPECT_FALSE(daemon->isConnected());
}

TEST_F(MatchSignUpTest, theEntryWindowOpensInTheLastMinuteOfTheSignUpStage) {
    // The sign-up starts one second outside the window; two seconds later it is one second inside.
    logIn({INSTANCE, MATCH_STATUS_STAGE_ACCEPTSIGN, MatchRoomDaemon::DEFAULT_ENTRY_WINDOW_SECONDS + 1});
    EXPECT_FALSE(daemon->isEnterRoom());
    app.wait(2);
    EXPECT_TRUE(daemon->isEnterRoom());
}

TEST_F(MatchSignUpTest, aResetClosesTheSessionAndForgetsTheSignUp) {
    logIn();
    ASSERT_TRUE(daemon->sign());
    daemon->reset();
    EXPECT_EQ(daemon->getRoomSession(), nullptr);
    EXPECT_FALSE(daemon->isSigning());
    // isSigning() is already false, so this refusal cannot come from a sign-up that still waits.
    EXPECT_FALSE(daemon->sign());
}

TEST_F(MatchSignUpTest, afterARestartTheDaemonReportsTheLoginInsteadOfOfferingTheSignUp) {
    int offered = 0;
    int reported = 0;
    ROUTE_MATCH_INFO.fill([&](MatchRoomDaemon&) -> Node* {
        ++offered;
        return nullptr;
    });
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_MATCH_LOGIN_SUCCESS, this, [&](RoomInfo&) { ++reported; });
    // The mode has to be set before the login, since the login's arrival is what either reports or
    // offers.
    daemon->setReConnect(true);
    logIn();
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(offered, 0);
    daemon->signMatch();
    EXPECT_EQ(offered, 0) << "a sign-up was offered in reconnect mode";
    daemon->setReConnect(false);
    daemon->signMatch();
    EXPECT_EQ(offered, 1);
}

TEST_F(MatchSignUpTest, aRefusedLoginIsExplainedOnlyOnTheMatchPage) {
    // Returns the message box's text, or an empty string if none came up. It closes the box so
    // that the next call cannot find the old one.
    const auto refuse = [&](LoginResult code) {
        daemon->connect();
        network.receiver(room_notice::Connected{});
        network.receiver(room_notice::LoginRefused{code});
        app.wait(0.1);
        Node* box = Driver::find("MessageBoxLayer");
        const std::string text = box ? static_cast<MessageBoxLayer*>(box)->text() : "";
        if (box) static_cast<MessageBoxLayer*>(box)->close(MSGBOX_RESULT_OK);
        app.wait(0.1);
        return text;
    };
    EXPECT_EQ(refuse(static_cast<LoginResult>(57)), "");
    // Code 57 was silent a moment ago; with this flag set the same code gets the general text with
    // its number, while a full room has a text of its own.
    MatchRoomDaemons::scene()._inMatchScene = true;
    EXPECT_EQ(refuse(static_cast<LoginResult>(57)), "无法登录房间，错误号: 57，详情请咨询客服！");
    EXPECT_EQ(refuse(LOGIN_ERR_FULL), "房间已满，请选择其他房间！");
    EXPECT_FALSE(daemon->isConnected());
}

TEST_F(MatchSignUpTest, theCleaningAtLoginClosesTheDaemonsSessions) {
    logIn();
    // The handle is weak so that the test itself does not keep the session alive. The daemon
    // pointer is not used after clean(), which drops the daemons.
    const Weak<RoomSession> session = daemon->getRoomSession();
    ASSERT_TRUE(session);
    theHallDataMgr->clean();
    app.wait(0.1);
    EXPECT_FALSE(session) << "a dropped daemon left its room session open";
}

}  // namespace qx
