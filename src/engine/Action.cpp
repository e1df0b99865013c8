/*
 * Builds actions as constant plans shared by pointer. Calling a plan's start with a node reads
 * what the action needs of that node's state and returns the Apply that sets the node for a given
 * progress, so one action can serve several nodes or rounds. Where an opposite can be built, the
 * plan also carries an undo for reversed to call. Modifiers copy the plan and leave the action
 * they were called on as it was.
 */
#include "engine/ActionRun.h"
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace qx {

namespace {

using Plan = Action::Plan;
using Apply = Plan::Apply;
using Undo = std::function<Action()>;
// The offset from the starting point at a given progress.
using Track = std::function<Vec2(float)>;

Action make(Plan plan) { return Action(std::make_shared<const Plan>(std::move(plan))); }

Action starting(double duration, std::function<Apply(Node&)> start, Undo undo = {}) {
    return make({.duration = duration, .start = std::move(start), .undo = std::move(undo)});
}

Action applying(double duration, Apply apply, Undo undo = {}) {
    // Each start hands out a fresh copy of apply. The Apply from follow keeps a running offset,
    // and a second round sharing it would begin by moving the node back by the whole first round.
    return starting(
        duration, [apply = std::move(apply)](Node&) { return apply; }, std::move(undo));
}

// Moves by differences, so that several relative moves of one node add up.
Apply follow(Track track) {
    // For an offset of 100, progress 0.25 moves the node by 25, and progress 0.5 moves it by 50 -
    // 25 = 25 more.
    return [track = std::move(track), reached = Vec2{}](Node& node, float progress) mutable {
        const Vec2 offset = track(progress);
        node.setPosition(node.position() + offset - std::exchange(reached, offset));
    };
}

Apply travel(Vec2 from, Vec2 to, Track track) {
    // At progress 1 the target itself is used, so rounding in from + track(t) can't leave the node
    // slightly off.
    return [=, track = std::move(track)](Node& node, float t) { node.setPosition(t == 1 ? to : from + track(t)); };
}

Track straight(Vec2 offset) {
    return [=](float t) { return offset * t; };
}

Track jumping(Vec2 offset, float height, int jumps) {
    return [=](float t) {
        // Phase runs from 0 to 1 within each jump, and 4 * phase * (1 - phase) peaks at 1 halfway.
        // With two jumps, t = 0.25 gives phase 0.5 and the full height; at t = 1 the phase is 0,
        // so the node lands.
        const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
        return offset * t + Vec2{0, height * 4 * phase * (1 - phase)};
    };
}

Track curved(Vec2 control1, Vec2 control2, Vec2 end) {
    return [=](float t) {
        // A cubic Bezier curve whose start is the origin, so the start's term drops out. At t = 1
        // only end remains.
        return control1 * (3 * t * (1 - t) * (1 - t)) + control2 * (3 * t * t * (1 - t)) + end * (t * t * t);
    };
}

Apply scaling(const Node& node, Vec2 to) {
    return [from = Vec2{node.scaleX(), node.scaleY()}, to](Node& target, float t) {
        target.setScale(std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t));
    };
}

Apply turning(float from, float to) {
    return [=](Node& node, float t) { node.setRotation(std::lerp(from, to, t)); };
}

Action fading(double duration, int opacity, Undo undo) {
    const auto start = [opacity](Node& node) -> Apply {
        return [from = node.opacity(), opacity](Node& target, float t) {
            target.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, t))));
        };
    };
    return starting(duration, start, std::move(undo));
}

}  // namespace

Action Action::tagged(int tag) const {
    Action copy = *this;
    copy._tag = tag;
    return copy;
}

// Members get the same ease and rate at every depth, replacing their own. The new plan comes
// without a tag, so the old one is put back.
Action Action::eased(Ease ease, float rate) const {
    Plan copy = *_plan;
    copy.ease = ease;
    copy.rate = rate;
    for (Action& member : copy.members) member = member.eased(ease, rate);
    return make(std::move(copy)).tagged(_tag);
}

Action Action::onBeat() const {
    Plan copy = *_plan;
    copy.onBeat = true;
    for (Action& member : copy.members) member = member.onBeat();
    return make(std::move(copy)).tagged(_tag);
}

Action Action::reversed() const {
    if (_plan->undo) {
        // The undo builds a plain action, so the ease, beat and tag of this one have to be put on
        // it again.
        const Action undone = _plan->undo().eased(_plan->ease, _plan->rate);
        return (_plan->onBeat ? undone.onBeat() : undone).tagged(_tag);
    }
    // Without an undo, the members are reversed in order and each in itself: a move by 10 and then
    // a delay becomes the delay and then a move by -10. An action with neither undo nor members,
    // such as moveTo, comes back doing the same as before.
    Plan copy = *_plan;
    std::ranges::reverse(copy.members);
    for (Action& member : copy.members) member = member.reversed();
    return make(std::move(copy)).tagged(_tag);
}

namespace act {

Action delay(double duration) { return make({.duration = duration}); }

Action call(Callback<> function) {
    return applying(0, [function](Node&, float) { function(); });
}

Action moveTo(double duration, Vec2 position) {
    // The position is read at the start, not when the action is built, so in a sequence the move
    // sets out from where the earlier steps left the node.
    return starting(
        duration, [=](Node& node) { return travel(node.position(), position, straight(position - node.position())); });
}

Action moveBy(double duration, Vec2 offset) {
    return applying(duration, follow(straight(offset)), [=] { return moveBy(duration, -offset); });
}

Action place(Vec2 position) { return moveTo(0, position); }

Action jumpTo(double duration, Vec2 position, float height, int jumps) {
    return starting(duration, [=](Node& node) {
        return travel(node.position(), position, jumping(position - node.position(), height, jumps));
    });
}

Action jumpBy(double duration, Vec2 offset, float height, int jumps) {
    // The undo negates the offset but not the height, so the way back still arcs the same way.
    return applying(duration, follow(jumping(offset, height, jumps)),
                    [=] { return jumpBy(duration, -offset, height, jumps); });
}

Action bezierTo(double duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return starting(duration, [=](Node& node) {
        const Vec2 from = node.position();
        // The points are given as positions here, but curved works in offsets from the start.
        return travel(from, end, curved(control1 - from, control2 - from, end - from));
    });
}

Action bezierBy(double duration, Vec2 control1, Vec2 control2, Vec2 end) {
    // Run backwards, the curve starts at end, so the control points swap and are measured from
    // there. Controls (0, 50) and (100, 50) with end (100, 0) turn into (0, 50) and (-100, 50)
    // with end (-100, 0).
    return applying(duration, follow(curved(control1, control2, end)),
                    [=] { return bezierBy(duration, control2 - end, control1 - end, -end); });
}

Action scaleTo(double duration, float scale) { return scaleTo(duration, scale, scale); }

Action scaleTo(double duration, float scaleX, float scaleY) {
    return starting(duration, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

// The factor applies to the scale at the start. A factor of 0 has no inverse, so its undo uses 0
// again instead of dividing by zero.
Action scaleBy(double duration, float factor) {
    return starting(
        duration,
        [=](Node& node) {
            return scaling(node, Vec2{node.scaleX(), node.scaleY()} * factor);
        },
        [=] { return scaleBy(duration, factor == 0 ? 0 : 1 / factor); });
}

Action rotateTo(double duration, float angle) {
    // Turns the short way, at most 180 degrees, by shifting the starting angle by whole turns.
    // From 350 to 10 the remainder of -340 is 20, so it turns from -10 to 10.
    return starting(duration,
                    [=](Node& node) { return turning(angle - std::remainder(angle - node.rotation(), 360.f), angle); });
}

Action rotateBy(double duration, float angle) {
    return starting(
        duration, [=](Node& node) { return turning(node.rotation(), node.rotation() + angle); },
        [=] { return rotateBy(duration, -angle); });
}

Action fadeTo(double duration, int opacity) { return fading(duration, opacity, {}); }

Action fadeIn(double duration) {
    // Reversing fades to 0, whatever the opacity was before the fade in.
    return fading(duration, 255, [=] { return fadeOut(duration); });
}

Action fadeOut(double duration) {
    return fading(duration, 0, [=] { return fadeIn(duration); });
}

Action show() {
    // hide is passed as a function and not called here; show and hide name each other, so calling
    // them while building would never end.
    return applying(
        0, [](Node& node, float) { node.setVisible(true); }, hide);
}

Action hide() {
    return applying(
        0, [](Node& node, float) { node.setVisible(false); }, show);
}

Action removeSelf() {
    return applying(0, [](Node& node, float) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> steps) { return make({.kind = Plan::Kind::Sequence, .members = std::move(steps)}); }

Action spawn(std::vector<Action> together) { return make({.kind = Plan::Kind::Spawn, .members = std::move(together)}); }

Action repeat(Action action, int times) {
    // A negative count is taken as 0.
    return make({.kind = Plan::Kind::Repeat, .members = {std::move(action)}, .times = std::max(times, 0)});
}

Action forever(Action action) {
    return make({.kind = Plan::Kind::Repeat, .members = {std::move(action)}, .times = Plan::FOREVER});
}

}  // namespace act

}  // namespace qx
