// The endpoints of the signed JSON micro-services. The lobby's screens use them through theMicroServiceApi;
// the card game and the plug-ins also call them directly.
#pragma once

#include "apisdk/MApiClientBase.h"
#include "base/Singleton.h"

namespace qx {

// Serves both kinds of order. A web order sends payChannel, rechargeId, mallAutoExchange and
// inappSpm, so the place of a new field matters: the rule on platform covers whatever follows
// inappSpm.
struct OrderRequest {
    std::string payChannel;
    std::optional<int> rechargeId;
    std::string platform;  // not sent for web orders, nor is anything after inappSpm
    std::optional<bool> mallAutoExchange;
    std::optional<std::string> inappSpm;
    std::optional<std::string> ysdkType;
    std::optional<std::string> orderInfo;
    std::optional<std::string> sdkVersion;
};

// Plain fields have a value even when the caller sets none: a purchase with only its ids and
// priceType filled in asks for a count of 1. The optional fields tell "not given" apart from 0.
struct MallPurchase {
    int mallItemId = 0;
    int mallInstId = 0;
    std::string priceType;  // "gold" for VC, "wealth" or "happyBeans"
    std::int64_t count = 1;
    std::optional<int> aristocratSchemeId;
    std::optional<std::int64_t> acceptUserId;
    std::optional<std::string> inappSpm;
    std::optional<int> lotteryId;
};

struct ChannelLogin {
    std::string channel;
    std::string channelUid;
    std::string token;
    std::string osTypeStr;
    std::string spm;
    std::optional<std::string> adPlatformId;
    std::optional<std::string> adId;
    // The base class passes on only texts and numbers from a request's bodies; a JSON bool put
    // there would arrive as an empty text, so a flag has to become one of those two first.
    bool isDeviceBind = false;
    std::string clientKey;
    std::optional<std::string> openId;
    std::optional<std::string> type;
    std::optional<std::string> action;  // "v2" asks for the second form of the login
};

// Describes one relief for both the query and the claim, so the same object can serve
// requestReliefInfo and then requestGetRelief. As it is constructed, both ids are 0 and so count
// as missing.
struct ReliefRequest {
    int schemeId = 0;
    int ruleId = 0;
    std::optional<int> aristocratSchemeId;
    TextMap business;
};

// pushChannel is the one field that has a value from the start. An absent subscribeStatus says
// nothing about the subscription, which is not the same as false.
struct PushDevice {
    std::optional<std::string> deviceId;
    int pushChannel = 0;
    std::optional<bool> subscribeStatus;
    std::optional<int> osType;
    std::optional<std::string> pushDeviceToken;
};

struct PrizeReceiver {
    std::string address;
    std::string name;
    std::string phone;
};

// An absent page or pageSize is distinct from 0, and pages count from 1, so 0 is not a way to ask
// for the first page.
struct PageRequest {
    std::optional<int> priceType;
    std::optional<int> page;  // from 1
    std::optional<int> pageSize;
};

// Holds no state of its own: the domain, ids and tokens live in the base class and are empty until
// they are set, so setAppProperties has to come before the first request. A callback must bear
// being called twice, first with the expired-token answer and then with the answer to the repeated
// request.
class MApiClient : public MApiClientBase {
public:
    using Text = const std::string&;
    // The service gives a mail's id as a number or as text; it goes into paths percent-encoded.
    using MailId = std::string;
    using MailType = std::optional<int>;

    // Separate from MAPI_VERSION and MApiOptions::version, which decide the version header;
    // changing these two numbers does not alter a request.
    static constexpr const char* getVersion() { return "1.2.0"; }
    static constexpr int getVersionCode() { return 6; }

    // Requests read these values when they are packaged, so a change also reaches a request that
    // is sent again after a token refresh, except for its URL, which is already built.
    void setAppProperties(const MApiAppProperties& properties) { updateAppProperties(properties); }
    // Changing the user while a request is under way keeps that request from refreshing a token or
    // being repeated for the new user.
    void setUserProperties(const MApiUserProperties& properties) { updateUserProperties(properties); }

    // A request that its caller builds; the URL starts with getApiDomain().
    void doCustomRequest(MApiCallback callback, MApiMethod method, std::string url, MApiOptions options);

    // Orders and the recharge limit
    void requestCreateOrder(MApiCallback callback, const OrderRequest& order);
    void requestCreateWebOrder(MApiCallback callback, const OrderRequest& order);
    void requestCreateWebOrderPath(MApiCallback callback, Text payChannel, Text orderNo);
    void requestOrderStatus(MApiCallback callback, Text orderNo);
    void requstCanAddRechargeLimit(MApiCallback callback, std::optional<int> userType);
    // idNum, phone and verifyCode share one type, so swapped arguments still compile. The code is
    // taken here and not by requstAddRechargeLimit.
    void requstCheckIdAndCode(MApiCallback callback, int credit, Text idNum, Text phone, Text verifyCode);
    void requstAddRechargeLimit(MApiCallback callback, int credit, Text idNum, Text phone, int userType);

    // Login and account
    void requestThirdPlatformOuth(MApiCallback callback, const ChannelLogin& login);
    void requestUserListWithMobile(MApiCallback callback, Text phone, Text token);
    void requestLoginWithMobile(MApiCallback callback, Text phone, Text smsCode, Text spm, int osType);
    void requestMobileLoginSMS(MApiCallback callback, Text phone);
    void requestGuestRegister(MApiCallback callback, int productKey, Text clientKey, Text spm, int osType);
    void requestIsRealName(MApiCallback callback);
    void requestRealNameAuth(MApiCallback callback, Text idNum, Text realName, int authType);
    void requestSMS(MApiCallback callback, Text phone, Text type);
    void requestBindMobilePhone(MApiCallback callback, Text phone, Text smsCode);
    void requestGetBindMobile(MApiCallback callback);
    void requestModifyFace(MApiCallback callback, int faceType, std::optional<int> faceId,
                           const std::optional<std::string>& faceImage);
    void requestGameWeights(MApiCallback callback, const std::vector<int>& gameIds);
    void requestUserSceneLabels(MApiCallback callback, int sceneId);

    // Relief, mall, prize wheel and quests
    void requestReliefInfo(MApiCallback callback, const ReliefRequest& relief);
    void requestGetRelief(MApiCallback callback, const ReliefRequest& relief);
    void requestShoppingInMall(MApiCallback callback, const MallPurchase& purchase);
    void requestMallItems(MApiCallback callback, int mallInstId);
    void requestLotteryOpportunities(MApiCallback callback, const std::vector<int>& ids);
    void requestLotteryResults(MApiCallback callback, int lotteryId);
    void requestLottery(MApiCallback callback, int lotteryId);
    void requestLotteryInfo(MApiCallback callback, const std::vector<int>& ids);
    void requestQuestReward(MApiCallback callback, int questId);

    // Push
    void requestUpdatePushDevice(MApiCallback callback, const PushDevice& device);
    // The two bools stand side by side, and a swap of status and nextDay compiles without
    // complaint.
    void requestPushSubscriber(MApiCallback callback, int planId, Text deviceId, bool status, bool nextDay);

    // Mail
    void requestMailReaded(MApiCallback callback, const MailId& mailId, MailType mailType = {});
    void requestMailList(MApiCallback callback, MailType mailType = {});
    void requestMailDelete(MApiCallback callback, const MailId& mailId, MailType mailType = {});
    // Takes no mail id, unlike requestMailDelete: mailType is all that a caller can narrow it by.
    void requestMailListDelete(MApiCallback callback, MailType mailType = {});
    void requestMailAttachment(MApiCallback callback, const MailId& mailId, MailType mailType = {});
    void requestAllMailAttachments(MApiCallback callback, MailType mailType = {});

    // Prizes
    void requestPrizeExchange(MApiCallback callback, int prizeId, const PrizeReceiver& receiver = {},
                              std::optional<int> aristocratSchemeId = {});
    void requestPrizeList(MApiCallback callback, const PageRequest& page);
    // The page is taken by value here and in requestPrizeShipLog, so the caller's own object stays
    // unchanged.
    void requestAwardTicketList(MApiCallback callback, PageRequest page);
    void requestAwardRecord(MApiCallback callback, const PageRequest& page);
    void requestPrizeShipLog(MApiCallback callback, PageRequest page);

private:
    // Both ids are path or required values: 0 stands for none.
    bool checkRelief(const MApiCallback& callback, const ReliefRequest& relief);
    // Takes a path, where doRequest in the base class takes a whole URL.
    void call(MApiCallback callback, MApiMethod method, Text path, MApiOptions options = {});
};

// An inline variable is one object for all source files that include this header, so its users
// share one login and one set of tokens.
inline Singleton<MApiClient> theMApiClient;

}  // namespace qx
