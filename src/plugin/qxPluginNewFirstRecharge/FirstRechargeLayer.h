// The first-recharge plug-in's screens: the dialog that sells the pack, the lobby button that leads to it or, once it
// is bought, to the daily packs, and the invisible chooser of the pop-up queue that opens one of the two.
#pragma once

#include "hall/core/QxApiResult.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/base/QxBaseNode.h"
#include "hall/ui/common/VcMallPurchase.h"
#include "hall/ui/hall/PluginBtnLayer.h"
#include "plugin/qxPluginNewFirstRecharge/FirstRechargeModule.h"

namespace qx {

struct MApiOutput;
struct RequestInfo;

class FirstRechargeLayer : public DialogBase {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginNewFirstRecharge/res/ui/FirstRechargeLayer.csb";
    static constexpr double REWARD_DELAY = 0.8;

    FirstRechargeLayer();
    void onClose() override;

    void recharge();
    bool paying() const { return _purchase.toppingUp() || _purchase.requesting(); }

private:
    void onInit() override {
        setName("FirstRechargeLayer");
        theFirstRechargeModule.initModule();
    }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void showRewardLayer();

    VcMallPurchase _purchase;
};

class FirstRechargeBtnLayer : public QxBaseNode, public PluginBtnLayer {
public:
    static constexpr const char* PLUGIN = "NewFirstRecharge";

    FirstRechargeBtnLayer() : QxBaseNode("plugin/ui/left_normal_ui.csb") {}
    bool isShowBtn() override;
    // True in daily mode: the pack was bought, and the button leads to the daily packs.
    bool dailyMode() const { return _firstRechargeUsed.value_or(false); }

private:
    void onInit() override { theFirstRechargeModule.initModule(); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;

    void onFirstRechargeBtnClick();
    void refreshFirstRechargeBtn();
    void onUpdateMallItems(bool requestSucceed, const MApiOutput& output, const RequestInfo& info);
    void setMode(bool firstRechargeUsed);
    void handleRechargeTodayFinished();
    void checkValidate();
    void validatePlugin();
    void invalidatePlugin();

    std::optional<bool> _firstRechargeUsed;
};

class FirstRechargePopLayer : public QxBaseNode {
public:
    static constexpr const char* NAME = "FirstRechargePopLayer";

    FirstRechargePopLayer() = default;

    // The daily dialog when the pack is used up, else the first-recharge dialog.
    static Node* popupFirstRecharge(bool firstRechargeUsed);

private:
    void onInit() override { setName(NAME); }
    void registEvent() override;
    void onEnter() override;
    void handleCheckFirstRechargeBtn(bool requestSucceed, const QxApiResult& output);
    void leaveWith(Node* dialog);

    bool _decided = false;
};

void registerNewFirstRecharge();

}  // namespace qx
