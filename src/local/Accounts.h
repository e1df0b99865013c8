// Who a user is and how that is proved: guests, passwords, mobiles, channel accounts and tokens.
// The ledger holds only salted hashes of passwords and digests of tokens.
#pragma once

#include "base/Owner.h"
#include "host/LobbyServer.h"

#include <functional>

namespace qx::local {

// Access: a mobile or third-platform login. Oauth and Refresh: the web services' pair.
enum class TokenKind { Session, Access, Oauth, Refresh };
enum class TokenState { Valid, Wrong, Expired };
enum class PasswordKind { Login, Bank };

struct SaltedHash {
    std::string salt, hash;
};

struct Authentication {
    LoginResult result = LOGIN_ERR_USER_NOT_EXIST;
    UserId userId = 0;
};

class Accounts : public Owner {
public:
    // Adds the world's bots to the ledger, as users who cannot log in, and its seeded accounts, who log in by name:
    // those once the accounts are first used, or a moment after the start, since a fresh ledger's seeded accounts
    // wait for password hashes that take longer than the first picture.
    Accounts();

    // A new user with a nickname, a face and the world's starting gift; 0 when the ledger fails.
    UserId createUser(UserType type = UT_GUEST);
    // A guest's credential; always the same for one user.
    std::string guestSerial(UserId userId) const;
    // The password that the service gives a guest whom it upgrades itself; always the same for one user.
    std::string devicePassword(UserId userId) const;
    // The device password, while it is still the user's login password.
    std::optional<std::string> currentDevicePassword(UserId userId);

    // Outside names of a user, such as ("device", id) or ("wechat", open id). A name may have several users.
    void link(std::string_view kind, std::string_view name, UserId userId);
    std::vector<UserId> linked(std::string_view kind, std::string_view name);
    std::optional<UserId> findByName(std::string_view userName);
    std::optional<UserId> findByNickname(std::string_view nickname);
    std::vector<UserId> findByMobile(std::string_view mobile);

    // Gives a guest a name to log in with. False when it is taken. Passwords are in their transformed form.
    bool upgrade(UserId userId, const std::string& userName, std::string_view password);
    void setPassword(UserId userId, PasswordKind kind, std::string_view password);
    bool hasPassword(UserId userId, PasswordKind kind);
    bool checkPassword(UserId userId, PasswordKind kind, std::string_view password);

    // Lifetimes are the "server.*_token_seconds" settings. A new session key ends the user's earlier ones.
    IssuedToken issueToken(UserId userId, TokenKind kind);
    TokenState checkToken(UserId userId, TokenKind kind, std::string_view token);
    // Whose token it is, expired or not.
    std::optional<UserId> tokenOwner(TokenKind kind, std::string_view token);
    UnixTime tokenExpireTime(TokenKind kind, std::string_view token);
    void expireTokens(UserId userId, TokenKind kind);

    // A locked user is refused everywhere.
    void setLocked(UserId userId, bool locked);
    bool isLocked(UserId userId);

    Authentication authenticate(const LoginData& data);

private:
    static SaltedHash saltedHash(std::string_view password);
    void seedAccounts();
    // Seeds the accounts once, before the first use of any.
    void settleSeeds();
    // The same with the hashes made when they are needed.
    bool upgrade(UserId userId, const std::string& userName, const std::function<SaltedHash()>& login,
                 const std::function<SaltedHash()>& bank);
    void storePassword(UserId userId, PasswordKind kind, const SaltedHash& password);
    Authentication identify(const LoginData& data);
    Authentication identifyByToken(UserId userId, TokenKind kind, std::string_view token);
    Authentication identifyByMobileToken(UserId userId, std::string_view token);

    std::string _serialKey;
    bool _seeded = false;
};

inline Singleton<Accounts> theAccounts;

}  // namespace qx::local
