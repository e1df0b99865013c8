// Changes to a node over time. An Action is an immutable description that any number of nodes can run:
//     card->runAction(act::sequence({act::moveTo(0.2, slot).eased(Ease::SineOut), act::call(this, [this] { ... })}));
// Durations are seconds, angles are clockwise degrees and opacities go from 0 to 255.
#pragma once

#include "base/Callback.h"
#include "engine/Geometry.h"

#include <vector>

namespace qx {

class Node;

enum class Ease {
    Linear,
    In,
    Out,
    InOut,  // a power curve; the rate is the exponent
    SineIn,
    SineOut,
    SineInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    BounceIn,
    BounceOut,
    CircOut,
};

float applyEase(Ease ease, float progress, float rate = 2);
// By its name in lower camel case, as data files write it: "backOut".
std::optional<Ease> parseEase(std::string_view name);

class Action {
public:
    struct Plan;
    static constexpr int NO_TAG = -1;

    explicit Action(std::shared_ptr<const Plan> plan) : _plan(std::move(plan)) {}

    [[nodiscard]] Action tagged(int tag) const;
    // Easing a sequence or a spawn eases each of its members.
    [[nodiscard]] Action eased(Ease ease, float rate = 2) const;
    // For a slow decoration, such as a button's wobble: its steps move on the beat that slow animations keep, not at
    // every frame, and each still ends where and when it would.
    [[nodiscard]] Action onBeat() const;
    // Undoes the "by" actions, fades, show and hide, and plays a sequence backwards; the others stay as they are.
    [[nodiscard]] Action reversed() const;

    int tag() const { return _tag; }
    const Plan& plan() const { return *_plan; }

private:
    std::shared_ptr<const Plan> _plan;
    int _tag = NO_TAG;
};

namespace act {

Action delay(double duration);
Action call(Callback<> function);
template <class F>
Action call(const Owner* owner, F function) {
    return call({owner, std::move(function)});
}

Action moveTo(double duration, Vec2 position);
Action moveBy(double duration, Vec2 offset);
Action place(Vec2 position);
Action jumpTo(double duration, Vec2 position, float height, int jumps = 1);
Action jumpBy(double duration, Vec2 offset, float height, int jumps = 1);
Action bezierTo(double duration, Vec2 control1, Vec2 control2, Vec2 end);
Action bezierBy(double duration, Vec2 control1, Vec2 control2, Vec2 end);
Action scaleTo(double duration, float scale);
Action scaleTo(double duration, float scaleX, float scaleY);
Action scaleBy(double duration, float factor);
// Takes the shorter way round.
Action rotateTo(double duration, float angle);
Action rotateBy(double duration, float angle);
Action fadeTo(double duration, int opacity);
Action fadeIn(double duration);
Action fadeOut(double duration);
Action show();
Action hide();
Action removeSelf();

Action sequence(std::vector<Action> steps);
Action spawn(std::vector<Action> together);
Action repeat(Action action, int times);
Action forever(Action action);

}  // namespace act

}  // namespace qx
