// The lobby's face of the micro-service client: fills in defaults, numbers requests, keeps answers in the data store
// and sends them as the events of hall/core/WebEvents.h that are named beside the operations.
#pragma once

#include "apisdk/MApiClient.h"
#include "hall/config/HallRecords.h"
#include "hall/core/WebEvents.h"

#include <functional>

namespace qx {

// Whether the user is verified by his real name, and the prompts about it still to show; kept until another user
// logs in.
struct RealNameRecord {
    std::optional<RealNameInfo> realNameInfo;
    PlazaRealNameTip plazaRealNameTipData;
    RoomRealNameTip roomRealNameTipData;
};

// The weights by which the lobby orders its games, asked once a run.
struct GameWeightsRecord {
    std::optional<Json> gameWeights;
    bool isGetGameWeights = false;
};

// What the services last said of this login's relief.
struct ReliefRecord {
    std::optional<ReliefWealthInfo> reliefWealthInfo;
};

// The lottery whose draws this login shows, once its page has named it.
struct LotteryRecord {
    std::optional<int> lotteryId;
};

class MicroServiceApi : public Owner {
public:
    using Text = const std::string&;
    using MailId = MApiClient::MailId;
    using NumberedCallback = Callback<void(bool ok, const MApiOutput&, const RequestInfo&)>;

    void setApiDomain(std::string_view url);
    void setApiStage(std::string_view stage);
    std::string getApiDomain() const { return _apiDomain.value_or(""); }
    void updateAppProperties();
    void updateUserProperties();

    // The text to show for a failed answer.
    static std::string getErrorMsg(std::optional<int> code, const std::optional<std::string>& message);
    static std::string getErrorMsg(const MApiOutput& output) { return getErrorMsg(output.code, output.msg); }
    // The same, with the screen's own words where neither the table nor the answer has any.
    static std::string getErrorMsg(const MApiOutput& output, std::string_view fallback);
    static int getOsType();
    static std::string getOsName();
    static std::string convertToSDKChannel(std::string_view pluginName);

    RequestId createRequestId() { return RequestId{++_lastRequestId}; }
    void sendUrl(MApiMethod method, std::string url, MApiCallback callback, MApiOptions options = {});

    // Mobile number and user
    void requestSMS(MApiCallback callback, Text phone, Text type);  // "bind" or "recharge_increase"
    void requestBindMobilePhone(MApiCallback callback, Text phone, Text smsCode);
    void requestGetBindMobile();  // EVENT_GET_BIND_MOBILE
    // EVENT_USER_LABELS and then the callback, both only on success.
    void requestUserSceneLabels(int sceneId, MApiCallback callback = {});
    void requestGetSysRecommendList(int limit);  // EVENT_GET_SYS_RECOMMEND_LIST
    RequestId requestModifyFace(NumberedCallback callback, int faceType, std::optional<int> faceId,
                                const std::optional<std::string>& faceImage = {});

    // Login
    void requestMobileLoginSMS(Text phone);                  // EVENT_LOGIN_MOBILE_SMS
    void requestLoginWithMobile(Text phone, Text smsCode);   // EVENT_LOGIN_WITH_MOBILE
    void requestUserListWithMobile(Text phone, Text token);  // EVENT_LOGIN_GET_USERIDS_WITH_TOKEN
    void requestGuestRegister(Text clientKey);               // EVENT_GUEST_REGISTER
    // The answer's data holds user_id, access_token and platform_id.
    void requestThirdPlatformUser(MApiCallback callback, Text loginType, Text pluginName, Text channelUserId,
                                  Text channelToken, Text spm);
    void requestRefreshToken(MApiCallback callback, Text refreshToken);
    void requestIsRealName();                                               // EVENT_QUERY_REAL_NAME
    void requestRealNameAuth(Text idNum, Text realName, int authType = 2);  // EVENT_AUTH_REAL_NAME

    // Push, red packets and relief
    void requestGetPush(bool subscribed, int planId, bool nextDay = true);  // EVENT_PUSH_TIMMING_PLAN
    void requestUserPushPower();                                            // EVENT_REQUEST_PUSH_POWER
    void requestRedPacketGrab(Text packetId);                               // EVENT_RED_PACKET_GRAB
    // EVENT_RELIEF_INFO and EVENT_RELIEF_GET. Without a rule, the user's VIP level chooses one.
    void requestReliefInfo(std::optional<int> schemeId = {}, std::optional<int> ruleId = {});
    void requestGetRelief(std::optional<int> schemeId = {}, std::optional<int> ruleId = {}, bool advert = false);

    // Orders and the recharge limit. The pay channel may be given as the plug-in's name.
    void requestCreateOrder(MApiCallback callback, OrderRequest order);
    void requestCreateWebOrder(MApiCallback callback, OrderRequest order);
    void requestCreateWebOrderPath(MApiCallback callback, Text pluginName, Text orderNo);
    void requestOrderStatus(MApiCallback callback, Text orderNo);
    void requstCanAddRechargeLimit(std::optional<int> userType = {});               // EVENT_API_RECHARGE_LIMIT
    void requstCheckIdAndCode(int credit, Text idNum, Text phone, Text smsCode);    // EVENT_API_CHECK_ID_AND_CODE
    void requstAddRechargeLimit(int userType, int credit, Text idNum, Text phone);  // EVENT_API_ADD_RECHARGE_LIMIT

    // Mall, game list, ranking and the partner game
    RequestId requestShoppingInMall(const MallPurchase& purchase);  // EVENT_SHOPPING_IN_MALL
    void requestShoppingInMallCallback(MApiCallback callback, MallPurchase purchase);
    RequestId requestMallItems(std::optional<int> mallInstId = {});  // EVENT_UPDATE_MALL_ITEMS
    RequestId requestGameWeights();                                  // EVENT_GAME_WEIGHTS
    void requestRankingList(int rankId, int periodId);               // EVENT_RANKLING_LIST
    RequestId requestForTorvaneSy(NumberedCallback callback);

    // Prize wheel and quests
    void requestLotteryOpportunities(const std::vector<int>& ids);  // EVENT_LOTTERY_OPPORTUNITIES
    // The store, when given, keeps a successful answer before the event goes out.
    void requestLotteryResults(int lotteryId, std::function<void(const Json&)> store = {});  // EVENT_LOTTERY_DRAW_RESULT
    void requestLottery(int lotteryId);                             // EVENT_LOTTERY_BTN_CLICK
    void requestLotteryInfo(const std::vector<int>& ids, std::function<void(const Json&)> store = {});  // EVENT_LOTTERY_INFO
    RequestId requestQuestReward(int questId);                      // EVENT_QUEST_REWARD

    // Mail
    RequestId requestMailReaded(const MailId& mailId, int mailType = 0);     // EVENT_MAIL_ID_READ
    RequestId requestMailListDetail(int mailType = 0);                       // EVENT_MAIL_LIST_DETAIL
    RequestId requestMailIdDetele(const MailId& mailId, int mailType = 0);   // EVENT_MAIL_ID_DELETE
    RequestId requestMailListDetele(int mailType = 0);                       // EVENT_MAIL_LIST_DELETE
    RequestId requestMailIdReceive(const MailId& mailId, int mailType = 0);  // EVENT_MAIL_ATTACHMENT_RECEIVE
    RequestId requestAllMailAttachments(int mailType = 0);                   // EVENT_MAIL_ALL_ATTACHMENTS_RECEIVE

    // Prizes. A list answers under its _LIST event for page 1, and under its _NEXT_LIST event for later pages.
    RequestId requestPrizeExchange(int prizeId, const PrizeReceiver& receiver = {},
                                   std::optional<int> aristocratSchemeId = {});  // EVENT_AWARD_TICKET_EXCHANGE
    RequestId requestPrizeList(const PageRequest& page);                         // EVENT_PRIZE_LIST
    RequestId requestAwardTicketList(const PageRequest& page);                   // EVENT_AWARD_TICKET_LIST
    RequestId requestAwardRecord(const PageRequest& page);                       // EVENT_PRIZE_RECORD_LIST
    RequestId requestPrizeShipLog(const PageRequest& page);                      // EVENT_PRIZE_RECORD_LIST

    // Kept for the length of the login.
    static ReliefRecord& relief();
    static RealNameRecord& realName();
    static GameWeightsRecord& weights();
    static LotteryRecord& lottery();

private:
    // Callbacks that send the answer on the lobby bus.
    MApiCallback raise(const MApiEvent& event);
    MApiCallback raise(const NumberedMApiEvent& event, const RequestInfo& info);
    MApiCallback raisePage(const PagedMApiEvent& first, const PagedMApiEvent& later, RequestId id,
                           std::optional<int> page);
    // On success the answer's data goes to store() before the event is sent.
    MApiCallback storeAndRaise(const MApiEvent& event, std::function<void(const Json& data)> store);
    MApiCallback withInfo(NumberedCallback callback, RequestId id);

    Installed<MApiClient> _client{theMApiClient};
    std::optional<std::string> _apiDomain;
    std::string _stage = "release";
    int _lastRequestId = 0;
};

inline Singleton<MicroServiceApi> theMicroServiceApi;

}  // namespace qx
