#include "hall/mgrs/TimerCenter.h"

namespace qx {

int TimerCenter::addNewTimer(double duration, int repeatCount, Handler callback) {
    _allTimerTask.emplace(++_timerTaskId, Timer{duration, repeatCount, std::move(callback)});
    return _timerTaskId;
}

// Walks by id, because a callback may add and stop timers. Those that it adds wait for the next tick.
void TimerCenter::update(double dt) {
    if (_pause) return;
    const int lastId = _timerTaskId;
    for (auto next = _allTimerTask.begin(); next != _allTimerTask.end() && next->first <= lastId;) {
        const int id = next->first;
        advance(id, next->second, dt);
        next = _allTimerTask.upper_bound(id);
    }
}

void TimerCenter::advance(int timerId, Timer& timer, double dt) {
    timer.currentTime += dt;
    if (timer.currentTime <= timer.duration) return;

    timer.currentTime -= timer.duration;
    const int firings = ++timer.currentCount;
    const Handler callback = timer.callback;
    if (!callback || firings == timer.repeatCount) stopTimer(timerId);
    callback(timerId, firings);
}

}  // namespace qx
