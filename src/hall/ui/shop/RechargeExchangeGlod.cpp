/*
 * Moves _amount through the static step functions as the player taps plus and minus, with
 * setAmount storing and redrawing it each time. The exchange button sends the amount to the mall
 * when the balance covers it; otherwise it offers a top-up and sets _isPay, and the listener for
 * user updates carries on with the exchange when the VC balance changes. The mall answers through
 * an event, matched to the request by _mallRequestId, and a success shows the reward and closes
 * the dialog.
 */
#include "hall/ui/shop/RechargeExchangeGlod.h"

#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/common/PayResultHandler.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"

namespace qx {

using namespace HallEventType;

// A balance below one step is offered whole, so 6 VC starts at 6; a balance of 0, or of 10 and
// more, starts at 10.
std::int64_t RechargeExchangeGlod::initialAmount(std::int64_t balance) {
    return balance > 0 && balance < STEP ? balance : STEP;
}

// Stops at the exact balance when it lies within the next step, so that the player can spend all
// of it: with 37 VC the amounts run 10, 20, 30, 37 and then 47, past what is held.
std::int64_t RechargeExchangeGlod::plus(std::int64_t amount, std::int64_t balance) {
    if (balance > amount && balance <= amount + STEP) return balance;
    return amount + STEP;
}

// The flag becomes the minus button's enabled state, so it must be false at the lowest amount.
// With 50 VC, 25 goes to 15 and then to 10 with false. With 6 VC, 20 goes to 10 and then to 6 with
// false, since a balance under one step is itself the floor.
std::pair<std::int64_t, bool> RechargeExchangeGlod::minus(std::int64_t amount, std::int64_t balance) {
    std::int64_t lower = amount - STEP;
    bool more = true;
    // Still above the balance after the step: the plain step down stands, and the branches below
    // must not pull it to the balance yet.
    if (balance < lower) {
    } else if (balance <= STEP) {
        lower = balance;
        more = false;
    } else if (lower <= STEP) {
        lower = STEP;
        more = false;
    }
    // Reached with an empty balance, where 10 would step to 0: the amount stays at one step, so
    // nothing below 1 is ever returned.
    if (lower <= 0) return {STEP, false};
    return {lower, more};
}

void RechargeExchangeGlod::onMemberAsigned() {
    setShown("bg_img/wealth_node", forWealth());
    setShown("bg_img/beans_node", !forWealth());
}

void RechargeExchangeGlod::onLinkBtnCallBack() {
    closeOnTapOutside("bg_img");
    onClick("bg_img/close_btn", [this] { onClose(); });
    onClick("bg_img/cancel_btn", [this] { onClose(); });
    onClick("bg_img/plus_btn", [this] {
        setAmount(plus(_amount, theMyself->GetGold()));
        child<Widget>("bg_img/minus_btn")->setEnabled(true);
    });
    onClick("bg_img/minus_btn", [this] {
        const auto [lower, more] = minus(_amount, theMyself->GetGold());
        setAmount(lower);
        child<Widget>("bg_img/minus_btn")->setEnabled(more);
    });
    onClick("bg_img/exchange_btn", [this] { onExchangeBtnClick(); });
}

void RechargeExchangeGlod::registEvent() {
    listen(EVENT_SHOPPING_IN_MALL,
           [this](bool ok, const MApiOutput& output, const RequestInfo& info) { onShoppingInMall(ok, output, info); });
    listen(EVENT_IAP_PLUGIN_CALL_BACK,
           [this](PayResultCode code, const PayMessage& message, PayPlugin* plugin, std::optional<int>) {
               // Clearing the flag when the payment ends keeps a later, unrelated change of the
               // balance from starting an exchange.
               if (endsPayment(code)) _isPay = false;
               handlePayResult(code, message, plugin, PayFailureText::MessageFirst);
           });
    listen(EVENT_USER_UPDATE, [this] {
        if (!theMyself->IsFieldUpdate(USER_FIELD_GOLD)) return;
        setText("bg_img/balance_text", std::to_string(theMyself->GetGold()));
        // The amount itself is unchanged; setting it again recolours it against the new balance.
        setAmount(_amount);
        // Reads and clears the flag in one go, so that one top-up leads to one exchange at most,
        // however many updates follow.
        if (std::exchange(_isPay, false)) rechargeWealth();
    });
}

void RechargeExchangeGlod::onEnter() {
    showEnterAnimation(child("bg_img"));
    const std::int64_t balance = theMyself->GetGold();
    setText("bg_img/balance_text", std::to_string(balance));
    setAmount(initialAmount(balance));
    // The starting amount is already the floor, and the first tap on plus enables the button.
    child<Widget>("bg_img/minus_btn")->setEnabled(false);
}

void RechargeExchangeGlod::setAmount(std::int64_t amount) {
    _amount = amount;
    auto* shown = child<qx::Text>("bg_img/amount_text");
    shown->setText(std::to_string(amount));
    shown->setTextColor(amount > theMyself->GetGold() ? SHORT_COLOR : AMOUNT_COLOR);
    setText("bg_img/wealth_node/result_text", std::to_string(amount * RATE));
    setText("bg_img/beans_node/result_text", std::to_string(amount * RATE));
}

void RechargeExchangeGlod::onExchangeBtnClick() {
    const std::int64_t balance = theMyself->GetGold();
    if (balance >= _amount) return rechargeWealth();
    // Only the shortfall is topped up: 50 wanted with 20 held asks for 30. It is fixed when the
    // box opens.
    const std::int64_t missing = _amount - balance;
    MessageBoxLayer::show(ClientString::STRING_VC_NOT_ENOUGH_RECHARGE, MSGBOX_TYPE_OK_CANCEL,
                          {this, [this, missing](MessageBoxResult result) {
                               if (result != MSGBOX_RESULT_OK) return;
                               _isPay = true;
                               theGameClientLibUtil->fastRechargeVc(missing);
                           }});
}

// One exchange at a time: a tap while one is under way sends nothing more.
void RechargeExchangeGlod::rechargeWealth() {
    if (_requesting) return;
    _requesting = true;
    // Plus and minus still work while the request is under way, so the sent amount is kept apart
    // from _amount; the reward is worked out from it, 20 VC giving 20000.
    _sentAmount = _amount;
    const HallCfg& config = theConfigMgr->getHallCfg();
    const int item = forWealth() ? config.mallBaseItemId : config.mallBaseHappyBeansItemId;
    _mallRequestId = theMicroServiceApi->requestShoppingInMall({.mallItemId = theConfigMgr->getMallId(item),
                                                                .mallInstId = theConfigMgr->getMallInstantId(),
                                                                .priceType = HallConstants::MALL_PAY_VC,
                                                                .count = _sentAmount});
}

void RechargeExchangeGlod::onShoppingInMall(bool ok, const MApiOutput& output, const RequestInfo& info) {
    // Other shop pages buy through the mall as well, so answers to their requests are passed over.
    if (info.requestId != _mallRequestId) return;
    // Freed before the result is looked at, so that the player can try again after a failure.
    _requesting = false;
    if (!ok) return void(MessageBoxLayer::show(ClientString::STRING_EXCHANGE_WEALTH_ERROR));
    if (!output.succeeded()) {
        MessageBoxLayer::show(output.msg ? MicroServiceApi::getErrorMsg(output)
                                         : std::string(ClientString::STRING_EXCHANGE_WEALTH_ERROR));
        return;
    }
    showToast(ClientString::STRING_EXCHANGE_SUCCEED);
    const RewardIcon icon =
        GameClientLibUtil::getRewardIconPathAndName(forWealth() ? GIVE_ITEM_TYPE_WEALTH : GIVE_ITEM_TYPE_HB);
    ReceiveRewardsLayer::show({{_sentAmount * RATE, icon.img, icon.name}});
    onClose();
}

}  // namespace qx
