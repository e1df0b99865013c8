#include "engine/ActionRun.h"

#include "engine/anim/Animation.h"

#include <algorithm>

namespace qx {

using Kind = Action::Plan::Kind;

std::optional<double> ActionRun::advance(Node& node, double elapsed, const bool& stopped) {
    if (_plan->kind == Kind::Tween) return advanceTween(node, elapsed);
    return _plan->kind == Kind::Spawn ? advanceTogether(node, elapsed, stopped) : advanceInTurn(node, elapsed, stopped);
}

std::optional<double> ActionRun::advanceTween(Node& node, double elapsed) {
    if (!std::exchange(_started, true) && _plan->start) _apply = _plan->start(node);
    _time += elapsed;
    const bool finished = _time >= _plan->duration - TIME_TOLERANCE;
    const float progress = finished ? 1 : static_cast<float>(_time / _plan->duration);
    // On the beat, a step moves in its first frame, in the first frame of each beat and in its last.
    const std::int64_t beat = _plan->onBeat ? decorationBeat() : 0;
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
    double leastLeft = elapsed;
    std::erase_if(_current, [&](ActionRun& run) {
        const auto left = stopped ? std::nullopt : run.advance(node, elapsed, stopped);
        leastLeft = std::min(leastLeft, left.value_or(0));
        return left.has_value();
    });
    if (!_current.empty()) return {};
    return leastLeft;
}

}  // namespace qx
