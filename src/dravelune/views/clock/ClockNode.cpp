/*
 * Both clocks run on one loop: count shows the first number at once and then ticks each second
 * through a tagged action, and tick calls finish at zero. Each class defines its own finish, which
 * has to end that action, since tick would otherwise call it again a second later. ClockNode hides
 * instead of leaving its parent, so it can be started again.
 */
#include "dravelune/views/clock/ClockNode.h"

#include "dravelune/views/GameEvents.h"
#include "dravelune/views/GameSoundMgr.h"
#include "dravelune/views/hand/HandTableState.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

#include <string>

namespace qx::game {

namespace {
constexpr double SECOND = 1;
}

void CountdownBase::onCreate() {
    _root = loadLayout(_layoutPath);
    addChild(_root);
    setContentSize(_root->contentSize());
    setAnchorPoint({0.5, 0.5});
    _number = seek<Text>(_root, "clock_img/time_text");
}

bool CountdownBase::count(int seconds, bool silent) {
    _time = seconds;
    _silent = silent;
    // A count of 3 shows 3, 2 and 1 at 0, 1 and 2 seconds and finishes at 3.
    tick();
    if (_time < 0) return false;
    runAction(
        act::forever(act::sequence({act::delay(SECOND), act::call(this, [this] { tick(); })})).tagged(COUNTDOWN_TAG));
    return true;
}

void CountdownBase::tick() {
    if (_time <= 0) {
        _time = -1;
        return finish();
    }
    _number->setText(std::to_string(_time));
    if (_time <= ALARM_FROM && !_silent) {
        _root->play();
        playGameEffect(GameSoundMgr::Effect::CLOCK);
    }
    // From here the field holds the next number to show, one less than the number on screen.
    --_time;
}

void CountdownBase::onResetClockTime() {
    const int away = theHandTableState ? theHandTableState->getElapsedTime() : 0;
    // With 10 left and 4 away the next tick shows 6. With 2 left and 6 away the result is -4, so
    // the rest below replaces it; exactly 0 stays and finishes at the next tick.
    _time = std::max(_time, 0) - away;
    if (_time >= 0) return;
    const bool ownTurn = !theHandTableState || theHandTableState->getCurViewId() == MY_VIEW;
    _time = ownTurn ? OWN_TURN_REST : theHandTableState->getFollowCardTime();
}

void ClockNode::onCreate() {
    CountdownBase::onCreate();
    setVisible(false);
    addEvent(GameEvents::GAME_EVENT_RESET_CLOCK_TIME, this, [this] { onResetClockTime(); });
}

void ClockNode::startClock(int seconds, Callback<> onTimeout, bool silent) {
    stopClock();
    _onTimeout = std::move(onTimeout);
    if (count(seconds, silent)) setVisible(true);
}

void ClockNode::stopClock() {
    stopActionByTag(COUNTDOWN_TAG);
    setVisible(false);
}

void ClockNode::finish() {
    stopClock();
    // The action may start this clock again.
    const Callback<> action = std::exchange(_onTimeout, {});
    action();
}

}  // namespace qx::game
