/*
 * Turns button presses into changes of the ReplayPlayer, which alone holds the paused, speed and
 * finished state. After each change showState redraws the buttons and the text from the player, so
 * the bar has no copy to keep in step.
 */
#include "dravelune/views/replay/ReplayBar.h"

#include "base/Loop.h"
#include "engine/ui/Button.h"
#include "host/GameAppRuntime.h"
#include "host/room/ReplayPlayer.h"

namespace qx::game {

namespace {

constexpr const char* PAUSE = "暂停";
constexpr const char* RESUME = "继续";
constexpr const char* FAST = "两倍速";
constexpr const char* NORMAL = "原速";
constexpr const char* PLAYING = "录像回放中";
constexpr const char* PAUSED = "回放已暂停";
constexpr const char* FINISHED = "回放结束";
constexpr const char* FAST_PLAYING = "两倍速回放中";

}  // namespace

void ReplayBar::onLinkBtnCallBack() {
    onClick("pause_btn", [this] {
        // The player switches first, since pauseTable is then given its new state.
        _player.setPaused(!_player.isPaused());
        pauseTable(_player.isPaused());
        showState();
    });
    onClick("speed_btn", [this] {
        _player.setSpeed(_player.speed() == ReplayPlayer::FAST ? 1 : ReplayPlayer::FAST);
        showState();
    });
    onClick("leave_btn", [this] { leave(); });
    setBackKeyHandler({this, [this] {
                           leave();
                           return true;
                       }});
    // The end comes from the player and not from a button, so without this call the buttons would
    // stay enabled.
    _player.onFinished = {this, [this] { showState(); }};
}

void ReplayBar::onEnter() { showState(); }

void ReplayBar::showState() {
    const bool fast = _player.speed() == ReplayPlayer::FAST;
    // Titles name what a press will do, not the present state.
    seek<Button>(this, "pause_btn")->setTitle(_player.isPaused() ? RESUME : PAUSE);
    seek<Button>(this, "speed_btn")->setTitle(fast ? NORMAL : FAST);
    // Once the replay has ended there is nothing to pause or to hurry.
    seek<Button>(this, "pause_btn")->setEnabled(!_player.isFinished());
    seek<Button>(this, "speed_btn")->setEnabled(!_player.isFinished());
    // Finished outranks paused, and paused outranks speed: a replay paused at double speed reads
    // PAUSED.
    const char* state = _player.isFinished() ? FINISHED : _player.isPaused() ? PAUSED : fast ? FAST_PLAYING : PLAYING;
    setText("state_text", state);
}

// A paused replay stops the whole table, its clocks and flights included; only this bar goes on.
void ReplayBar::pauseTable(bool paused) {
    const auto walk = [this, paused](const auto& self, Node* node) -> void {
        // Returning here spares the bar's children as well, so its buttons can still resume.
        if (node == this) return;
        node->setPaused(paused);
        for (Node* child : node->children()) self(self, child);
    };
    if (Node* scene = parent()) walk(walk, scene);
}

void ReplayBar::leave() { theGameAppRuntime->Exit(); }

}  // namespace qx::game
