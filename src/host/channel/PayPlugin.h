// A payment plug-in of the distribution channel. It is simulated: a sheet asks the player, and no money moves.
#pragma once

#include "base/Callback.h"
#include "base/Http.h"
#include "base/Singleton.h"

#include <optional>
#include <string>

namespace qx {

enum PayResultCode : int {
    kPaySuccess = 0,
    kPayFail = 1,
    kPayCancel = 2,
    kPayTimeOut = 3,
    kPayNetworkError = 4,
    kPayProductionInforIncomplete = 5,
    kPayInitSuccess = 6,
    kPayInitFail = 7,
    kPayNowPaying = 8,
    kPayRechargeSuccess = 9,
};

// What the plug-in said with a result: a text, possibly empty, or nothing at all.
using PayMessage = std::optional<std::string>;

// The product, the player and every field of the server's order, as texts.
using PayOrderInfo = TextMap;

// The channel's own server, which tells ours that an order was paid. The local order service installs one.
class PaymentProvider {
public:
    virtual ~PaymentProvider() = default;
    // Takes the money and has the order delivered, once however often it is asked. False: no such order.
    virtual bool charge(const PayOrderInfo& order) = 0;
    // Delivers the order if it was paid, and tells whether it was.
    virtual bool redeliver(const PayOrderInfo& order) = 0;
};

inline Singleton<PaymentProvider> thePaymentProvider;

class PayPlugin : public Owner {
public:
    using ResultCallback = Callback<void(PayResultCode, const PayMessage& message)>;

    explicit PayPlugin(std::string name) : _name(std::move(name)) {}

    const std::string& getPluginName() const { return _name; }
    std::string getPlatform() const;
    std::string getOrderInfo() const;

    // The last callback set receives every later result, always on a later frame.
    void setCallback(ResultCallback callback) { _callback = std::move(callback); }
    void payForProduct(const PayOrderInfo& order);
    void replaceOrder(const PayOrderInfo& order);
    void resetPayState() { _paying = false; }

private:
    void settle(const PayOrderInfo& order, PayResultCode code);
    void report(PayResultCode code);

    std::string _name;
    ResultCallback _callback;
    bool _paying = false;
};

}  // namespace qx
