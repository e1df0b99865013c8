// The lobby's table of timers, advanced by the lobby tick. A timer fires at most once a tick, when its accumulated
// time strictly exceeds its duration; the surplus carries over.
#pragma once

#include "base/Callback.h"
#include "base/Singleton.h"

#include <map>

namespace qx {

class TimerCenter {
public:
    using Handler = Callback<void(int timerId, int firings)>;
    static constexpr int ENDLESS = 0;

    // Gives the timer's id; ids start at 1 and are never reused. The timer also ends with its handler's owner.
    int addNewTimer(double duration, int repeatCount, Handler callback);
    void stopTimer(int timerId) { _allTimerTask.erase(timerId); }
    void reset() { _allTimerTask.clear(); }

    void pause() { _pause = true; }
    void resume() { _pause = false; }
    void update(double dt);
    // Whether a timer waits for the ticks.
    bool isBusy() const { return !_pause && !_allTimerTask.empty(); }

private:
    struct Timer {
        double duration;
        int repeatCount;
        Handler callback;
        int currentCount = 0;
        double currentTime = 0;
    };

    void advance(int timerId, Timer& timer, double dt);

    std::map<int, Timer> _allTimerTask;
    int _timerTaskId = 0;
    bool _pause = false;
};

inline Singleton<TimerCenter> theTimerCenter;

}  // namespace qx
