// The VIP button of the lobby's bottom bar, which opens the VIP panel, and what it shows of the VIP record's
// changes: the frozen tip once a day, the unfrozen tip after a payment, and the gifts of a level rise.
#pragma once

#include "hall/ui/base/QxBaseNode.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/hall/PluginBtnLayer.h"

namespace qx {

class AristocratBtnLayer : public QxBaseNode, public PluginBtnLayer {
public:
    AristocratBtnLayer() : QxBaseNode("plugin/ui/bottom_normal_ui.csb") {}
    bool isShowBtn() override { return true; }

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;

    void onPlazaInited();
    void onPayResult(int code);
};

// A note under the button, gone after DELAY_HIDE_TIME: the frozen one leads to the VC shop, the unfrozen one to the
// VIP panel.
class AristocratFrozenTipLayer : public QxBaseNode {
public:
    static constexpr double DELAY_HIDE_TIME = 8;

    explicit AristocratFrozenTipLayer(bool isFrozen)
        : QxBaseNode("plugin/qxPluginAristocrat/res/ui/aristocrat_frozen_tip_node.csb"), _isFrozen(isFrozen) {}

private:
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;

    bool _isFrozen;
};

// The level reached, its badge first: a long press on the badge tells its privileges in a bubble.
class AristocratRewardsLayer : public ReceiveRewardsLayer {
public:
    static constexpr double LONG_PRESS = 0.5;

    explicit AristocratRewardsLayer(RewardList rewards)
        : ReceiveRewardsLayer(std::move(rewards), "plugin/qxPluginAristocrat/res/ui/aristocrat_rewards_layer.csb") {}
    void onClose() override;

private:
    void onMemberAsigned() override;
    void onEnter() override;
    Node* makeItem(const RewardConfigItem& reward) override;
    void showInstruction(Node* item, const std::string& instruction);

    double _itemTouchTime = 0;
};

}  // namespace qx
