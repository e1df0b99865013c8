// Token logins: whether an account's stored token may still be used, its refresh, and the account lists that the
// device remembers for its guests and for each mobile number. Everything that it stores is sealed.
#pragma once

#include "base/Callback.h"
#include "base/Json.h"
#include "host/LoginData.h"

namespace qx {

class OauthTokenMgr : public Owner {
public:
    using Account = std::optional<SavedAccount>;
    // The first value is the account with a token that may be used, if it has one; the second is as it was stored.
    using TokenCallback = Callback<void(const Account& tokenInfo, const Account& account)>;

    // By default the host's current token.
    static bool isOauthTokenExpired(std::optional<UnixTime> expireTime = {});
    static bool checkOauthTokenExpireTime() { return isOauthTokenExpired(); }

    // Lists of user records; empty once they are too old to offer.
    static Json getGuestUsers();
    static void setGuestUsers(const Json& users);
    static Json getUsersByMobile(const std::string& mobile);
    static void setUsersByMobile(const std::string& mobile, const Json& users);

    void queryOauthTokenByUserId(UserId userId, TokenCallback callback);
    void queryOauthTokenByUsername(std::string_view userName, TokenCallback callback);
    void queryLastOuathToken(TokenCallback callback);
    void queryOauthTokenByAccount(const Account& account, TokenCallback callback);

    static void markAccountOauthInvalidate(UserId userId);
    // Takes a user record in either spelling of its keys.
    static void loginWithOauthToken(const Json& info);

    // The account service's records with their keys in lower camel case, and the extra fields over them.
    static Json formatUsers(const Json& users, const Json& extra = {});
    static Json formatSingleUser(const Json& user, const Json& extra = {});

private:
    void checkOauthTokenInfo(const SavedAccount& info, TokenCallback callback);
    void tryUpdateOauthToken(const SavedAccount& account, TokenCallback callback);
};

}  // namespace qx
