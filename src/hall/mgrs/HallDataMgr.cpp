#include "hall/mgrs/HallDataMgr.h"

#include "base/Loop.h"
#include "hall/core/MatchRoomDaemon.h"
#include "hall/core/PayEventMgr.h"
#include "hall/mgrs/HallCacheMgr.h"
#include "hall/mgrs/TimerCenter.h"
#include "host/GameTree.h"
#include "host/Myself.h"

namespace qx {

namespace {

// A match that is known only from the signed list goes to the head of the match page.
constexpr int SIGNED_MATCH_SORT = -1;

}  // namespace

HallDataMgr::HallDataMgr() {
    theLoop->every(this, TICK_INTERVAL, [this](double dt) { tick(dt); });
}

HallDataMgr::~HallDataMgr() = default;

void HallDataMgr::tick(double dt) {
    _runningMS += static_cast<std::int64_t>(dt * 1000);
    thePayEventMgr->update(dt);
    theTimerCenter->update(dt);
}

void HallDataMgr::clean() {
    // A daemon that was only dropped would leave its room session open in the previous user's name.
    for (const RoomDaemon& entry : std::exchange(_daemons, {})) entry.daemon->reset();
    static_cast<PerLoginData&>(*this) = {};
    _loginRecords.clear();
    theHallCacheMgr->clean();
}

void HallDataMgr::relogin() {
    if (std::exchange(_uid, theMyself->GetId()) == theMyself->GetId()) return;
    static_cast<PerUserData&>(*this) = {};
    _userRecords.clear();
}

void HallDataMgr::cleanTree() {
    hallMainGame.clear();
    hallSubGame.clear();
}

MatchRoomDaemon* HallDataMgr::addMatchRoomDaemon(RoomInfo* roomInfo, const GameTreeNode* treeNode) {
    if (!roomInfo) return nullptr;
    if (MatchRoomDaemon* known = findMatchRoomDaemon(roomInfo->GetId())) return known;
    if (roomInfo->GetScoreType() != ScoreType::MATCH) return nullptr;

    _daemons.push_back({roomInfo->GetId(), std::make_unique<MatchRoomDaemon>(*roomInfo)});
    MatchRoomDaemon* daemon = _daemons.back().daemon.get();
    if (treeNode) daemon->setMatchName(treeNode->GetName());
    daemon->setSort(treeNode ? treeNode->GetSort() : SIGNED_MATCH_SORT);
    return daemon;
}

MatchRoomDaemon* HallDataMgr::findMatchRoomDaemon(int roomId) const {
    const auto found = std::ranges::find(_daemons, roomId, &RoomDaemon::roomId);
    return found == _daemons.end() ? nullptr : found->daemon.get();
}

std::vector<MatchRoomDaemon*> HallDataMgr::matchRoomDaemonList() const {
    std::vector<MatchRoomDaemon*> daemons;
    for (const RoomDaemon& entry : _daemons) daemons.push_back(entry.daemon.get());
    return daemons;
}

void HallDataMgr::loadMatchRoomSigned() {
    for (const int roomId : std::exchange(matchRoomsSigned, {}))
        if (MatchRoomDaemon* daemon = findMatchRoomDaemon(roomId)) daemon->reconnectAfterRestart();
}

void HallDataMgr::checkMatchRoomTimerLayer() {
    for (MatchRoomDaemon* daemon : matchRoomDaemonList())
        if (daemon->getMatchTimer()) daemon->addMatchTimer();
}

bool HallDataMgr::isUserLableCacheValidate() const { return myLabels.finished && myLabels.uid == theMyself->GetId(); }

}  // namespace qx
