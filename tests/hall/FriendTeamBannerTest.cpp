// The banner of a friend's invitation into his friend team: where it slides, how long it rests, that each invitation
// has one of its own, and that an accept while in a team sends nothing.
#include "support/AppTest.h"

#include "hall/tools/PlazaTeamHelper.h"
#include "hall/ui/team/ContactTeamLayers.h"
#include "host/Myself.h"
#include "local/lobby/Lobby.h"

namespace qx {

using FriendTeamBannerTest = LoggedInTest;

TEST_F(FriendTeamBannerTest, aBannerSlidesDownRestsItsSecondsAndSlidesAwayAndEachInvitationHasItsOwn) {
    const Weak<Node> first = TeamInviteTipLayer::showInvite(7, "清风徐来", "", 1, 3);
    EXPECT_EQ(first->position(), Vec2(172, 768));
    app.wait(1.1);
    EXPECT_EQ(first->position(), Vec2(172, 658));
    const Weak<Node> second = TeamInviteTipLayer::showInvite(8, "半盏茶", "", 2);
    app.wait(3);
    ASSERT_TRUE(first);
    EXPECT_GT(first->position().y, 658);  // on its way out after its three seconds
    app.wait(1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->position(), Vec2(172, 658));
    app.wait(8.5);
    EXPECT_FALSE(second);
}

// The copy says he is in a team: the banner goes and the server hears no acceptance.
TEST_F(FriendTeamBannerTest, acceptingWhileInAFriendTeamToastsAndAnswersNothing) {
    app.server("friend 0");
    app.server("friend 1");
    app.server("push friend-team-invite 0");
    app.until("ContactTeamInviteTipLayer/btn_yes");
    app.wait(1);
    PlazaTeamHelper::contactTeam().contactTeam.teamId = 5;
    app.tap("ContactTeamInviteTipLayer/btn_yes");
    app.until("ToastLayer");
    EXPECT_FALSE(shown("ContactTeamInviteTipLayer"));
    app.wait(1);
    EXPECT_EQ(local::theLobby->friendTeams.teamOf(theMyself->GetId()), 0);
    PlazaTeamHelper::contactTeam().contactTeam.teamId = 0;
    app.server("push friend-team-invite 1");
    app.until("ContactTeamInviteTipLayer/btn_yes");
    app.wait(1);
    app.tap("ContactTeamInviteTipLayer/btn_yes");
    app.wait(1);
    EXPECT_NE(local::theLobby->friendTeams.teamOf(theMyself->GetId()), 0);
}

}  // namespace qx
