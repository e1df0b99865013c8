// The rows of the pop-up queue. A row that shows its dialog gives it back, so that the queue can go on when it closes.
#include "hall/core/PopCommond.h"

#include "base/Clock.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/KeyValueStore.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/Helpers.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/AppAds.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/PlazaQuestMgr.h"
#include "hall/routes/PopUpRoutes.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"
#include "host/PlazaController.h"
#include "host/channel/ChannelSdk.h"
#include "host/channel/UserPlugin.h"

#include <algorithm>

namespace qx {

namespace {

constexpr std::string_view ENTER_NAME = "popup";
constexpr const char* REAL_NAME_DATE_FORMAT = "%y/%m/%d";
constexpr std::string_view KEY_MODIFY_USER_INFO = "PopCommond.ModifyUserInfo";
constexpr std::string_view KEY_DIGITAL_SIGN_IN = "PopCommond.digitalSignIn";
constexpr int ROUNDS_WITHOUT_RECORD = 99;
constexpr double QUALIFYING_WIN_RATE = 0.5;

std::string realNameToday() { return formatTime(theClock->now(), REAL_NAME_DATE_FORMAT); }

Node* ownDialog(const PopItem& item, Node* (*make)()) {
    if (!item.src.empty()) return PopCommond::popUpWithSrc(item.src);
    return PopCommond::popUpWithLayer(make());
}

// Once a day by the date in the field: true when the date was not today, and it is today now.
bool takeToday(std::string& field, ConfigStringValues id) {
    const std::string today = todayText();
    if (field == today) return false;
    theConfigMgr->writeStringUserConfig(id, today);
    return true;
}

Node* onceADay(const PopItem& item, std::string& field, ConfigStringValues id, Node* (*make)()) {
    return takeToday(field, id) ? ownDialog(item, make) : nullptr;
}

bool always(const PopItem&) { return true; }

int roundsPlayed() {
    const UserGameInfo* info = theMyself->FindUserGameInfo(theConfigMgr->GetGameId());
    if (!info) return ROUNDS_WITHOUT_RECORD;
    return info->winRound + info->lostRound + info->drawRound + info->fleeRound + info->breakRound;
}

// A plug-in dialog of a row, when the plug-in's module says that it is due.
Node* pluginDialog(std::string_view pluginName, std::string_view moduleName, std::string_view dialog) {
    if (!askPluginModule(pluginName, moduleName).value_or(false)) return nullptr;
    return PopCommond::popUpWithLayer(requirePlugin(pluginName, dialog));
}

// The rows

Node* popActivity(const PopItem& item) {
    return onceADay(item, theConfigMgr->_lastActivityDate, CONFIG_STRING_LAST_ACTIVITY_DATE, [] {
        return PopCommond::openedBy([] { theQxClientLogic->processAppUrl("rodive://goto_activity?"); });
    });
}

Node* popSignIn(const PopItem& item) {
    return onceADay(item, theConfigMgr->_lastLoginDate, CONFIG_STRING_LAST_LOGIN_DATE,
                    [] { return PopCommond::openedBy([] { theQxClientLogic->gotoSignIn(); }); });
}

Node* popTask(const PopItem& item) {
    return onceADay(item, theConfigMgr->_lastTaskDate, CONFIG_STRING_LAST_TASK_DATE,
                    [] { return ROUTE_TASK.create(); });
}

Node* popLottery(const PopItem& item) {
    return onceADay(item, theConfigMgr->_lastLotteryDate, CONFIG_STRING_LAST_LOTTERY_DATE,
                    &GameClientLibUtil::requireLottery);
}

Node* popGuide(const PopItem& item) {
    if (!theConfigMgr->_firstLoginDate.empty()) return nullptr;
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_FIRST_LOGIN_DATE, todayText());
    return ownDialog(item, [] { return ROUTE_GUIDE.create(); });
}

bool guestTipNotShown(const PopItem&) { return !theUserDefault->get(HallConstants::KEY_UPGRADE_GUEST_TIPED).asBool(); }

Node* popGuestAccountTip(const PopItem&) {
    const UpgradeAccount upgrade = theConfigMgr->getUpgradeAccount();
    const std::string userName = upgrade.userName.value_or("");
    const std::string password = upgrade.password.value_or("");
    const auto account = theConfigMgr->FindAccount(userName);
    if (account && !userName.empty() && account->userPasswd != thePlazaController->getUserPassword(password)) {
        theUserDefault->set(HallConstants::KEY_UPGRADE_GUEST_TIPED, true);
        return nullptr;
    }
    if (theUserDefault->get(HallConstants::KEY_UPGRADE_GUEST_TIPED).asBool() || userName.empty() ||
        theMyself->GetAccount() != userName)
        return nullptr;
    theUserDefault->set(HallConstants::KEY_UPGRADE_GUEST_TIPED, true);
    return PopCommond::popUpWithLayer(ROUTE_GUEST_ACCOUNT_TIP.create(userName, password));
}

bool bindTipActive(const PopItem&) {
    return !theMyself->IsBindMobile() && theQxAppHelper->isAppChannel(AppChannel::Release);
}

Node* popBindTip(const PopItem&) {
    if (theMyself->IsBindMobile()) return nullptr;
    Config& config = theConfigMgr->getUserCfg();
    const std::string today = todayText();
    if (config.GetStringDefault(HallConstants::KEY_STRING_HALL_MOBILE_BIND_TIPDATE) == today) return nullptr;
    config.SetString(HallConstants::KEY_STRING_HALL_MOBILE_BIND_TIPDATE, today);
    config.Save();
    return PopCommond::popUpWithLayer(ROUTE_ACCOUNT_BIND_TIP.create());
}

Node* popTodayRecord(const PopItem&) {
    const auto& record = thePUtil->getTodayRecordData();
    if (!record || record->winRate < QUALIFYING_WIN_RATE || record->uid != theMyself->GetId()) return nullptr;
    return PopCommond::popUpWithLayer(ROUTE_TODAY_RECORD.create());
}

// The promotion plug-in opens its games' dialogs one after another through its button, and ends the item once the
// last has closed. Following the first dialog would end the item under the second, so the queue follows the button.
Node* popPromotionGame(const PopItem&) {
    const auto* run = theModules->find<PluginPopUpRun>(pluginModuleName("PromotionGame", "PromotionGameModule"));
    return run ? run->start() : nullptr;
}

Node* popUpdatedVersion(const PopItem&) {
    return pluginDialog("UpdatedVersion", "UpdatedVersionModule", "UpdatedVersionLayer");
}

bool modifyUserInfoActive(const PopItem&) {
    if (GameClientLibUtil::isWechatLogin()) return false;
    return roundsPlayed() >= theConfigMgr->getHallCfg().ModifyUserInfoRoundCount &&
           !theConfigMgr->getUserCfg().GetBoolDefault(KEY_MODIFY_USER_INFO);
}

Node* popModifyUserInfo(const PopItem&) {
    const OwnedItem* item = theMyself->GetItemByID(theConfigMgr->getHallCfg().newUserLaleItemId);
    Config& config = theConfigMgr->getUserCfg();
    if (!item || item->timeExpired == 0 || item->timeExpired <= theClock->now() ||
        config.GetBoolDefault(KEY_MODIFY_USER_INFO))
        return nullptr;
    config.SetBool(KEY_MODIFY_USER_INFO, true);
    config.Save();
    Node* guide = ROUTE_MODIFY_USER_INFO_GUIDE.create();
    if (auto* named = dynamic_cast<EnterNamed*>(guide)) named->setEnterName(std::string(ENTER_NAME));
    return detail::showScreen(guide, ROUTE_MODIFY_USER_INFO_GUIDE.zOrder);
}

Node* popDigitalSignIn(const PopItem&) {
    const std::string module = pluginModuleName("DigitalSignIn", "DigitalSignInModule");
    Config& config = theConfigMgr->getUserCfg();
    const std::string today = todayText();
    if (!theModules->exists(module) || config.GetStringDefault(KEY_DIGITAL_SIGN_IN) == today) return nullptr;
    config.SetString(KEY_DIGITAL_SIGN_IN, today);
    config.Save();
    return pluginDialog("DigitalSignIn", "DigitalSignInModule", "NewDigitalSignInLayer");
}

bool vivoActive(const PopItem&) { return theQxAppHelper->isAppChannel(AppChannel::Vivo, ChannelCase::Any); }
Node* popVivoPrivileged(const PopItem&) {
    return pluginDialog("VivoPrivileged", "VivoPrivilegedModule", "VivoPrivilegedLayer");
}

bool advertisingActive(const PopItem&) { return AppAds::isSupportAd(); }

Node* popAdvertising(const PopItem&) {
    if (!theModules->exists(pluginModuleName("Advertising", "AdvertisingLayer")) ||
        !theConfigMgr->isAdvertisingSuggest())
        return nullptr;
    return PopCommond::popUpWithLayer(requirePlugin("Advertising", "AdvertisingLayer"));
}

bool realNameTaskActive(const PopItem&) {
    return theConfigMgr->getUserCfg().GetStringDefault(HallConstants::KEY_STRING_REAL_NAME_TIP_DATE) != realNameToday();
}

Node* popRealNameTask(const PopItem&) {
    Config& config = theConfigMgr->getUserCfg(true);
    const std::optional<int> questId = theConfigMgr->getHallCfg().RealNameQuestId;
    const PlazaQuest* quest = questId ? thePlazaQuestMgr->getQuestById(*questId) : nullptr;
    if (!config.GetBoolDefault(HallConstants::KEY_BOOL_REAL_NAME_INVITED) || !quest || quest->IsRewarded())
        return nullptr;
    config.SetString(HallConstants::KEY_STRING_REAL_NAME_TIP_DATE, realNameToday());
    config.Save();
    return detail::showScreen(requirePlugin("RealNameTask", "RealNameTaskLayer"), 0);
}

bool configFlag(ConfigBoolValues id) { return theConfigMgr->GetBoolConfig(id); }

constexpr PopCommond::Row ROWS[] = {
    {PopEvent::Activity, [](const PopItem&) { return configFlag(CONFIG_BOOL_SHOW_ACTIVITY); }, popActivity},
    {PopEvent::SignIn, always, popSignIn},
    {PopEvent::Task, [](const PopItem&) { return configFlag(CONFIG_BOOL_SHOW_TASK); }, popTask},
    {PopEvent::Lottery, [](const PopItem&) { return configFlag(CONFIG_BOOL_SHOW_LOTTERY); }, popLottery},
    {PopEvent::Guide, always, popGuide},
    {PopEvent::GuestAccountTip, guestTipNotShown, popGuestAccountTip},
    {PopEvent::BindTip, bindTipActive, popBindTip},
    {PopEvent::TodayRecord, always, popTodayRecord},
    {PopEvent::PromotionGame, always, popPromotionGame},
    {PopEvent::UpdatedVersion, always, popUpdatedVersion},
    {PopEvent::ModifyUserInfo, modifyUserInfoActive, popModifyUserInfo},
    {PopEvent::DigitalSignIn, always, popDigitalSignIn},
    {PopEvent::VivoPrivileged, vivoActive, popVivoPrivileged},
    {PopEvent::Advertising, advertisingActive, popAdvertising},
    {PopEvent::RealNameTask, realNameTaskActive, popRealNameTask},
};

constexpr bool rowsInOrder() {
    for (std::size_t index = 0; index < std::size(ROWS); ++index)
        if (ROWS[index].event != static_cast<PopEvent>(index)) return false;
    return std::size(ROWS) == static_cast<std::size_t>(PopEvent::RealNameTask) + 1;
}
static_assert(rowsInOrder(), "one row for each PopEvent, in the order of the enum");

}  // namespace

std::optional<bool> askPluginModule(std::string_view pluginName, std::string_view moduleName) {
    const PluginCheck* module = theModules->find<PluginCheck>(pluginModuleName(pluginName, moduleName));
    if (!module) return std::nullopt;
    return (*module)();
}

namespace PopCommond {

const Row& findRow(PopEvent event) { return ROWS[static_cast<std::size_t>(event)]; }

Node* popUpBase(const PopItem& item) {
    if (!item.url.empty()) return runUrlForDialog(item.url);
    if (!item.src.empty()) return popUpWithSrc(item.src);
    return nullptr;
}

Node* popUpWithSrc(std::string_view modulePath) {
    const std::string name(modulePath);
    return popUpWithLayer(Route<>{name.c_str()}.create());
}

Node* popUpWithLayer(Node* dialog, int zOrder) {
    if (!dialog) return nullptr;
    if (auto* named = dynamic_cast<EnterNamed*>(dialog)) named->setEnterName(std::string(ENTER_NAME));
    return detail::showScreen(dialog, zOrder);
}

Node* runUrlForDialog(std::string_view url) {
    return openedBy([url] { theQxClientLogic->processAppUrl(url); });
}

Node* openedBy(const std::function<void()>& action) {
    Scene* scene = theDirector->runningScene();
    const Scene* next = theDirector->nextScene();
    std::vector<Weak<Node>> before;
    if (scene)
        for (Node* child : scene->children()) before.emplace_back(child);
    action();
    if (Scene* replacing = theDirector->nextScene(); replacing && replacing != next) return replacing;
    if (!scene || theDirector->runningScene() != scene) return nullptr;
    Node* opened = nullptr;
    for (Node* child : scene->children()) {
        const bool old = std::ranges::any_of(before, [child](const Weak<Node>& known) { return known == child; });
        if (!old && (!opened || child->zOrder() >= opened->zOrder())) opened = child;
    }
    return opened;
}

}  // namespace PopCommond

}  // namespace qx
