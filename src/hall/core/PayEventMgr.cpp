#include "hall/core/PayEventMgr.h"

#include "base/Settings.h"
#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ClientString.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/Helpers.h"
#include "hall/config/MSApiError.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxApiRequest.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/AnalyticsHelper.h"
#include "hall/mgrs/HallCacheMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/NoticeRoutes.h"
#include "host/MessageBoxLayer.h"
#include "host/Myself.h"
#include "host/WaitingLayer.h"
#include "host/channel/ChannelSdk.h"

namespace qx {

namespace {

// A plug-in may report a failure for an order that was paid, so an early one is checked with the server.
constexpr UnixTime RECHECK_WINDOW = 30;
constexpr int RECHECK_COUNT = 3;
constexpr double RECHECK_INTERVAL = 1.5;

enum OrderStatus { ORDER_OPEN = 0, ORDER_PAID = 2, ORDER_DELIVERED = 3 };

constexpr std::string_view MONTHLY_LIMIT_MESSAGE = "您账号的充值金额已经达到单月上限";

bool usesMicroServices() { return theConfigMgr->GetUInt32Config(CONFIG_UINT32_PAY_WITH_MSAPI) >= 1; }

std::string textOf(const Json& value) { return value.isString() ? value.asString() : value.dump(); }

PayOrder describePurchase(const RechargeItem& item) {
    return {.productId = item.id,
            .productName = item.name,
            .productPrice = format("{:.2f}", item.price),
            .coinName = ClientString::STRING_SCORE_TYPE_WEALTH,
            .roleId = theMyself->GetId(),
            .roleName = theMyself->GetNickname(),
            .roleBalance = theMyself->GetWealth()};
}

void abandonWebOrder(const MApiOutput& answer) {
    WaitingLayer::show(false);
    showToast(MicroServiceApi::getErrorMsg(answer));
}

}  // namespace

PayEventMgr::PayEventMgr() {
    theHallDataMgr->onTick({this, [this](double dt) { update(dt); }}, {this, [this] { return !_results.empty(); }});
}

void PayEventMgr::loadIAPPlugins() {
    if (theConfigMgr->GetPlatform() == Platform::Windows) return;
    const auto& blackList = theConfigMgr->getBlackPayChannelJson();
    _plugins = theChannelSdk->getIAPPlugins();
    std::erase_if(_plugins, [&](PayPlugin* plugin) { return std::ranges::count(blackList, plugin->getPluginName()); });
}

void PayEventMgr::beginPayment(PayPlugin& plugin) {
    WaitingLayer::show(true);
    plugin.resetPayState();
    _payingPluginName = plugin.getPluginName();
}

bool PayEventMgr::paysInAppStore() const {
    return theConfigMgr->GetPlatform() == Platform::Ios && _payingPluginName == "iOS";
}

void PayEventMgr::payInPlugin(const RechargeItem& item, PayPlugin* plugin) {
    if (!plugin) return;
    beginPayment(*plugin);
    if (usesMicroServices()) {
        createOrder(item, plugin);
    } else {
        createFormOrder(item, plugin);
    }
    theHallCacheMgr->setPurchasePlatform(plugin->getPluginName());
    if (const PurchaseInfo& funnel = theHallCacheMgr->getPurchaseInfo(); funnel.isComplete()) {
        theAnalyticsHelper->logPurchaseItemClick(funnel.enterType, funnel.openType, *funnel.rechargeItem);
    }
}

void PayEventMgr::createOrder(const RechargeItem& item, PayPlugin* plugin) {
    OrderRequest request{.payChannel = MicroServiceApi::convertToSDKChannel(plugin->getPluginName()),
                         .rechargeId = item.id,
                         .platform = theSettings->string("device.platform"),
                         .mallAutoExchange = false,
                         .inappSpm = item.inapp_spm};
    if (request.payChannel == "txysdk") {
        request.ysdkType = text::toLower(plugin->getPlatform());
        request.orderInfo = plugin->getOrderInfo();
    }
    const auto onAnswer = [=, this](bool ok, const MApiOutput& answer) {
        theHallEventMgr->sendUiHandler(HallEventType::EVENT_ORDER_RESULT);
        if (!ok) return abandonOrder(ClientString::STRING_FAILED_TO_GET_DATA);
        if (!answer.success && !answer.succeeded()) return explainRefusal(answer);
        Order order{item.id, plugin, describePurchase(item), theClock->now()};
        // Each channel's plug-in looks for the fields in its own spelling.
        for (const auto& [key, value] : answer.data.members()) {
            for (const auto& name : {key, underline2UpperCamel(key), underline2LowerCamel(key)}) {
                order.info.fields[name] = textOf(value);
            }
        }
        handOver(order, {this, [=, this](PayResultCode code, const PayMessage& message) {
                             _results.push_back({order, code, message});
                         }});
    };
    theMicroServiceApi->requestCreateOrder({this, onAnswer}, request);
}

void PayEventMgr::createFormOrder(const RechargeItem& item, PayPlugin* plugin) {
    const auto onAnswer = [=, this](bool ok, const QxApiResult& answer) {
        theHallEventMgr->sendUiHandler(HallEventType::EVENT_ORDER_RESULT);
        if (!ok || !answer.present()) return abandonOrder(ClientString::STRING_FAILED_TO_GET_DATA);
        if (!answer.IsSuccess) return explainRefusal(answer);
        Order order{item.id, plugin, describePurchase(item), theClock->now()};
        for (const auto& [key, value] : answer.fields.members()) order.info.fields[key] = textOf(value);
        handOver(order, {this, [=, this](PayResultCode code, const PayMessage& message) {
                             payInPluginCallBack({order, code, message});
                         }});
    };
    theQxApiRequest->requestCreateOrder(item.id, *plugin, {this, onAnswer});
}

void PayEventMgr::handOver(const Order& order, PayPlugin::ResultCallback onResult) {
    // Written first, so that no kill can come between a payment and the record that recovers it.
    theConfigMgr->writePayOrderInfo(order.info);
    order.plugin->setCallback(std::move(onResult));
    order.plugin->payForProduct(order.info.info());
    if (const PurchaseInfo& funnel = theHallCacheMgr->getPurchaseInfo(); funnel.isComplete()) {
        theAnalyticsHelper->logPurchaseCreateOrder(funnel.enterType, funnel.openType, *funnel.rechargeItem,
                                                   theHallCacheMgr->getPurchasePlatform());
    }
    if (!paysInAppStore()) WaitingLayer::show(false);
}

void PayEventMgr::abandonOrder(std::string_view toast) {
    WaitingLayer::show(false);
    showToast(toast);
    theHallCacheMgr->setPurchaseItem({});
}

void PayEventMgr::explainRefusal(const MApiOutput& answer) {
    switch (answer.code.value_or(0)) {
    case MSApiError::RECHARGE_MAX_MONTH:
    case MSApiError::RECHARGE_LOCK_MAX_MONTH: theMicroServiceApi->requstCanAddRechargeLimit(); break;
    case MSApiError::RECHARGE_WITHOUT_REALNAME:
    case MSApiError::RECHARGE_LOCKED_REALNAME: askForRealName(); break;
    default: showToast(MicroServiceApi::getErrorMsg(answer));
    }
    abandonOrder();
}

void PayEventMgr::explainRefusal(const QxApiResult& answer) {
    const Json& identity = answer["IsBindIdentityNumber"];
    if (identity.isNull()) {
        showToast(answer.messageOr(ClientString::STRING_CREATE_ORDER_FAILED));
        if (text::contains(text::replaceAll(answer.Message, "<br/><br/>", ""), MONTHLY_LIMIT_MESSAGE)) {
            theMicroServiceApi->requstCanAddRechargeLimit();
        }
    } else if (identity.toInt() == 0) {
        askForRealName();
    } else {
        MessageBoxLayer::show(answer.messageOr(ClientString::STRING_RECHARGE_18_LIMIT));
    }
    abandonOrder();
}

void PayEventMgr::askForRealName() {
    MessageBoxLayer::confirm(ClientString::STRING_RECHARGE_AUTH_NAME,
                             {this, [] { theQxClientLogic->openRealAuthUI(); }});
}

void PayEventMgr::update(double) {
    for (const Result& result : std::exchange(_results, {})) {
        const auto orderNo = result.order.info.number();
        const bool isEarly = theClock->now() - result.order.startTime < RECHECK_WINDOW;
        if (result.code != kPayFail || !orderNo || !isEarly) {
            payInPluginCallBack(result);
            continue;
        }
        const auto deliver = [=, this](bool paid) {
            payInPluginCallBack({result.order, paid ? kPaySuccess : result.code, result.message});
        };
        tryQueryOrder({this, deliver}, *orderNo);
    }
}

void PayEventMgr::tryQueryOrder(Callback<void(bool)> done, const std::string& orderNo) {
    // Renewed at the outcome, which drops the checks not yet sent and the answers not yet in.
    const auto attempt = std::make_shared<Owner>();
    for (int check = 1; check <= RECHECK_COUNT; ++check) {
        const auto onAnswer = [=](bool, const MApiOutput& answer) {
            const int status = answer.succeeded() ? answer.data["order_status"].asInt() : ORDER_OPEN;
            if (status == ORDER_OPEN && check < RECHECK_COUNT) return;
            attempt->renew();
            done(status == ORDER_PAID || status == ORDER_DELIVERED);
        };
        theLoop->after(attempt.get(), check * RECHECK_INTERVAL, [=] {
            theMicroServiceApi->requestOrderStatus({attempt.get(), onAnswer}, orderNo);
        });
    }
}

ReplacedOrderRecord& PayEventMgr::replaced() { return theHallDataMgr->perRun<ReplacedOrderRecord>(); }

void PayEventMgr::payInPluginCallBack(const Result& result) {
    WaitingLayer::show(false);
    replaced().replaceOrder = false;
    // A payment still under way may yet need its order, and a late result must not take a newer order with it.
    if (result.code != kPayNowPaying && theConfigMgr->loadPayOrderInfoJson() == result.order.info) {
        theConfigMgr->writePayOrderInfo({});
    }
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_IAP_PLUGIN_CALL_BACK, result.code, result.message,
                                   result.order.plugin, result.order.rechargeId);
    if (const PurchaseInfo& funnel = theHallCacheMgr->getPurchaseInfo(); funnel.isComplete()) {
        theAnalyticsHelper->logPurchaseResult(funnel.enterType, funnel.openType, *funnel.rechargeItem,
                                              theHallCacheMgr->getPurchasePlatform(), result.code);
    }
    theHallCacheMgr->resetPurchaseCache();
    if (result.code == kPaySuccess) theAnalyticsHelper->logKwaiPayEvent();
}

void PayEventMgr::replaceOrder(PayPlugin* plugin) {
    if (!plugin) return;
    const std::optional<PayOrder> pending = theConfigMgr->loadPayOrderInfoJson();
    // The App Store keeps its own record of unfinished payments.
    if (paysInAppStore()) {
        showToast(ClientString::STRING_REPLACING_ORDER);
    } else if (!pending) {
        return showToast(ClientString::STRING_REPLACE_ORDER_ERROR);
    }
    const auto onResult = [plugin](PayResultCode code, const PayMessage& message) {
        replaced().replaceOrder = true;
        if (code == kPaySuccess || code == kPayRechargeSuccess) theConfigMgr->writePayOrderInfo({});
        theHallEventMgr->sendUiHandler(HallEventType::EVENT_IAP_PLUGIN_CALL_BACK, code, message, plugin, std::nullopt);
    };
    plugin->setCallback({this, onResult});
    plugin->replaceOrder(pending ? pending->info() : PayOrderInfo{});
}

void PayEventMgr::payInWeb(const RechargeItem& item, PayPlugin* plugin, PageCallback onPage) {
    if (!plugin) return;
    beginPayment(*plugin);
    if (!usesMicroServices()) return WaitingLayer::show(false);
    const std::string channel = MicroServiceApi::convertToSDKChannel(plugin->getPluginName());
    const auto onAnswer = [=, this](bool, const MApiOutput& answer) {
        if (!answer.succeeded()) return abandonWebOrder(answer);
        requestWebPage(item, channel, answer.data.asString(), onPage);
    };
    theMicroServiceApi->requestCreateWebOrder(
        {this, onAnswer},
        {.payChannel = channel, .rechargeId = item.id, .mallAutoExchange = false, .inappSpm = item.inapp_spm});
}

void PayEventMgr::requestWebPage(const RechargeItem& item, const std::string& channel, const std::string& orderNo,
                                 PageCallback onPage) {
    const auto onAnswer = [=](bool, const MApiOutput& answer) {
        if (!answer.succeeded()) return abandonWebOrder(answer);
        WaitingLayer::show(false);
        const std::string host = theConfigMgr->expandUrl(theSettings->string("lobby.pay_page_host"));
        onPage(format("{}/pay?qrcode={}&price={}&props={}", host, text::urlEncode(answer.data.asString()),
                      static_cast<int>(item.price), text::urlEncode(item.name)),
               orderNo);
    };
    theMicroServiceApi->requestCreateWebOrderPath({this, onAnswer}, channel, orderNo);
}

}  // namespace qx
