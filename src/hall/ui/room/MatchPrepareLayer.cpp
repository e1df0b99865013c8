/*
 * Counts down to a match and offers to join it or to wait. The remaining seconds are read once
 * from the daemon's current instance and then counted down here, one each tick. Joining confirms
 * the entry and starts the game, waiting hands over to the daemon's match timer, and a countdown
 * that runs out or a match that is gone closes the dialog and removes that timer.
 */
#include "hall/ui/room/MatchPrepareLayer.h"

#include "hall/core/MatchRoomDaemon.h"
#include "hall/mgrs/HallEventType.h"
#include "host/room/GameRoom.h"
#include "host/room/RoomSession.h"

namespace qx {

namespace {

constexpr double TICK_SECONDS = 1;

}  // namespace

MatchPrepareLayer::MatchPrepareLayer(MatchRoomDaemon& daemon) : _daemon(&daemon) {}

void MatchPrepareLayer::onInit() {
    loadRoot("ui/ui_3/match_prepare_layer.csb");
    MatchRoomDaemon* daemon = _daemon;
    setText("match_title_text", daemon ? daemon->getMatchName() : "");
    setText("time_text", "");
    const MatchInstance* current = daemon ? daemon->getCurrentInstance() : nullptr;
    // Without a current instance this is 0, so the first tick closes the dialog.
    _remaining = current ? current->GetMatchStageRemainSeconds() : 0;
    onClick("close_btn", [this] { onClose(); });
    onClick("wait_btn", [this] { onClose(); });
    onClick("join_btn", [this] {
        MatchRoomDaemon* own = _daemon;
        if (!own) return;
        own->removeMatchTimer();
        // The entry is confirmed to the room before the game is started.
        if (RoomSession* session = own->getRoomSession()) session->SendConfirmEntryMatch();
        own->startApp();
    });
    every(TICK_SECONDS, [this] { tick(); });
}

void MatchPrepareLayer::onEnter() {
    showEnterAnimation(_rootNode);
    hallEventBus().on(HallEventType::EVENT_ROOM_MATCH_STATUS, this, [this](MatchInstance&, int) {
        const MatchRoomDaemon* daemon = _daemon;
        // Only the loss of the current instance, or of the daemon, ends the dialog.
        if (daemon && daemon->getCurrentInstance()) return;
        _remaining = 0;
        end();
    });
}

void MatchPrepareLayer::tick() {
    // From 2 the ticks show 1, then 0, and the third one closes.
    if (_remaining <= 0) return end();
    --_remaining;
    setText("time_text", std::to_string(_remaining));
}

void MatchPrepareLayer::end() {
    // Ticks and status events can both come here, so a closing already begun is not started again.
    if (isClosing()) return;
    if (MatchRoomDaemon* daemon = _daemon) daemon->removeMatchTimer();
    runCloseAnimationAndRemove(_rootNode);
}

// Waiting keeps the countdown on the screen.
void MatchPrepareLayer::onClose() {
    if (isClosing()) return;
    if (MatchRoomDaemon* daemon = _daemon) daemon->addMatchTimer();
    dismiss();
}

}  // namespace qx
