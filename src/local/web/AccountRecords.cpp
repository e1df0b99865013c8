/*
 * Reads and changes account records in the ledger for the account services. Input is checked
 * before it is stored: a real name is written only after the identity number has yielded a birth
 * date and the name has passed, and that date then decides between adult and minor. Guests hang on
 * device keys through links, so a known device gets its guests back. Changes that belong together
 * share one ledger transaction, and defineAccountTables has to run before real names are read or
 * written.
 */
#include "local/web/AccountRecords.h"

#include "base/Crypto.h"
#include "base/Text.h"
#include "local/Accounts.h"
#include "local/Ledger.h"
#include "local/Quests.h"

namespace qx::local::web {

namespace {

constexpr const char* DEVICE_LINK = "device";
// The serial that earlier clients sent beside their own device id, the same on every desktop: a guest found by it
// would be anybody's. It is taken from no request, and the links under it are dropped.
constexpr std::string_view SHARED_DESKTOP_SERIAL = "2a0dbab18ce315c6df5c1a3ee1191726";
constexpr const char* SCHEMA = R"(
CREATE TABLE IF NOT EXISTS real_names (user INTEGER PRIMARY KEY, id_digest TEXT, verified INTEGER);
)";

// Counted over the device guests of the whole ledger, not for one device: with five registered in
// the last hour, a sixth has to wait.
constexpr int GUESTS_PER_HOUR = 5;

constexpr std::size_t ID_LENGTH = 18;
constexpr int ADULT_AGE = 18;
constexpr std::size_t SHORTEST_NAME = 2;
constexpr std::size_t LONGEST_NAME = 15;

// Weights and check characters of the eighteen-digit resident identity number.
constexpr int ID_WEIGHTS[ID_LENGTH - 1] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
// Indexed by the weighted sum modulo 11: remainder 0 asks for 1, remainder 2 asks for X.
constexpr std::string_view ID_CHECKS = "10X98765432";

// Platform ids by server channel, as the host knows them.
constexpr std::pair<std::string_view, int> PLATFORM_IDS[] = {{"wechat", 1}, {"huawei", 2}, {"oppo", 3}, {"vivo", 4}};
constexpr int OTHER_PLATFORM = 9;

// Gives nothing for a malformed number. Characters 6 to 13, counted from 0, hold the date:
// 19900307 becomes year 1990, month 3, day 7. The size test comes first because the steps after it
// read fixed positions.
std::optional<LocalTime> birthDate(std::string_view idNumber) {
    if (idNumber.size() != ID_LENGTH || !text::isDigits(idNumber.substr(0, ID_LENGTH - 1))) return {};
    int sum = 0;
    for (std::size_t at = 0; at + 1 < ID_LENGTH; ++at) sum += (idNumber[at] - '0') * ID_WEIGHTS[at];
    if (std::toupper(static_cast<unsigned char>(idNumber.back())) != ID_CHECKS[sum % 11]) return {};
    const auto number = [&](std::size_t at, std::size_t length) {
        return text::toInt(idNumber.substr(at, length)).value_or(0);
    };
    LocalTime born{.year = number(6, 4), .month = number(10, 2), .day = number(12, 2)};
    // Converting to a time and back exposes a day that the month lacks: 30 February comes back
    // with another day and is refused. A birth in the future is refused too.
    const LocalTime check = toLocalTime(toUnixTime(born));
    if (born.month < 1 || born.month > 12 || check.day != born.day || toUnixTime(born) > theClock->serverNow())
        return {};
    return born;
}

// The current year counts only once the birthday has come. Born on 15 June 2000, a user is 17 on
// 14 June 2018 (18 less 1) and an adult the next day.
bool isAdult(const LocalTime& born) {
    const LocalTime today = toLocalTime(theClock->serverNow());
    int age = today.year - born.year;
    if (today.month < born.month || (today.month == born.month && today.day < born.day)) --age;
    return age >= ADULT_AGE;
}

// The length is counted in decoded characters, not in UTF-8 bytes, and a middle dot between the
// parts of a name counts as one.
bool isChineseName(std::string_view name) {
    const std::u32string characters = utf8::decode(name);
    if (characters.size() < SHORTEST_NAME || characters.size() > LONGEST_NAME) return false;
    constexpr char32_t FIRST_HAN = 0x4E00;
    constexpr char32_t LAST_HAN = 0x9FFF;
    constexpr char32_t MIDDLE_DOT = 0x00B7;
    return std::ranges::all_of(characters,
                               [](char32_t c) { return (c >= FIRST_HAN && c <= LAST_HAN) || c == MIDDLE_DOT; });
}

}  // namespace

// An id without a profile still gets an entry, built from a default profile. The keys serial_id
// and username are left out where they don't apply, so readers have to test for them with has().
Json accountEntry(UserId userId) {
    const UserProfile user = theLedger->user(userId).value_or(UserProfile{.id = userId});
    Json entry = Json::object({{"user_id", userId},
                               {"nick_name", user.nickname},
                               {"login_right", theAccounts->isLocked(userId) ? 0 : 1},
                               {"user_type", user.userType},
                               {"face_id", user.faceId}});
    if (user.userType == UT_GUEST) entry.set("serial_id", theAccounts->guestSerial(userId));
    if (!user.account.empty()) entry.set("username", user.account);
    return entry;
}

Json olderAccountEntry(UserId userId) {
    const Json entry = accountEntry(userId);
    Json older = Json::object({{"UserId", userId},
                               {"NickName", entry["nick_name"]},
                               {"LoginRight", entry["login_right"]},
                               {"UserType", entry["user_type"]}});
    if (entry.has("serial_id")) older.set("SerialId", entry["serial_id"]);
    if (entry.has("username")) older.set("UserName", entry["username"]);
    return older;
}

std::vector<std::string> deviceKeys(std::string_view clientKey) {
    std::vector<std::string> keys;
    // Blank pieces are dropped, so a, ,b gives two keys and a string of commas gives none.
    for (const std::string& piece : text::split(clientKey, ","))
        if (const auto key = text::trim(piece); !key.empty() && key != SHARED_DESKTOP_SERIAL) keys.emplace_back(key);
    return keys;
}

std::vector<UserId> guestsOfDevice(const std::vector<std::string>& keys) {
    std::vector<UserId> users;
    for (const std::string& key : keys)
        for (const UserId userId : theAccounts->linked(DEVICE_LINK, key))
            if (std::ranges::find(users, userId) == users.end()) users.push_back(userId);
    if (!users.empty() || keys.empty()) return users;
    // Every request comes from this one machine, which a real service would let make only a few guests.
    const auto recent =
        theLedger->db().number("SELECT count(DISTINCT links.user) FROM links JOIN users ON users.id = links.user "
                               "WHERE links.kind = ? AND users.registered > ?",
                               DEVICE_LINK, theClock->serverNow() - SECONDS_PER_HOUR);
    if (recent >= GUESTS_PER_HOUR) return users;
    // The new guest is linked under every key in the same transaction, so that any one of them can
    // find him next time. When no user could be created, the list stays empty, which callers read
    // as a refusal.
    theLedger->transact([&] {
        const UserId created = theAccounts->createUser(UT_GUEST);
        if (created == 0) return false;
        for (const std::string& key : keys) theAccounts->link(DEVICE_LINK, key, created);
        users.push_back(created);
        return true;
    });
    return users;
}

bool bindMobile(UserId userId, const std::string& mobile) {
    return theLedger->transact([&] {
        auto user = theLedger->user(userId);
        if (!user) return false;
        // Taken before the number is overwritten: the quest counts a user's first number, not a
        // later change.
        const bool first = user->mobile.empty();
        user->mobile = mobile;
        if (!theLedger->updateUser(*user)) return false;
        if (first) theQuests->count(userId, quest_event::BIND_MOBILE);
        return true;
    });
}

int channelPlatformId(std::string_view channel) {
    for (const auto& [name, id] : PLATFORM_IDS)
        if (name == channel) return id;
    return OTHER_PLATFORM;
}

RealNameResult verifyRealName(UserId userId, std::string_view idNumber, std::string_view name) {
    const auto born = birthDate(idNumber);
    if (!born) return RealNameResult::BadIdNumber;
    if (!isChineseName(name)) return RealNameResult::BadName;
    if (hasRealName(userId)) return RealNameResult::AlreadyDone;
    const bool done = theLedger->transact([&] {
        auto user = theLedger->user(userId);
        if (!user) return false;
        user->guardianType = isAdult(*born) ? GUARDIAN_TYPE_ADULT : GUARDIAN_TYPE_JUVENILE;
        // Only a digest is kept: the number proves nothing more once it has been checked.
        theLedger->db().run("INSERT INTO real_names VALUES (?, ?, ?)", userId,
                            crypto::sha256Hex(text::toUpper(idNumber)), theClock->serverNow());
        theQuests->count(userId, quest_event::REAL_NAME);
        return theLedger->updateUser(*user);
    });
    return done ? RealNameResult::Done : RealNameResult::Failed;
}

bool hasRealName(UserId userId) {
    return theLedger->db().first("SELECT 1 FROM real_names WHERE user = ?", userId).has_value();
}

bool isOwnIdNumber(UserId userId, std::string_view idNumber) {
    if (!birthDate(idNumber)) return false;
    const auto row = theLedger->db().first("SELECT id_digest FROM real_names WHERE user = ?", userId);
    // The digest is made from the upper-case form, as it was when stored, so a final x or X
    // matches alike. Without a stored row a well-formed number is enough.
    return !row || crypto::sameSecret(row->text(0), crypto::sha256Hex(text::toUpper(idNumber)));
}

void defineAccountTables() {
    theLedger->db().define(SCHEMA);
    // The rows are matched by the digest of the serial, not by its plain text. Running this again
    // on a cleaned ledger changes nothing.
    theLedger->db().run("DELETE FROM links WHERE kind = ? AND name = ?", DEVICE_LINK,
                        crypto::sha256Hex(SHARED_DESKTOP_SERIAL));
}

}  // namespace qx::local::web
