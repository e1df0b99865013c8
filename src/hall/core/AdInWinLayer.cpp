/*
 * Shows a countdown and reports the outcome through the callback when the layer is closed;
 * reaching zero does not close it. The widgets are loaded in onCreate, so playAd needs a layer
 * already created.
 */
#include "hall/core/AdInWinLayer.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace qx {

namespace {

constexpr UnixTime DURATION = 5;
constexpr double REFRESH_INTERVAL = 0.1;

}  // namespace

AdInWinLayer::AdInWinLayer() : LayerColor({0, 0, 0, 255}) {}

void AdInWinLayer::onCreate() {
    setTouchEnabled(true);
    addChild(loadLayout("ui/ui_3/ad_in_win_layer.csb"));
    seek<Button>(this, "close_btn")->onClick({this, [this] { closeAd(); }});
}

void AdInWinLayer::playAd(AdsCallback callback) {
    _callback = std::move(callback);
    _start = theClock->now();
    showTimeLeft();
    every(REFRESH_INTERVAL, [this] { showTimeLeft(); });
}

void AdInWinLayer::showTimeLeft() {
    // Clamped at zero: started at 100, the text reads 2 at 103 and 0 at 107, not -2.
    const UnixTime left = std::max<UnixTime>(0, _start + DURATION - theClock->now());
    seek<Text>(this, "count_text")->setText(std::to_string(left));
}

void AdInWinLayer::closeAd() {
    _callback(theClock->now() - _start > DURATION ? kPointsSpendSucceed : kPointsSpendFailed);
    removeFromParent();
}

}  // namespace qx
