#include "hall/ui/team/TeamFeature.h"

#include "hall/routes/LobbyRoutes.h"
#include "hall/ui/team/HallFriendInviteLayer.h"
#include "hall/ui/team/HallPlazaTeamLayer.h"

namespace qx {

void registerTeam() {
    ROUTE_HALL_PLAZA_TEAM.fill([](GameTreeNode* node, int gameId) -> Node* {
        auto* page = create<HallPlazaTeamLayer>();
        page->setTreeNodeAndGame(node, gameId);
        return page;
    });
    // Nothing shows when no invitation is left to offer.
    ROUTE_PLAZA_TEAM_INVITATION.fill([]() -> Node* {
        auto* dialog = create<PlazaTeamInvitaionLayer>();
        return dialog->showInvitation() ? dialog : nullptr;
    });
}

}  // namespace qx
