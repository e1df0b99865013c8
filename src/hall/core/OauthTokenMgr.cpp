#include "hall/core/OauthTokenMgr.h"

#include "engine/KeyValueStore.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/config/Helpers.h"
#include "hall/config/MSApiError.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "host/PlazaController.h"

namespace qx {

namespace {

constexpr const char* GUEST_CACHE = "guestCache.json";
constexpr const char* MOBILE_CACHE = "mobileCache.json";

// A token counts as expired some time before its end, and is refreshed during the margin before that.
struct Margins {
    UnixTime TOKEN_EXPIRE_SAFE_TIME;
    UnixTime REFRESH_TOKEN_EXPIRE_SAFE_TIME;
    UnixTime CACHE_SAFE_TIME;
};

Margins margins() {
    constexpr Margins RELEASE{2 * SECONDS_PER_HOUR, SECONDS_PER_DAY, 12 * SECONDS_PER_DAY};
    constexpr Margins DEVELOPMENT{10 * SECONDS_PER_MINUTE, 20 * SECONDS_PER_MINUTE, SECONDS_PER_HOUR};
    return theConfigMgr->getHallCfg().isDevelopment ? DEVELOPMENT : RELEASE;
}

Json cacheEntry(Json users) { return Json::object({{"updateTime", theClock->now()}, {"users", std::move(users)}}); }

Json freshUsers(const Json& entry) {
    const bool fresh = theClock->now() - entry["updateTime"].asInt64() < margins().CACHE_SAFE_TIME;
    return fresh && entry["users"].isArray() ? entry["users"] : Json::array();
}

void clearToken(UserId userId) { theConfigMgr->UpdateAccountOauthToken(userId, "", 0, ""); }

SavedAccount adoptToken(SavedAccount account, const Json& data) {
    const bool isCurrent = thePlazaController->getOauthToken() == account.oauthToken;
    const Json& expiry = data["oauth_token_expire"];
    account.oauthToken = data["oauth_token"].asString();
    account.oauthTokenExpireTime =
        expiry.asInt64(formatTimeString2Stamp(expiry.asString(), HallConstants::TIMEZONE_MAPI));
    account.refreshOauthToken = data["refresh_token"].asString(account.refreshOauthToken);

    theConfigMgr->UpdateAccountOauthToken(account.userId, account.oauthToken, account.oauthTokenExpireTime,
                                          account.refreshOauthToken);
    if (isCurrent) {
        thePlazaController->setOauthToken(account.oauthToken);
        thePlazaController->setOauthTokenExpireTime(account.oauthTokenExpireTime);
        thePlazaController->setRefreshToken(account.refreshOauthToken);
    }
    theMicroServiceApi->updateUserProperties();
    return account;
}

}  // namespace

bool OauthTokenMgr::isOauthTokenExpired(std::optional<UnixTime> expireTime) {
    const UnixTime left = expireTime.value_or(thePlazaController->getOauthTokenExpireTime()) - theClock->now();
    return left < margins().REFRESH_TOKEN_EXPIRE_SAFE_TIME;
}

Json OauthTokenMgr::getGuestUsers() { return freshUsers(theProtectedStore->get(GUEST_CACHE)); }

void OauthTokenMgr::setGuestUsers(const Json& users) {
    theProtectedStore->set(GUEST_CACHE, cacheEntry(formatUsers(users)));
}

Json OauthTokenMgr::getUsersByMobile(const std::string& mobile) {
    return freshUsers(theProtectedStore->get(MOBILE_CACHE)[mobile]);
}

void OauthTokenMgr::setUsersByMobile(const std::string& mobile, const Json& users) {
    Json cache = theProtectedStore->get(MOBILE_CACHE);
    cache.set(mobile, cacheEntry(formatUsers(users, Json::object({{"mobilePhone", mobile}}))));
    theProtectedStore->set(MOBILE_CACHE, cache);
}

void OauthTokenMgr::queryOauthTokenByUserId(UserId userId, TokenCallback callback) {
    queryOauthTokenByAccount(theConfigMgr->FindAccount(userId), std::move(callback));
}

void OauthTokenMgr::queryOauthTokenByUsername(std::string_view userName, TokenCallback callback) {
    queryOauthTokenByAccount(theConfigMgr->FindAccount(userName), std::move(callback));
}

void OauthTokenMgr::queryLastOuathToken(TokenCallback callback) {
    queryOauthTokenByAccount(theConfigMgr->GetLastLoginAccount(), std::move(callback));
}

void OauthTokenMgr::queryOauthTokenByAccount(const Account& account, TokenCallback callback) {
    if (!account) return callback({}, {});
    checkOauthTokenInfo(*account, std::move(callback));
}

// The expiry test comes first: a token in its last margin is given up, one in the margin before is renewed.
void OauthTokenMgr::checkOauthTokenInfo(const SavedAccount& info, TokenCallback callback) {
    if (isOauthTokenExpired(info.oauthTokenExpireTime)) {
        markAccountOauthInvalidate(info.userId);
        return callback({}, info);
    }
    if (isOauthTokenExpired(info.oauthTokenExpireTime - margins().TOKEN_EXPIRE_SAFE_TIME))
        return tryUpdateOauthToken(info, std::move(callback));
    callback(info, info);
}

void OauthTokenMgr::tryUpdateOauthToken(const SavedAccount& account, TokenCallback callback) {
    const auto onAnswer = [account, callback](bool ok, const MApiOutput& output) {
        if (output.succeeded()) return callback(adoptToken(account, output.data), account);
        if (output.code == MSApiError::REFRESH_TOKEN_EXPIRED)
            markAccountOauthInvalidate(account.userId);
        else if (ok)  // a network failure says nothing about the token
            clearToken(account.userId);
        callback({}, account);
    };
    theMicroServiceApi->requestRefreshToken({this, onAnswer}, account.refreshOauthToken);
}

void OauthTokenMgr::markAccountOauthInvalidate(UserId userId) {
    theProtectedStore->erase(GUEST_CACHE);
    theProtectedStore->erase(MOBILE_CACHE);
    clearToken(userId);
}

void OauthTokenMgr::loginWithOauthToken(const Json& info) {
    constexpr std::pair<const char*, const char*> KEYS[] = {
        {"userId", "user_id"},
        {"userName", "username"},
        {"userPasswd", "pwd"},
        {"platformId", "platform_id"},
        {"oauthToken", "oauth_token"},
        {"oauthTokenExpireTime", "oauth_token_expire"},
        {"refreshOauthToken", "refresh_token"},
        {"serialId", "serial_id"},
    };
    Json login = Json::object({{"mobilePhone", info["mobilePhone"]}});
    for (const auto& [key, serviceKey] : KEYS) login.set(key, info.has(serviceKey) ? info[serviceKey] : info[key]);
    theQxClientLogic->oauthTokenLoginPlaza(login);
}

Json OauthTokenMgr::formatUsers(const Json& users, const Json& extra) {
    return Json::arrayOf(users.map([&](const Json& user) { return formatSingleUser(user, extra); }));
}

Json OauthTokenMgr::formatSingleUser(const Json& user, const Json& extra) {
    Json record = Json::object();
    for (const auto& [key, value] : user.members()) record.set(underline2LowerCamel(key), value);
    for (const auto& [key, value] : extra.members()) record.set(key, value);
    for (const auto& [key, source] :
         {std::pair{"refreshOauthToken", "refreshToken"}, {"oauthTokenExpireTime", "oauthTokenExpire"}})
        if (!record.has(key) && record.has(source)) record.set(key, record[source]);
    return record;
}

}  // namespace qx
