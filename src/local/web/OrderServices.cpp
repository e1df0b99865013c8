// The recharge services: an order for a package, to be paid through a channel's payment plug-in, and an order's
// state, which the lobby asks when a plug-in reports a failure soon after the payment began.
#include "base/Text.h"
#include "local/Orders.h"
#include "local/web/Endpoints.h"

namespace qx::local::web {

namespace {

MicroAnswer createOrder(MicroCall& call) {
    const auto rechargeId = text::toInt(call.field("recharge_id"));
    if (!rechargeId || call.value("payChannel").empty()) return refusal(code::MALFORMED, "参数错误");
    const auto order = theOrders->create(call.userId, *rechargeId);
    if (!order) return refusal(code::REFUSED, "充值商品不存在");
    return answer(Json::object({{"recharge_order_no", order->number},
                                {"recharge_id", order->rechargeId},
                                {"pay_channel", call.value("payChannel")}}));
}

MicroAnswer orderStatus(MicroCall& call) {
    const auto order = theOrders->find(call.value("orderNo"));
    if (!order || order->userId != call.userId) return refusal(code::REFUSED, "订单不存在");
    return answer(Json::object({{"order_no", order->number}, {"order_status", static_cast<int>(order->status)}}));
}

}  // namespace

void addOrderServices(Router& router) {
    addMicro(router, "POST", "/recharge/app/pay/{payChannel}", Access::User, createOrder);
    addMicro(router, "GET", "/recharge/web/order/{orderNo}", Access::User, orderStatus);
}

}  // namespace qx::local::web
