/*
 * Fills the friend room's four routes with the code that builds their panels, so that a panel can
 * be opened through its route alone.
 */
#include "dravelune/views/friend/FriendFeature.h"

#include "dravelune/views/TableRoutes.h"
#include "engine/Director.h"
#include "engine/ui/Layout.h"
#include "dravelune/views/friend/FriendAchLayer.h"
#include "dravelune/views/friend/FriendDismissLayer.h"
#include "dravelune/views/friend/FriendReadyLayer.h"
#include "dravelune/views/friend/InviteFriendLayer.h"

namespace qx::game {

void registerFriendRoom() {
    ROUTE_FRIEND_READY_LAYER.fill<FriendReadyLayer>();
    ROUTE_FRIEND_ACH_LAYER.fill([](const std::string& mode) -> Node* {
        auto* panel = create<FriendAchLayer>(mode);
        // The ready bar may be absent from the scene. It needs the finished panel, because it
        // waits for that panel's exit to show its button again.
        if (auto* ready = tryFind<FriendReadyLayer>(theDirector->runningScene(), "FriendReadyLayer"))
            ready->giveWayTo(panel);
        return panel;
    });
    ROUTE_INVITE_FRIEND_LAYER.fill<InviteFriendLayer>();
    ROUTE_FRIEND_DISMISS_LAYER.fill(
        [](const StandUpRequest& request) -> Node* { return create<FriendDismissLayer>(request); });
}

}  // namespace qx::game
