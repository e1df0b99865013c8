// The stores, the cached user values and the settings. The data files are in ConfigMgrFiles.cpp.
#include "hall/config/ConfigMgr.h"

#include "base/Log.h"
#include "base/Settings.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "hall/config/BuildEnv.h"
#include "hall/config/ClientString.h"
#include "hall/config/GameClientLibFiles.h"
#include "hall/config/HallConstants.h"
#include "hall/config/HallRecords.h"
#include "hall/config/HallUIDefine.h"
#include "hall/config/Helpers.h"
#include "hall/config/MallMapping.h"
#include "hall/config/QxAppHelper.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"

namespace qx {

namespace {

// Mirrors a user's INI file in plain fields, and answers the lobby's questions about settings,
// addresses, ad slots and pending orders. Tables tie an id to an INI key and a field:
// loadUserConfigValue fills the fields through them, and the write methods push one field back
// through the same row and save the store. Opening a store for another user does not refresh the
// fields, so loadUserConfigValue must run after a change of user before they are used again. The
// bank password and the upgrade account go to the protected store instead of an INI file.
template <class Id, class Value>
struct CachedKey {
    Id id;
    const char* key;
    Value UserConfigValues::*field;
};

using Values = UserConfigValues;

// The misspelt keys are those of the files already on players' devices.
constexpr CachedKey<ConfigStringValues, std::string> TEXT_KEYS[] = {
    {CONFIG_STRING_LAST_TASK_CLICK_DATE, "Hall.LastTaskClickDate", &Values::_lastTaskClickDate},
    {CONFIG_STRING_LAST_ACTIVE_CLICK_DATE, "Hall.LastActiveClickDate", &Values::_lastActiveClickDate},
    {CONFIG_STRING_LAST_MESSAGE_CLICK_DATE, "Hall.LastMessageClickDate", &Values::_lastMessageClickDate},
    {CONFIG_STRING_LAST_RECOMMEND_CLICK_DATE, "Hall.LastRecommendClickDate", &Values::_lastRecommendClickDate},
    {CONFIG_STRING_LAST_LOGIN_DATE, "Hall.LastLoginDate", &Values::_lastLoginDate},
    {CONFIG_STRING_LAST_ACTIVITY_DATE, "Hall.LastActivityDate", &Values::_lastActivityDate},
    {CONFIG_STRING_LAST_TASK_DATE, "Hall.LastTaskDate", &Values::_lastTaskDate},
    {CONFIG_STRING_LAST_LOTTERY_DATE, "Hall.LastLotteryDate", &Values::_lastLotteryDate},
    {CONFIG_STRING_LOTTERY_TIME, "Hall.LotteryTimeDate", &Values::_lotteryTime},
    {CONFIG_STRING_LAST_LOTTERY_CLICK_DATE, "Hall.LastLotteryClickDate", &Values::_lastLotteryClickDate},
    {CONFIG_STRING_FIRST_LOGIN_DATE, "Hall.FirstLoginDate", &Values::_firstLoginDate},
    {CONFIG_STRING_LAST_POPUP_FINISH_DATE, "Hall.LastPopupFinishDate", &Values::_lastPopupFinishDate},
    {CONFIG_STRING_FIRST_NOVICE_BOOT_DATE, "Hall.FirstNoviceBootDate", &Values::_firstNoviceBootDate},
    {CONFIG_STRING_ADDRESSEE_DETAIL, "Hall.AddresseeDetail", &Values::_addresseeDetail},
    {CONFIG_STRING_PREFERENTIAL_RECHARGE_DATE, "Hall.PreferentialRecharegeDate", &Values::_preferentialRechargeDate},
    {CONFIG_STRING_PROP_GUIDE_CONFIG, "Hall.PropGuideConfig", &Values::_propGuideConfig},
    {CONFIG_STRING_GAME_RECHARGE_LIMIT_SWITCH, "Hall.GameLimitRechargeSwitch", &Values::_gameLimitRechargeSwitch},
    {CONFIG_STRING_FIRST_LOGIN_SUCCESS, "Hall.FirsLoginSuccess", &Values::_firstLoginSuccess},
    {CONFIG_STRING_FIRST_QUICK_JOIN, "Hall.FirstQuickJoin", &Values::_firstQuickJoin},
    {CONFIG_STRING_BANK_PWD, "Hall.BankPwd", &Values::_bankPwd},
    {CONFIG_STRING_LAST_PASS_RECORD, "Hall.LastPassRecord", &Values::_lastPassRecord},
};

// A numeric value needs a row here to be both loaded and written back; without one, its field
// keeps whatever the code last put in it and a write saves the store without it.
constexpr CachedKey<ConfigUInt32Values, int> NUMBER_KEYS[] = {
    {CONFIG_UINT32_LAST_HALL_SCENE, "Hall.LastHallScene", &Values::_lastHallScene},
    {CONFIG_UINT32_LOTTERY_COUNT, "Hall.LotteryTodayCount", &Values::_lotteryCount},
    {CONFIG_UINT32_UNREADLETTER_COUNT, "Hall.UnreadLetterCount", &Values::_unreadLetterCount},
    {CONFIG_UINT32_PREFERENTIAL_RECHARGE_COUNT, "Hall.PreferentialRechargeCount", &Values::_preferentialRechargeCount},
};

// The parameter of plugins/DeveloperInfo.xml that holds each channel's rewarded-video slot.
constexpr std::pair<std::string_view, std::string_view> AD_SLOT_PARAMETERS[] = {
    {"HuaWei", "HuaweiRewardVideoAdID"},
    {"Oppo", "OPPORewardVideoAdID"},
    {"Vivo", "VivoPosID"},
    {"XiaoMi", "XiaomiRewardVideoAdID"},
};

// Kept apart from the user's config.ini, so writing an order does not touch the store held in
// _cfg.
constexpr const char* ORDER_FILE = "orderJson.ini";
constexpr const char* ORDER_KEY = "Hall.OrderInfo";

// Returns a pointer into the table itself, or null when the id has no row, so callers test it
// before use. The table must be a built-in array, since the iterator found is used as a plain
// pointer.
template <class Table, class Id>
auto* findKey(const Table& table, Id id) {
    const auto* row = std::ranges::find_if(table, [id](const auto& candidate) { return candidate.id == id; });
    return row == std::end(table) ? nullptr : row;
}

// The user id is part of the key because the protected store is shared by the users, unlike the
// INI files, which lie in each user's directory.
std::string sealedBankPwdKey(UserId userId) { return format("bankPwd.{}", userId); }

// Parses the file anew on each call. A file that can't be read is no error here, which is why the
// callers pass a default with every key they look up.
Config readPackagedIni(std::string_view path) {
    Config config;
    config.LoadText(theFileUtils->read(path).value_or(""));
    return config;
}

// The fallback goes through expandUrl just like a configured address, so both may hold
// placeholders such as $base$.
std::string readWebAddress(std::string_view key, std::string_view fallback) {
    return theConfigStore->expandUrl(readPackagedIni("config/Urls.ini").GetStringDefault(key, fallback));
}

// A missing label and a registration time of 0 both count as 0 days, so an unknown date reads like
// a registration just now. The cast comes before the division and keeps the fraction: 36 hours
// give 1.5 days, not 1.
double daysSinceRegistration(const UserLabels& labels) {
    const auto label = labels.values.find(HallConstants::UE_REGISTER_TIME);
    const UnixTime registered = label == labels.values.end() ? 0 : formatTimeString2Stamp(label->second);
    return registered == 0 ? 0 : static_cast<double>(thePlazaSession->GetServerTime() - registered) / SECONDS_PER_DAY;
}

}  // namespace

void ConfigMgr::loadConfig() {
    const Config file = readPackagedIni("config/config.ini");
    _apiStage = file.GetStringDefault("Public.ApiStage", "release");
    // The exchange returns the old flag and sets it in one step. The stage above is therefore read
    // on every call, while the settings below are read on the first call only, and later changes
    // to them survive another call.
    if (std::exchange(_publicSettingsLoaded, true)) return;
    // The field's current value is passed as the default, so an absent key leaves the initial
    // value from PublicSettings, here 30.
    _plazaSysMsgDiffTime = file.GetIntDefault("Public.PlazaSysMsgDiffTime", _plazaSysMsgDiffTime);
    _contactMaxCount = file.GetIntDefault("Public.ContactMaxCount", _contactMaxCount);
    _contactMaxApplyCount = file.GetIntDefault("Public.ContactMaxApplyCount", _contactMaxApplyCount);
    _contactMaxShowMsgCount = file.GetIntDefault("Public.ContactMaxShowMsgCount", _contactMaxShowMsgCount);
    _contactTeamSeatCnt = file.GetIntDefault("Public.ContactTeamSeatCnt", _contactTeamSeatCnt);
    _torvaneAppKey = file.GetStringDefault("Public.TorvaneAppKey", theSettings->string("lobby.torvane_app_key"));
}

Config& ConfigMgr::openUserStore(UserStore& store, std::string_view fileName, bool force) {
    // An unopened store has no user id, which compares unequal to any id, so the first call opens
    // the file. With user 7's store open and user 9 logged in, 7's store is saved and 9's file
    // takes its place in the same object.
    if (force || store.userId != theMyself->GetId()) {
        // Saving has to come before the reset, or changes still held in memory would be lost, also
        // when the same user's file is reread by force.
        if (store.userId) store.config.Save();
        store = {};  // lets go of the content, so that the file is read again
        store = {Config(Path(GetCurrentUserDir()) / fileName), theMyself->GetId()};
    }
    return store.config;
}

Config& ConfigMgr::getUserCfg(bool force) { return openUserStore(_cfg, "config.ini", force); }

Config& ConfigMgr::getUserPluginCfg(bool force) { return openUserStore(_pluginCfg, "plugin.ini", force); }

Config& ConfigMgr::getAppCfg(bool force) {
    if (_appCfg && !force) return *_appCfg;
    // The old content must reach the file before emplace destroys it and opens the file again.
    if (_appCfg) _appCfg->Save();
    return _appCfg.emplace(GetDataDir() + "appCfg.ini");
}

// The cached values belong to the user whose store was opened last, even once that user has logged out.
Config& ConfigMgr::storeOfCachedValues() { return _cfg.userId ? _cfg.config : getUserCfg(); }

void ConfigMgr::loadUserConfigValue() {
    // The forced open writes out pending changes and rereads the file. It also sets _cfg.userId,
    // which the password lookup below dereferences.
    const Config& store = getUserCfg(true);
    for (const auto& row : TEXT_KEYS) this->*row.field = store.GetStringDefault(row.key);
    for (const auto& row : NUMBER_KEYS) this->*row.field = store.GetIntDefault(row.key);
    // An older install left the password in the file, in clear.
    _bankPwd = theProtectedStore->get(sealedBankPwdKey(*_cfg.userId)).asString(_bankPwd);
}

void ConfigMgr::writeStringUserConfig(ConfigStringValues id) {
    // This comes first because it opens the store if none is open yet, and so guarantees the user
    // id that the password's key needs.
    Config& store = storeOfCachedValues();
    const bool isSecret = id == CONFIG_STRING_BANK_PWD;
    // The password reaches the protected store before its INI key is overwritten, so an older copy
    // in the file is not dropped until the new place has been written.
    if (isSecret) theProtectedStore->set(sealedBankPwdKey(*_cfg.userId), _bankPwd);
    if (const auto* row = findKey(TEXT_KEYS, id)) store.SetString(row->key, isSecret ? "" : this->*row->field);
    store.Save();
}

// An id without a row drops the value, and the call then merely saves the store.
void ConfigMgr::writeStringUserConfig(ConfigStringValues id, std::string value) {
    if (const auto* row = findKey(TEXT_KEYS, id)) this->*row->field = std::move(value);
    writeStringUserConfig(id);
}

// Answers from the cached field and opens no file, so the result is as fresh as the last load or
// change.
std::string ConfigMgr::getStringUserConfig(ConfigStringValues id) const {
    const auto* row = findKey(TEXT_KEYS, id);
    return row ? this->*row->field : "";
}

void ConfigMgr::writeIntUserConfig(ConfigUInt32Values id) {
    Config& store = storeOfCachedValues();
    if (const auto* row = findKey(NUMBER_KEYS, id)) store.SetInt(row->key, this->*row->field);
    store.Save();
}

// Flags have no key table, so the id plays no part and the call just saves the store.
void ConfigMgr::writeBoolUserConfig(ConfigBoolValues) { storeOfCachedValues().Save(); }

// Without an order, an object with no members is written over the old record, which
// loadPayOrderInfoJson reads back as no order.
void ConfigMgr::writePayOrderInfo(const std::optional<PayOrder>& order) {
    Json record = Json::object();
    if (order) {
        for (const auto& [key, value] : order->info()) record.set(key, value);
    }
    // Opened afresh in the directory of the current user, so a pending order stays with the user
    // who placed it.
    Config store(GetCurrentUserDir() + ORDER_FILE);
    store.SetString(ORDER_KEY, record.dump());
    store.Save();
}

std::optional<PayOrder> ConfigMgr::loadPayOrderInfoJson() {
    const Config store(GetCurrentUserDir() + ORDER_FILE);
    // A missing or unparsable record becomes a Json without members, which ends as nullopt below
    // instead of an error.
    const Json record = Json::parse(store.GetStringDefault(ORDER_KEY)).value_or(Json());
    PayOrderInfo info;
    for (const auto& [key, value] : record.members()) info[key] = value.asString();
    if (info.empty()) return std::nullopt;
    return PayOrder::of(info);
}

// The password goes last because it may contain semicolons itself; the guest serial and the user
// name must not, as the reader splits at the first two. The legacy entry is erased only after the
// new one is written.
void ConfigMgr::saveUpgradeAccount(std::string_view userName, std::string_view password, std::string_view guestSerial) {
    theProtectedStore->set(HallConstants::KEY_UPGRADE_GUEST_INFO, format("{};{};{}", guestSerial, userName, password));
    theUserDefault->erase(HallConstants::KEY_UPGRADE_GUEST_INFO);
}

UpgradeAccount ConfigMgr::getUpgradeAccount() const {
    const std::string legacy = theUserDefault->get(HallConstants::KEY_UPGRADE_GUEST_INFO).asString();
    // The protected entry wins, and the legacy text is used only when there is none.
    const auto parts = text::split(theProtectedStore->get(HallConstants::KEY_UPGRADE_GUEST_INFO).asString(legacy), ";");
    UpgradeAccount account;
    if (!parts.empty()) account.guestSerial = parts[0];
    if (parts.size() > 1) account.userName = parts[1];
    // Joins what the split took apart: "g1;ann;a;b" gives the serial "g1", the name "ann" and the
    // password "a;b". With fewer parts, the remaining fields stay absent.
    if (parts.size() > 2) account.password = text::join({parts.begin() + 2, parts.end()}, ";");
    return account;
}

std::string ConfigMgr::getPrivacyUrl() const { return readWebAddress("Policy.PrivacyUrl", "$base$/privacy-policy"); }

std::string ConfigMgr::getUserAgreementUrl() const {
    return readWebAddress("Policy.UserAgreementUrl", "$base$/user-agreement");
}

std::string ConfigMgr::getAccountManagerUrl(UserId userId, std::string_view key) const {
    std::string url =
        readWebAddress("Account.AccountMnager", "$base$/account/accountManage?appId=$appId$&userId=$userId$&key=$key$");
    url = text::replaceAll(url, "$appId$", std::to_string(GetAppId()));
    url = text::replaceAll(url, "$userId$", std::to_string(userId));
    // Encoding keeps the key within its own query parameter: "a&b" is sent as "a%26b". Being
    // replaced last, its text is not searched for the other placeholders.
    return text::replaceAll(url, "$key$", text::urlEncode(key));
}

bool ConfigMgr::isRUZClient() const { return GetAppType() == APP_CLIENT_RUZ; }

bool ConfigMgr::isBrantelClient() const { return GetAppType() == APP_CLIENT_BRANTEL; }

bool ConfigMgr::isOnlyMatch() const { return GetUInt32Config(CONFIG_UINT32_ONLY_MATCH) > 0; }

bool ConfigMgr::playsWithHappyBeans() const { return HasSwitchOption2(SWITCH_OPT_2_SHOW_HPBEAN); }

std::string ConfigMgr::getAdsPostionNum() const {
    if (GetPlatform() == Platform::Windows) return "relief";
    for (const auto& [channel, parameter] : AD_SLOT_PARAMETERS) {
        // The match is exact, including case, and the XML is loaded only once a channel matches.
        // On "Oppo" the Param named "OPPORewardVideoAdID" supplies the slot; if it is absent, the
        // result is empty.
        if (channel != theQxAppHelper->getAppChannel()) continue;
        const Xml developerInfo = GameClientLibFiles::loadXml("plugins/DeveloperInfo.xml");
        for (const Xml* param : developerInfo.child("ParamList").childrenNamed("Param")) {
            if (param->attribute("name") == parameter) return param->string("value");
        }
    }
    return {};
}

const HallCfg& ConfigMgr::getHallCfg() {
    // The table is chosen on the first call and kept. Every build other than the development one
    // gets the release table.
    if (!_hallCfg) _hallCfg = buildEnv() == ENUM_BUILD_DEV ? HallCfg::development() : HallCfg::release();
    return *_hallCfg;
}

// What the gift shows is what the first login gave: the local world's starting eggs.
std::vector<LoginReward> ConfigMgr::getLoginRewards() const {
    return {{10000, ClientString::STRING_SCORE_TYPE_WEALTH, HallUIDefine::Images::WEALTH_ICON}};
}

int ConfigMgr::getMallId(int id) const { return MallMapping::convertToDebugMallId(id); }

// Without an id the build table's default is used, and it passes through the same mapping as a
// given id.
int ConfigMgr::getMallInstantId(std::optional<int> id) {
    return MallMapping::convertToDebugMallInstId(id.value_or(getHallCfg().mallInstantId));
}

// True as soon as one row of the table holds, and a row holds only if all three of its conditions
// do. A table without rows gives false.
bool ConfigMgr::isAdvertisingSuggest() {
    const UserLabels* stored = _userLabels();
    // A named local, because labels may refer to it until the end of the method. With no labels,
    // the amount paid and the days both count as 0.
    const UserLabels noLabels;
    const UserLabels& labels = stored ? *stored : noLabels;
    const double paid = labels.number(HallConstants::UE_PAY_TOTAL).value_or(0);
    const double days = daysSinceRegistration(labels);
    const Money currency = playsWithHappyBeans() ? theMyself->GetHpBeen() : theMyself->GetWealth();
    // An empty condition sets no limit, so a row with only registTime filled in depends on the
    // days alone, and a row with all three empty matches every user.
    const auto holds = [](const std::string& condition, double value) {
        return condition.empty() || simpleConditionJudge(condition, value);
    };
    return std::ranges::any_of(getHallCfg().AdvertisingSuggest, [&](const AdvertisingSuggestRow& row) {
        return holds(row.pay, paid) && holds(row.registTime, days) && holds(row.currency, currency);
    });
}

}  // namespace qx
