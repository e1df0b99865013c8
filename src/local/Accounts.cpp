/*
 * Keeps names, password hashes, token digests and locks in the ledger's database and decides from
 * them who a login is. authenticate lets identify prove the identity by the login's type, then
 * checks that the user exists and is not locked. Guest serials and device passwords are not stored
 * but computed from _serialKey and the user's id. The seeded accounts are made late, so the
 * methods that depend on them call settleSeeds first.
 */
#include "local/Accounts.h"

#include "base/Crypto.h"
#include "base/Loop.h"
#include "base/Random.h"
#include "base/Settings.h"
#include "base/Text.h"
#include "local/Ledger.h"
#include "local/World.h"

#include <future>

namespace qx::local {

namespace {

constexpr std::size_t SALT_BYTES = 16;
// Random tokens and the proof in a guest's serial both have this length, which makes 40 hex
// digits.
constexpr std::size_t TOKEN_BYTES = 20;
// After the start, when the seeded accounts are made if nothing has used the accounts by then.
constexpr double SEEDING_DELAY = 1;
// An expired token is remembered this long, so that its holder is told that it expired and not that it is wrong.
constexpr UnixTime TOKEN_MEMORY = 90 * SECONDS_PER_DAY;

constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS links (kind TEXT, name TEXT, user INTEGER, PRIMARY KEY (kind, name, user)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS passwords (user INTEGER, kind INTEGER, salt TEXT, hash TEXT,
    PRIMARY KEY (user, kind)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, kind INTEGER, user INTEGER, expires INTEGER) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS locks (user INTEGER PRIMARY KEY);
)";

// By TokenKind.
constexpr const char* LIFETIME_SETTINGS[] = {"server.session_token_seconds", "server.access_token_seconds",
                                             "server.oauth_token_seconds", "server.refresh_token_seconds"};

// The key lives beside the ledger, so that the ledger alone yields no guest's serial.
std::string loadSerialKey() { return crypto::loadKey(thePaths->data / "server" / "serial.key"); }

// The query has to select the user's id as its first column; the same holds for idOf.
std::vector<UserId> idsOf(const std::vector<Row>& rows) {
    std::vector<UserId> ids;
    for (const Row& row : rows) ids.push_back(row.integer(0));
    return ids;
}

std::optional<UserId> idOf(const std::optional<Row>& row) {
    return row ? std::optional(row->integer(0)) : std::nullopt;
}

std::string hashOf(std::string_view password, std::string_view salt) {
    return text::toHex(crypto::passwordHash(password, salt));
}

std::string newSalt() { return text::toHex(crypto::randomBytes(SALT_BYTES)); }

// The hash of many rounds, made on a thread of its own.
std::future<SaltedHash> hashAside(std::string password) {
    // The salt is drawn on the calling thread while the lambda is built; only the hashing runs on
    // the new one. The lambda is mutable so that the salt can be moved out of it.
    return std::async(std::launch::async, [password = std::move(password), salt = newSalt()]() mutable {
        std::string hash = hashOf(password, salt);
        return SaltedHash{std::move(salt), std::move(hash)};
    });
}

Database& db() { return theLedger->db(); }

}  // namespace

Accounts::Accounts() : _serialKey(loadSerialKey()) {
    theLedger->transact([] {
        db().define(SCHEMA);
        // A token that expired 91 days ago goes, while one that expired 89 days ago stays and
        // checkToken still calls it Expired.
        db().run("DELETE FROM tokens WHERE expires < ?", theClock->serverNow() - TOKEN_MEMORY);
        // A bot gets its wealth only when addUser returns an id; on 0 its balance is left alone.
        for (const UserProfile& bot : theWorld->bots)
            if (theLedger->addUser(bot) != 0) theLedger->setBalance(bot.id, Currency::Wealth, bot.wealth);
        return true;
    });
    theLoop->after(this, SEEDING_DELAY, [this] { settleSeeds(); });
}

void Accounts::settleSeeds() {
    // The flag is set before the seeding starts, because seedAccounts calls findByName and
    // upgrade, which come back here through settleSeeds. Set afterwards, it would let them recurse
    // without end.
    if (!std::exchange(_seeded, true)) seedAccounts();
}

// Numbered below the bots, so that the ids of the guests made later stay as they were. A fresh ledger's accounts
// need two password hashes each, which are made side by side: together they take the time of one.
void Accounts::seedAccounts() {
    constexpr UserId FIRST_SEEDED_ID = 400001;
    struct Seeding {
        std::size_t index;
        std::future<SaltedHash> login, bank;
    };
    std::vector<Seeding> seedings;
    for (std::size_t index = 0; index < theWorld->accounts.size(); ++index) {
        const SeededAccount& account = theWorld->accounts[index];
        // An account that is already there is skipped, but it still counts in the index, so the
        // ids of the others do not move.
        if (findByName(account.name)) continue;
        seedings.push_back({index, hashAside(transformPassword(account.password)),
                            hashAside(transformPassword(theSettings->string("security.default_bank_password")))});
    }
    for (Seeding& seeding : seedings) {
        const SeededAccount& account = theWorld->accounts[seeding.index];
        // Id and face follow from the position in the world's list: index 2 gets id 400003, and
        // with 8 faces index 9 gets face 2. Reordering the list changes the ids of the accounts
        // that are still to be made.
        const UserProfile profile{.id = FIRST_SEEDED_ID + static_cast<UserId>(seeding.index),
                                  .nickname = account.nickname,
                                  .faceId = 1 + static_cast<int>(seeding.index) % theWorld->faceCount,
                                  .userType = UT_NORMAL,
                                  .registerTime = theClock->serverNow()};
        // Waits for both hashes before the transaction opens, so that it is not held open while
        // they are computed. A future yields its result only once, hence the copies that the
        // lambdas below return.
        const SaltedHash login = seeding.login.get(), bank = seeding.bank.get();
        theLedger->transact([&] {
            return theLedger->addUser(profile) == profile.id && theLedger->give(profile.id, theWorld->startingGift) &&
                   upgrade(profile.id, account.name, [&] { return login; }, [&] { return bank; });
        });
    }
}

UserId Accounts::createUser(UserType type) {
    // Seeding runs transactions of its own, so it is settled before the one below opens;
    // findByNickname then finds nothing left to do.
    settleSeeds();
    UserProfile profile{
        .faceId = theRandom->between(1, theWorld->faceCount), .userType = type, .registerTime = theClock->serverNow()};
    const bool succeeded = theLedger->transact([&] {
        profile.id = theLedger->addUser(profile);
        // The default nickname contains the id, which is known only after addUser, so the profile
        // is written a second time by updateUser. If user 500001 finds the nickname taken, a 0 is
        // added at the end until it is free.
        profile.nickname = format("{}{}", type == UT_GUEST ? "游客" : "玩家", profile.id);
        while (findByNickname(profile.nickname)) profile.nickname += '0';
        return theLedger->updateUser(profile) && theLedger->give(profile.id, theWorld->startingGift);
    });
    return succeeded ? profile.id : 0;
}

// For user 512 this is "512-" and 40 hex digits. Nothing is stored, so another key would make
// every serial already given out useless.
std::string Accounts::guestSerial(UserId userId) const {
    const std::string proof = crypto::hmacSha256(_serialKey, std::to_string(userId)).substr(0, TOKEN_BYTES);
    return format("{}-{}", userId, text::toHex(proof));
}

// The "password:" prefix gives the HMAC another input than guestSerial has, so these 8 hex digits
// are not a piece of the serial.
std::string Accounts::devicePassword(UserId userId) const {
    constexpr std::size_t PASSWORD_BYTES = 4;
    return text::toHex(crypto::hmacSha256(_serialKey, format("password:{}", userId)).substr(0, PASSWORD_BYTES));
}

std::optional<std::string> Accounts::currentDevicePassword(UserId userId) {
    settleSeeds();
    std::string password = devicePassword(userId);
    // Stored hashes are made from the transformed password, so the device password is transformed
    // for the check but returned as it is. A user who has changed the login password, or has none,
    // gets nullopt.
    if (!checkPassword(userId, PasswordKind::Login, transformPassword(password))) return std::nullopt;
    return password;
}

void Accounts::link(std::string_view kind, std::string_view name, UserId userId) {
    settleSeeds();
    // Only the digest of the name is stored, so linked has to hash its argument in the same way.
    // Linking the same name to the same user again changes nothing.
    db().run("INSERT OR IGNORE INTO links VALUES (?, ?, ?)", kind, crypto::sha256Hex(name), userId);
}

std::vector<UserId> Accounts::linked(std::string_view kind, std::string_view name) {
    settleSeeds();
    return idsOf(db().query("SELECT user FROM links WHERE kind = ? AND name = ?", kind, crypto::sha256Hex(name)));
}

std::optional<UserId> Accounts::findByName(std::string_view userName) {
    settleSeeds();
    // nullif turns an empty name into NULL, which equals nothing in SQL. An empty name therefore
    // finds nobody, rather than the guests, whose account is empty. findByMobile does the same for
    // users without a mobile.
    return idOf(db().first("SELECT id FROM users WHERE account = nullif(?, '')", userName));
}

std::optional<UserId> Accounts::findByNickname(std::string_view nickname) {
    settleSeeds();
    return idOf(db().first("SELECT id FROM users WHERE nickname = ?", nickname));
}

std::vector<UserId> Accounts::findByMobile(std::string_view mobile) {
    settleSeeds();
    return idsOf(db().query("SELECT id FROM users WHERE mobile = nullif(?, '') ORDER BY id", mobile));
}

bool Accounts::upgrade(UserId userId, const std::string& userName, std::string_view password) {
    settleSeeds();
    // The hashes are slow, so they are passed as functions: a refused upgrade computes none, and
    // the bank hash is made only for a user without a bank password.
    return upgrade(
        userId, userName, [&] { return saltedHash(password); },
        [] { return saltedHash(transformPassword(theSettings->string("security.default_bank_password"))); });
}

bool Accounts::upgrade(UserId userId, const std::string& userName, const std::function<SaltedHash()>& login,
                       const std::function<SaltedHash()>& bank) {
    return theLedger->transact([&] {
        auto profile = theLedger->user(userId);
        // Only a user without a name can be given one, so a second upgrade fails and leaves name
        // and passwords as they were.
        if (!profile || !profile->account.empty() || userName.empty()) return false;
        profile->account = userName;
        profile->userType = UT_NORMAL;
        // The name is not looked up here; a taken one has to show as a failed update. This comes
        // before the passwords, so that a refusal costs no hashing.
        if (!theLedger->updateUser(*profile)) return false;
        storePassword(userId, PasswordKind::Login, login());
        if (!hasPassword(userId, PasswordKind::Bank)) storePassword(userId, PasswordKind::Bank, bank());
        return true;
    });
}

SaltedHash Accounts::saltedHash(std::string_view password) {
    std::string salt = newSalt();
    std::string hash = hashOf(password, salt);
    return {std::move(salt), std::move(hash)};
}

void Accounts::setPassword(UserId userId, PasswordKind kind, std::string_view password) {
    settleSeeds();
    storePassword(userId, kind, saltedHash(password));
}

void Accounts::storePassword(UserId userId, PasswordKind kind, const SaltedHash& password) {
    // The primary key is user and kind, so the new salt and hash replace the old pair together.
    db().run("INSERT OR REPLACE INTO passwords VALUES (?, ?, ?, ?)", userId, kind, password.salt, password.hash);
}

bool Accounts::hasPassword(UserId userId, PasswordKind kind) {
    settleSeeds();
    return db().first("SELECT 1 FROM passwords WHERE user = ? AND kind = ?", userId, kind).has_value();
}

bool Accounts::checkPassword(UserId userId, PasswordKind kind, std::string_view password) {
    settleSeeds();
    // The salt differs for each stored password, so the row must be read before the given password
    // can be hashed. Without a row the check fails.
    const auto row = db().first("SELECT salt, hash FROM passwords WHERE user = ? AND kind = ?", userId, kind);
    return row && crypto::sameSecret(hashOf(password, row->text(0)), row->text(1));
}

IssuedToken Accounts::issueToken(UserId userId, TokenKind kind) {
    // The kind's number picks the setting, so LIFETIME_SETTINGS must keep the order of TokenKind:
    // Refresh is 3 and reads "server.refresh_token_seconds". The caller gets the only copy of the
    // token's text, since the ledger keeps just its digest.
    const IssuedToken token{text::toHex(crypto::randomBytes(TOKEN_BYTES)),
                            theClock->serverNow() + theSettings->int64(LIFETIME_SETTINGS[static_cast<int>(kind)])};
    theLedger->transact([&] {
        // Tokens of the other kinds pile up, so a user may hold several valid ones at once.
        if (kind == TokenKind::Session) db().run("DELETE FROM tokens WHERE user = ? AND kind = ?", userId, kind);
        db().run("INSERT INTO tokens VALUES (?, ?, ?, ?)", crypto::sha256Hex(token.text), kind, userId,
                 token.expireTime);
        return true;
    });
    return token;
}

TokenState Accounts::checkToken(UserId userId, TokenKind kind, std::string_view token) {
    // An unknown token has no owner and so compares unequal to every user. Expiry is looked at
    // only after this, so another user's token is Wrong even when it has expired.
    if (tokenOwner(kind, token) != userId) return TokenState::Wrong;
    // A token is no longer valid in the very second it expires: one that expires at 4600 is Valid
    // at 4599 and Expired at 4600.
    return tokenExpireTime(kind, token) > theClock->serverNow() ? TokenState::Valid : TokenState::Expired;
}

std::optional<UserId> Accounts::tokenOwner(TokenKind kind, std::string_view token) {
    return idOf(db().first("SELECT user FROM tokens WHERE digest = ? AND kind = ?", crypto::sha256Hex(token), kind));
}

UnixTime Accounts::tokenExpireTime(TokenKind kind, std::string_view token) {
    return db().number("SELECT expires FROM tokens WHERE digest = ? AND kind = ?", crypto::sha256Hex(token), kind);
}

void Accounts::expireTokens(UserId userId, TokenKind kind) {
    // The rows stay, so that checkToken can answer Expired. min keeps an earlier end: at time 5000
    // a token due at 9000 now ends at 5000, while one that ended at 4600 is unchanged.
    db().run("UPDATE tokens SET expires = min(expires, ?) WHERE user = ? AND kind = ?", theClock->serverNow(), userId,
             kind);
}

void Accounts::setLocked(UserId userId, bool locked) {
    settleSeeds();
    // The presence of a row is the lock, so locking twice or unlocking a free user does no harm.
    db().run(locked ? "INSERT OR IGNORE INTO locks VALUES (?)" : "DELETE FROM locks WHERE user = ?", userId);
}

bool Accounts::isLocked(UserId userId) {
    settleSeeds();
    return db().first("SELECT 1 FROM locks WHERE user = ?", userId).has_value();
}

Authentication Accounts::authenticate(const LoginData& data) {
    settleSeeds();
    const Authentication found = identify(data);
    // Returns the result alone, because identify also fills in the user's id when the password is
    // wrong.
    if (found.result != LOGIN_ERR_SUCCESS) return {found.result};
    // Guest serials and tokens are proved without a look at the users, so whether the user exists
    // is checked here. The lock comes last and is told only to someone who has proved the
    // identity.
    if (!theLedger->user(found.userId)) return {LOGIN_ERR_USER_NOT_EXIST};
    return isLocked(found.userId) ? Authentication{LOGIN_ERR_LOCKED} : found;
}

Authentication Accounts::identify(const LoginData& data) {
    switch (data.type) {
    case LOGIN_T_GUEST: {
        // The id before the dash only says which serial to compute; the whole text is then
        // compared with it. Text that does not start with a number gives id 0, whose serial it
        // cannot match.
        const UserId userId = text::toInt(data.guestSerial.substr(0, data.guestSerial.find('-'))).value_or(0);
        if (!crypto::sameSecret(data.guestSerial, guestSerial(userId))) return {LOGIN_ERR_USER_NOT_EXIST};
        return {LOGIN_ERR_SUCCESS, userId};
    }
    case LOGIN_T_USER_NAME: {
        // An empty name means that the user logs in by id.
        const UserId userId = data.userName.empty() ? data.userId : findByName(data.userName).value_or(0);
        if (!theLedger->user(userId)) return {LOGIN_ERR_USER_NOT_EXIST};
        return {checkPassword(userId, PasswordKind::Login, data.password) ? LOGIN_ERR_SUCCESS : LOGIN_ERR_PASS_WRONG,
                userId};
    }
    case LOGIN_T_MOBILE: return identifyByMobileToken(data.userId, data.accessToken);
    case LOGIN_T_THIRD_PLATFORM: return identifyByToken(data.userId, TokenKind::Access, data.accessToken);
    case LOGIN_T_OAUTH_TOKEN: return identifyByToken(data.userId, TokenKind::Oauth, data.oauthToken);
    }
    return {LOGIN_ERR_NO_RIGHT};
}

// One code proves the number, so its token serves every account that the number has.
Authentication Accounts::identifyByMobileToken(UserId userId, std::string_view token) {
    const auto owner = tokenOwner(TokenKind::Access, token);
    const auto mobileOf = [](UserId id) { return theLedger->user(id).value_or(UserProfile{}).mobile; };
    // The token's owner passes directly. Anyone else needs the owner's mobile, and it must not be
    // empty, or all users without a mobile could use each other's tokens. If 7 and 9 share a
    // number, a token issued to 7 also logs 9 in.
    if (!owner || (*owner != userId && (mobileOf(userId).empty() || mobileOf(userId) != mobileOf(*owner))))
        return {LOGIN_ERR_ACCESS_TOKEN_WRONG};
    // The token is checked against its owner, since checkToken would call it Wrong for anyone
    // else, but the result names the user who asked. With the owner known, the only failure left
    // is expiry.
    return identifyByToken(*owner, TokenKind::Access, token).result == LOGIN_ERR_SUCCESS
               ? Authentication{LOGIN_ERR_SUCCESS, userId}
               : Authentication{LOGIN_ERR_ACCESS_TOKEN_EXPIRED};
}

Authentication Accounts::identifyByToken(UserId userId, TokenKind kind, std::string_view token) {
    const TokenState state = checkToken(userId, kind, token);
    if (state == TokenState::Valid) return {LOGIN_ERR_SUCCESS, userId};
    return {state == TokenState::Expired ? LOGIN_ERR_ACCESS_TOKEN_EXPIRED : LOGIN_ERR_ACCESS_TOKEN_WRONG};
}

}  // namespace qx::local
