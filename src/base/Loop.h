// The frame clock and the work that waits on it. Everything runs on the one thread that calls advance().
// Times are seconds.
#pragma once

#include "base/Callback.h"
#include "base/Singleton.h"

#include <cstdint>
#include <map>

namespace qx {

enum class TimerId : std::uint64_t { None = 0 };

// Sums of frame times fall a hair short of round delays.
inline constexpr double TIME_TOLERANCE = 1e-7;

class Loop {
public:
    // Runs on the next frame, in the order of posting.
    template <class F>
    TimerId post(const Owner* owner, F task) {
        return after(owner, 0, std::move(task));
    }
    template <class F>
    TimerId after(const Owner* owner, double delay, F task) {
        return add({owner, std::move(task)}, delay, false);
    }
    // Repeats, at most once a frame; an interval of 0 means every frame. The task may take the time since its last run.
    template <class F>
    TimerId every(const Owner* owner, double interval, F task) {
        return add({owner, std::move(task)}, interval, true);
    }

    void cancel(TimerId timer) { _timers.erase(timer); }

    // Frame time since the start.
    double now() const { return _now; }

    // One frame: runs what has fallen due, earliest first. Work added meanwhile waits for a later frame.
    void advance(double elapsed);

private:
    struct Timer {
        Callback<void(double)> task;
        double since;
        double due;
        double interval;
        bool repeats;
    };

    TimerId add(Callback<void(double)> task, double interval, bool repeats);
    void fire(TimerId id);

    std::map<TimerId, Timer> _timers;
    std::uint64_t _lastId = 0;
    double _now = 0;
};

inline Singleton<Loop> theLoop;

}  // namespace qx
