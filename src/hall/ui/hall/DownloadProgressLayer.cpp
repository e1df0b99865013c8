/*
 * Turns the host's status events for one game into a bar and a percentage, and hands the outcome
 * to a callback. A timer started on entry closes the dialog after five seconds unless a status
 * event stops it first.
 */
#include "hall/ui/hall/DownloadProgressLayer.h"

#include "base/Text.h"
#include "engine/ui/ProgressBar.h"
#include "hall/config/ClientString.h"
#include "hall/mgrs/HallEventType.h"
#include "host/GameAppInfo.h"
#include "host/MessageBoxLayer.h"

namespace qx {

using namespace HallEventType;

DownloadProgressLayer::DownloadProgressLayer(Color color, int gameId, Callback<void(bool ready)> done)
    : DialogBase(color), _gameId(gameId), _done(std::move(done)) {}

void DownloadProgressLayer::onInit() {
    loadRoot("ui/ui_3/download_progress_layer.csb");
    // Has to be set before showPercent, which uses the bar without a check.
    _bar = child<ProgressBar>("loadingbar");
    showPercent(0);
    onClick("cancel_btn", [this] { onClose(); });
    onClick("close_btn", [this] { onClose(); });
}

void DownloadProgressLayer::onEnter() {
    showEnterAnimation(child("bg_img"));
    listen(EVENT_GAMEAPP_UPDATE_STATUS_CHANGED, [this](GameAppInfo* app) { onStatus(app); });
    listen(EVENT_CANCEL_DOWNLOAD_WHILE_IN_LTE, [this] { onClose(); });
    runAction(
        act::sequence({act::delay(AUTO_CLOSE_SECONDS), act::call(this, [this] { onClose(); })}).tagged(TAG_AUTO_CLOSE));
}

void DownloadProgressLayer::onStatus(const GameAppInfo* app) {
    // The timer covers only silence from the host, so it is stopped before the event is examined.
    stopActionByTag(TAG_AUTO_CLOSE);
    if (!app || app->GetGameId() != _gameId || isClosing()) return;
    switch (app->GetUpdateStatus()) {
    case GAMEAPP_UPDATE_STATUS_ERROR:
        MessageBoxLayer::show(std::string(ClientString::STRING_GAMEAPP_UPDATE_STATUS_ERROR));
        return finish(false);
    case GAMEAPP_UPDATE_STATUS_SUCCESS: return finish(true);
    case GAMEAPP_UPDATE_STATUS_UPDATING: showPercent(app->GetUpdatePercent()); return;
    default: return;
    }
}

void DownloadProgressLayer::showPercent(int percent) {
    _bar->setPercent(percent);
    setText("percent_text", format("{}%", percent));
}

void DownloadProgressLayer::finish(bool ready) {
    // The callback is taken out of the member before it runs, so a second call of finish finds
    // nothing to report. Closing by a button does not come through here and leaves the callback
    // uncalled.
    if (auto done = std::exchange(_done, nullptr)) done(ready);
    onClose();
}

}  // namespace qx
