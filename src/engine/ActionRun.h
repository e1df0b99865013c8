// Inside the engine: what an Action describes, and one node's progress through it.
#pragma once

#include "base/Loop.h"
#include "engine/Action.h"

#include <functional>

namespace qx {

struct Action::Plan {
    enum class Kind { Tween, Sequence, Spawn, Repeat };
    // Sets the node's state for a progress from 0 to 1.
    using Apply = std::function<void(Node&, float)>;
    static constexpr int FOREVER = -1;

    Kind kind = Kind::Tween;
    double duration = 0;
    std::function<Apply(Node&)> start;  // reads the values to start from
    std::function<Action()> undo;
    Ease ease = Ease::Linear;
    float rate = 2;
    bool onBeat = false;
    std::vector<Action> members;
    int times = 1;
};

class ActionRun {
public:
    explicit ActionRun(const Action::Plan& plan) : _plan(&plan) {}

    // Gives the time left over once the action is finished. A step may set stopped, which holds back the later ones.
    std::optional<double> advance(Node& node, double elapsed, const bool& stopped);
    // The time until the action next changes its node or ends: 0 while it moves at every frame, what is left of a
    // wait, and the next beat for a step on the beat.
    double untilDue() const;

private:
    std::optional<double> advanceTween(Node& node, double elapsed);
    std::optional<double> advanceInTurn(Node& node, double elapsed, const bool& stopped);
    std::optional<double> advanceTogether(Node& node, double elapsed, const bool& stopped);

    const Action::Plan* _plan;
    Action::Plan::Apply _apply;
    std::vector<ActionRun> _current;
    double _time = 0;
    std::int64_t _beat = -1;  // the beat in which a step on the beat last moved
    int _finishedSteps = 0;
    bool _started = false;
};

}  // namespace qx
