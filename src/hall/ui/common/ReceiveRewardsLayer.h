// Shows what the user has just received, three rewards a page.
// Dismissing the last page sends EVENT_RECEIVE_REWARD_BTN_CLICK.
#pragma once

#include "hall/common/Rewards.h"
#include "hall/ui/base/DialogBase.h"

namespace qx {

class ReceiveRewardsLayer : public DialogBase {
public:
    static constexpr std::size_t PAGE_COUNT = 3;
    static constexpr const char* LAYOUT = "ui/ui_3/receive_rewards_layer.csb";

    // Adds the dialog to the running scene.
    static ReceiveRewardsLayer* show(RewardList rewards);

    // A dialog of its own look gives a layout with the same widgets.
    explicit ReceiveRewardsLayer(RewardList rewards, std::string layout = LAYOUT)
        : _rewards(std::move(rewards)), _layout(std::move(layout)) {}
    void onClose() override;
    // Until the page's rewards have popped in and stood a moment, a tap does not close it: for a reveal that opens by
    // itself, where a tap meant for what stood there before would hide the rewards unseen.
    void holdTapsWhileRevealing() { _holdTaps = true; }

protected:
    void onTouchEnded(const Touch& touch) override;
    void onInit() override;
    void fitBand(std::size_t count);
    void onEnter() override;
    void onEnterTransitionFinish() override;
    void showPage();
    virtual Node* makeItem(const RewardConfigItem& reward);

    RewardList _rewards;
    std::size_t _showCount = 0;

private:
    std::string _layout;
    LayoutTemplate _example;
    float _bandWidth = 0;  // as the layout gives it, for a full page
    bool _holdTaps = false;
    bool _revealing = false;
};

}  // namespace qx
