// The recharge services: an order for a package, to be paid through a channel's payment plug-in or on a web page with
// a payment code, and an order's state, which the lobby asks when a plug-in reports a failure soon after the payment
// began and when the web page is closed.
#include "base/Crypto.h"
#include "base/Files.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "local/Orders.h"
#include "local/RechargeLimits.h"
#include "local/web/Endpoints.h"
#include "local/web/QrPicture.h"

namespace qx::local::web {

namespace {

constexpr const char* MONTHLY_LIMIT_REACHED = "您本月的充值金额已达上限";
constexpr const char* FORM_MONTHLY_LIMIT_REACHED = "您账号的充值金额已经达到单月上限";

bool withinLimit(UserId userId, int rechargeId) {
    return theRechargeLimits->allows(userId, theOrders->priceOf(rechargeId));
}

Json orderFields(const Order& order, std::string_view channel) {
    return Json::object(
        {{"recharge_order_no", order.number}, {"recharge_id", order.rechargeId}, {"pay_channel", channel}});
}

MicroAnswer createOrder(MicroCall& call) {
    const auto rechargeId = text::toInt(call.field("recharge_id"));
    if (!rechargeId || call.value("payChannel").empty()) return refusal(code::MALFORMED, "参数错误");
    if (!withinLimit(call.userId, *rechargeId)) return refusal(code::RECHARGE_MAX_MONTH, MONTHLY_LIMIT_REACHED);
    const auto order = theOrders->create(call.userId, *rechargeId);
    if (!order) return refusal(code::REFUSED, "充值商品不存在");
    return answer(orderFields(*order, call.value("payChannel")));
}

// The older form of the same order, named by the payment plug-in's channel; the lobby hands every field of the answer
// to the plug-in.
Json createFormOrder(FormCall& call) {
    const auto rechargeId = text::toInt(call.field({"RechargeId"}));
    const std::string channel = call.field({"Channel"});
    if (!rechargeId || channel.empty()) return formAnswer(false, "参数错误");
    if (!withinLimit(call.userId, *rechargeId)) return formAnswer(false, FORM_MONTHLY_LIMIT_REACHED);
    const auto order = theOrders->create(call.userId, *rechargeId);
    if (!order) return formAnswer(false, "充值商品不存在");
    Json answer = formAnswer(true);
    const Json fields = orderFields(*order, channel);
    for (const auto& [key, value] : fields.members()) answer.set(key, value);
    return answer;
}

constexpr std::string_view CODE_PREFIX = "dravelune-pay:";
constexpr char TOKEN_SEPARATOR = '.';
constexpr const char* PAY_PAGE = "local/web/pay.html";

MicroAnswer createWebOrder(MicroCall& call) {
    const auto rechargeId = text::toInt(call.field("recharge_id"));
    if (!rechargeId || call.field("channel").empty()) return refusal(code::MALFORMED, "参数错误");
    if (!withinLimit(call.userId, *rechargeId)) return refusal(code::RECHARGE_MAX_MONTH, MONTHLY_LIMIT_REACHED);
    const auto order = theOrders->create(call.userId, *rechargeId);
    if (!order) return refusal(code::REFUSED, "充值商品不存在");
    return answer(Json(order->number));
}

// The content of the payment code: what a phone that scans it would pay.
MicroAnswer webPaymentCode(MicroCall& call) {
    const auto order = theOrders->find(call.query("order_no"));
    if (!order || order->userId != call.userId) return refusal(code::REFUSED, "订单不存在");
    if (order->status != OrderStatus::Open) return refusal(code::REFUSED, "订单已支付");
    return answer(Json(format("{}{}{}{}", CODE_PREFIX, order->number, TOKEN_SEPARATOR, order->payToken)));
}

// Only a code with the order's own token names the order.
std::optional<Order> orderOfCode(std::string_view code) {
    if (!code.starts_with(CODE_PREFIX)) return {};
    code.remove_prefix(CODE_PREFIX.size());
    const auto separator = code.find(TOKEN_SEPARATOR);
    if (separator == code.npos) return {};
    auto order = theOrders->find(code.substr(0, separator));
    if (!order || order->payToken.empty() || !crypto::sameSecret(order->payToken, code.substr(separator + 1)))
        return {};
    return order;
}

// The page with the payment code. Its link stands for the phone that scans the code and pays.
HttpResponse payPage(WebRequest& request) {
    auto page = thePaths->readResource(PAY_PAGE);
    if (!page) return notFound();
    const std::string code = request.queries["qrcode"];
    const auto order = orderOfCode(code);
    std::string state = "订单不存在";
    if (order && order->status == OrderStatus::Open) {
        state = format(R"(<a href="/pay/scan?qrcode={}">模拟扫码支付</a>)", text::urlEncode(code));
    } else if (order) {
        state = "支付成功，请返回游戏";
    }
    for (const char* field : {"props", "price", "qrcode"})
        *page = text::replaceAll(*page, format("${}$", field), text::escapeMarkup(request.queries[field]));
    *page = text::replaceAll(*page, "$picture$", format("/pay/qr.png?qrcode={}", text::urlEncode(code)));
    return textAnswer(200, text::replaceAll(*page, "$state$", state), "text/html; charset=utf-8");
}

// The address that a phone scanning the payment code opens: the scan of this very code.
std::string scanAddress(std::string_view code) {
    const std::string scan =
        text::replaceAll(theSettings->string("urls.pay_scan"), "$base$", theSettings->string("urls.base"));
    return format("{}?qrcode={}", scan, text::urlEncode(code));
}

// The payment code's picture, drawn only for a code that names an order.
HttpResponse payCodePicture(WebRequest& request) {
    const std::string code = request.queries["qrcode"];
    if (!orderOfCode(code)) return notFound();
    const auto png = qrPicturePng(scanAddress(code));
    if (!png) return notFound();
    return textAnswer(200, *png, "image/png");
}

HttpResponse scanPaymentCode(WebRequest& request) {
    const auto order = orderOfCode(request.queries["qrcode"]);
    if (order) theOrders->charge({{"recharge_order_no", order->number}});
    return payPage(request);
}

MicroAnswer orderStatus(MicroCall& call) {
    const auto order = theOrders->find(call.value("orderNo"));
    if (!order || order->userId != call.userId) return refusal(code::REFUSED, "订单不存在");
    return answer(Json::object({{"order_no", order->number}, {"order_status", static_cast<int>(order->status)}}));
}

}  // namespace

void addOrderServices(Router& router) {
    addMicro(router, "POST", "/recharge/app/pay/{payChannel}", Access::User, createOrder);
    addMicro(router, "POST", "/recharge/web/order", Access::User, createWebOrder);
    addMicro(router, "GET", "/recharge/web/pay/{payChannel}", Access::User, webPaymentCode);
    addMicro(router, "GET", "/recharge/web/order/{orderNo}", Access::User, orderStatus);
    addForm(router, "POST", "/v2/Recharge/Order", Access::User, createFormOrder);
    router.add("GET", "/pay", payPage);
    router.add("GET", "/pay/scan", scanPaymentCode);
    router.add("GET", "/pay/qr.png", payCodePicture);
}

}  // namespace qx::local::web
