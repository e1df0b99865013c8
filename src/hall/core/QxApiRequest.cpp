#include "hall/core/QxApiRequest.h"

#include "apisdk/MApiClient.h"
#include "base/Clock.h"
#include "base/Random.h"
#include "base/Text.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/QxApiClient.h"
#include "hall/core/RankLists.h"
#include "hall/core/WebEvents.h"
#include "hall/core/WebRecords.h"
#include "hall/mgrs/HallDataMgr.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"
#include "host/PlazaController.h"
#include "host/channel/PayPlugin.h"

namespace qx {

using namespace HallEventType;

namespace {

int appId() { return theConfigMgr->GetAppId(); }
int gameId() { return theConfigMgr->GetGameId(); }

// Most endpoints spell the user's two parameters in this way; a few do so in lower case.
QxApiForm user() { return QxApiForm().add("Uid", theMyself->GetId()).add("Key", theMyself->GetSessionKey()); }
QxApiForm lowerCaseUser() { return QxApiForm().add("uid", theMyself->GetId()).add("key", theMyself->GetSessionKey()); }
QxApiForm userAndApp() { return user().add("AppId", appId()); }

QxApiForm withReceiver(QxApiForm form, const PrizeReceiver* receiver) {
    if (receiver && !receiver->address.empty() && !receiver->name.empty() && !receiver->phone.empty())
        form.add("ReceiverAddress", receiver->address)
            .add("ReceiverName", receiver->name)
            .add("ContactTel", receiver->phone);
    return form.add("AppId", appId());
}

std::string achievementPath(std::string_view rest) { return format("/v2/achievement/app/{}/{}", appId(), rest); }

QxApiCallback raise(const QxApiEvent& event) {
    return {theQxApiRequest.get(),
            [&event](bool ok, const QxApiResult& result) { hallEventBus().send(event, ok, result); }};
}

// Sorts the answer's own list, so that listeners see it in order too; on success store() then takes it.
QxApiCallback storeSorted(const char* list, const char* sortKey, void (*store)(const Json&), QxApiCallback then = {}) {
    return {theQxApiRequest.get(), [=](bool ok, QxApiResult result) {
                if (result.IsSuccess) {
                    std::vector<Json> entries = result[list].items();
                    std::ranges::stable_sort(entries, {}, [&](const Json& entry) { return entry[sortKey].asInt(); });
                    result.fields.set(list, Json::arrayOf(entries));
                    store(result[list]);
                }
                then(ok, result);
            }};
}

// Two requests in flight ask from the same time stamp, so their answers overlap.
void appendRoundLogs(const QxApiResult& result) {
    GameBoxRecords& records = QxApiRequest::boxRecords();
    auto& logs = records.gameBoxRecordList;
    if (const auto stamp = result["TimeStamp"].toInt64())
        records.lastRoundLog = std::max(*stamp, records.lastRoundLog.value_or(*stamp));
    const auto answered = result["Data"].map(decodeRoundLog);
    for (auto entry = answered.rbegin(); entry != answered.rend(); ++entry)
        if (std::ranges::find(logs, *entry) == logs.end()) logs.push_back(*entry);
}

}  // namespace

QxApiRequest::QxApiRequest()
    : _apiDomain(theConfigMgr->GetUrl(CONFIG_URL_API_DOMAIN)),
      _updateCheckTemplate(theConfigMgr->GetUrl(CONFIG_URL_AUTOUPDATE_CHECK)) {}

GameBoxRecords& QxApiRequest::boxRecords() { return theHallDataMgr->perLogin<GameBoxRecords>(); }

AchievementLists& QxApiRequest::achievements() { return theHallDataMgr->perLogin<AchievementLists>(); }

RankLists& QxApiRequest::ranks() { return theHallDataMgr->perLogin<RankLists>(); }

bool RankLists::isValid(const std::optional<QxApiResult>& list) {
    return list && list->present() && (*list)["ExpirationTime"].asInt64() > theClock->serverNow();
}

namespace {

template <class Boxes>
auto* findBox(Boxes& boxes, int id) {
    const auto box = std::ranges::find(boxes, id, &AchievementBoxRecord::Id);
    return box == boxes.end() ? nullptr : &*box;
}

}  // namespace

const AchievementBoxRecord* AchievementLists::getAcPtRewardInfo(int id) const {
    return findBox(achievementBoxReward, id);
}

void AchievementLists::setAcPtRewardInfo(int id, bool opened) {
    if (AchievementBoxRecord* box = findBox(achievementBoxReward, id)) box->IsOpened = opened;
}

void QxApiRequest::get(std::string_view path, const QxApiForm& form, QxApiCallback callback) {
    theQxApiClient->getDataFromUrl(format("{}{}?{}", _apiDomain, path, form.text()), std::move(callback));
}

void QxApiRequest::post(std::string_view path, const QxApiForm& form, QxApiCallback callback) {
    theQxApiClient->postDataFromUrl(format("{}{}", _apiDomain, path), std::move(callback), form.text());
}

void QxApiRequest::requestArithmeticValidateCode(Text tel) {
    get("/v2/Login/ArithmeticValidateCode", userAndApp().add("Tel", tel),
        raise(EVENT_LOGIN_GET_ARITHMETIC_VAILDATE_CODE));
}

void QxApiRequest::requestCheckArithmeticValidateCode(Text tel, Text code) {
    post("/v2/Login/CheckArithmeticValidateCode", userAndApp().add("ValidateCode", code).add("Tel", tel),
         raise(EVENT_LOGIN_CHECK_ARITHMETIC_VAILDATE_CODE));
}

void QxApiRequest::requestSmsValidateCode(Text tel, Text code) {
    post("/v2/Login/SmsValidateCode", userAndApp().add("ValidateCode", code).add("Tel", tel),
         raise(EVENT_LOGIN_CHECK_SMS_VERIFY_CODE));
}

void QxApiRequest::requestGuestRegister(Text clientKey) {
    QxApiForm form;
    form.add("ProductKey", gameId())
        .add("ClientKey", clientKey)
        .add("Spm", theQxAppHelper->getSpm())
        .add("AppId", appId());
    post("/v2/User/Guest2", form, raise(EVENT_GUEST_REGISTER_FORM));
}

void QxApiRequest::requestGuestUpgrade(Text clientKey) {
    const auto onAnswer = [clientKey](bool ok, const QxApiResult& result) {
        hallEventBus().send(EVENT_GUEST_UPGRADE, ok, result, clientKey);
    };
    post("/v2/User/Guest/GenerateAccountAndPwd", QxApiForm().add("ProductKey", gameId()).add("ClientKey", clientKey),
         {this, onAnswer});
}

void QxApiRequest::requestUpgradeAccountVerifyImg(QxApiCallback callback) {
    get("/v2/Code/ValidateCode", lowerCaseUser().add("AppId", appId()), std::move(callback));
}

void QxApiRequest::requestValidateCode(Text code, Text tel, QxApiCallback callback) {
    post("/v2/Code/ValidateCode", user().add("ValidateCode", code).add("Tel", tel).add("AppId", appId()),
         std::move(callback));
}

void QxApiRequest::requestGuestNormal(Text userName, Text password, Text verifyCode, QxApiCallback callback) {
    QxApiForm form = user();
    form.add("UserName", userName).add("Password", password).add("VerifyCode", verifyCode).add("AppId", appId());
    post("/v2/user/GuestNormal", form, std::move(callback));
}

void QxApiRequest::requestRandomNickName() {
    const auto onAnswer = [](bool ok, Text name) { hallEventBus().send(EVENT_RANDOM_NICK_NAME, ok, name); };
    theQxApiClient->getTextFromUrl(_apiDomain + "/v2/User/RandomNick?" + userAndApp().text(), {this, onAnswer});
}

void QxApiRequest::requestGetBindMobile() {
    get("/v2/User/UserBindMobile", userAndApp(), raise(EVENT_GET_BIND_MOBILE_FORM));
}

void QxApiRequest::requstCertification(Text idNum, Text realName) {
    post("/v2/Security/IdCard", user().add("IdNum", idNum).add("RealName", realName), raise(EVENT_API_SECURITY));
}

void QxApiRequest::requestCheckBindInviteCode() {
    post("/v2/User/CheckBindingInviteCode", userAndApp(), raise(EVENT_CHECK_BIND_INVITE_CODE));
}

void QxApiRequest::requestBindInviteCode(Text code, QxApiCallback callback) {
    post("/v2/User/BindingInviteCode", user().add("InviteCode", code).add("AppId", appId()), std::move(callback));
}

void QxApiRequest::requestUserPurchaseCountCheck(int rechargeId) {
    post("/v2/Recharge/UserPurchaseCountCheck", user().add("RechargeId", rechargeId).add("AppId", appId()),
         raise(EVENT_CHECK_VIRGIN_RECHARGE));
}

void QxApiRequest::requestCreateOrder(int rechargeId, const PayPlugin& payPlugin, QxApiCallback callback) {
    QxApiForm form = user();
    form.add("RechargeId", rechargeId).add("AppId", appId()).add("Channel", payPlugin.getPluginName());
    form.add("platform", payPlugin.getPlatform()).add("OrderInfo", payPlugin.getOrderInfo());
    post("/v2/Recharge/Order", form, std::move(callback));
}

void QxApiRequest::requestCheckAppUpdate() {
    const std::pair<const char*, std::string> values[] = {
        {"$appversion$",
         theAppDelegateBase->getVersion() + "-" + thePlazaController->getPlazaAppInfo()->GetAppVersion()},
        {"$app$", theConfigMgr->GetAppName()},
        {"$channel$", theQxAppHelper->getAppChannel()},
        {"$percentile$", std::to_string(theRandom->between(1, 100))},
    };
    std::string url = _updateCheckTemplate;
    for (const auto& [mark, value] : values) url = text::replaceAll(url, mark, value);
    theQxApiClient->getDataFromUrl(url, raise(EVENT_CHECK_UPDATE));
}

void QxApiRequest::requestSingleTaskInfo(int questId, std::optional<int> game, std::optional<int> app) {
    QxApiForm form = user();
    form.add("QuestId", questId).add("GameId", game.value_or(gameId())).add("AppId", app.value_or(appId()));
    get("/v2/UserQuest", form, raise(EVENT_SINGLE_TASK));
}

void QxApiRequest::requestBoxRecordList(const std::vector<int>& gameIds) {
    std::vector<std::string> ids;
    for (const int id : gameIds) ids.push_back(std::to_string(id));
    QxApiForm form = lowerCaseUser();
    form.add("gameId", text::join(ids, "&")).add("appId", appId());
    form.add("TimeStamp", boxRecords().lastRoundLog.value_or(0));
    const auto onAnswer = [](bool ok, const QxApiResult& result) {
        if (result.IsSuccess) appendRoundLogs(result);
        hallEventBus().send(EVENT_BOX_RECORD_LIST, ok);
    };
    get("/v2/GameBox/RoundLogs", form, {this, onAnswer});
}

void QxApiRequest::requestAwardTicket2(int prizeTemplateId, int amount, const PrizeReceiver* receiver) {
    const QxApiForm form = user().add("PrizeTemplateId", prizeTemplateId).add("ExchangeAmount", amount);
    post("/v2/Prize/PrizeTicketExchange", withReceiver(form, receiver), raise(EVENT_AWARD_TICKET_EXCHANGE_FORM));
}

void QxApiRequest::requestAwardDetail(int prizeTemplateId) {
    post("/v2/Prize/PrizeTemplateDetail", user().add("PrizeTemplateId", prizeTemplateId).add("AppId", appId()),
         raise(EVENT_EXCHANGE_AWARD_DETAIL));
}

void QxApiRequest::requestPrizeDetail(int prizeId) {
    post("/v2/Prize/PrizeDetail", user().add("PrizeId", prizeId).add("AppId", appId()), raise(EVENT_PRIZE_DETAIL));
}

void QxApiRequest::requestPrizeExchange(int prizeId, const PrizeReceiver* receiver) {
    post("/v2/Prize/PrizeExchange", withReceiver(user().add("PrizeId", prizeId), receiver), raise(EVENT_PRIZE_ECHANGE));
}

void QxApiRequest::requestUserVipRank() {
    get("/v2/Rank/UserVipRank", lowerCaseUser().add("AppId", appId()).add("Spm", theQxAppHelper->getSpm()),
        raise(EVENT_USER_VIP_RANK));
}

void QxApiRequest::requestUserScoreRank() {
    QxApiForm form;
    form.add("AppId", appId())
        .add("GameId", gameId())
        .add("Uid", theMyself->GetId())
        .add("Key", theMyself->GetSessionKey());
    get("/v2/Rank/UserScoreRank", form, raise(EVENT_RANK_USER_INTEGRAL));
}

void QxApiRequest::requestEditRBStatus(int type, int status, QxApiCallback callback) {
    post("/v2/Rank/EditRBStatus", user().add("RBStatus", status).add("Type", type).add("AppId", appId()),
         std::move(callback));
}

void QxApiRequest::requestEditSignATure(Text text, QxApiCallback callback) {
    post("/v2/Rank/EditSignATure", user().add("SignATure", text).add("AppId", appId()), std::move(callback));
}

void QxApiRequest::requestAchievementMainList() {
    const auto store = [](const Json& list) { achievements().achievementMainList = list.map(decodeAchievement); };
    get(achievementPath("list"), user(),
        storeSorted("Achievements", "Sort", store, raise(EVENT_ACHIEVEMENT_MAIN_LIST)));
}

void QxApiRequest::requestAchievementSubList(int achievementId) {
    const auto store = [](const Json& list) { achievements().achievementSubList = list.map(decodeSubAchievement); };
    get(achievementPath(format("subitems/{}", achievementId)), user(),
        storeSorted("Achievements", "Sort", store, raise(EVENT_ACHIEVEMENT_SUB_LIST)));
}

void QxApiRequest::requestAchievementRewardList() {
    const auto store = [](const Json& list) { achievements().achievementBoxReward = list.map(decodeAchievementBox); };
    get(achievementPath("rewardList"), user(), storeSorted("Rewards", "ReqPoint", store));
}

void QxApiRequest::requestMyAchievementPt() {
    const auto onAnswer = [](bool, const QxApiResult& result) {
        if (result.IsSuccess) achievements().myAchivementPt = result["Point"].asInt();
    };
    get(achievementPath("point"), user(), {this, onAnswer});
}

void QxApiRequest::requestGetAchievementBoxReward(int rewardId) {
    post(achievementPath(format("reward/{}", rewardId)), user(), raise(EVENT_ACHIEVEMENT_GET_REWARD));
}

void QxApiRequest::requestUserLoginInfo() { get("/v2/Login/UserInfo", userAndApp(), raise(EVENT_USER_LOGIN_INFO)); }

void QxApiRequest::requestMonthCardState() {
    get("/v2/UserRechargeData/MonthCard", userAndApp(), raise(EVENT_MONTH_CARD_STATE));
}

void QxApiRequest::requestMonthCardReceive() {
    post("/v2/UserRechargeData/MonthCard", userAndApp(), raise(EVENT_MONTH_CARD_RECEIVE));
}

}  // namespace qx
