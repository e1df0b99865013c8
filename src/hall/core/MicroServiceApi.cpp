// The shared operations, and the requests of accounts, login and push.
#include "hall/core/MicroServiceApi.h"

#include "base/Log.h"
#include "base/Loop.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/MSApiError.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/QxClientLogic.h"
#include "hall/core/WebRecords.h"
#include "hall/mgrs/HallDataMgr.h"
#include "host/AppDelegateBase.h"
#include "host/Config.h"
#include "host/Myself.h"
#include "host/PlazaController.h"
#include "host/channel/ChannelSdk.h"

namespace qx {

using namespace HallEventType;

namespace {

constexpr std::pair<std::string_view, std::string_view> SDK_CHANNEL_CONVERT[] = {
    {"oppo", "oppo"}, {"vivo", "vivo"}, {"vivonet", "vivo"}, {"weixin", "wechat"}};

constexpr std::pair<std::string_view, int> PUSH_CHANNELS[] = {{"appstore", 1}, {"HuaWei", 3}, {"Oppo", 4}};
constexpr int OTHER_PUSH_CHANNEL = 2;
constexpr int PUSH_OS_TYPE = 2;

struct OperatingSystem {
    Platform platform;
    int type;
    const char* name;
};
constexpr OperatingSystem OPERATING_SYSTEMS[] = {
    {Platform::Windows, 1, "windows"}, {Platform::Ios, 2, "ios"}, {Platform::Android, 3, "android"}};

const OperatingSystem& operatingSystem() {
    return *std::ranges::find(OPERATING_SYSTEMS, theConfigMgr->GetPlatform(), &OperatingSystem::platform);
}

int pushChannelOf(std::string_view appChannel) {
    for (const auto& [channel, code] : PUSH_CHANNELS)
        if (channel == appChannel) return code;
    return OTHER_PUSH_CHANNEL;
}

std::string pushToken() {
    if (const PushPlugin* plugin = theChannelSdk->getPushPlugin()) return plugin->getToken();
    log::info("no PushPlugin!");
    return "nodata";
}

void askNotificationPermissionOnceADay() {
    constexpr const char* LAST_ASKED = "App.LastNotiCheckDate";
    const std::string today = formatTime(theClock->now(), "%y%m%d");
    Config& store = theConfigMgr->getAppCfg();
    if (store.GetStringDefault(LAST_ASKED) == today) return;
    theQxAppHelper->tryRequestNotificationPermission();
    store.SetString(LAST_ASKED, today);
    store.Save();
}

void storeLabels(const Json& data) {
    auto& labels = theHallDataMgr->perUser<UserLabels>();
    for (const Json& entry : data["data"].items()) labels.values[entry["label"].asString()] = entry["value"].asString();
    labels.uid = theMyself->GetId();
    labels.finished = true;
}

}  // namespace

void MicroServiceApi::setApiDomain(std::string_view url) {
    _apiDomain = url.substr(0, url.find_last_not_of("/\\") + 1);
}

void MicroServiceApi::setApiStage(std::string_view stage) {
    if (!stage.empty()) _stage = stage;
}

void MicroServiceApi::updateAppProperties() {
    _client->setAppProperties({_apiDomain, std::to_string(theConfigMgr->GetAppId()), _stage});
}

void MicroServiceApi::updateUserProperties() {
    _client->setUserProperties({theMyself->GetId(), theMyself->GetSessionKey(), thePlazaController->getOauthToken(),
                                thePlazaController->getRefreshToken()});
}

std::string MicroServiceApi::getErrorMsg(std::optional<int> code, const std::optional<std::string>& message) {
    for (const auto& [known, text] : MSApiErrorString::BY_CODE)
        if (code == known) return text;
    return message.value_or(MSApiErrorString::DEFAULT);
}

std::string MicroServiceApi::getErrorMsg(const MApiOutput& output, std::string_view fallback) {
    return getErrorMsg(output.code, output.msg ? output.msg : std::optional<std::string>(fallback));
}

int MicroServiceApi::getOsType() { return operatingSystem().type; }

std::string MicroServiceApi::getOsName() { return operatingSystem().name; }

std::string MicroServiceApi::convertToSDKChannel(std::string_view pluginName) {
    const std::string name = text::toLower(pluginName);
    for (const auto& [plugin, channel] : SDK_CHANNEL_CONVERT)
        if (plugin == name) return std::string(channel);
    return name;
}

void MicroServiceApi::sendUrl(MApiMethod method, std::string url, MApiCallback callback, MApiOptions options) {
    _client->doRequest(std::move(callback), method, std::move(url), std::move(options));
}

MApiCallback MicroServiceApi::raise(const MApiEvent& event) { return storeAndRaise(event, nullptr); }

MApiCallback MicroServiceApi::raise(const NumberedMApiEvent& event, const RequestInfo& info) {
    return {this, [&event, info](bool ok, const MApiOutput& output) { hallEventBus().send(event, ok, output, info); }};
}

MApiCallback MicroServiceApi::raisePage(const PagedMApiEvent& first, const PagedMApiEvent& later, RequestId id,
                                        std::optional<int> page) {
    if (page.value_or(0) < 1) return {};
    return {this, [&event = page == 1 ? first : later, id, page](bool ok, const MApiOutput& output) {
                hallEventBus().send(event, ok, output, {id}, *page);
            }};
}

MApiCallback MicroServiceApi::storeAndRaise(const MApiEvent& event, std::function<void(const Json&)> store) {
    return {this, [&event, store, userId = theMyself->GetId()](bool ok, const MApiOutput& output) {
                // The data store may belong to another user by now.
                if (store && output.succeeded() && userId == theMyself->GetId()) store(output.data);
                hallEventBus().send(event, ok, output);
            }};
}

MApiCallback MicroServiceApi::withInfo(NumberedCallback callback, RequestId id) {
    return {this, [callback, id](bool ok, const MApiOutput& output) { callback(ok, output, {id}); }};
}

void MicroServiceApi::requestSMS(MApiCallback callback, Text phone, Text type) {
    _client->requestSMS(std::move(callback), phone, type);
}

void MicroServiceApi::requestBindMobilePhone(MApiCallback callback, Text phone, Text smsCode) {
    _client->requestBindMobilePhone(std::move(callback), phone, smsCode);
}

void MicroServiceApi::requestGetBindMobile() {
    const auto store = [](const Json& data) { QxClientLogic::account().mobilePhone = data.toString(); };
    _client->requestGetBindMobile(storeAndRaise(EVENT_GET_BIND_MOBILE, store));
}

void MicroServiceApi::requestUserSceneLabels(int sceneId, MApiCallback callback) {
    const auto onAnswer = [callback, userId = theMyself->GetId()](bool ok, const MApiOutput& output) {
        if (!output.succeeded() || userId != theMyself->GetId()) return;
        storeLabels(output.data);
        hallEventBus().send(EVENT_USER_LABELS, ok, output);
        callback(ok, output);
    };
    _client->requestUserSceneLabels({this, onAnswer}, sceneId);
}

void MicroServiceApi::requestGetSysRecommendList(int limit) {
    const auto onAnswer = [](bool ok, const MApiOutput& output) {
        if (output.success && !output.data.isNull())
            QxClientLogic::contacts().recommendUsers = output.data["friend_list"].map(decodeRecommendedUser);
        hallEventBus().send(EVENT_GET_SYS_RECOMMEND_LIST, ok, output);
    };
    sendUrl(MApiMethod::Get, getApiDomain() + "/individual/user/friends", {this, onAnswer},
            {.queries = Json::object({{"limit", limit}}), .action = "recommend"});
}

RequestId MicroServiceApi::requestModifyFace(NumberedCallback callback, int faceType, std::optional<int> faceId,
                                             const std::optional<std::string>& faceImage) {
    const RequestId id = createRequestId();
    _client->requestModifyFace(withInfo(std::move(callback), id), faceType, faceId, faceImage);
    return id;
}

void MicroServiceApi::requestMobileLoginSMS(Text phone) {
    _client->requestMobileLoginSMS(raise(EVENT_LOGIN_MOBILE_SMS), phone);
}

void MicroServiceApi::requestLoginWithMobile(Text phone, Text smsCode) {
    _client->requestLoginWithMobile(raise(EVENT_LOGIN_WITH_MOBILE), phone, smsCode, theQxAppHelper->getSpm(),
                                    getOsType());
}

void MicroServiceApi::requestUserListWithMobile(Text phone, Text token) {
    _client->requestUserListWithMobile(raise(EVENT_LOGIN_GET_USERIDS_WITH_TOKEN), phone, token);
}

void MicroServiceApi::requestGuestRegister(Text clientKey) {
    _client->requestGuestRegister(raise(EVENT_GUEST_REGISTER), theConfigMgr->GetGameId(), clientKey,
                                  theQxAppHelper->getSpm(), getOsType());
}

void MicroServiceApi::requestThirdPlatformUser(MApiCallback callback, Text loginType, Text pluginName,
                                               Text channelUserId, Text channelToken, Text spm) {
    const std::string channel = convertToSDKChannel(pluginName);
    ChannelLogin login{.channel = channel,
                       .channelUid = channelUserId,
                       .token = channelToken,
                       .osTypeStr = getOsName(),
                       .spm = spm,
                       .isDeviceBind = channel == "vivo",
                       .clientKey = theAppDelegateBase->getDeviceId(),
                       .openId = channelUserId,
                       .type = text::toLower(loginType)};
    if (channel == "huawei") login.action = "v2";
    _client->requestThirdPlatformOuth(std::move(callback), login);
}

void MicroServiceApi::requestRefreshToken(MApiCallback callback, Text refreshToken) {
    _client->requestRefreshToken(std::move(callback), refreshToken);
}

void MicroServiceApi::requestIsRealName() {
    const auto store = [](const Json& data) { MicroServiceApi::realName().realNameInfo = RealNameInfo{data.asBool()}; };
    _client->requestIsRealName(storeAndRaise(EVENT_QUERY_REAL_NAME, store));
}

void MicroServiceApi::requestRealNameAuth(Text idNum, Text realName, int authType) {
    const auto store = [](const Json&) { MicroServiceApi::realName().realNameInfo = RealNameInfo{true}; };
    _client->requestRealNameAuth(storeAndRaise(EVENT_AUTH_REAL_NAME, store), idNum, realName, authType);
}

void MicroServiceApi::requestGetPush(bool subscribed, int planId, bool nextDay) {
    const auto onAnswer = [planId, subscribed](bool ok, const MApiOutput& output) {
        hallEventBus().send(EVENT_PUSH_TIMMING_PLAN, ok, output, planId, subscribed);
    };
    _client->requestPushSubscriber({this, onAnswer}, planId, theAppDelegateBase->getDeviceId(), subscribed, nextDay);
    askNotificationPermissionOnceADay();
}

void MicroServiceApi::requestUserPushPower() {
    PushDevice device;
    if (theConfigMgr->GetPlatform() != Platform::Windows) {
        device = {theAppDelegateBase->getDeviceId(), pushChannelOf(theQxAppHelper->getAppChannel()), true, PUSH_OS_TYPE,
                  pushToken()};
        if (device.pushDeviceToken->empty()) return;
    }
    _client->requestUpdatePushDevice(raise(EVENT_REQUEST_PUSH_POWER), device);
}

void MicroServiceApi::requestRedPacketGrab(Text packetId) {
    // Without an id the path would name every red packet.
    if (packetId.empty()) {
        log::warn("[MApiClient ERROR]:packetId is a required param");
        theLoop->post(this, [] { hallEventBus().send(EVENT_RED_PACKET_GRAB, false, MApiOutput{}); });
        return;
    }
    sendUrl(MApiMethod::Put, getApiDomain() + "/redpacket/" + text::urlEncode(packetId), raise(EVENT_RED_PACKET_GRAB),
            {.action = "unpack"});
}

}  // namespace qx
