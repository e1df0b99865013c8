// The two-seat lobby team: founded, joined, readied, sent to a room, and left, as each member hears it.
#include "SessionFixture.h"

#include "base/Text.h"
#include "local/World.h"

namespace qx {

namespace {

// Plays team requests against the lobby and compares the events that each member's session hears.
// The captain acts through the global session, whose requests are answered by events, while a
// second member acts through a lobby connection whose calls return their result at once. Hearing a
// session turns its events into short phrases in one shared list, which a test empties and
// compares after letting the loop run. Answers are listened for after the request has been sent,
// so the tests rely on them arriving while the loop runs.
class TeamTest : public SessionTest {
protected:
    TeamTest() {
        loginAsGuest(captain);
        // There is no break, so the last room in catalog order that is opened and that the world
        // also knows is kept. With none, both ids stay 0, which the first test asserts against.
        for (const auto& [id, room] : local::theWorld->catalog().rooms)
            if (room.opened && local::theWorld->room(id)) std::tie(roomId, gameId) = std::pair(id, room.gameId);
        hear(*thePlazaSession, "captain");
    }

    // Records what a member's session hears of the team, in order.
    void hear(PlazaSession& session, const std::string& who) {
        // The [=] copies who into each handler. The parameter is a reference to a string that may
        // end with this call, while the handlers go on being called.
        session.RegisterScriptHandler(Plaza::EVENT_USER_PLAZA_TEAM_MEMBER_JOIN, this,
                                      [=, this](UserId) { heard.push_back(who + " join"); });
        session.RegisterScriptHandler(Plaza::EVENT_USER_PLAZA_TEAM_MEMBER_QUIT, this,
                                      [=, this](UserId) { heard.push_back(who + " quit"); });
        session.RegisterScriptHandler(
            Plaza::EVENT_USER_PLAZA_TEAM_MEMBER_STATUS_CHANGE, this, [=, this](UserId, PlazaTeamUserStatus status) {
                heard.push_back(who + (status == PLAZA_TEAM_USER_STATUS_READY ? " ready" : " unready"));
            });
        session.RegisterScriptHandler(Plaza::EVENT_USER_PLAZA_TEAM_GO_TO_ROOM, this,
                                      [=, this](int room) { heard.push_back(format("{} room {}", who, room)); });
        session.RegisterScriptHandler(Plaza::EVENT_USER_PLAZA_TEAM_DISMISS, this,
                                      [=, this] { heard.push_back(who + " dismissed"); });
        session.RegisterScriptHandler(Plaza::EVENT_USER_PLAZA_TEAM_KICKOUT, this,
                                      [=, this] { heard.push_back(who + " kicked"); });
    }
    std::string createTeam() {
        // Stays empty until an answer comes, which keeps a refusal apart from no answer at all
        // while waiting.
        std::optional<std::pair<PlazaTeamErrorCode, std::string>> created;
        thePlazaSession->RegisterScriptHandler(
            Plaza::EVENT_USER_PLAZA_TEAM_CREATE, this,
            [&](PlazaTeamErrorCode result, const std::string& teamId) { created.emplace(result, teamId); });
        thePlazaSession->SendUserPlazaTeamCreate(gameId, 2);
        if (!until([&] { return created.has_value(); })) return {};
        thePlazaSession->UnregisterScriptHandler(Plaza::EVENT_USER_PLAZA_TEAM_CREATE, this);
        // A refusal gives the same empty string as no answer, so callers need only test for
        // emptiness.
        return created->first == PLAZA_TEAM_OPE_RES_SUCCESS ? created->second : "";
    }
    // Keeps decayed copies of the event's arguments, so the result stays valid after the event is
    // over even where they are passed by reference. The handler is registered under its own local
    // owner, apart from the ones that hear registers under the fixture.
    template <class... Args>
    std::optional<std::tuple<std::decay_t<Args>...>> answerOf(const Event<Args...>& event) {
        std::optional<std::tuple<std::decay_t<Args>...>> got;
        Owner waiter;
        thePlazaSession->RegisterScriptHandler(event, &waiter, [&](Args... args) { got.emplace(args...); });
        if (!until([&] { return got.has_value(); }, 5)) ADD_FAILURE() << "no answer";
        return got;
    }
    // Half a second lets events under way arrive. The exchange empties the list, so each call
    // gives what was heard since the last one, and an unexpected extra event fails the comparison
    // too.
    std::string heardNow() {
        wait(0.5);
        return text::join(std::exchange(heard, {}), ", ");
    }

    // Initialised before the constructor's body runs, which logs in with it.
    const UserId captain = newGuest();
    int roomId = 0;
    int gameId = 0;
    // Each phrase begins with the session that heard the event, not with the member who caused it.
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(TeamTest, aCaptainAndABotGoToTheChosenRoomOnceBothAreReady) {
    ASSERT_NE(roomId, 0);
    const std::string teamId = createTeam();
    ASSERT_FALSE(teamId.empty());
    const UserId bot = local::theWorld->bots.front().id;

    thePlazaSession->SendUserPlazaTeamInvite(bot, teamId);
    EXPECT_EQ(answerOf(Plaza::EVENT_USER_PLAZA_TEAM_INVITE), std::tuple(PLAZA_TEAM_OPE_RES_SUCCESS));
    // The bot accepts without any step by the test. This is the first look at the list, so it also
    // shows that founding the team raised no join.
    EXPECT_EQ(heardNow(), "captain join");
    thePlazaSession->SendUserPlazaTeamInfo(teamId);
    const auto info = answerOf(Plaza::EVENT_USER_PLAZA_TEAM_INFO);
    ASSERT_TRUE(info);
    EXPECT_EQ(std::get<0>(*info).captainId, captain);
    ASSERT_EQ(std::get<0>(*info).members.size(), 2u);
    EXPECT_EQ(std::get<0>(*info).members[1].userId, bot);

    // A captain who is not ready is refused the room below with FAILED; the same request succeeds
    // once he is ready again.
    thePlazaSession->SendUserPlazaTeamStatusChange(PLAZA_TEAM_USER_STATUS_NOT_READY);
    EXPECT_EQ(heardNow(), "captain unready");
    thePlazaSession->SendUserPlazaTeamChoiseRoom(roomId);
    EXPECT_EQ(answerOf(Plaza::EVENT_USER_PLAZA_TEAM_CHOICE_ROOM), std::tuple(PLAZA_TEAM_OPE_RES_FAILED));
    thePlazaSession->SendUserPlazaTeamStatusChange(PLAZA_TEAM_USER_STATUS_READY);
    thePlazaSession->SendUserPlazaTeamChoiseRoom(roomId);
    EXPECT_EQ(answerOf(Plaza::EVENT_USER_PLAZA_TEAM_CHOICE_ROOM), std::tuple(PLAZA_TEAM_OPE_RES_SUCCESS));
    EXPECT_EQ(heardNow(), format("captain ready, captain room {}", roomId));

    thePlazaSession->SendUserPlazaTeamKickoutMemeber(bot);
    EXPECT_EQ(answerOf(Plaza::EVENT_USER_PLAZA_TEAM_KICKOUT_MEMBER), std::tuple(PLAZA_TEAM_OPE_RES_SUCCESS));
    // The captain hears a removed member as a quit, the same phrase as for one who leaves.
    EXPECT_EQ(heardNow(), "captain quit");
}

TEST_F(TeamTest, aFriendIsInvitedJoinsAndIsLeftWhenTheCaptainGoes) {
    const std::string teamId = createTeam();
    ASSERT_FALSE(teamId.empty());
    const UserId guest = newGuest();
    PlazaSession guestSession;
    const auto connection = local::theLobby->connect(guestSession);
    connection->login({.type = LOGIN_T_GUEST, .guestSerial = local::theAccounts->guestSerial(guest)});
    hear(guestSession, "guest");
    std::vector<PlazaTeamInvite> invites;
    guestSession.RegisterScriptHandler(Plaza::EVENT_USER_PLAZA_TEAM_INVITES_INFO, this,
                                       [&](const std::vector<PlazaTeamInvite>& got) { invites = got; });

    thePlazaSession->SendUserPlazaTeamInvite(guest, teamId);
    ASSERT_TRUE(until([&] { return !invites.empty(); }));
    EXPECT_EQ(invites[0].teamId, teamId);
    EXPECT_EQ(invites[0].inviterId, captain);
    EXPECT_EQ(connection->answerTeamInvite(teamId, true), PLAZA_TEAM_OPE_RES_SUCCESS);
    // The first answer uses the invitation up.
    EXPECT_EQ(connection->answerTeamInvite(teamId, true), PLAZA_TEAM_OPE_RES_FAILED) << "answered twice";
    EXPECT_EQ(heardNow(), "captain join");

    EXPECT_EQ(connection->setTeamStatus(PLAZA_TEAM_USER_STATUS_READY), PLAZA_TEAM_OPE_RES_SUCCESS);
    // One change, the guest's, gives both phrases: the member who makes it hears it as well.
    EXPECT_EQ(heardNow(), "captain ready, guest ready");
    EXPECT_EQ(connection->chooseTeamRoom(roomId), PLAZA_TEAM_OPE_RES_CTRL_FAIL) << "only the captain chooses";

    thePlazaSession->SendUserPlazaTeamQuit();
    EXPECT_EQ(answerOf(Plaza::EVENT_USER_PLAZA_TEAM_QUIT), std::tuple(PLAZA_TEAM_OPE_RES_SUCCESS));
    // The captain's leaving ends the team, so the guest hears a dismissal instead of a quit and
    // then has no team left to quit.
    EXPECT_EQ(heardNow(), "guest dismissed");
    EXPECT_EQ(connection->quitTeam(), PLAZA_TEAM_OPE_RES_FAILED);
}

TEST_F(TeamTest, aMemberWhoseConnectionEndsLeavesTheTeam) {
    const std::string teamId = createTeam();
    ASSERT_FALSE(teamId.empty());
    const UserId guest = newGuest();
    PlazaSession guestSession;
    auto connection = local::theLobby->connect(guestSession);
    connection->login({.type = LOGIN_T_GUEST, .guestSerial = local::theAccounts->guestSerial(guest)});
    thePlazaSession->SendUserPlazaTeamInvite(guest, teamId);
    // No invitation handler is registered here, so a fixed wait gives the lobby time to deliver
    // the invitation before it is answered.
    wait(0.5);
    ASSERT_EQ(connection->answerTeamInvite(teamId, true), PLAZA_TEAM_OPE_RES_SUCCESS);
    EXPECT_EQ(heardNow(), "captain join");

    // Destroys the connection without a call to quitTeam. The captain hears an ordinary quit and
    // keeps his team.
    connection.reset();
    EXPECT_EQ(heardNow(), "captain quit");
    EXPECT_EQ(local::theLobby->teams.teamOf(guest), "");
    EXPECT_EQ(local::theLobby->teams.teamOf(captain), teamId);

    // No wait follows, so the team must be gone by the time hangUp returns.
    local::theLobby->connectionOf(captain)->hangUp(false);
    EXPECT_EQ(local::theLobby->teams.teamOf(captain), "") << "a captain who drops ends his team";
}

TEST_F(TeamTest, oneTeamAtATime) {
    ASSERT_FALSE(createTeam().empty());
    thePlazaSession->SendUserPlazaTeamCreate(gameId, 2);
    EXPECT_EQ(std::get<0>(*answerOf(Plaza::EVENT_USER_PLAZA_TEAM_CREATE)), PLAZA_TEAM_OPE_RES_IN_TEAM);
    thePlazaSession->SendUserPlazaTeamQuit();
    ASSERT_TRUE(answerOf(Plaza::EVENT_USER_PLAZA_TEAM_QUIT));
    // He is in no team now, so the refusal is for the size of three, and its code differs from the
    // IN_TEAM above.
    thePlazaSession->SendUserPlazaTeamCreate(gameId, 3);
    EXPECT_EQ(std::get<0>(*answerOf(Plaza::EVENT_USER_PLAZA_TEAM_CREATE)), PLAZA_TEAM_OPE_RES_FAILED);
}

}  // namespace qx
