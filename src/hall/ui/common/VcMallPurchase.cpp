/*
 * Carries a purchase in VC from the tap to the mall's answer, driven by events. buy() stores the
 * offer, and purchase() either sends the mall request or starts a top-up. _toppingUp marks a
 * payment whose gold is awaited, and _mallRequestId a request that is running. The events are
 * heard from construction on, so onUserUpdate and onShoppingInMall first check that one concerns
 * this object.
 */
#include "hall/ui/common/VcMallPurchase.h"

#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/PayEventMgr.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallEventType.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"

namespace qx {

using namespace HallEventType;

VcMallPurchase::VcMallPurchase(Hooks hooks, Options options) : _hooks(std::move(hooks)), _options(options) {
    listen(EVENT_IAP_PLUGIN_CALL_BACK, [this](PayResultCode code, const PayMessage& message, PayPlugin* plugin,
                                              std::optional<int>) { onPayResult(code, message, plugin); });
    listen(EVENT_USER_UPDATE, [this] { onUserUpdate(); });
    listen(EVENT_SHOPPING_IN_MALL,
           [this](bool ok, const MApiOutput& output, const RequestInfo& info) { onShoppingInMall(ok, output, info); });
    // A chooser closed without paying ends the wait as a cancelled payment does.
    listen(EVENT_CLOSE_PAY_LAYER, [this] { _toppingUp = false; });
    thePayEventMgr->loadIAPPlugins();
}

void VcMallPurchase::buy(VcOffer offer) {
    if (requesting()) return;
    // A tap during a top-up replaces the offer, so the gold that arrives goes to the latest
    // choice.
    _offer = std::move(offer);
    purchase();
}

void VcMallPurchase::purchase() {
    // With a price of 500 and 300 gold, topUp() looks for a package near 200; with exactly 500 the
    // request goes out.
    if (theMyself->GetGold() < _offer->vc) return topUp();
    setRequesting(theMicroServiceApi->requestShoppingInMall({.mallItemId = _offer->mallItemId,
                                                             .mallInstId = _offer->mallInstId,
                                                             .priceType = std::string(HallConstants::MALL_PAY_VC),
                                                             .count = 1,
                                                             .aristocratSchemeId = _offer->aristocratSchemeId}));
    if (_options.logsPackAnalytics) theAnalyticsHelper->logVcoinPackClick(_offer->mallItemId);
}

void VcMallPurchase::topUp() {
    const RechargeItem* package =
        _offer->topUp ? &*_offer->topUp : theConfigMgr->getClosestVCRecharge(_offer->vc - theMyself->GetGold());
    // A payment that cannot start has told the user why; nothing waits for it.
    _toppingUp = package && GameClientLibUtil::rechargePay(*package);
}

void VcMallPurchase::onUserUpdate() {
    if (!_toppingUp || !theMyself->IsFieldUpdate(USER_FIELD_GOLD)) return;
    // Cleared before purchase(), which sets it again if the gold is still short and another top-up
    // starts.
    _toppingUp = false;
    if (requesting()) return;
    if (_hooks.toppedUp) return _hooks.toppedUp(*_offer);
    purchase();
}

void VcMallPurchase::onPayResult(int code, const PayMessage& message, PayPlugin* plugin) {
    // A success keeps the wait, because the purchase resumes on the gold update and not on the pay
    // result.
    if (endsPayment(code)) _toppingUp = false;
    if (_options.toastsPayResults) {
        toastPayResult(code);
    } else {
        handlePayResult(code, message, plugin, _options.failureText, _options.successText);
    }
}

void VcMallPurchase::onShoppingInMall(bool ok, const MApiOutput& output, const RequestInfo& info) {
    // The event also brings answers to other requests, so the id must match. requesting() comes
    // first because an empty id must not be dereferenced.
    if (!requesting() || info.requestId != *_mallRequestId) return;
    // Cleared before the result is handled, so that the dialog hears that the request ended before
    // bought runs, and a buy() made from there is not ignored.
    setRequesting({});
    // A refusal by the mall is logged too, with its code or 0 when it has none; a request that
    // failed outright is not.
    if (_options.logsPackAnalytics && ok) {
        theAnalyticsHelper->logVcoinPackPayResult(_offer->mallItemId, _offer->vc, output.succeeded(),
                                                  output.code.value_or(0));
    }
    if (!ok) return void(MessageBoxLayer::show(ClientString::STRING_EXCHANGE_WEALTH_ERROR));
    if (!output.succeeded()) {
        return void(
            MessageBoxLayer::show(MicroServiceApi::getErrorMsg(output, ClientString::STRING_EXCHANGE_WEALTH_ERROR)));
    }
    _hooks.bought(*_offer, output);
}

void VcMallPurchase::setRequesting(std::optional<RequestId> id) {
    _mallRequestId = id;
    _hooks.requesting(id.has_value());
}

}  // namespace qx
