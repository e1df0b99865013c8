#include "hall/mgrs/HallDataMgr.h"

#include "base/Loop.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallCacheMgr.h"
#include "hall/mgrs/TimerCenter.h"
#include "host/Myself.h"

namespace qx {

HallDataMgr::HallDataMgr() {
    theLoop->every(this, TICK_INTERVAL, [this](double dt) { tick(dt); });
    theConfigMgr->readUserLabelsFrom({this, [this] { return &std::as_const(perUser<UserLabels>()); }});
}

HallDataMgr::~HallDataMgr() = default;

void HallDataMgr::tick(double dt) {
    _runningMS += static_cast<std::int64_t>(dt * 1000);
    for (const auto& handler : _onTick) handler(dt);
    theTimerCenter->update(dt);
}

void HallDataMgr::clean() {
    for (const auto& handler : _onClean) handler();
    _loginRecords.clear();
    theHallCacheMgr->clean();
}

void HallDataMgr::relogin() {
    if (std::exchange(_uid, theMyself->GetId()) == theMyself->GetId()) return;
    _userRecords.clear();
}

bool HallDataMgr::isUserLableCacheValidate() {
    const auto& labels = perUser<UserLabels>();
    return labels.finished && labels.uid == theMyself->GetId();
}

}  // namespace qx
