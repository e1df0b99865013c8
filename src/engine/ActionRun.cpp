/*
 * Moves one node through the tree of plans behind an Action, keeping the node's progress apart
 * from the shared plan. Each advance gives nothing while the action is unfinished, or the seconds
 * it did not need, which the next step of a sequence spends in the same frame. Nested runs are
 * built when their turn comes, and untilDue reads the same state without moving anything. A run
 * points at its plan without owning it, so the plan must outlive the run.
 */
#include "engine/ActionRun.h"

#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

namespace qx {

using Kind = Action::Plan::Kind;

std::optional<double> ActionRun::advance(Node& node, double elapsed, const bool& stopped) {
    if (_plan->kind == Kind::Tween) return advanceTween(node, elapsed);
    return _plan->kind == Kind::Spawn ? advanceTogether(node, elapsed, stopped) : advanceInTurn(node, elapsed, stopped);
}

double ActionRun::untilDue() const {
    switch (_plan->kind) {
    case Kind::Tween: {
        const double left = std::max(0.0, _plan->duration - _time);
        // A wait changes nothing until it ends; a step changes its node in its first frame.
        if (!_plan->start) return left;
        // A step on the beat that has not moved yet is due at once, because its first frame always
        // moves.
        if (!_started || !_plan->onBeat || _beat == -1) return 0;
        const double now = theLoop->now() + TIME_TOLERANCE;
        // Were there 10 beats a second, a time of 0.52 would give floor(5.2) + 1 = 6, so the next
        // beat is at 0.6, 0.08 seconds away.
        const double nextBeat = (std::floor(now * DECORATION_BEATS) + 1) / DECORATION_BEATS;
        return std::min(left, std::max(0.0, nextBeat - now));
    }
    case Kind::Spawn: {
        std::optional<double> soonest;
        const auto note = [&soonest](double due) { soonest = std::min(soonest.value_or(due), due); };
        if (_started)
            for (const ActionRun& run : _current) note(run.untilDue());
        else
            for (const Action& member : _plan->members) note(ActionRun(member.plan()).untilDue());
        return soonest.value_or(0);
    }
    case Kind::Sequence:
    case Kind::Repeat: {
        if (!_current.empty()) return _current.front().untilDue();
        const bool repeats = _plan->kind == Kind::Repeat;
        const int steps = repeats ? _plan->times : static_cast<int>(_plan->members.size());
        // FOREVER is -1, which a count that starts from 0 does not meet, so an endless repeat goes
        // on to its member.
        if (_finishedSteps == steps) return 0;
        return ActionRun(_plan->members[repeats ? 0 : static_cast<std::size_t>(_finishedSteps)].plan()).untilDue();
    }
    }
    return 0;
}

std::optional<double> ActionRun::advanceTween(Node& node, double elapsed) {
    // Starting values are read in the first advance and not when the action is built, so a step in
    // a sequence starts from where the steps before it left the node.
    if (!std::exchange(_started, true) && _plan->start) _apply = _plan->start(node);
    _time += elapsed;
    // A duration of 0 counts as finished here, which also keeps the division below from dividing
    // by zero.
    const bool finished = _time >= _plan->duration - TIME_TOLERANCE;
    const float progress = finished ? 1 : static_cast<float>(_time / _plan->duration);
    // On the beat, a step moves in its first frame, in the first frame of each beat and in its last.
    const std::int64_t beat = _plan->onBeat ? decorationBeat() : 0;
    // Time has already been added, so a frame skipped within a beat delays the movement but does
    // not slow it.
    if (_plan->onBeat && !finished && _beat != -1 && std::exchange(_beat, beat) == beat) return {};
    _beat = beat;
    if (_apply) _apply(node, applyEase(_plan->ease, progress, _plan->rate));
    if (!finished) return {};
    return std::max(0.0, _time - _plan->duration);
}

std::optional<double> ActionRun::advanceInTurn(Node& node, double elapsed, const bool& stopped) {
    const bool repeats = _plan->kind == Kind::Repeat;
    const int steps = repeats ? _plan->times : static_cast<int>(_plan->members.size());
    while (_finishedSteps != steps) {
        const bool fresh = _current.empty();
        if (fresh) _current.emplace_back(_plan->members[repeats ? 0 : _finishedSteps].plan());
        const auto left = _current.front().advance(node, elapsed, stopped);
        // A step that finishes and sets stopped also ends here, before the next step can touch the
        // node.
        if (!left || stopped) return {};
        _current.clear();
        ++_finishedSteps;
        // An endless repeat of something that takes no time runs once a frame.
        if (steps == Action::Plan::FOREVER && fresh && *left >= elapsed) return {};
        elapsed = *left;
    }
    return elapsed;
}

std::optional<double> ActionRun::advanceTogether(Node& node, double elapsed, const bool& stopped) {
    if (!std::exchange(_started, true))
        for (const Action& member : _plan->members) _current.emplace_back(member.plan());
    // Only members that finish in this frame lower this, so the longest one decides: with 0.08 and
    // 0.03 left over, the spawn gives 0.03. A spawn without members gives back all of elapsed.
    double leastLeft = elapsed;
    std::erase_if(_current, [&](ActionRun& run) {
        // Once stopped is set, the remaining members are kept without being advanced.
        const auto left = stopped ? std::nullopt : run.advance(node, elapsed, stopped);
        leastLeft = std::min(leastLeft, left.value_or(0));
        return left.has_value();
    });
    if (!_current.empty()) return {};
    return leastLeft;
}

}  // namespace qx
