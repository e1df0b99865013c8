#include "plugin/signin/SignInButton.h"

#include "engine/Action.h"
#include "engine/Director.h"

#include <vector>

namespace qx {

namespace {

constexpr double WOBBLE_SECONDS = 0.2;
constexpr float WOBBLE_ANGLE = 10;
constexpr int WOBBLE_TIMES = 3;
constexpr double WOBBLE_PAUSE = 2;

}  // namespace

void wobble(Node* button) {
    if (!theDirector->showsDecorations()) return;
    const Action turn =
        act::sequence({act::rotateBy(WOBBLE_SECONDS, WOBBLE_ANGLE), act::rotateBy(WOBBLE_SECONDS, -WOBBLE_ANGLE)});
    std::vector<Action> steps(WOBBLE_TIMES, turn);
    steps.push_back(act::delay(WOBBLE_PAUSE));
    // A slow turn, which looks as smooth on the slow decorations' beat.
    button->runAction(act::forever(act::sequence(std::move(steps))).onBeat());
}

}  // namespace qx
