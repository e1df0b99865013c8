// A step of the flash sale: its pack, the time left in its window and its prices, bought for VC with the VC topped up
// first where it is short. Its own purchase shows the pack's rewards and opens the next step's window; closing those
// rewards hands over to the next step's dialog.
#pragma once

#include "hall/ui/base/DialogBase.h"
#include "hall/ui/common/VcMallPurchase.h"
#include "plugin/qxPluginLimitTimeRecharge/LimitTimeRechargeModule.h"

#include <optional>

namespace qx {

class LimitTimeRechargeLayer : public DialogBase {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginLimitTimeRecharge/res/ui/limit_rechage_layer.csb";

    // Shows the step after so many bought today; no colour takes the usual dim.
    LimitTimeRechargeLayer(std::optional<Color> dim, int boughtCount)
        : DialogBase(LAYOUT, dim.value_or(DIM)), _rechargedCount(boughtCount) {}
    void onClose() override { dismiss(); }

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void onEnterTransitionFinish() override;

    void startAnimations();
    void checkWindow();
    void startCountdown(std::int64_t seconds);
    void buy();
    void showRewardLayer();
    void onRewardBtnClickCallBack();
    void openNextStep();

    int _rechargedCount = 0;
    std::optional<LimitTimeRechargeStep> _rechargeInfo;
    std::int64_t _secondsLeft = 0;
    Weak<Node> _rewards;  // the reward dialog of this dialog's own purchase, while it is shown
    bool _rewarded = false;
    VcMallPurchase _purchase{
        {.bought = {this, [this](const VcOffer&, const MApiOutput&) { showRewardLayer(); }},
         .requesting = {this, [this](bool running) { child<Widget>("btn_buy")->setEnabled(!running); }},
         // A top-up's VC that lands while the dialog closes, its window over, buys nothing, as a tap then would.
         .toppedUp = {this, [this](const VcOffer&) { buy(); }}}};
};

}  // namespace qx
