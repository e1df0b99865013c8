// The endpoints of the older form-post API. Each answers through its callback or, without one, as the event of
// hall/core/WebEvents.h that is named beside it.
#pragma once

#include "base/Singleton.h"
#include "hall/config/HallRecords.h"
#include "hall/core/QxApiResult.h"

namespace qx {

class PayPlugin;
class QxApiForm;
struct PrizeReceiver;
struct RankLists;

// The private rooms' round logs of this login, as far as they have been asked for.
struct GameBoxRecords {
    std::vector<GameBoxRoundLog> gameBoxRecordList;
    std::optional<std::int64_t> lastRoundLog;  // the time stamp of their last page
};

// The user centre's achievements, as the last answers gave them.
struct AchievementLists {
    std::vector<AchievementRecord> achievementMainList;
    std::vector<SubAchievementRecord> achievementSubList;
    std::vector<AchievementBoxRecord> achievementBoxReward;
    int myAchivementPt = 0;

    // The point box of that id, if the list has it.
    const AchievementBoxRecord* getAcPtRewardInfo(int id) const;
    void setAcPtRewardInfo(int id, bool opened);
};

class QxApiRequest : public Owner {
public:
    using Text = const std::string&;

    // Reads the two addresses, once.
    QxApiRequest();

    // For modules that build requests of their own.
    const std::string& getApiDomain() const { return _apiDomain; }

    // Login codes
    void requestArithmeticValidateCode(Text tel);                  // EVENT_LOGIN_GET_ARITHMETIC_VAILDATE_CODE
    void requestCheckArithmeticValidateCode(Text tel, Text code);  // EVENT_LOGIN_CHECK_ARITHMETIC_VAILDATE_CODE
    void requestSmsValidateCode(Text tel, Text code);              // EVENT_LOGIN_CHECK_SMS_VERIFY_CODE

    // Accounts
    void requestGuestRegister(Text clientKey);  // EVENT_GUEST_REGISTER_FORM
    void requestGuestUpgrade(Text clientKey);   // EVENT_GUEST_UPGRADE
    void requestUpgradeAccountVerifyImg(QxApiCallback callback);
    void requestValidateCode(Text code, Text tel, QxApiCallback callback);
    void requestGuestNormal(Text userName, Text password, Text verifyCode, QxApiCallback callback);
    void requestRandomNickName();                         // EVENT_RANDOM_NICK_NAME
    void requestGetBindMobile();                          // EVENT_GET_BIND_MOBILE_FORM
    void requstCertification(Text idNum, Text realName);  // EVENT_API_SECURITY
    void requestCheckBindInviteCode();                    // EVENT_CHECK_BIND_INVITE_CODE
    void requestBindInviteCode(Text code, QxApiCallback callback);

    void requestUserPurchaseCountCheck(int rechargeId);  // EVENT_CHECK_VIRGIN_RECHARGE
    void requestCreateOrder(int rechargeId, const PayPlugin& payPlugin, QxApiCallback callback);
    void requestCheckAppUpdate();  // EVENT_CHECK_UPDATE

    // EVENT_SINGLE_TASK. The game and the app default to our own.
    void requestSingleTaskInfo(int questId, std::optional<int> gameId = {}, std::optional<int> appId = {});
    // Appends to boxRecords(); EVENT_BOX_RECORD_LIST.
    void requestBoxRecordList(const std::vector<int>& gameIds);

    // Prizes. The receiver goes only when all three of its fields are filled.
    void requestAwardTicket2(int prizeTemplateId, int amount = 1,
                             const PrizeReceiver* receiver = nullptr);  // EVENT_AWARD_TICKET_EXCHANGE_FORM
    void requestAwardDetail(int prizeTemplateId);                       // EVENT_EXCHANGE_AWARD_DETAIL
    void requestPrizeDetail(int prizeId);                               // EVENT_PRIZE_DETAIL
    void requestPrizeExchange(int prizeId, const PrizeReceiver* receiver = nullptr);  // EVENT_PRIZE_ECHANGE

    // Ranks
    void requestUserVipRank();    // EVENT_USER_VIP_RANK
    void requestUserScoreRank();  // EVENT_RANK_USER_INTEGRAL
    void requestEditRBStatus(int type, int status, QxApiCallback callback);
    void requestEditSignATure(Text text, QxApiCallback callback);

    // Achievements. The first four write into the data store.
    void requestAchievementMainList();                  // EVENT_ACHIEVEMENT_MAIN_LIST
    void requestAchievementSubList(int achievementId);  // EVENT_ACHIEVEMENT_SUB_LIST
    void requestAchievementRewardList();
    void requestMyAchievementPt();
    void requestGetAchievementBoxReward(int rewardId);  // EVENT_ACHIEVEMENT_GET_REWARD

    void requestUserLoginInfo();     // EVENT_USER_LOGIN_INFO
    void requestMonthCardState();    // EVENT_MONTH_CARD_STATE
    void requestMonthCardReceive();  // EVENT_MONTH_CARD_RECEIVE

    // Kept for the length of the login.
    static GameBoxRecords& boxRecords();
    // Kept for the length of the login.
    static AchievementLists& achievements();
    // Kept for the length of the login.
    static RankLists& ranks();

private:
    void get(std::string_view path, const QxApiForm& form, QxApiCallback callback);
    void post(std::string_view path, const QxApiForm& form, QxApiCallback callback);

    std::string _apiDomain;
    std::string _updateCheckTemplate;
};

inline Singleton<QxApiRequest> theQxApiRequest;

}  // namespace qx
