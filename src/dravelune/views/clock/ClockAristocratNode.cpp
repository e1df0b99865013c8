/*
 * The count starts inside onCreate, beside the notice, and zero, a play, a pass and the game's end
 * all lead to stopClock, which removes the node, so one instance serves a single count.
 */
#include "dravelune/views/clock/ClockAristocratNode.h"

#include "dravelune/views/GameEvents.h"
#include "engine/ui/Layout.h"

namespace qx::game {

namespace {
constexpr double TIP_IN = 0.5;
constexpr float TIP_RISE = 70;
constexpr double TIP_STAY = 0.8;
constexpr double TIP_OUT = 0.6;
}  // namespace

void ClockAristocratNode::onCreate() {
    CountdownBase::onCreate();
    seek<Node>(root(), "shockwave_img")->setVisible(false);
    seek<Node>(root(), "tip_img")->setOpacity(0);
    addEvent(GameEvents::GAME_EVENT_RESET_CLOCK_TIME, this, [this] { onResetClockTime(); });
    addEvent(GameEvents::GAME_EVENT_OUT_CARD, this, [this] { stopClock(); });
    addEvent(GameEvents::GAME_EVENT_PASS, this, [this] { stopClock(); });
    addEvent(GameEvents::GAME_EVENT_GAME_END, this, [this] { stopClock(); });
    showTipAni();
    count(_seconds, _silent);
}

void ClockAristocratNode::showTipAni() {
    Node* tip = seek<Node>(root(), "tip_img");
    tip->stopAllActions();
    tip->setOpacity(0);
    // The closing zero-length move lowers the faded image by the same 70 it rose, so a completed
    // run leaves it where the next one starts.
    tip->runAction(act::sequence({act::spawn({act::fadeIn(TIP_IN), act::moveBy(TIP_IN, {0, TIP_RISE})}),
                                  act::delay(TIP_STAY), act::fadeOut(TIP_OUT), act::moveBy(0, {0, -TIP_RISE})}));
}

void ClockAristocratNode::finish() {
    stopActionByTag(COUNTDOWN_TAG);
    // The timeout action runs while this node is still attached; removal comes last.
    _onTimeout();
    stopClock();
}

}  // namespace qx::game
