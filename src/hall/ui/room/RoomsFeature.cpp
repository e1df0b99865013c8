#include "hall/ui/room/RoomsFeature.h"

#include "engine/Route.h"
#include "hall/routes/MatchRoutes.h"
#include "hall/routes/RoomRoutes.h"
#include "hall/ui/room/HallMatchLayer.h"
#include "hall/ui/room/MatchInfoLayer.h"
#include "hall/ui/room/MatchPrepareLayer.h"
#include "hall/ui/room/MatchTimerLayer.h"
#include "hall/ui/room/RoomPwdLayer.h"
#include "hall/ui/room/TableMainLayer.h"

namespace qx {

namespace {

// The sub-lobby's page of a match category, which the lobby's container opens by this name.
constexpr Route<GameTreeNode*> HALL_MATCH{"HallMatchLayer"};

}  // namespace

void registerRooms() {
    HALL_MATCH.fill<HallMatchLayer>();
    ROUTE_TABLE_LIST.fill<TableMainLayer>();
    ROUTE_MATCH_INFO.fill<MatchInfoLayer>();
    ROUTE_MATCH_PREPARE.fill<MatchPrepareLayer>();
    ROUTE_MATCH_TIMER.fill<MatchTimerLayer>();
    ROUTE_ROOM_PASSWORD.fill([](bool previousWrong, MatchRoomDaemon* daemon) -> Node* {
        auto* layer = create<RoomPwdLayer>();
        layer->setMatchRoomDaemon(daemon);
        if (previousWrong)
            layer->enterErrPwdModel();
        else
            layer->enterPwdModel();
        return layer;
    });
}

}  // namespace qx
