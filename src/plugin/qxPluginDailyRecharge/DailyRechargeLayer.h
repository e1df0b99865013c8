// The daily packs' dialog: four tabs, the chosen pack's four rewards, its VC price and its buy button, which shows
// whether the pack can still be bought today.
#pragma once

#include "hall/ui/base/DialogBase.h"
#include "hall/ui/common/VcMallPurchase.h"
#include "plugin/qxPluginDailyRecharge/DailyRechargeModule.h"

namespace qx {

struct MApiOutput;
struct RequestInfo;

class DailyRechargeLayer : public DialogBase {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginDailyRecharge/res/ui/DailyRechargeLayer.csb";
    static constexpr double REWARD_DELAY = 0.5;

    DailyRechargeLayer();
    void onClose() override;

    void onRechargeChoosed(int index);
    int selected() const { return _selectIdx; }
    void onBuy();

private:
    void onInit() override {
        setName("DailyRechargeLayer");
        theDailyRechargeModule.initModule();
    }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;

    const DailyRechargeTier* tier(int index) const;
    void buyTier(int index);
    void makeTableSelected(int index);
    void makeTableUnselected(int index);
    void updateRechargeInfo();
    void updateRechargeState();
    void updateRewards(const std::vector<DailyRechargeReward>& rewards);
    void onUpdateMallItems(bool isSuccess, const MApiOutput& output, const RequestInfo& info);
    void onBought(const VcOffer& offer);
    void showRewardLayer(const DailyRechargeTier& tier);
    void calculateTodayFinished();

    int _selectIdx = 0;  // from 1; 0 before the first choice
    VcMallPurchase _purchase;
};

void registerDailyRecharge();

}  // namespace qx
