/*
 * Builds the requests to the services and passes them on to doRequest, at most one for each call
 * of a method. A request method checks its required values where it has such checks, puts the
 * others into queries or bodies, mostly as text by way of texts, and gives path and options to
 * call, which adds the domain and the version. A failed check returns before call, so nothing is
 * sent. The methods here keep nothing between requests, so none of them depends on another having
 * run first.
 */
#include "apisdk/MApiClient.h"

#include "base/Text.h"

namespace qx {

using enum MApiMethod;

namespace {

// The services read every value as text; an absent one is left out.
Json texts(std::initializer_list<Json::Member> values) {
    // Starts as an empty object, so that values which are all absent still give an object and not
    // a null.
    Json converted = Json::object();
    for (const auto& [key, value] : values) {
        // A bool is written out as a word, so a status of true goes as "true"; a number such as 20
        // goes as "20". A null fits neither branch and its key is dropped, but an empty string is
        // not null and keeps its key.
        if (value.isBool())
            converted.set(key, value.asBool() ? "true" : "false");
        else if (!value.isNull())
            converted.set(key, value.asString());
    }
    return converted;
}

// For the optional values whose key the services expect even when there is none.
Json orNil(Json value) { return value.isNull() ? "nil" : std::move(value); }

// The ids 3, 5 and 8 become "3,5,8", in the caller's order and with duplicates kept, so that a
// whole list fits in one query value.
std::string joinIds(const std::vector<int>& ids) {
    std::vector<std::string> pieces;
    for (const int id : ids) pieces.push_back(std::to_string(id));
    return text::join(pieces, ",");
}

// The mail type travels in the queries whatever the method, for Put and Delete too. Without an
// action the option stays unset.
MApiOptions mailOptions(MApiClient::MailType mailType, std::optional<std::string> action = {}) {
    return {.queries = texts({{"mail_type", mailType}}), .action = std::move(action)};
}

// A price type that is not set is left out by texts, while the page's index and size go as the
// caller gave them.
MApiOptions pageOptions(const PageRequest& page) {
    return {.queries =
                texts({{"price_type", page.priceType}, {"page_index", page.page}, {"page_size", page.pageSize}})};
}

// Shared by the relief's query and its claim, which send the same two values, one as queries and
// the other as a body. The scheme's id is not among them because both put it in the path.
Json reliefValues(const ReliefRequest& relief) {
    return texts({{"relief_rule_id", relief.ruleId}, {"aristocrat_scheme_id", relief.aristocratSchemeId}});
}

}  // namespace

// Takes a whole URL and leaves the options as they are: unlike call, it adds neither the domain
// nor MAPI_VERSION.
void MApiClient::doCustomRequest(MApiCallback callback, MApiMethod method, std::string url, MApiOptions options) {
    doRequest(std::move(callback), method, std::move(url), std::move(options));
}

// The request methods below all go out through here. The version is overwritten, so one set by a
// caller has no effect, and the path is appended to the domain as it stands, which is why the
// paths in this file begin with a slash.
void MApiClient::call(MApiCallback callback, MApiMethod method, Text path, MApiOptions options) {
    options.version = MAPI_VERSION;
    doRequest(std::move(callback), method, getApiDomain() + path, std::move(options));
}

void MApiClient::requestCreateOrder(MApiCallback callback, const OrderRequest& order) {
    // The check takes text, so the recharge id is converted first. The checks stop at the first
    // that fails, in the order written.
    if (!checkRequiredParam(callback, Json(order.rechargeId).asString(), "rechargeId") ||
        !checkRequiredParam(callback, order.platform, "platform") ||
        !checkRequiredParam(callback, order.payChannel, "payChannel"))
        return;
    const Json body = texts({{"recharge_id", order.rechargeId},
                             {"platform", order.platform},
                             {"mall_auto_exchange", order.mallAutoExchange},
                             {"inapp_spm", order.inappSpm},
                             {"ysdk_type", order.ysdkType},
                             {"order_info", order.orderInfo},
                             {"sdk_version", order.sdkVersion}});
    // The channel is part of the path and not of the body, and is encoded so that a character such
    // as a slash in it cannot split the path.
    call(callback, Post, "/recharge/app/pay/" + text::urlEncode(order.payChannel), {.bodies = body});
}

// Differs from requestCreateOrder in that the channel goes in the body, the path is fixed, an
// action is named and no platform is required.
void MApiClient::requestCreateWebOrder(MApiCallback callback, const OrderRequest& order) {
    if (!checkRequiredParam(callback, Json(order.rechargeId).asString(), "rechargeId") ||
        !checkRequiredParam(callback, order.payChannel, "payChannel"))
        return;
    const Json body = texts({{"channel", order.payChannel},
                             {"recharge_id", order.rechargeId},
                             {"mall_auto_exchange", order.mallAutoExchange},
                             {"inapp_spm", order.inappSpm}});
    call(callback, Post, "/recharge/web/order", {.bodies = body, .action = "create"});
}

void MApiClient::requestCreateWebOrderPath(MApiCallback callback, Text payChannel, Text orderNo) {
    if (!checkRequiredParam(callback, payChannel, "payChannel") || !checkRequiredParam(callback, orderNo, "orderNo"))
        return;
    // The channel picks the path, while the order's number goes as a query.
    call(callback, Get, "/recharge/web/pay/" + text::urlEncode(payChannel),
         {.queries = texts({{"order_no", orderNo}})});
}

void MApiClient::requestOrderStatus(MApiCallback callback, Text orderNo) {
    if (checkRequiredParam(callback, orderNo, "orderNo"))
        call(callback, Get, "/recharge/web/order/" + text::urlEncode(orderNo));
}

// Without a user type the key is left out, and the queries are an empty object.
void MApiClient::requstCanAddRechargeLimit(MApiCallback callback, std::optional<int> userType) {
    call(callback, Get, "/recharge/web/limit", {.queries = texts({{"user_type", userType}})});
}

// The values go as they are given: an empty phone number is still sent under its key, unlike in
// requstAddRechargeLimit.
void MApiClient::requstCheckIdAndCode(MApiCallback callback, int credit, Text idNum, Text phone, Text verifyCode) {
    const Json query =
        texts({{"credit", credit}, {"id_num", idNum}, {"phone_num", phone}, {"verify_code", verifyCode}});
    call(callback, Get, "/recharge/web/limit/verify", {.queries = query});
}

void MApiClient::requstAddRechargeLimit(MApiCallback callback, int credit, Text idNum, Text phone, int userType) {
    // A player of another channel commits to the raise himself, with no guardian's number to send.
    const auto given = [](Text value) { return value.empty() ? Json() : Json(value); };
    // An empty number has become null through given, so texts drops its key: with both empty, the
    // body holds only credit and user_type.
    const Json body =
        texts({{"credit", credit}, {"id_num", given(idNum)}, {"phone_num", given(phone)}, {"user_type", userType}});
    call(callback, Post, "/recharge/web/limit/increase", {.bodies = body});
}

void MApiClient::requestThirdPlatformOuth(MApiCallback callback, const ChannelLogin& login) {
    if (!checkRequiredParam(callback, login.channel, "channel")) return;
    // Of the values that may be absent, only ad_platform_id and adId keep their keys, as "nil"; a
    // null among the others is left out. The channel goes in the path alone.
    const Json body = texts({{"spm", login.spm},
                             {"token", login.token},
                             {"os_type_str", login.osTypeStr},
                             {"channel_uid", login.channelUid},
                             {"ad_platform_id", orNil(login.adPlatformId)},
                             {"adId", orNil(login.adId)},
                             {"is_device_bind", login.isDeviceBind},
                             {"client_key", login.clientKey},
                             {"open_id", login.openId},
                             {"type", login.type}});
    call(callback, Put, "/account/app/login/" + text::urlEncode(login.channel),
         {.bodies = body, .action = login.action});
}

void MApiClient::requestUserListWithMobile(MApiCallback callback, Text phone, Text token) {
    const Json query = texts({{"phone_num", phone}, {"token", token}});
    // The same path and action as requestLoginWithMobile; only the method, Get here and Put there,
    // and the values sent tell the two apart.
    call(callback, Get, "/account/app/login/mobile", {.queries = query, .action = "login"});
}

void MApiClient::requestLoginWithMobile(MApiCallback callback, Text phone, Text smsCode, Text spm, int osType) {
    const Json body = texts({{"phone_num", phone}, {"sms_code", smsCode}, {"spm", spm}, {"os_type", osType}});
    call(callback, Put, "/account/app/login/mobile", {.bodies = body, .action = "login"});
}

void MApiClient::requestMobileLoginSMS(MApiCallback callback, Text phone) {
    call(callback, Post, "/account/app/login/mobile/sms", {.bodies = texts({{"phone_num", phone}})});
}

void MApiClient::requestGuestRegister(MApiCallback callback, int productKey, Text clientKey, Text spm, int osType) {
    const Json body =
        texts({{"product_key", productKey}, {"client_key", clientKey}, {"spm", spm}, {"os_type", osType}});
    call(callback, Put, "/account/app/login/guest", {.bodies = body});
}

void MApiClient::requestIsRealName(MApiCallback callback) { call(callback, Get, "/account/safety/is_real_name"); }

void MApiClient::requestRealNameAuth(MApiCallback callback, Text idNum, Text realName, int authType) {
    const Json body = texts({{"id_num", idNum}, {"real_name", realName}, {"auth_type", authType}});
    call(callback, Post, "/account/safety/real_name_auth", {.bodies = body});
}

void MApiClient::requestSMS(MApiCallback callback, Text phone, Text type) {
    call(callback, Post, "/user/sms_code", {.bodies = texts({{"type", type}, {"phone_num", phone}}), .action = "send"});
}

// Shares its path with requestGetBindMobile, which reads with Get what this one changes with Put
// and the bind action.
void MApiClient::requestBindMobilePhone(MApiCallback callback, Text phone, Text smsCode) {
    const Json body = texts({{"sms_code", smsCode}, {"phone_num", phone}});
    call(callback, Put, "/user/phone_num", {.bodies = body, .action = "bind"});
}

void MApiClient::requestGetBindMobile(MApiCallback callback) { call(callback, Get, "/user/phone_num"); }

void MApiClient::requestModifyFace(MApiCallback callback, int faceType, std::optional<int> faceId,
                                   const std::optional<std::string>& faceImage) {
    // The face's id and image are both optional, and one that is absent is left out, so the body
    // may hold either, both or just the type.
    const Json body = texts({{"face_type", faceType}, {"face_id", faceId}, {"face_image", faceImage}});
    call(callback, Post, "/user/center/face/modify", {.bodies = body});
}

void MApiClient::requestGameWeights(MApiCallback callback, const std::vector<int>& gameIds) {
    // The ids are written straight into the path and not into the queries: 3 and 5 give
    // "/individual/weight/sort?game_ids=3,5".
    call(callback, Get, "/individual/weight/sort?game_ids=" + joinIds(gameIds));
}

void MApiClient::requestUserSceneLabels(MApiCallback callback, int sceneId) {
    call(callback, Get, format("/individual/user/scene?sceneId={}", sceneId));
}

// Both relief requests come through here first. The ids are numbers and the check takes text, so
// each is passed as a text chosen by whether the id is above 0. The rule's id is looked at only
// once the scheme's has passed.
bool MApiClient::checkRelief(const MApiCallback& callback, const ReliefRequest& relief) {
    return checkRequiredParam(callback, relief.schemeId > 0 ? "given" : "", "schemeId") &&
           checkRequiredParam(callback, relief.ruleId > 0 ? "given" : "", "ruleId");
}

void MApiClient::requestReliefInfo(MApiCallback callback, const ReliefRequest& relief) {
    if (!checkRelief(callback, relief)) return;
    call(callback, Get, format("/activity/relief/{}", relief.schemeId),
         {.queries = reliefValues(relief), .business = relief.business});
}

// Claims with Put and the relieve action on the path that requestReliefInfo reads, with the values
// in the body. The business option is handed on in both.
void MApiClient::requestGetRelief(MApiCallback callback, const ReliefRequest& relief) {
    if (!checkRelief(callback, relief)) return;
    call(callback, Put, format("/activity/relief/{}", relief.schemeId),
         {.bodies = reliefValues(relief), .action = "relieve", .business = relief.business});
}

void MApiClient::requestShoppingInMall(MApiCallback callback, const MallPurchase& purchase) {
    // The item's id is tested as a number above 0, as in checkRelief; it then goes in the path, so
    // the body does not repeat it.
    if (!checkRequiredParam(callback, purchase.mallItemId > 0 ? "given" : "", "mallItemId") ||
        !checkRequiredParam(callback, purchase.priceType, "priceType"))
        return;
    const Json body = texts({{"price_type", purchase.priceType},
                             {"mall_inst_id", purchase.mallInstId},
                             {"exchange_count", purchase.count},
                             {"aristocrat_scheme_id", purchase.aristocratSchemeId},
                             {"lottery_id", purchase.lotteryId},
                             {"accept_user_id", purchase.acceptUserId},
                             {"inapp_spm", purchase.inappSpm}});
    call(callback, Post, format("/mall/mall_item/{}", purchase.mallItemId), {.bodies = body});
}

void MApiClient::requestMallItems(MApiCallback callback, int mallInstId) {
    call(callback, Get, format("/mall/mall_inst/{}", mallInstId));
}

// The list goes as one value, so ids 4 and 9 are sent as lottery_ids "4,9"; requestLotteryInfo
// does the same under the key ids.
void MApiClient::requestLotteryOpportunities(MApiCallback callback, const std::vector<int>& ids) {
    call(callback, Get, "/activity/lottery/opportunities", {.queries = texts({{"lottery_ids", joinIds(ids)}})});
}

void MApiClient::requestLotteryResults(MApiCallback callback, int lotteryId) {
    call(callback, Get, "/activity/lottery/results", {.queries = texts({{"lottery_id", lotteryId}})});
}

// The lottery's id in the path is all that is sent: there is neither a body nor an action.
void MApiClient::requestLottery(MApiCallback callback, int lotteryId) {
    call(callback, Post, format("/activity/lottery/{}", lotteryId));
}

void MApiClient::requestLotteryInfo(MApiCallback callback, const std::vector<int>& ids) {
    call(callback, Get, "/activity/lottery", {.queries = texts({{"ids", joinIds(ids)}})});
}

void MApiClient::requestQuestReward(MApiCallback callback, int questId) {
    call(callback, Put, format("/quest/{}", questId), {.action = "reward"});
}

void MApiClient::requestUpdatePushDevice(MApiCallback callback, const PushDevice& device) {
    // Four of these keys are always present, with "nil" for a null value; push_channel is passed
    // without that replacement.
    const Json body = texts({{"device_id", orNil(device.deviceId)},
                             {"push_channel", device.pushChannel},
                             {"subscribe_status", orNil(device.subscribeStatus)},
                             {"os_type", orNil(device.osType)},
                             {"push_device_token", orNil(device.pushDeviceToken)}});
    call(callback, Put, "/push/app_device", {.bodies = body});
}

void MApiClient::requestPushSubscriber(MApiCallback callback, int planId, Text deviceId, bool status, bool nextDay) {
    // Both flags arrive as the words "true" or "false", so a false one is still sent and not taken
    // for an absent value.
    const Json body = texts({{"device_id", deviceId}, {"status", status}, {"next_day", nextDay}});
    call(callback, Put, format("/push/subscriber/{}", planId), {.bodies = body});
}

// The mail's id is encoded because it becomes a piece of the path; the other requests for a single
// mail do the same.
void MApiClient::requestMailReaded(MApiCallback callback, const MailId& mailId, MailType mailType) {
    call(callback, Put, "/user/mail/" + text::urlEncode(mailId), mailOptions(mailType, "readed"));
}

void MApiClient::requestMailList(MApiCallback callback, MailType mailType) {
    call(callback, Get, "/user/mail", mailOptions(mailType));
}

void MApiClient::requestMailDelete(MApiCallback callback, const MailId& mailId, MailType mailType) {
    call(callback, Delete, "/user/mail/" + text::urlEncode(mailId), mailOptions(mailType));
}

// Without an id in the path, the Delete is aimed at the list that requestMailList reads, narrowed
// only by the mail type.
void MApiClient::requestMailListDelete(MApiCallback callback, MailType mailType) {
    call(callback, Delete, "/user/mail", mailOptions(mailType));
}

void MApiClient::requestMailAttachment(MApiCallback callback, const MailId& mailId, MailType mailType) {
    call(callback, Put, "/user/mail/" + text::urlEncode(mailId) + "/attachment", mailOptions(mailType));
}

// Here "attachment" follows the mail path directly, where requestMailAttachment has the mail's id
// in between.
void MApiClient::requestAllMailAttachments(MApiCallback callback, MailType mailType) {
    call(callback, Put, "/user/mail/attachment", mailOptions(mailType));
}

void MApiClient::requestPrizeExchange(MApiCallback callback, int prizeId, const PrizeReceiver& receiver,
                                      std::optional<int> aristocratSchemeId) {
    // Built without texts, so the values keep their JSON types and no key is dropped: a scheme id
    // of 3 goes as the number 3, not "3", and an absent one keeps its key with an empty text.
    const Json body = Json::object({{"receiver_address", receiver.address},
                                    {"receiver_name", receiver.name},
                                    {"receiver_phone_num", receiver.phone},
                                    {"aristocrat_scheme_id", aristocratSchemeId ? Json(*aristocratSchemeId) : Json("")},
                                    {"code", ""}});
    call(callback, Post, format("/activity/prize/{}", prizeId), {.bodies = body});
}

void MApiClient::requestPrizeList(MApiCallback callback, const PageRequest& page) {
    call(callback, Get, "/activity/prize/instance", pageOptions(page));
}

void MApiClient::requestAwardTicketList(MApiCallback callback, PageRequest page) {
    constexpr int PRICE_IN_TICKETS = 1;
    // Only an unset price type is replaced, by 1; one the caller chose stays. The page is taken by
    // value, so the caller's own is not changed.
    page.priceType = page.priceType.value_or(PRICE_IN_TICKETS);
    call(callback, Get, "/activity/prize", pageOptions(page));
}

void MApiClient::requestAwardRecord(MApiCallback callback, const PageRequest& page) {
    call(callback, Get, "/activity/prize/exchange_logs", pageOptions(page));
}

void MApiClient::requestPrizeShipLog(MApiCallback callback, PageRequest page) {
    // Clears the price type in this method's own copy, so texts leaves price_type out whatever the
    // caller had set.
    page.priceType.reset();
    call(callback, Get, "/activity/prize/ship_logs", pageOptions(page));
}

}  // namespace qx
