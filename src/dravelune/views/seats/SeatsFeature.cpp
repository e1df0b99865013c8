#include "dravelune/views/seats/SeatsFeature.h"

#include "dravelune/views/TableRoutes.h"
#include "dravelune/views/seats/PlayerLayer.h"
#include "dravelune/views/seats/ReadyNode.h"

namespace qx::game {

void registerSeats() {
    ROUTE_PLAYER_LAYER.fill<PlayerLayer>();
    ROUTE_READY_NODE.fill<ReadyNode>();
    ROUTE_READY_NODE_MATCH.fill<ReadyNode_Match>();
}

}  // namespace qx::game
