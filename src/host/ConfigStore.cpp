#include "host/ConfigStore.h"

#include "base/Log.h"
#include "base/Settings.h"
#include "engine/KeyValueStore.h"
#include "host/Config.h"
#include "host/Myself.h"

namespace qx {

namespace {

// Each table is in the order of its ids, so that an id is its row.
constexpr std::string_view URL_KEYS[] = {
    "urls.customface_download", "urls.autoupdate_check", "urls.create_order", "urls.api_domain",
    "urls.api_domain2",         "urls.activity",         "urls.market",       "urls.rank",
    "urls.gamereplay_download",
};
static_assert(std::size(URL_KEYS) == CONFIG_URL_GAMEREPLAY_DOWNLOAD + 1);

constexpr std::string_view NUMBER_KEYS[] = {
    "numbers.population_times",
    "numbers.bank_tip_times",
    "numbers.last_login_data",
    "numbers.last_activity_data",
    "numbers.last_task_data",
    "numbers.last_lottery_data",
    "numbers.lottery_time",
    "numbers.lottery_count",
    "numbers.population_rate",
    "numbers.ui_behave",
    "numbers.last_hall_scene",
    "numbers.unreadletter_count",
    "numbers.preferential_recharge_count",
    "numbers.sys_property",
    "numbers.upgrade_guest",
    "numbers.login_with_msapi",
    "numbers.pay_with_msapi",
    "numbers.only_match",
};
static_assert(std::size(NUMBER_KEYS) == CONFIG_UINT32_ONLY_MATCH + 1);

constexpr std::string_view FLAG_KEYS[] = {
    "flags.auto_ready",     "flags.poker_animation", "flags.record_bank_pwd",     "flags.only_game",
    "flags.govexamine",     "flags.show_app_share",  "flags.show_shop",           "flags.show_task",
    "flags.show_message",   "flags.show_activity",   "flags.show_recharge",       "flags.show_guest",
    "flags.show_login",     "flags.show_wechat",     "flags.show_login_btn",      "flags.show_lottery",
    "flags.show_market",    "flags.show_rank",       "flags.show_extra_activity", "flags.check_message",
    "flags.check_activity", "flags.show_animation",  "flags.channel_open",        "flags.store_examine",
};
static_assert(std::size(FLAG_KEYS) == CONFIG_BOOL_STORE_EXAMINE + 1);

constexpr std::string_view SWITCH_KEYS[] = {
    "switches.3rd_login_present",
    "switches.achievment",
    "switches.anti_addition_hide",
    "switches.bind_phone_hide",
    "switches.channel_hide",
    "switches.customer_service",
    "switches.diamond_hide",
    "switches.exchange_hide",
    "switches.first_recharge",
    "switches.game_box_hall_hide",
    "switches.game_box_share_hide",
    "switches.guide_flow",
    "switches.mdf_pw_upgrade_acc_hide",
    "switches.mobile_login",
    "switches.monthcard_btn_show",
    "switches.more_game",
    "switches.novice_boot",
    "switches.plaza_msg_bar",
    "switches.popup_open",
    "switches.recommend",
    "switches.relief_wealth",
    "switches.renamw_hide",
    "switches.replace_order_show",
    "switches.score_room_enter",
    "switches.score_room_enter_share",
    "switches.shop_dress",
    "switches.switchaccount_hide",
    "switches.version_btn_hide",
};
static_assert(std::size(SWITCH_KEYS) == SWITCH_OPT_VERSION_BTN_HIDE + 1);

constexpr std::string_view SWITCH_2_KEYS[] = {
    "switches.ad_reward_open",      "switches.code_share",  "switches.more_rechare", "switches.show_account_center",
    "switches.show_honorary_title", "switches.show_hpbean", "switches.show_pay_web",
};
static_assert(std::size(SWITCH_2_KEYS) == SWITCH_OPT_2_SHOW_PAY_WEB + 1);

template <class Name>
struct Word {
    std::string_view word;
    Name value;
};

constexpr Word<Platform> PLATFORMS[] = {
    {"android", Platform::Android}, {"ios", Platform::Ios}, {"windows", Platform::Windows}};
constexpr Word<AppClientType> CLIENT_TYPES[] = {
    {"plain", APP_CLIENT_PLAIN}, {"ruz", APP_CLIENT_RUZ}, {"brantel", APP_CLIENT_BRANTEL}};

template <class Name, std::size_t N>
Name settingWord(std::string_view key, const Word<Name> (&words)[N]) {
    const std::string value = text::toLower(text::trim(theSettings->string(key)));
    for (const auto& word : words)
        if (word.word == value) return word.value;
    log::error("the setting {} has the unknown value \"{}\"", key, value);
    return words[0].value;
}

template <std::size_t N>
std::string_view keyOf(const std::string_view (&keys)[N], int id) {
    assert(id >= 0 && static_cast<std::size_t>(id) < N);
    return keys[id];
}

// The user's own flags are kept in the user's config.ini, in a section of the host's.
std::string userFlagKey(ConfigBoolValues id) {
    return "Host." + std::string(keyOf(FLAG_KEYS, id).substr(std::string_view("flags.").size()));
}

UserId currentUser() { return theMyself ? theMyself->GetId() : 0; }

// The accounts are sealed, for they hold transformed passwords and tokens.
constexpr std::string_view ACCOUNTS_KEY = "host.accounts";

Json encode(const SavedAccount& account) {
    return Json::object({{"userId", account.userId},
                         {"userName", account.userName},
                         {"userPasswd", account.userPasswd},
                         {"loginType", account.loginType},
                         {"serialId", account.serialId},
                         {"mobilePhone", account.mobilePhone},
                         {"accessToken", account.accessToken},
                         {"tokenExpireTime", account.tokenExpireTime},
                         {"thirdPlatformId", account.thirdPlatformId},
                         {"oauthToken", account.oauthToken},
                         {"oauthTokenExpireTime", account.oauthTokenExpireTime},
                         {"refreshOauthToken", account.refreshOauthToken},
                         {"bankPasswd", account.bankPasswd},
                         {"customFaceId", account.customFaceId},
                         {"faceId", account.faceId},
                         {"lastLoginTime", account.lastLoginTime}});
}

SavedAccount decode(const Json& record) {
    return {.userId = record["userId"].asInt(),
            .userName = record["userName"].asString(),
            .userPasswd = record["userPasswd"].asString(),
            .loginType = static_cast<LoginType>(record["loginType"].asInt()),
            .serialId = record["serialId"].asString(),
            .mobilePhone = record["mobilePhone"].asString(),
            .accessToken = record["accessToken"].asString(),
            .tokenExpireTime = record["tokenExpireTime"].asInt64(),
            .thirdPlatformId = record["thirdPlatformId"].asInt(),
            .oauthToken = record["oauthToken"].asString(),
            .oauthTokenExpireTime = record["oauthTokenExpireTime"].asInt64(),
            .refreshOauthToken = record["refreshOauthToken"].asString(),
            .bankPasswd = record["bankPasswd"].asString(),
            .customFaceId = record["customFaceId"].asString(),
            .faceId = record["faceId"].asInt(),
            .lastLoginTime = record["lastLoginTime"].asInt64()};
}

void storeAccounts(const std::vector<SavedAccount>& accounts) {
    Json records = Json::array();
    for (const SavedAccount& account : accounts) records.push(encode(account));
    theProtectedStore->set(ACCOUNTS_KEY, std::move(records));
}

std::string withSeparator(const Path& folder) {
    std::string text = folder.string();
    if (!text.ends_with('/')) text += '/';
    return text;
}

}  // namespace

int ConfigStore::GetAppId() const { return theSettings->integer("app.id"); }

int ConfigStore::GetGameId() const { return theSettings->integer("app.game_id"); }

std::string ConfigStore::GetAppName() const { return theSettings->string("app.name"); }

AppClientType ConfigStore::GetAppType() const { return settingWord("app.client", CLIENT_TYPES); }

Platform ConfigStore::GetPlatform() const { return settingWord("device.platform", PLATFORMS); }

std::string ConfigStore::GetChannel() const { return theSettings->string("app.channel"); }

bool ConfigStore::IsAppVerified() const { return theSettings->flag("app.verified"); }

bool ConfigStore::GetBoolConfig(ConfigBoolValues id) const {
    if (currentUser() != 0) {
        const Config user(GetCurrentUserDir() + "config.ini");
        if (user.has(userFlagKey(id))) return user.GetBoolDefault(userFlagKey(id));
    }
    return theSettings->flag(keyOf(FLAG_KEYS, id));
}

void ConfigStore::WriteUserBoolConfig(ConfigBoolValues id, bool value) {
    if (currentUser() == 0) return log::warn("a user's flag is set while nobody is logged in");
    Config user(GetCurrentUserDir() + "config.ini");
    user.SetBool(userFlagKey(id), value);
    user.Save();
}

unsigned ConfigStore::GetUInt32Config(ConfigUInt32Values id) const {
    return static_cast<unsigned>(std::max<std::int64_t>(0, theSettings->int64(keyOf(NUMBER_KEYS, id))));
}

bool ConfigStore::HasSwitchOption(SwitchOption option) const { return theSettings->flag(keyOf(SWITCH_KEYS, option)); }

bool ConfigStore::HasSwitchOption2(SwitchOption2 option) const {
    return theSettings->flag(keyOf(SWITCH_2_KEYS, option));
}

std::string ConfigStore::GetUrl(ConfigUrlIndex index) const {
    return expandUrl(theSettings->string(keyOf(URL_KEYS, index)));
}

std::string ConfigStore::expandUrl(std::string_view url) const {
    return text::replaceAll(url, "$base$", theSettings->string("urls.base"));
}

std::string ConfigStore::GetDataDir() const { return withSeparator(thePaths->data); }

std::string ConfigStore::GetCurrentUserDir() const {
    return withSeparator(thePaths->data / "users" / std::to_string(currentUser()));
}

std::vector<SavedAccount> ConfigStore::GetAccountList() const {
    if (!theProtectedStore) return {};
    return theProtectedStore->get(ACCOUNTS_KEY).map(decode);
}

std::optional<SavedAccount> ConfigStore::GetLastLoginAccount() const {
    const auto accounts = GetAccountList();
    if (accounts.empty()) return {};
    return accounts.front();
}

std::optional<SavedAccount> ConfigStore::GetLastLoginAccountByType(LoginType type) const {
    for (const SavedAccount& account : GetAccountList())
        if (account.loginType == type) return account;
    return {};
}

std::optional<SavedAccount> ConfigStore::FindAccount(UserId userId) const {
    for (const SavedAccount& account : GetAccountList())
        if (account.userId == userId) return account;
    return {};
}

std::optional<SavedAccount> ConfigStore::FindAccount(std::string_view key) const {
    if (key.empty()) return {};
    for (const SavedAccount& account : GetAccountList())
        if (account.userName == key) return account;
    const auto userId = text::isDigits(key) ? text::toInt(key) : std::nullopt;
    return userId ? FindAccount(*userId) : std::nullopt;
}

// Saving is what a login does, so the account moves to the front.
void ConfigStore::SaveAccount(const SavedAccount& account) {
    auto accounts = GetAccountList();
    std::erase_if(accounts, [&](const SavedAccount& held) { return held.userId == account.userId; });
    accounts.insert(accounts.begin(), account);
    storeAccounts(accounts);
}

void ConfigStore::RemoveAccount(UserId userId) {
    auto accounts = GetAccountList();
    if (std::erase_if(accounts, [&](const SavedAccount& held) { return held.userId == userId; }) > 0)
        storeAccounts(accounts);
}

void ConfigStore::UpdateAccountOauthToken(UserId userId, std::string token, UnixTime expireTime,
                                          std::string refreshToken) {
    auto accounts = GetAccountList();
    const auto found = std::ranges::find(accounts, userId, &SavedAccount::userId);
    if (found == accounts.end()) return;
    found->oauthToken = std::move(token);
    found->oauthTokenExpireTime = expireTime;
    found->refreshOauthToken = std::move(refreshToken);
    storeAccounts(accounts);
}

std::string ConfigStore::GetSecret(std::string_view key) const {
    if (const Json& sealed = theProtectedStore->get(key); sealed.isString()) return sealed.asString();
    const std::string clear = theUserDefault->get(key).asString();
    if (!clear.empty()) {
        theProtectedStore->set(key, clear);
        theUserDefault->erase(key);
    }
    return clear;
}

void ConfigStore::SetSecret(std::string_view key, std::string_view value) {
    if (value.empty())
        theProtectedStore->erase(key);
    else
        theProtectedStore->set(key, std::string(value));
    theUserDefault->erase(key);
}

}  // namespace qx
