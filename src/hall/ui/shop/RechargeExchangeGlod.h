// Exchanges VC for wealth or happy beans at 1000 a VC, in steps of 10, through the mall; where the player holds too
// little VC it tops the VC up for money first and then exchanges by itself once the VC has arrived.
#pragma once

#include "hall/config/HallConstants.h"
#include "hall/config/HallUIDefine.h"
#include "hall/core/WebEvents.h"
#include "hall/ui/base/DialogBase.h"
#include "host/channel/PayPlugin.h"

namespace qx {

class RechargeExchangeGlod : public DialogBase {
public:
    static constexpr const char* NAME = "RechargeExchangeGlod";
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/recharge/recharge_ex_gold.csb";
    static constexpr std::int64_t RATE = 1000;
    static constexpr std::int64_t STEP = 10;
    static constexpr Color SHORT_COLOR{255, 0, 0};  // more than the balance
    static constexpr Color AMOUNT_COLOR{132, 33, 9};

    explicit RechargeExchangeGlod(int panel = HallConstants::SHOP_WEALTH)
        : DialogBase(RESOURCE_FILENAME), _rechargeExchangeType(panel) {}

    void onClose() override { dismiss(); }
    std::int64_t amount() const { return _amount; }

    // The steps of the amount against a balance; minus also says whether it may go lower still.
    static std::int64_t initialAmount(std::int64_t balance);
    static std::int64_t plus(std::int64_t amount, std::int64_t balance);
    static std::pair<std::int64_t, bool> minus(std::int64_t amount, std::int64_t balance);

private:
    void onInit() override { setName(NAME); }
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;

    bool forWealth() const { return _rechargeExchangeType == HallConstants::SHOP_WEALTH; }
    void setAmount(std::int64_t amount);
    void onExchangeBtnClick();
    void rechargeWealth();
    void onShoppingInMall(bool ok, const MApiOutput& output, const RequestInfo& info);

    int _rechargeExchangeType;
    std::int64_t _amount = STEP;
    std::int64_t _sentAmount = 0;
    RequestId _mallRequestId = RequestId::None;
    bool _requesting = false;
    bool _isPay = false;
};

}  // namespace qx
