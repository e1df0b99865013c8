// Buying a mall item priced in VC, topping the VC up for money first where it is short.
//
// An offer dialog keeps one as a member and hands it what the tap chose:
//
//     VcMallPurchase _purchase{{.bought = {this, [this](const VcOffer& offer, const MApiOutput&) { reward(offer); }},
//                               .requesting = {this, [this](bool running) { enableBuy(!running); }}}};
//     onClick("buy_btn", [this] { _purchase.buy({.mallItemId = .., .mallInstId = .., .vc = .., .choice = tier}); });
//
// With enough VC the mall request goes out at once. Otherwise the shortfall is paid (the offer's own recharge when it
// names one, else the VC package closest to it), and the VC update that the payment brings buys the offer chosen at
// the tap, once (or hands it back to the dialog, which buys it again from its own checks, as at the tap). A cancelled
// or failed payment, or a chooser closed without paying, ends the wait: VC that arrives
// later buys nothing. One mall request runs at a time; buy() is ignored until its answer, which is never dropped.
// Every pay result is explained to the user, whoever started it. The dialog only shows what was bought.
#pragma once

#include "base/Callback.h"
#include "base/Owner.h"
#include "hall/config/RechargeItem.h"
#include "hall/ui/common/PayResultHandler.h"

#include <cstdint>
#include <optional>

namespace qx {

struct MApiOutput;
struct RequestInfo;
enum class RequestId : int;

struct VcOffer {
    int mallItemId = 0;
    int mallInstId = 0;
    std::int64_t vc = 0;                    // the price in VC
    std::optional<RechargeItem> topUp;      // paid when VC is short, in place of the package closest to the shortfall
    int choice = 0;                         // the dialog's own mark of what was chosen (a pack, a tier), handed back
    std::optional<int> aristocratSchemeId;  // a VIP offer names the scheme whose rights the mall checks
};

class VcMallPurchase : public Owner {
public:
    struct Hooks {
        Callback<void(const VcOffer&, const MApiOutput&)> bought;  // the mall answered 200 for this offer
        Callback<void(bool running)> requesting;                   // a mall request went out, or its answer came
        // The top-up's VC has arrived. A dialog that checks the user's rights before buying runs its checks again
        // and calls buy(); without this hook the offer is bought at once.
        Callback<void(const VcOffer&)> toppedUp;
    };
    struct Options {
        PayFailureText failureText = PayFailureText::ByCode;
        PaySuccessText successText = PaySuccessText::Plain;
        bool logsPackAnalytics = false;  // reports the pack's click and result as the shop's VC packs do
        bool toastsPayResults = false;   // tells every pay result in a toast, with no box to answer
    };

    explicit VcMallPurchase(Hooks hooks) : VcMallPurchase(std::move(hooks), Options()) {}
    VcMallPurchase(Hooks hooks, Options options);

    void buy(VcOffer offer);

    bool requesting() const { return _mallRequestId.has_value(); }
    bool toppingUp() const { return _toppingUp; }

private:
    void purchase();
    void topUp();
    void onUserUpdate();
    void onPayResult(int code, const PayMessage& message, PayPlugin* plugin);
    void onShoppingInMall(bool ok, const MApiOutput& output, const RequestInfo& info);
    void setRequesting(std::optional<RequestId> id);

    Hooks _hooks;
    Options _options;
    std::optional<VcOffer> _offer;            // chosen at the last tap
    bool _toppingUp = false;                  // a top-up was started and its VC has not arrived
    std::optional<RequestId> _mallRequestId;  // the mall request that runs
};

}  // namespace qx
