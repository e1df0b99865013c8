// Shows what the user has just received, three rewards a page.
// Dismissing the last page sends EVENT_RECEIVE_REWARD_BTN_CLICK.
#pragma once

#include "hall/common/Rewards.h"
#include "hall/ui/base/DialogBase.h"

namespace qx {

class ReceiveRewardsLayer : public DialogBase {
public:
    static constexpr std::size_t PAGE_COUNT = 3;

    // Adds the dialog to the running scene.
    static ReceiveRewardsLayer* show(RewardList rewards);

    explicit ReceiveRewardsLayer(RewardList rewards) : _rewards(std::move(rewards)) {}
    void onClose() override;

private:
    void onInit() override;
    void onEnter() override;
    void onEnterTransitionFinish() override;
    void showPage();
    Node* makeItem(const RewardConfigItem& reward) const;

    RewardList _rewards;
    std::size_t _shown = 0;
    LayoutTemplate _example;
};

}  // namespace qx
