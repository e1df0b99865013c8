/*
 * Each event is built as a JSON object and handed with its id to theAnalyticsMgr through send(),
 * while attribution events take a path of their own that depends on the app's spm. Several events
 * come in pairs: a first call notes a time, a balance or a scene in a member, and a later one
 * derives its fields from that. So startLogin() has to come before logLoginEvent(),
 * logGameUpdateStart() before the end or error of the update, and beginQuickStart() before
 * logClickQuickStart(); without the first call the later event is not sent. Events about a
 * purchase share one group of item fields, and those about a room another.
 */
#include "hall/mgrs/AnalyticsHelper.h"

#include "base/Json.h"
#include "base/Text.h"
#include "hall/config/AnalyticsEventDefine.h"
#include "hall/config/QxAppHelper.h"
#include "hall/mgrs/HallCacheMgr.h"
#include "hall/mgrs/HallDataMgr.h"
#include "host/Myself.h"
#include "host/channel/AnalyticsMgr.h"
#include "host/channel/PayPlugin.h"

namespace qx {

using namespace AnalyticsEventDefine;

namespace {

using Fields = std::initializer_list<Json::Member>;

// Half an hour (30 * 60 * 1000 ms). A login that took longer is left out altogether, not cut down
// to this value.
constexpr std::int64_t LONGEST_LOGIN_MS = 1'800'000;
// A share that reports success sooner was not really sent.
constexpr UnixTime SHORTEST_SHARE_SECONDS = 3;
// Sent as the discount of an item that carries none.
constexpr double NO_DISCOUNT = 100;
constexpr std::string_view ATTRIBUTED_SPM = "9.44524";
// The limit itself still passes: 10,000,000 is accepted and 10,000,001 is reported.
constexpr std::int64_t MAX_QUEST_ID = 10'000'000;

// The body carries a group of fields prepared elsewhere, such as purchaseFields(), and the event's
// own fields are added to it. It is taken by value, so adding them leaves the caller's object
// alone.
void send(const char* eventId, Fields fields, Json body = Json::object()) {
    for (const auto& [key, value] : fields) body.set(key, value);
    theAnalyticsMgr->LogEventWithJsonString(eventId, body.dump());
}

// The spm has to match the constant exactly; for any other the event is dropped without a trace.
void sendAttribution(const char* name) {
    if (theQxAppHelper->getSpm() == ATTRIBUTED_SPM) theAnalyticsMgr->LogAttributionEvent(name);
}

std::string orUnknown(const std::string& name) { return name.empty() ? "unknown" : name; }
// Some events carry their flag as the text "true" or "false", others as a JSON boolean. The two
// differ for whoever reads the events, so keep each event's form.
const char* asText(bool flag) { return flag ? "true" : "false"; }
// Any platform other than Friend is reported as "moments".
const char* shareObject(SharePlatform platform) { return platform == SharePlatform::Friend ? "wechat" : "moments"; }

// Only an absent reason falls back on the cache; an empty one that was passed goes out empty. The
// cache is read at the moment of logging, so an event that relies on it must be logged before
// resetPurchaseCache() clears the trigger.
std::string jumpReasonOr(const std::optional<std::string>& reason) {
    return reason ? *reason : theHallCacheMgr->getTriggerType();
}

// An item without an original price or a discount counts as sold at full price: with a price of 6
// it gives original_price 6, item_discount 100, current_price 6 and recharge_num 6.
Json purchaseFields(const std::string& enterType, const std::string& openType, const RechargeItem& item) {
    return Json::object({{"enter_type", enterType},
                         {"open_type", openType},
                         {"item_Id", item.id},
                         {"item_name", orUnknown(item.name)},
                         {"original_price", item.original_price.value_or(item.price)},
                         {"item_discount", item.discount.value_or(NO_DISCOUNT)},
                         {"current_price", item.price},
                         {"recharge_num", item.price}});
}

Json roomFields(const AnalyticsHelper::Room& room) {
    return Json::object(
        {{"game_id", std::to_string(room.gameId)}, {"room_id", std::to_string(room.roomId)}, {"room_name", room.name}});
}

}  // namespace

AnalyticsHelper::AnalyticsHelper() { theAnalyticsMgr->mutePlainEvents(); }

// The running time of theHallDataMgr moves only at its ticks, so durations measured with it are as
// coarse as those ticks. Calling this again restarts the measurement.
void AnalyticsHelper::startLogin() { _loginStartMs = theHallDataMgr->getRunningMs(); }

void AnalyticsHelper::login(std::int64_t userId) { theAnalyticsMgr->Login(std::to_string(userId)); }

void AnalyticsHelper::logLoginEvent(int resultCode) {
    // Taking the start also empties it, so a second result for the same login reports nothing
    // until startLogin() runs again.
    const auto start = std::exchange(_loginStartMs, {});
    // Without a start the time becomes -1, which the range check below rejects. A real time of 0,
    // when start and result fall within one tick, is still reported.
    const std::int64_t time = start ? theHallDataMgr->getRunningMs() - *start : -1;
    if (time < 0 || time > LONGEST_LOGIN_MS) return;
    send(EVENT_ID_LOGIN,
         {{"login_time_ms", time}, {"login_result", resultCode == 0}, {"login_error_code", resultCode}});
}

void AnalyticsHelper::logUserRealName(bool isRealName) {
    send(EVENT_ID_REAN_NAME_DISTINGUISH, {{"is_user_real_name", asText(isRealName)}});
}

void AnalyticsHelper::logPurchaseOpenEvent(Text enterType, Text openType, Reason jumpReason) {
    send(EVENT_ID_PURCHASE_PAGE_OPEN,
         {{"enter_type", enterType}, {"open_type", openType}, {"recharge_jump_reason", jumpReasonOr(jumpReason)}});
}

// A click has no way of payment yet, so it sends the item fields alone; the order and the result
// add recharge_type to the same group.
void AnalyticsHelper::logPurchaseItemClick(Text enterType, Text openType, const RechargeItem& item) {
    send(EVENT_ID_PURCHASE_ITEM_CLICK, {}, purchaseFields(enterType, openType, item));
}

void AnalyticsHelper::logPurchaseCreateOrder(Text enterType, Text openType, const RechargeItem& item,
                                             Text rechargeType) {
    send(EVENT_ID_PURCHASE_CREATE_ORDER, {{"recharge_type", rechargeType}}, purchaseFields(enterType, openType, item));
}

void AnalyticsHelper::logPurchaseResult(Text enterType, Text openType, const RechargeItem& item, Text rechargeType,
                                        int payResult, Reason jumpReason) {
    // Every code other than success and cancel is reported as "fail".
    const char* result = payResult == kPaySuccess ? "success" : payResult == kPayCancel ? "cancel" : "fail";
    send(EVENT_ID_PURCHASE_RESULT,
         {{"recharge_type", rechargeType},
          {"recharge_jump_reason", jumpReasonOr(jumpReason)},
          {"recharge_result", result}},
         purchaseFields(enterType, openType, item));
}

void AnalyticsHelper::logVcoinPackClick(int mallItemId) {
    // The balance before the payment, kept per item for logVcoinPackPayResult(). A further click
    // on the same item replaces it.
    _vcoinBalances[mallItemId] = theMyself->GetGold();
    send(EVENT_ID_VCOIN_PACK_CLICK, {{"mall_item_id", std::to_string(mallItemId)}});
}

// The reported remainder is the balance at the click less the cost, never below 0: 500 at the
// click and a cost of 300 give 200, a cost of 800 gives 0. If no click was logged for the item,
// the balance counts as 0.
void AnalyticsHelper::logVcoinPackPayResult(int mallItemId, std::int64_t cost, bool ok, int errorCode) {
    send(EVENT_ID_VCOIN_PACK_RESULT,
         {{"mall_item_id", std::to_string(mallItemId)},
          {"vcoin_num_cost", cost},
          {"pay_success_take_num_vcoin", std::max<std::int64_t>(0, _vcoinBalances[mallItemId] - cost)},
          {"recharge_result", ok ? "success" : "fail"},
          {"recharge_error_code", std::to_string(errorCode)}});
}

void AnalyticsHelper::logShareShow(std::int64_t shareId, Text name, bool isCustom, SharePlatform platform) {
    // Kept per share id, so logShareOut() must be given the same id to measure how long the share
    // took.
    _shareShowTimes[shareId] = theClock->now();
    send(EVENT_ID_SHARE_SHOW, {{"share_id", std::to_string(shareId)},
                               {"share_name", orUnknown(name)},
                               {"share_select", isCustom ? "custom" : "auto"},
                               {"share_object", shareObject(platform)}});
}

void AnalyticsHelper::logShareOut(std::int64_t shareId, Text name, SharePlatform platform, ShareResult shareResult) {
    // The limit is inclusive: a share shown at second 100 is too quick at 102 and long enough at
    // 103.
    const bool tookTime = theClock->now() - _shareShowTimes[shareId] >= SHORTEST_SHARE_SECONDS;
    // Success needs both the platform's success code and enough time since the share was shown.
    // The event is sent in either case.
    send(EVENT_ID_SHARE_OUT, {{"share_id", std::to_string(shareId)},
                              {"share_name", orUnknown(name)},
                              {"share_object", shareObject(platform)},
                              {"share_out_is_success", shareResult == kShareSuccess && tookTime}});
}

void AnalyticsHelper::logAdVideoIn(Text id, Text name) {
    send(EVENT_ID_AD_VIDEO_IN, {{"video_in_id", id}, {"video_in_name", orUnknown(name)}});
}

void AnalyticsHelper::logAdVideoShow(Text id, Text name, bool ok) {
    send(EVENT_ID_AD_VIDEO_SHOW,
         {{"video_ad_id", id}, {"video_ad_name", orUnknown(name)}, {"video_show_is_success", ok}});
}

void AnalyticsHelper::logAdVideoOut(Text id, bool ok) {
    send(EVENT_ID_AD_VIDEO_OUT, {{"video_ad_id", id}, {"video_out_is_success", ok}});
}

void AnalyticsHelper::logOpenRelief(Text scene) {
    // An empty scene goes out as "other", so that the field is never blank.
    send(EVENT_ID_OPEN_RELIEF, {{"alms_page_scenes", scene.empty() ? "other" : scene}});
}

void AnalyticsHelper::logGetRelief(bool ok, int giftPkgId, std::int64_t wealth) {
    send(EVENT_ID_GET_RELIEF,
         {{"giftpkg_id", std::to_string(giftPkgId)}, {"wealth_num_get", wealth}, {"is_alms_receive_success", ok}});
}

void AnalyticsHelper::logSignIn(int signInId, int dayId, int giftPkgId, std::int64_t wealth) {
    send(EVENT_ID_SIGNIN, {{"signin_id", std::to_string(signInId)},
                           {"signin_day_id", std::to_string(dayId)},
                           {"giftpkg_id", std::to_string(giftPkgId)},
                           {"wealth_num_get", wealth}});
}

void AnalyticsHelper::logOpenActivPage(Text activId, Text fromScene) {
    send(EVENT_ID_OPEN_ACTIIV_PAGE, {{"activ_id", activId},
                                     {"activ_from_scenes", fromScene},
                                     {"activ_page_open_time", formatTime(theClock->now())}});
}

void AnalyticsHelper::logClickActivButton(Text activId, Text scene, Text backup) {
    send(EVENT_ID_CLICK_ACTIV_BUTTON,
         {{"activ_id", activId}, {"activ_click_scenes", scene}, {"activ_special_backup", backup}});
}

void AnalyticsHelper::logGameUpdateStart(const App& app) {
    send(EVENT_ID_GAME_UPDATE_START, {{"game_module_name", app.name}});
    // Starts are kept per game, so updates of several games can overlap. A new start of the same
    // game replaces the old one.
    _downloadStartMs[app.gameId] = theHallDataMgr->getRunningMs();
}

void AnalyticsHelper::logGameUpdateEnd(const App& app) {
    // A time of 0 means that no start is known or that no tick has passed since it; in both cases
    // the event is skipped.
    if (const auto time = downloadTime(app); time > 0)
        send(EVENT_ID_GAME_UPDATE_END, {{"game_module_name", app.name}, {"download_time_ms", time}});
}

void AnalyticsHelper::logGameUpdateError(const App& app, Text reason) {
    if (const auto time = downloadTime(app); time > 0)
        send(EVENT_ID_GAME_UPDATE_ERR,
             {{"game_module_name", app.name}, {"download_time_ms", time}, {"error_reason", reason}});
}

// Looks the start up with find() and leaves it in place, so asking neither adds an entry for an
// unknown game nor uses up a known one.
std::int64_t AnalyticsHelper::downloadTime(const App& app) const {
    const auto start = _downloadStartMs.find(app.gameId);
    return start == _downloadStartMs.end() ? 0 : theHallDataMgr->getRunningMs() - start->second;
}

void AnalyticsHelper::logClickQuickStart(const Room& room) {
    // The scene is taken out of the member, so one beginQuickStart() yields at most one event, and
    // entering a room in another way yields none.
    if (const auto scene = std::exchange(_quickStartScene, {}))
        send(EVENT_ID_CLICK_QUICK_START, {{"quick_start_scenes", *scene}}, roomFields(room));
}

// Code 0 means the room was entered. The event is sent for failures too, with the reason given by
// the caller.
void AnalyticsHelper::logClickRoomButton(const Room& room, int errorCode, Text reason) {
    send(EVENT_ID_CLICK_ROOM_BUTTON, {{"is_enter_room_success", asText(errorCode == 0)}, {"room_error_reason", reason}},
         roomFields(room));
}

void AnalyticsHelper::logEnterNoviceBoot(bool started) {
    send(EVENT_ID_ENTER_NOVICE_BOOT, {{"is_tutorial_start", started}});
}

void AnalyticsHelper::logNoviceBootGuide(Text step) { send(EVENT_ID_NOVICE_BOOT_GUIDE, {{"tiro_game_guide", step}}); }

void AnalyticsHelper::logAppErrorMessage(Text source, Text message, int code) {
    send(EVENT_ID_APP_ERROR_MESSAGE, {{"error_source", source},
                                      {"error_message", message},
                                      {"error_code", std::to_string(code)},
                                      {"error_time", formatTime(theClock->now())}});
}

void AnalyticsHelper::logKwaiRegisterEvent() { sendAttribution("KWAI_EVENT_REGISTER"); }

void AnalyticsHelper::logKwaiPayEvent() { sendAttribution("KWAI_EVENT_PAY"); }

void AppErrorChecker::checkQuestId(std::int64_t questId, std::string_view where) {
    if (questId > MAX_QUEST_ID) theAnalyticsHelper->logAppErrorMessage("Quest", format("{} QuestId Error", where), 0);
}

void AppErrorChecker::checkQuest(const PlazaQuest& quest, std::string_view where) {
    checkQuestId(quest.GetId(), where);
}

}  // namespace qx
