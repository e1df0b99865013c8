// The surprise gift's dialog, which sells the cheapest VC package for money and, once the recharge quest is complete,
// collects its reward; and its lobby button, shown while the offer is active.
#pragma once

#include "hall/config/RechargeItem.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/base/QxBaseNode.h"
#include "hall/ui/hall/PluginBtnLayer.h"
#include "host/channel/PayPlugin.h"
#include "plugin/qxPluginSurprisedRecharge/SurprisedRechargeModule.h"

#include <optional>

namespace qx {

struct MApiOutput;
struct RequestInfo;
enum class RequestId : int;

class SurprisedRechargeLayer : public DialogBase {
public:
    static constexpr const char* NAME = "SurprisedRechargeLayer";
    static constexpr const char* LAYOUT = "plugin/qxPluginSurprisedRecharge/res/ui/SurprisedRechargeLayer.csb";
    static constexpr double REWARD_DELAY = 0.5;

    SurprisedRechargeLayer() : DialogBase(LAYOUT) {}
    // A tap outside the panel, its close button and a reward dialog closed: the pop-out.
    void onClose() override { onCloseClicked(); }
    void onCloseClicked();

    void checkQuestState();
    void onRechargeClicked();
    void onReceiveClicked();
    bool paying() const { return _paying; }

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void onKeyBack() override { removeFromParent(); }

    void handleQuestReward(bool success, const MApiOutput& output, const RequestInfo& info);
    void onIAPPluginCallback(int ret, const PayMessage& msg, PayPlugin* iaps);
    void loadRewards();

    std::optional<RechargeItem> _package;     // chosen at the last tap of the recharge button
    bool _paying = false;                     // a payment of this dialog's runs
    std::optional<RequestId> _rewardRequest;  // the collection that runs
};

class SurprisedRechargeBtnLayer : public QxBaseNode, public PluginBtnLayer {
public:
    SurprisedRechargeBtnLayer() : QxBaseNode("plugin/ui/left_normal_ui.csb") {}
    bool isShowBtn() override { return true; }

    void checkPluginValidate();

private:
    void onInit() override { theSurprisedRechargeModule.initModule(); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;

    void validatePlugin();
    void invalidatePlugin();
    void onPluginBtnClick();
};

void registerSurprisedRecharge();

}  // namespace qx
