/*
 * Hands out references to records kept by theHallDataMgr, so writers and readers share one state.
 */
#include "hall/controller/LobbyStage.h"

#include "hall/mgrs/HallDataMgr.h"

namespace qx::LobbyStage {

StageRecord& stage() { return theHallDataMgr->perRun<StageRecord>(); }

LoginRecord& login() { return theHallDataMgr->perLogin<LoginRecord>(); }

}  // namespace qx::LobbyStage
