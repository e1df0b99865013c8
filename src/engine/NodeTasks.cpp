// A node's actions and timers.
#include "engine/ActionRun.h"
#include "engine/Director.h"

#include <algorithm>

namespace qx {

// One type serves both kinds: an action fills action and run, a timer fills timer and function.
// Stopping only sets a flag; the erasing is left to addTask and the end of advanceTasks, so a task
// may be stopped while it runs.
struct Node::Task {
    bool isTimer() const { return timer != TimerId::None; }

    void advance(Node& node, double elapsed) {
        if (run) {
            // A false answer leaves the flag alone, so a stop made during the run holds.
            if (run->advance(node, elapsed, stopped)) stopped = true;
            return;
        }
        waited += elapsed;
        remaining -= elapsed;
        if (remaining > TIME_TOLERANCE) return;
        // With an interval of 0.5, 0.1 remaining and a frame of 0.3, the next run is due in 0.3,
        // so lateness does not add up. After a frame of 1.2 it is due at once: a timer runs at
        // most once a frame.
        remaining = std::max(0.0, remaining + interval);
        // Set before the call, so that a repeating timer can cancel itself in its function.
        stopped = !repeats;
        function(std::exchange(waited, 0));
    }

    std::optional<Action> action;
    std::optional<ActionRun> run;

    TimerId timer = TimerId::None;
    Callback<void(double)> function;
    double interval = 0;
    double remaining = 0;
    double waited = 0;
    bool repeats = false;
    // For a timer that asks for frames only while busy.
    Callback<bool()> busy;
    bool polls = false;

    bool stopped = false;
};

void Node::addTask(std::shared_ptr<Task> task) {
    // The task is dropped, though addTimer still returns an id, which then matches nothing.
    if (_cleanedUp) return;
    // A hidden scene's nodes do not advance, so their stopped tasks would pile up.
    std::erase_if(_tasks, [](const auto& old) { return old->stopped; });
    _tasks.push_back(std::move(task));
    if (!std::exchange(_listedAsBusy, true)) theDirector->_busy.push_back(this);
}

void Node::runAction(const Action& action) {
    addTask(std::make_shared<Task>(Task{.action = action, .run = ActionRun(action.plan())}));
}

TimerId Node::addTimer(Callback<void(double)> function, double interval, bool repeats, Callback<bool()> busy) {
    const TimerId id{++theDirector->_lastTimerId};
    // Read first, because busy is moved away before polls is filled in.
    const bool polls = static_cast<bool>(busy);
    addTask(std::make_shared<Task>(Task{.timer = id,
                                        .function = std::move(function),
                                        .interval = interval,
                                        .remaining = interval,
                                        .repeats = repeats,
                                        .busy = std::move(busy),
                                        .polls = polls}));
    return id;
}

void Node::advanceTasks(double elapsed) {
    // The copy keeps each task alive while its function adds others, which wait for the next pass.
    // The state is tested anew for each task, since an earlier one may have paused or removed the
    // node.
    for (const auto& task : std::vector(_tasks))
        if (_running && !_paused && !task->stopped) task->advance(*this, elapsed);
    std::erase_if(_tasks, [](const auto& task) { return task->stopped; });
}

std::optional<double> Node::untilDue() const {
    std::optional<double> soonest;
    if (!_running || _paused) return soonest;
    for (const auto& task : _tasks) {
        // A polling timer that is not busy asks for no frame, yet advanceTasks still runs it on
        // those that come.
        if (task->stopped || (task->polls && !task->busy())) continue;
        const double due = task->run ? task->run->untilDue() : std::max(0.0, task->remaining);
        soonest = std::min(soonest.value_or(due), due);
    }
    return soonest;
}

void Node::stopAllActions() {
    for (const auto& task : _tasks) task->stopped |= !task->isTimer();
}

void Node::stopActionByTag(int tag) {
    for (const auto& task : _tasks) task->stopped |= task->action && task->action->tag() == tag;
}

bool Node::hasAction(int tag) const {
    return std::ranges::any_of(
        _tasks, [tag](const auto& task) { return !task->stopped && task->action && task->action->tag() == tag; });
}

bool Node::hasActions() const {
    return std::ranges::any_of(_tasks, [](const auto& task) { return !task->stopped && task->action; });
}

void Node::cancel(TimerId timer) {
    // Actions carry TimerId::None, so without isTimer() cancelling None would stop them.
    for (const auto& task : _tasks) task->stopped |= task->isTimer() && task->timer == timer;
}

void Node::cancelTimers() {
    for (const auto& task : _tasks) task->stopped |= task->isTimer();
}

}  // namespace qx
