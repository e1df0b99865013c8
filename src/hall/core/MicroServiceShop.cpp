// The requests of MicroServiceApi for orders, the mall, the prize wheel, quests, mail and prizes.
#include "base/Text.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/mgrs/AnalyticsHelper.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr int OFFICIAL_USER = 0;
constexpr int CHANNEL_USER = 1;

OrderRequest withDefaults(OrderRequest order) {
    order.payChannel = MicroServiceApi::convertToSDKChannel(order.payChannel);
    order.inappSpm = order.inappSpm.value_or(DEFAULT_INAPP_SPM);
    return order;
}

}  // namespace

void MicroServiceApi::requestCreateOrder(MApiCallback callback, OrderRequest order) {
    if (theQxAppHelper->isAppChannel(AppChannel::HuaWei)) order.sdkVersion = "v2";
    _client->requestCreateOrder(std::move(callback), withDefaults(std::move(order)));
}

void MicroServiceApi::requestCreateWebOrder(MApiCallback callback, OrderRequest order) {
    _client->requestCreateWebOrder(std::move(callback), withDefaults(std::move(order)));
}

void MicroServiceApi::requestCreateWebOrderPath(MApiCallback callback, Text pluginName, Text orderNo) {
    _client->requestCreateWebOrderPath(std::move(callback), convertToSDKChannel(pluginName), orderNo);
}

void MicroServiceApi::requestOrderStatus(MApiCallback callback, Text orderNo) {
    _client->requestOrderStatus(std::move(callback), orderNo);
}

void MicroServiceApi::requstCanAddRechargeLimit(std::optional<int> userType) {
    const int ownType = theQxAppHelper->isAppChannel(AppChannel::Release) ? OFFICIAL_USER : CHANNEL_USER;
    _client->requstCanAddRechargeLimit(raise(EVENT_API_RECHARGE_LIMIT), userType.value_or(ownType));
}

void MicroServiceApi::requstCheckIdAndCode(int credit, Text idNum, Text phone, Text smsCode) {
    _client->requstCheckIdAndCode(raise(EVENT_API_CHECK_ID_AND_CODE), credit, idNum, phone, smsCode);
}

void MicroServiceApi::requstAddRechargeLimit(int userType, int credit, Text idNum, Text phone) {
    _client->requstAddRechargeLimit(raise(EVENT_API_ADD_RECHARGE_LIMIT), credit, idNum, phone, userType);
}

RequestId MicroServiceApi::requestShoppingInMall(const MallPurchase& purchase) {
    const RequestInfo info{
        .requestId = createRequestId(), .mallItemId = purchase.mallItemId, .exchangeCount = purchase.count};
    requestShoppingInMallCallback(raise(EVENT_SHOPPING_IN_MALL, info), purchase);
    return info.requestId;
}

void MicroServiceApi::requestShoppingInMallCallback(MApiCallback callback, MallPurchase purchase) {
    purchase.inappSpm = purchase.inappSpm.value_or(DEFAULT_INAPP_SPM);
    _client->requestShoppingInMall(std::move(callback), purchase);
}

RequestId MicroServiceApi::requestMallItems(std::optional<int> mallInstId) {
    const RequestInfo info{createRequestId()};
    _client->requestMallItems(raise(EVENT_UPDATE_MALL_ITEMS, info),
                              mallInstId.value_or(theConfigMgr->getMallInstantId()));
    return info.requestId;
}

RequestId MicroServiceApi::requestGameWeights() {
    const RequestInfo info{createRequestId()};
    const auto onAnswer = [info](bool ok, const MApiOutput& output) {
        if (output.succeeded()) MicroServiceApi::weights().gameWeights = output.data;
        MicroServiceApi::weights().isGetGameWeights = true;
        hallEventBus().send(EVENT_GAME_WEIGHTS, ok, output, info);
    };
    _client->requestGameWeights({this, onAnswer}, theConfigMgr->getHallCfg().innerGames);
    return info.requestId;
}

void MicroServiceApi::requestRankingList(int rankId, int periodId) {
    sendUrl(MApiMethod::Get, format("{}/activity/ranking/{}/{}", getApiDomain(), rankId, periodId),
            raise(EVENT_RANKLING_LIST), {.version = MAPI_VERSION});
}

RequestId MicroServiceApi::requestForTorvaneSy(NumberedCallback callback) {
    const RequestId id = createRequestId();
    sendUrl(MApiMethod::Post, getApiDomain() + "/open/login/legend", withInfo(std::move(callback), id),
            {.version = MAPI_VERSION});
    return id;
}

void MicroServiceApi::requestLotteryOpportunities(const std::vector<int>& ids) {
    _client->requestLotteryOpportunities(raise(EVENT_LOTTERY_OPPORTUNITIES), ids);
}

void MicroServiceApi::requestLotteryResults(int lotteryId, std::function<void(const Json&)> store) {
    _client->requestLotteryResults(storeAndRaise(EVENT_LOTTERY_DRAW_RESULT, std::move(store)), lotteryId);
}

void MicroServiceApi::requestLottery(int lotteryId) {
    _client->requestLottery(raise(EVENT_LOTTERY_BTN_CLICK), lotteryId);
}

void MicroServiceApi::requestLotteryInfo(const std::vector<int>& ids, std::function<void(const Json&)> store) {
    _client->requestLotteryInfo(storeAndRaise(EVENT_LOTTERY_INFO, std::move(store)), ids);
}

RequestId MicroServiceApi::requestQuestReward(int questId) {
    const RequestInfo info{createRequestId()};
    AppErrorChecker::checkQuestId(questId, "MicroServiceApi:requestQuestReward");
    _client->requestQuestReward(raise(EVENT_QUEST_REWARD, info), questId);
    return info.requestId;
}

RequestId MicroServiceApi::requestMailReaded(const MailId& mailId, int mailType) {
    const RequestInfo info{createRequestId(), mailId};
    _client->requestMailReaded(raise(EVENT_MAIL_ID_READ, info), mailId, mailType);
    return info.requestId;
}

RequestId MicroServiceApi::requestMailListDetail(int mailType) {
    const RequestInfo info{createRequestId()};
    _client->requestMailList(raise(EVENT_MAIL_LIST_DETAIL, info), mailType);
    return info.requestId;
}

RequestId MicroServiceApi::requestMailIdDetele(const MailId& mailId, int mailType) {
    const RequestInfo info{createRequestId(), mailId};
    _client->requestMailDelete(raise(EVENT_MAIL_ID_DELETE, info), mailId, mailType);
    return info.requestId;
}

RequestId MicroServiceApi::requestMailListDetele(int mailType) {
    const RequestInfo info{createRequestId()};
    _client->requestMailListDelete(raise(EVENT_MAIL_LIST_DELETE, info), mailType);
    return info.requestId;
}

RequestId MicroServiceApi::requestMailIdReceive(const MailId& mailId, int mailType) {
    const RequestInfo info{createRequestId(), mailId};
    _client->requestMailAttachment(raise(EVENT_MAIL_ATTACHMENT_RECEIVE, info), mailId, mailType);
    return info.requestId;
}

RequestId MicroServiceApi::requestAllMailAttachments(int mailType) {
    const RequestInfo info{createRequestId()};
    _client->requestAllMailAttachments(raise(EVENT_MAIL_ALL_ATTACHMENTS_RECEIVE, info), mailType);
    return info.requestId;
}

RequestId MicroServiceApi::requestPrizeExchange(int prizeId, const PrizeReceiver& receiver,
                                                std::optional<int> aristocratSchemeId) {
    const RequestInfo info{createRequestId()};
    _client->requestPrizeExchange(raise(EVENT_AWARD_TICKET_EXCHANGE, info), prizeId, receiver, aristocratSchemeId);
    return info.requestId;
}

RequestId MicroServiceApi::requestPrizeList(const PageRequest& page) {
    const RequestId id = createRequestId();
    _client->requestPrizeList(raisePage(EVENT_PRIZE_LIST, EVENT_PRIZE_LIST_NEXT_LIST, id, page.page), page);
    return id;
}

RequestId MicroServiceApi::requestAwardTicketList(const PageRequest& page) {
    const RequestId id = createRequestId();
    _client->requestAwardTicketList(raisePage(EVENT_AWARD_TICKET_LIST, EVENT_AWARD_TICKET_NEXT_LIST, id, page.page),
                                    page);
    return id;
}

RequestId MicroServiceApi::requestAwardRecord(const PageRequest& page) {
    const RequestId id = createRequestId();
    _client->requestAwardRecord(raisePage(EVENT_PRIZE_RECORD_LIST, EVENT_PRIZE_RECORD_NEXT_LIST, id, page.page), page);
    return id;
}

RequestId MicroServiceApi::requestPrizeShipLog(const PageRequest& page) {
    const RequestId id = createRequestId();
    _client->requestPrizeShipLog(raisePage(EVENT_PRIZE_RECORD_LIST, EVENT_PRIZE_RECORD_NEXT_LIST, id, page.page), page);
    return id;
}

}  // namespace qx
