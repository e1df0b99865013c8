// The daily relief for a player who has run short: claimed plainly, after sharing the app (which completes a share
// quest of its own) or, for the claims unlocked by advert, after a rewarded video; beside it one quick purchase of
// wealth for VC, chosen by what the player has paid before.
#pragma once

#include "hall/common/Rewards.h"
#include "hall/config/HallRecords.h"
#include "hall/config/RechargeItem.h"
#include "hall/core/WebEvents.h"
#include "hall/ui/base/DialogBase.h"
#include "host/channel/PayPlugin.h"
#include "host/channel/SharePlugin.h"

namespace qx {

class PlazaQuest;

class GetReliefLayer : public DialogBase {
public:
    static constexpr const char* NAME = "GetReliefLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/ReliefFund/get_relief_layer.csb";
    static constexpr const char* ADVERT_CLAIM_IMAGE = "images/ReliefFund/btn_ads_relief.png";
    static constexpr const char* HAPPY_BEAN_SHARE_TIP = "images/ReliefFund/img_tip_hp.png";
    static constexpr const char* HAPPY_BEAN_CHEST = "images/ReliefFund/chest_hb.png";
    // A claim that gets no answer frees the button after this.
    static constexpr double CLAIM_GUARD_SECONDS = 20;

    explicit GetReliefLayer(std::optional<bool> happyBeanRoom = {}, Color color = DIM);

    // The price of the offer closed before; nothing here depends on it.
    void setPreRechargePrice(std::optional<double> price) { _preRechargePrice = price; }
    void onClose() override;

    // The package at the place that the highest payment gives, among the packages from the cheapest up.
    static std::optional<RechargeItem> pickQuickPurchase(RechargeList packages, std::optional<double> maxPaid);

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    void onExit() override;

    void onClaimClicked();
    void share();
    void onShared(ShareResult result);
    void claim(std::optional<int> ruleId = {});
    void onClaimAnswer(bool ok, const MApiOutput& output);
    void onQuestUpdate(const PlazaQuest* quest);
    RewardConfigItem reliefReward() const;
    void onQuickPurchase();
    void buy();
    void onShoppingInMall(bool ok, const MApiOutput& output, const RequestInfo& info);
    void onPayResult(PayResultCode code, const PayMessage& message, PayPlugin* plugin);
    std::optional<int> shareQuest() const;

    bool _happyBeanRoom;
    std::optional<ReliefWealthInfo> _record;
    std::optional<RechargeItem> _quickPurchase;
    int _claimNumber = 0;  // of today's claims, from 1
    bool _advertMode = false;
    bool _shareClaim = false;
    bool _questRewardShown = false;
    bool _requesting = false;
    int _claimSerial = 0;  // the guard's timer frees only the claim that started it
    bool _paying = false;
    RequestId _mallRequestId = RequestId::None;
    std::int64_t _shareId = 0;
    std::string _shareTitle;
    std::optional<double> _preRechargePrice;
};

}  // namespace qx
