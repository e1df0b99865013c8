// The frame clock and the work that waits on it. Everything runs on the one thread that calls advance().
// Times are seconds.
#pragma once

#include "base/Callback.h"
#include "base/Singleton.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <optional>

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
    // Repeats as every() does, but the loop makes frames for it only while busy() holds: otherwise it runs in the
    // frames that other work brings, with the time since its last run. What gives it work from another thread calls
    // wake().
    template <class F, class B>
    TimerId poll(const Owner* owner, double interval, B busy, F task) {
        return add({owner, std::move(task)}, interval, true, {owner, std::move(busy)});
    }

    void cancel(TimerId timer) { _timers.erase(timer); }

    // Frame time since the start.
    double now() const { return _now; }

    // One frame: runs what has fallen due, earliest first. Work added meanwhile waits for a later frame.
    void advance(double elapsed);

    // The frame time until the next work falls due: 0 for work on the next frame, nothing when none waits.
    std::optional<double> untilDue() const;

    // From any thread: the frame loop, if it waits, goes on at once. What hands work to this loop from another
    // thread calls it after handing the work over.
    void wake() const {
        if (const auto waker = _waker.load()) waker();
    }
    // Set by the frame loop that waits; null while none does.
    void setWaker(void (*waker)()) { _waker = waker; }

private:
    struct Timer {
        Callback<void(double)> task;
        double since;
        double due;
        double interval;
        bool repeats;
        // Whether the loop makes a frame for it when it falls due: always, when it has none.
        Callback<bool()> busy;
        bool polls;
    };

    TimerId add(Callback<void(double)> task, double interval, bool repeats, Callback<bool()> busy = nullptr);
    void fire(TimerId id);

    std::map<TimerId, Timer> _timers;
    std::uint64_t _lastId = 0;
    double _now = 0;
    std::atomic<void (*)()> _waker = nullptr;
};

inline Singleton<Loop> theLoop;

}  // namespace qx
