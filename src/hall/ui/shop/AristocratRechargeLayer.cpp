/*
 * Offers the recharge package for one level and tells the caller through a callback, at most once,
 * whether it was paid. pay starts the payment and hides the dialog without closing it; the result
 * arrives later as an event, which answers and closes. Closing before any result answers false,
 * since onClose is the common way out.
 */
#include "hall/ui/shop/AristocratRechargeLayer.h"

#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/HallConstants.h"
#include "hall/core/AristocratHelper.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallCacheMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/common/PayResultHandler.h"

namespace qx {

using namespace HallEventType;

// The package is looked up once, so the price shown and the package paid for are the same. It may
// be empty: then no price is written and pay just closes.
AristocratRechargeLayer::AristocratRechargeLayer(int level, std::string text, Callback<void(bool)> callback,
                                                 Color color)
    : DialogBase(RESOURCE_FILENAME, color), _level(level), _text(std::move(text)), _callback(std::move(callback)),
      _package(GameClientLibUtil::getAristocratRecharge(level)) {}

void AristocratRechargeLayer::onMemberAsigned() {
    setShown("img_bg/txt_introduce", !_text.empty());
    setText("img_bg/txt_introduce", _text);
    setText("img_bg/level_text", format("贵族{}", _level));
    // The packages come in fixed sizes: the line tells what is missing beside what the one that covers it charges.
    const int missing = AristocratHelper::getAristocratMissingYuan(_level);
    // With 30 missing the line reads 还差30元，充值; at zero or below only 充值 remains.
    setText("img_bg/missing_text", missing > 0 ? format("还差{}元，充值", missing) : std::string("充值"));
    if (_package) setText("img_bg/price_text", format("￥{:g}", _package->price));
}

void AristocratRechargeLayer::onLinkBtnCallBack() {
    onClick("img_bg/img_close", [this] { onClose(); });
    onClick("img_bg/btn_recharge", [this] { pay(); });
}

void AristocratRechargeLayer::registEvent() {
    listen(EVENT_IAP_PLUGIN_CALL_BACK, [this](PayResultCode code, const PayMessage& message, PayPlugin* plugin,
                                              std::optional<int>) { onPayResult(code, message, plugin); });
    listen(EVENT_RECEIVE_REWARD_BTN_CLICK, [this] { onClose(); });
}

void AristocratRechargeLayer::onEnter() {
    // Both types must be set before the log call, which reads them back from the cache.
    theHallCacheMgr->setPurchaseEnterType(std::string(HallConstants::ENTER_NAME_ARISTOCRAT));
    theHallCacheMgr->setPurchaseOpenType(std::string(HallConstants::PURCHASE_OPEN_TYPE_USER));
    theAnalyticsHelper->logPurchaseOpenEvent(theHallCacheMgr->getPurchaseEnterType(),
                                             theHallCacheMgr->getPurchaseOpenType());
    showEnterAnimation(child("img_bg"));
}

// While the payment goes on the dialog stays as a clear layer that takes the touches; a tap ends it.
void AristocratRechargeLayer::pay() {
    // Without a package, or if the payment does not start, the dialog closes at once; _recharged
    // is still false, so the caller hears false.
    if (!_package || !GameClientLibUtil::rechargePay(*_package)) return onClose();
    _waiting = true;
    setOpacity(0);
    child("img_bg")->setVisible(false);
}

void AristocratRechargeLayer::onTouchEnded(const Touch& touch) {
    // No result has come yet, so this close answers false as well.
    if (_waiting) return onClose();
    DialogBase::onTouchEnded(touch);
}

void AristocratRechargeLayer::onPayResult(PayResultCode code, const PayMessage& message, PayPlugin* plugin) {
    // Set before onClose, which would otherwise answer false even for a payment still under way.
    _recharged = true;
    const bool paid = handlePayResult(code, message, plugin);
    // A payment still under way is neither paid nor refused: whoever asked hears nothing yet.
    if (code != kPayNowPaying) answer(paid);
    onClose();
}

void AristocratRechargeLayer::answer(bool paid) {
    // The member is emptied before the call, so the callback cannot run twice, even if it closes
    // this dialog itself.
    if (auto callback = std::exchange(_callback, Callback<void(bool)>())) callback(paid);
}

void AristocratRechargeLayer::onClose() {
    // Several events and taps can lead here; only the first close answers and dismisses.
    if (isClosing()) return;
    if (!_recharged) answer(false);
    dismiss();
}

}  // namespace qx
