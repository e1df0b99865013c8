// The limited offer that the card game opens for thirty minutes: one pack sold for VC, topping the VC up for money
// first where it is short, with the time left counting down.
#pragma once

#include "hall/config/RechargeItem.h"
#include "hall/ui/base/DialogBase.h"
#include "hall/ui/common/VcMallPurchase.h"
#include "host/Codes.h"

#include <optional>

namespace qx {

class GameLimitRechargeLayer : public DialogBase {
public:
    static constexpr const char* NAME = "GameLimitRechargeLayer";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/game_limit_recharge_layer.csb";
    static constexpr const char* TITLE_FOLDER = "recharge/gameLimitRecharge/";
    static constexpr float REWARD_GAP = 10;
    static constexpr int REWARDS_ZORDER = 7;

    explicit GameLimitRechargeLayer(std::optional<ScoreType> scoreType = {}, Color color = DIM);

    void setTipText(const std::optional<std::string>& text);
    void setIsBrokenRecharge(bool broken) { _broken = broken; }
    void onClose() override;

    // The time left of a window as minutes and seconds of two digits each.
    static std::string remainingText(std::int64_t seconds);

private:
    void onInit() override { setName(NAME); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;

    void addRewards();
    void startCountdown();
    void buy();
    void onBought();

    bool _happyBeans;
    bool _broken = false;
    std::optional<RechargeItem> _entry;
    VcMallPurchase _purchase;
    std::int64_t _remaining = 0;
};

}  // namespace qx
