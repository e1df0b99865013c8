/*
 * Turns a payment's result code into what the user sees: a toast for a success, a box for a
 * failure, or a question whether to go on waiting while the payment is still running.
 * handlePayResult and toastPayResult both hide the busy overlay first and return true for
 * kPaySuccess alone, so a caller can branch on the answer. Both take their failure texts from one
 * table. showPackageReward is a separate step, called by a screen once it knows the payment
 * succeeded.
 */
#include "hall/ui/common/PayResultHandler.h"

#include "engine/Director.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/core/PayEventMgr.h"
#include "hall/core/QxClientLogic.h"
#include "hall/ui/common/PropGuideLayer.h"
#include "hall/ui/common/ReceiveRewardsLayer.h"
#include "hall/ui/common/ToastLayer.h"
#include "host/MessageBoxLayer.h"
#include "host/WaitingLayer.h"

namespace qx {

namespace {

// A code without an entry here falls back to the plug-in's message or STRING_FAILED_TO_GET_DATA in
// explain(), and to STRING_PAY_FAIL in toastPayResult().
constexpr std::pair<int, const char*> FAILURE_TEXTS[] = {
    {kPayFail, ClientString::STRING_PAY_FAIL},
    {kPayCancel, ClientString::STRING_PAY_CANCEL},
    {kPayNetworkError, ClientString::STRING_PAY_NETWORK_ERROR},
    {kPayProductionInforIncomplete, ClientString::STRING_PAY_PRODUCTION_INFOR_INCOMPLETE},
};

constexpr double REWARD_DELAY = 0.5;
constexpr int PROP_GUIDE_ZORDER = 4;
constexpr PropGuideInfo FIRST_PAYMENT_GUIDE{.Type = 0, .ItemId = 10000};

// A plug-in that said nothing at all leaves the data missing; one that said an empty text leaves the code to speak.
std::string explain(int code, const PayMessage& message, PayFailureText failureText) {
    const bool said = message && !message->empty();
    if (failureText == PayFailureText::MessageFirst) {
        if (said) return *message;
        if (!message) return ClientString::STRING_FAILED_TO_GET_DATA;
    }
    // With MessageFirst, kPayCancel and an empty message give the cancel text; with ByCode the
    // same code gives that text even when the plug-in sent its own words. Those words still serve
    // for a code that the table lacks.
    for (const auto& [listed, text] : FAILURE_TEXTS) {
        if (listed == code) return text;
    }
    return said ? *message : ClientString::STRING_FAILED_TO_GET_DATA;
}

// The plug-in is dereferenced in both answers, so it must not be null; handlePayResult checks that
// before it calls.
void offerToKeepWaiting(PayPlugin* plugin) {
    const auto onWaitEnded = [plugin](WaitingResult result) {
        if (result == WAITINGLAYER_RESULT_CANCEL) plugin->resetPayState();
    };
    // Captures by copy, because the answer must not depend on this function's locals, which are
    // gone once it returns.
    const auto onAnswer = [=](MessageBoxResult result) {
        if (result != MSGBOX_RESULT_OK) return plugin->resetPayState();
        WaitingLayer::show(true, /*cancellable*/ true, /*timeout*/ 0, {plugin, onWaitEnded});
    };
    MessageBoxLayer::show(ClientString::STRING_PAY_NOW_PAYING, MSGBOX_TYPE_OK_CANCEL, {plugin, onAnswer});
}

}  // namespace

bool handlePayResult(int code, const PayMessage& message, PayPlugin* plugin, PayFailureText failureText,
                     PaySuccessText successText) {
    WaitingLayer::show(false);
    if (code == kPaySuccess) {
        const bool replaced = successText == PaySuccessText::ReplaceWhenFlagged && PayEventMgr::replaced().replaceOrder;
        ToastLayer::show(replaced ? ClientString::STRING_REPLACE_ORDER_SUCCESS : ClientString::STRING_PAY_SUCCESS);
    } else if (code == kPayNowPaying && plugin) {
        offerToKeepWaiting(plugin);
    } else {
        // kPayNowPaying without a plug-in also ends here, as there is nothing whose pay state
        // could be reset.
        MessageBoxLayer::show(explain(code, message, failureText));
    }
    return code == kPaySuccess;
}

bool toastPayResult(int code) {
    WaitingLayer::show(false);
    const char* text = ClientString::STRING_PAY_FAIL;
    if (code == kPaySuccess) text = ClientString::STRING_PAY_SUCCESS;
    if (code == kPayNowPaying) text = ClientString::STRING_PAY_NOW_PAYING;
    for (const auto& [listed, failure] : FAILURE_TEXTS)
        if (listed == code) text = failure;
    ToastLayer::show(text);
    return code == kPaySuccess;
}

void showPackageReward(Node& screen, const RechargeItem& package, std::optional<int> rechargeId) {
    RewardList rewards{{1, package.image, package.name}};
    // Without an ordered id the lookup is skipped and the package is the one reward. With three
    // extra gifts the list has four entries, so the rewards dialog shows a page of three and then
    // a page of one.
    if (const PayGiveExEntry* extra = rechargeId ? theQxClientLogic->getPayGiveExInfo(0, rechargeId) : nullptr) {
        for (const PackageContent& gift : extra->exRewards) rewards.push_back({gift.count, gift.image, gift.name});
    }
    // The list is copied into the delayed step, since the package is only a reference and may be
    // gone by then.
    screen.after(REWARD_DELAY, [rewards] {
        ReceiveRewardsLayer::show(rewards);  // which also closes the pay-channel chooser
        if (GameClientLibUtil::checkInGame() || theQxClientLogic->checkPropConfig(FIRST_PAYMENT_GUIDE)) return;
        auto* guide = create<PropGuideLayer>();
        guide->setPropInfo(FIRST_PAYMENT_GUIDE);
        theDirector->runningScene()->addChild(guide, PROP_GUIDE_ZORDER);
    });
}

}  // namespace qx
