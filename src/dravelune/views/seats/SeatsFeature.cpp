#include "dravelune/views/seats/SeatsFeature.h"

#include "dravelune/views/TableRoutes.h"
#include "dravelune/views/seats/PlayerLayer.h"

namespace qx::game {

void registerSeats() {
    ROUTE_PLAYER_LAYER.fill<PlayerLayer>();
}

}  // namespace qx::game
