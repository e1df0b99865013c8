/*
 * Drives the lobby's tick and decides when the shared records are dropped. At each tick the
 * running time advances, then the added handlers run, then the timers; the loop asks
 * asksForTicks() whether the beat must go on.
 */
#include "hall/mgrs/HallDataMgr.h"

#include "base/Loop.h"
#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallCacheMgr.h"
#include "hall/mgrs/TimerCenter.h"
#include "host/Myself.h"

#include <algorithm>

namespace qx {

HallDataMgr::HallDataMgr() {
    theLoop->poll(this, TICK_INTERVAL, [this] { return asksForTicks(); }, [this](double dt) { tick(dt); });
    theConfigMgr->readUserLabelsFrom({this, [this] { return &std::as_const(perUser<UserLabels>()); }});
}

HallDataMgr::~HallDataMgr() = default;

void HallDataMgr::tick(double dt) {
    // Takes the whole time since the last tick, before dt is cut below, so the running time also
    // covers pauses.
    _runningMS += static_cast<std::int64_t>(dt * 1000);
    // A timer added while the ticks had stopped was added within the time since the last one: it counts one beat.
    if (!_ticking) dt = std::min(dt, TICK_INTERVAL);
    for (const auto& handler : _onTick) handler(dt);
    theTimerCenter->update(dt);
    _ticking = isBusy();
}

bool HallDataMgr::asksForTicks() {
    const bool busy = isBusy();
    // Marks the pause, so that the next tick limits its dt to one beat.
    if (!busy) _ticking = false;
    return busy;
}

bool HallDataMgr::isBusy() const {
    return theTimerCenter->isBusy() || std::ranges::any_of(_busy, [](const auto& busy) { return busy(); });
}

void HallDataMgr::clean() {
    for (const auto& handler : _onClean) handler();
    _loginRecords.clear();
    theHallCacheMgr->clean();
}

void HallDataMgr::relogin() {
    // The exchange notes the new user and compares with the previous one: the same user logging in
    // again keeps the records.
    if (std::exchange(_uid, theMyself->GetId()) == theMyself->GetId()) return;
    _userRecords.clear();
}

bool HallDataMgr::isUserLableCacheValidate() {
    const auto& labels = perUser<UserLabels>();
    return labels.finished && labels.uid == theMyself->GetId();
}

}  // namespace qx
