/*
 * Takes an order through check, question, charge and report. payForProduct turns away a second
 * order while one is open, settle closes the order and has the provider charge it, and report
 * hands the result to the callback through the loop. replaceOrder goes straight to the provider
 * and leaves the paying state alone.
 */
#include "host/channel/PayPlugin.h"

#include "base/Settings.h"
#include "base/Text.h"
#include "host/channel/ChannelSdk.h"
#include "host/channel/ChannelSheet.h"

namespace qx {

namespace {

// Indexed by PayResultCode, so the order must follow the enum: kPayCancel, 2, finds the third
// text.
constexpr const char* MESSAGES[] = {"支付成功",   "支付失败",       "支付已取消",         "支付超时",
                                    "网络异常",   "商品信息不完整", "支付组件初始化成功", "支付组件初始化失败",
                                    "正在支付中", "充值成功"};

}  // namespace

std::string PayPlugin::getPlatform() const { return "Simulated"; }

std::string PayPlugin::getOrderInfo() const { return "plugin=" + _name; }

void PayPlugin::payForProduct(const PayOrderInfo& order) {
    if (_paying) return report(kPayNowPaying);
    if (!order.contains("product_name") || !order.contains("product_price"))
        return report(kPayProductionInforIncomplete);

    _paying = true;
    if (const auto code = forcedResult("plugins.pay_result")) return settle(order, static_cast<PayResultCode>(*code));
    ChannelSheet::show({.title = "模拟支付",
                        .headline = "¥" + order.at("product_price"),
                        .detail = order.at("product_name"),
                        .confirm = "确认支付"},
                       {this, [this, order](bool paid) { settle(order, paid ? kPaySuccess : kPayCancel); }});
}

void PayPlugin::replaceOrder(const PayOrderInfo& order) {
    report(thePaymentProvider && thePaymentProvider->redeliver(order) ? kPaySuccess : kPayFail);
}

void PayPlugin::settle(const PayOrderInfo& order, PayResultCode code) {
    // A forced kPayNowPaying leaves the plug-in busy, so later orders are turned away until
    // resetPayState.
    _paying = code == kPayNowPaying;
    const bool takesMoney =
        code == kPaySuccess || code == kPayRechargeSuccess || theSettings->flag("plugins.pay_always_charges");
    // The charge happens here, and only if the code takes money. A missing provider or a failed
    // charge turns even a success into kPayFail; a cancel charged under plugins.pay_always_charges
    // is still reported as a cancel.
    const bool refused = takesMoney && !(thePaymentProvider && thePaymentProvider->charge(order));
    report(refused ? kPayFail : code);
}

void PayPlugin::report(PayResultCode code) {
    // A negative code wraps to a huge index, and so fails the range test too.
    const auto index = static_cast<std::size_t>(code);
    // A code the plug-in has no word for comes without a message.
    const PayMessage message = index < std::size(MESSAGES) ? PayMessage(MESSAGES[index]) : std::nullopt;
    theLoop->post(this, [this, code, message] { _callback(code, message); });
}

}  // namespace qx
