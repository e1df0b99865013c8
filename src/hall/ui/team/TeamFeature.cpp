/*
 * Fills the team's lobby and social routes with factories, so that its pages and dialogs are
 * opened through a route and not by their classes. registerTeam has to run before these routes are
 * used.
 */
#include "hall/ui/team/TeamFeature.h"

#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/SocialRoutes.h"
#include "hall/ui/team/ContactTeamLayers.h"
#include "hall/ui/team/HallFriendInviteLayer.h"
#include "hall/ui/team/HallPlazaTeamLayer.h"

namespace qx {

void registerTeam() {
    ROUTE_HALL_PLAZA_TEAM.fill([](GameTreeNode* node, int gameId) -> Node* {
        // The page gets its node and game here, before the caller has it to place in a scene.
        auto* page = create<HallPlazaTeamLayer>();
        page->setTreeNodeAndGame(node, gameId);
        return page;
    });
    ROUTE_CONTACT_TEAM_RULE.fill<ContactTeamRuleLayer>();
    ROUTE_CONTACT_TEAM_INVITE.fill<ContactTeamInviteLayer>();
    ROUTE_CONTACT_TEAM_EXIT.fill<ContactTeamExitTipLayer>();
    ROUTE_CONTACT_TEAM_INVITE_TIP.fill([](const ContactTeamInvitation& invitation) {
        return TeamInviteTipLayer::showInvite(invitation.senderId, invitation.name, invitation.customFaceId,
                                              invitation.faceId, invitation.seconds);
    });
    // Nothing shows when no invitation is left to offer.
    ROUTE_PLAZA_TEAM_INVITATION.fill([]() -> Node* {
        auto* dialog = create<PlazaTeamInvitaionLayer>();
        // A null tells the route's caller that there is nothing to place.
        return dialog->showInvitation() ? dialog : nullptr;
    });
}

}  // namespace qx
