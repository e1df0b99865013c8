// What every paying screen does with EVENT_IAP_PLUGIN_CALL_BACK.
#pragma once

#include "host/channel/PayPlugin.h"

namespace qx {

class Node;
struct RechargeItem;

// Which explains a failure: the text that goes with its code, or the plug-in's own message when it has one.
enum class PayFailureText { ByCode, MessageFirst };
// What a success says: that a replaced order arrived when it was one, or always that it is paid.
enum class PaySuccessText { ReplaceWhenFlagged, Plain };

// Hides the busy overlay and tells the user the result. True when it is paid, and the screen's own step should follow.
bool handlePayResult(int code, const PayMessage& message, PayPlugin* plugin,
                     PayFailureText failureText = PayFailureText::ByCode,
                     PaySuccessText successText = PaySuccessText::ReplaceWhenFlagged);

// The same told in a toast alone, whatever the result: a payment in progress offers no waiting, an unknown code reads
// as failed. True when it is paid.
bool toastPayResult(int code);

// Fail, cancel, time-out, network error and incomplete product information: the payment is over, so a screen's mark
// that it is paying is cleared and no later change of a balance buys anything unasked.
constexpr bool endsPayment(int code) { return code >= kPayFail && code <= kPayProductionInforIncomplete; }

// The success step of a screen that stays open: half a second later the package as a reward, then the prop guide
// if it is due. With the id that was ordered, the extra rewards of that order are shown too.
void showPackageReward(Node& screen, const RechargeItem& package, std::optional<int> rechargeId = {});

}  // namespace qx
