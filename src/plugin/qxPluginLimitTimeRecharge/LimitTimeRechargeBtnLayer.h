// The flash sale's button in the lobby's side bar: it shows while today's current step is open, counting down its
// window, and opens that step's dialog. A purchase opens the next step's window; the last one puts the button away.
#pragma once

#include "base/Clock.h"
#include "hall/ui/base/QxBaseNode.h"
#include "hall/ui/hall/PluginBtnLayer.h"

#include <optional>

namespace qx {

class AtlasText;
class Widget;

class LimitTimeRechargeBtnLayer : public QxBaseNode, public PluginBtnLayer {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginLimitTimeRecharge/res/ui/limit_recharge_btn_ui.csb";

    LimitTimeRechargeBtnLayer() : QxBaseNode(LAYOUT) {}
    // Single-game builds have no flash sale.
    bool isShowBtn() override;

    void validatePlugin();
    void invalidatePlugin();

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnterTransitionFinish() override;

    void setRechargedStatus(int count);
    void resetTimer(std::optional<std::int64_t> seconds);
    void startCountdown(std::int64_t seconds);
    void stopCountdown();
    void tick();
    // Shows or hides the layer and tells the bar when that changed.
    void setShownInBar(bool shown);

    Widget* _btn = nullptr;
    AtlasText* _timeAtlas = nullptr;
    int _rechargedCount = 0;
    UnixTime _limitTimeRechargeDate = 0;
    std::int64_t _secondsLeft = 0;
    TimerId _countdown = TimerId::None;
};

void registerLimitTimeRecharge();

}  // namespace qx
