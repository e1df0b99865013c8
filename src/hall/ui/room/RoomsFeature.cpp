/*
 * Binds each route of the rooms' screens to the class that it opens. Five routes take the class
 * alone; the password route has its own builder, as its dialog must be set up after it is created.
 */
#include "hall/ui/room/RoomsFeature.h"

#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/MatchRoutes.h"
#include "hall/routes/RoomRoutes.h"
#include "hall/ui/room/HallMatchLayer.h"
#include "hall/ui/room/MatchInfoLayer.h"
#include "hall/ui/room/MatchPrepareLayer.h"
#include "hall/ui/room/MatchTimerLayer.h"
#include "hall/ui/room/RoomPwdLayer.h"
#include "hall/ui/room/TableMainLayer.h"

namespace qx {

void registerRooms() {
    ROUTE_HALL_MATCH.fill<HallMatchLayer>();
    ROUTE_TABLE_LIST.fill<TableMainLayer>();
    ROUTE_MATCH_INFO.fill<MatchInfoLayer>();
    ROUTE_MATCH_PREPARE.fill<MatchPrepareLayer>();
    ROUTE_MATCH_TIMER.fill<MatchTimerLayer>();
    ROUTE_ROOM_PASSWORD.fill([](bool previousWrong, MatchRoomDaemon* daemon) -> Node* {
        auto* layer = create<RoomPwdLayer>();
        // A null daemon makes the dialog enter through the room controller.
        layer->setMatchRoomDaemon(daemon);
        if (previousWrong)
            layer->enterErrPwdModel();
        else
            layer->enterPwdModel();
        return layer;
    });
}

}  // namespace qx
