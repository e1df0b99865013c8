// The friend team: invitations between friends, bots that accept, leaving, and the server's matching.
#include "SessionFixture.h"

#include "base/Text.h"
#include "local/Control.h"
#include "local/World.h"
#include "local/lobby/Contacts.h"

namespace qx {

namespace {

// Turns the team events of one or more sessions into short lines in one shared list, so a test can
// compare what happened, to whom and in which order, as a single string.
class FriendTeamTest : public SessionTest {
protected:
    // The handlers are registered before the login because the login itself reports the team
    // state, and that first event would otherwise be lost.
    FriendTeamTest() {
        hear(*thePlazaSession, "me");
        loginAsGuest(me);
    }

    // The name goes in front of each line, which keeps two sessions apart in the shared list. Team
    // ids differ from run to run in no way that matters here, so they are reduced to whether there
    // is a team at all.
    void hear(PlazaSession& session, const std::string& who) {
        session.RegisterScriptHandler(Plaza::EVENT_USER_CONTACT_TEAM_INIT, this,
                                      [=, this](const std::vector<ContactTeamMember>& others, int teamId, int, bool) {
                                          heard.push_back(format("{} init {} {}", who, teamId != 0, others.size()));
                                      });
        session.RegisterScriptHandler(Plaza::EVENT_USER_CONTACT_TEAM_STATUS_CHANGED, this,
                                      [=, this](int teamId, bool matching) {
                                          heard.push_back(format("{} status {} {}", who, teamId != 0, matching));
                                      });
        session.RegisterScriptHandler(Plaza::EVENT_USER_CONTACT_TEAM_INVITE, this,
                                      [=, this](int sender, const std::string&, const std::string&, int) {
                                          heard.push_back(format("{} invited by {}", who, name(sender)));
                                      });
        session.RegisterScriptHandler(Plaza::EVENT_USER_CONTACT_TEAM_ADD_MEMBER, this,
                                      [=, this](const std::vector<ContactTeamMember>& added, int, int count) {
                                          heard.push_back(format("{} +{} {}", who, name(added.at(0).memberId), count));
                                      });
        session.RegisterScriptHandler(Plaza::EVENT_USER_CONTACT_TEAM_REMOVE_MEMBER, this,
                                      [=, this](const std::vector<ContactTeamMember>& gone, int, int count) {
                                          heard.push_back(format("{} -{} {}", who, name(gone.at(0).memberId), count));
                                      });
    }
    // Whoever is neither of the two guests is called a bot, so a test has to set other before
    // events about that guest arrive. Different bots read the same; the member count tells them
    // apart.
    std::string name(UserId userId) const {
        if (userId == me) return "me";
        if (userId == other) return "other";
        return "bot";
    }
    // Takes the lines out as it returns them, so each check covers only what came since the last
    // one. A call whose result is dropped clears the list, as after the login.
    std::string heardNow(double seconds = 0.5) {
        wait(seconds);
        return text::join(std::exchange(heard, {}), ", ");
    }

    const UserId me = newGuest();
    UserId other = 0;
    std::vector<std::string> heard;
};

}  // namespace

// The same invitation is sent twice, and only the friendship made in between lets it through. The
// team then starts with no others, and the bot's joining raises the count to 1: the counts leave
// out the listener.
TEST_F(FriendTeamTest, aLoginReportsNoTeamAndABotFriendJoinsAtOnce) {
    EXPECT_EQ(heardNow(), "me init false 0");
    const UserId bot = local::theWorld->bots.front().id;
    thePlazaSession->SendContactTeamInvite(bot);
    EXPECT_EQ(heardNow(), "") << "not a friend";

    local::contacts::befriend(me, bot);
    thePlazaSession->SendContactTeamInvite(bot);
    EXPECT_EQ(heardNow(), "me init true 0, me +bot 1");
    thePlazaSession->SendExitCurContactTeam();
    EXPECT_EQ(heardNow(), "me status false false");
}

// The two sides learn of the new team differently: the inviter gets an empty team and then the
// member who joins, while the friend gets a team that already holds one other. When one of the two
// leaves, the team ends for both.
TEST_F(FriendTeamTest, aFriendAcceptsAndTheTeamEndsWhenHeLeaves) {
    heardNow();
    other = newGuest();
    local::contacts::befriend(me, other);
    PlazaSession otherSession;
    const auto connection = local::theLobby->connect(otherSession);
    hear(otherSession, "other");
    connection->login({.type = LOGIN_T_GUEST, .guestSerial = local::theAccounts->guestSerial(other)});
    EXPECT_EQ(heardNow(), "other init false 0");

    thePlazaSession->SendContactTeamInvite(other);
    EXPECT_EQ(heardNow(), "other invited by me");
    connection->answerFriendTeamInvite(me, true);
    EXPECT_EQ(heardNow(), "me init true 0, me +other 1, other init true 1");
    connection->answerFriendTeamInvite(me, true);
    EXPECT_EQ(heardNow(), "") << "an invitation is answered once";

    connection->exitFriendTeam();
    EXPECT_EQ(heardNow(), "other status false false, me status false false");
}

// No handlers are set on the friend's session here, so only the player's own events are listed.
// Destroying the connection must have the effect of leaving, without a word from the friend.
TEST_F(FriendTeamTest, aFriendWhoseConnectionEndsLeavesTheTeam) {
    heardNow();
    other = newGuest();
    local::contacts::befriend(me, other);
    PlazaSession otherSession;
    auto connection = local::theLobby->connect(otherSession);
    connection->login({.type = LOGIN_T_GUEST, .guestSerial = local::theAccounts->guestSerial(other)});
    thePlazaSession->SendContactTeamInvite(other);
    wait(0.5);
    connection->answerFriendTeamInvite(me, true);
    EXPECT_EQ(heardNow(), "me init true 0, me +other 1");

    connection.reset();
    EXPECT_EQ(heardNow(), "me status false false");
    EXPECT_EQ(local::theLobby->friendTeams.teamOf(other), 0);
    EXPECT_EQ(local::theLobby->friendTeams.teamOf(me), 0);
}

TEST_F(FriendTeamTest, aDroppedUserIsInNoTeamWhileAway) {
    heardNow();
    thePlazaSession->SendAutoUpContactTeam();
    // The matching runs until two bots have joined, then its flag goes off while the team stays: a
    // full team is the player and two others.
    EXPECT_EQ(heardNow(5), "me status true true, me +bot 1, me +bot 2, me status true false");
    ASSERT_NE(local::theLobby->friendTeams.teamOf(me), 0);
    local::theLobby->connectionOf(me)->hangUp(false);
    wait(0.5);
    EXPECT_EQ(local::theLobby->friendTeams.teamOf(me), 0);
    // The bots must be released as well, or they would still count as members of a team whose
    // player is gone.
    for (const UserProfile& bot : local::theWorld->bots) EXPECT_EQ(local::theLobby->friendTeams.teamOf(bot.id), 0);
}

// The control commands go through the real team, which is why the invitation they cause can be
// accepted afterwards. Each step builds on the one before: accept bot 0's invitation, let bot 1
// join and leave again, then end the team.
TEST_F(FriendTeamTest, theControlsEventsComeFromTheTeamItself) {
    heardNow();
    // The control returns a value only when it has something to object to, so an empty result
    // means that the command was taken.
    const auto run = [](const std::string& line) { EXPECT_EQ(local::theControl->run(line), std::nullopt) << line; };
    run("push friend-team-invite 0");
    EXPECT_EQ(heardNow(), "me invited by bot");
    thePlazaSession->SendRespondContactTeamInvite(local::theWorld->bots[0].id, true);
    EXPECT_EQ(heardNow(), "me init true 1") << "the invitation could not be accepted";
    run("push friend-team-member joins 1");
    EXPECT_EQ(heardNow(), "me +bot 2");
    run("push friend-team-member leaves 1");
    EXPECT_EQ(heardNow(), "me -bot 1");
    run("push friend-team-end");
    EXPECT_EQ(heardNow(), "me status false false");
    EXPECT_EQ(local::theLobby->friendTeams.teamOf(local::theWorld->bots[0].id), 0);
}

// Checked at two moments: half a second after the request the matching has been announced but
// nobody has joined, and within five more seconds both places are filled and the matching ends.
TEST_F(FriendTeamTest, theServerMatchesPlayersIntoTheTeam) {
    heardNow();
    thePlazaSession->SendAutoUpContactTeam();
    EXPECT_EQ(heardNow(), "me status true true");
    EXPECT_EQ(heardNow(5), "me +bot 1, me +bot 2, me status true false");
}

}  // namespace qx
