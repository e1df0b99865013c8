/*
 * Moves a clock forward by frame time and runs the timers that have come due. advance() first
 * gathers ids, and fire() then looks each one up again, so a task may add or cancel timers
 * meanwhile.
 */
#include "base/Loop.h"

#include <algorithm>
#include <vector>

namespace qx {

TimerId Loop::add(Callback<void(double)> task, double interval, bool repeats, Callback<bool()> busy) {
    const TimerId id{++_lastId};
    interval = std::max(interval, 0.0);
    const bool polls = static_cast<bool>(busy);
    _timers.emplace(id, Timer{std::move(task), _now, _now + interval, interval, repeats, std::move(busy), polls});
    return id;
}

std::optional<double> Loop::untilDue() const {
    std::optional<double> soonest;
    for (const auto& [id, timer] : _timers)
        if (!timer.polls || !timer.task || timer.busy()) soonest = std::min(soonest.value_or(timer.due), timer.due);
    if (soonest) return std::max(0.0, *soonest - _now);
    return {};
}

void Loop::advance(double elapsed) {
    _now += elapsed;
    std::vector<std::pair<double, TimerId>> due;
    for (const auto& [id, timer] : _timers)
        if (timer.due <= _now + TIME_TOLERANCE || !timer.task) due.emplace_back(timer.due, id);
    // Equal due times fall back to the id, which rises with each add(), so they run in the order
    // of posting.
    std::ranges::sort(due);
    for (const auto& entry : due) fire(entry.second);
}

void Loop::fire(TimerId id) {
    const auto found = _timers.find(id);
    if (found == _timers.end()) return;
    Timer& timer = found->second;
    // The copy outlasts the erase below, and a task that cancels its own timer.
    const auto task = timer.task;
    const double waited = _now - timer.since;
    if (timer.repeats && task) {
        timer.since = _now;
        // With interval 1 and due 5, a run at 5.3 sets 6, while a run at 7.5 sets 7.5: missed runs
        // are not made up.
        timer.due = std::max(timer.due + timer.interval, _now);
    } else {
        _timers.erase(found);
    }
    task(waited);
}

}  // namespace qx
