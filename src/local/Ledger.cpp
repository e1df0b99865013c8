/*
 * Keeps users, balances, items, slots, VIP levels and round results in one SQLite file, and tells
 * listeners which users changed. Operations that need several statements run inside transact(),
 * which nests by savepoints, so a gift made of many parts either lands whole or leaves no trace.
 * Writers call touch(), which collects user ids in _touched; the events go out when no transaction
 * is open any more. Several operations write first and check afterwards, relying on a false return
 * to undo the write. Reads filter by the server clock, so expired items and yesterday's activity
 * score disappear without any cleanup.
 */
#include "local/Ledger.h"

#include "base/Loop.h"
#include "base/Text.h"
#include "local/World.h"

#include <algorithm>

namespace qx::local {

namespace {

// The floor for automatic ids: addUser() takes the larger of this and the highest id plus one.
constexpr UserId FIRST_USER_ID = 1000001;
// Bounds both a single addition and the resulting count. Two such numbers add up to 1,999,998, so
// the sum in addItem() cannot overflow an int before it is checked.
constexpr int MAX_ITEM_COUNT = 999'999;

// Run at each start, so each statement has to tolerate what already exists. A table that is
// already in the file is skipped, so a column added here does not reach older files. The key of
// balances leaves out the day, so a user has one row per currency. rounds keeps its rowid because
// rounds() sorts by it. Outcomes are stored as the number of their enum value, so reordering
// RoundOutcome would change the meaning of saved rows.
constexpr const char* SCHEMA = R"(
BEGIN;
CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY, account TEXT NOT NULL COLLATE NOCASE, nickname TEXT NOT NULL,
    signature TEXT, mobile TEXT, custom_face TEXT, face INTEGER, gender INTEGER, guardian INTEGER, type INTEGER,
    registered INTEGER, last_login INTEGER);
CREATE TABLE IF NOT EXISTS balances (user INTEGER, currency INTEGER, amount INTEGER NOT NULL, day INTEGER,
    PRIMARY KEY (user, currency)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS items (user INTEGER, item INTEGER, count INTEGER, expires INTEGER,
    PRIMARY KEY (user, item)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS slots (user INTEGER, slot INTEGER, item INTEGER, PRIMARY KEY (user, slot)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS aristocrats (user INTEGER PRIMARY KEY, points INTEGER, level INTEGER, frozen INTEGER,
    expires INTEGER);
CREATE TABLE IF NOT EXISTS rounds (user INTEGER, game INTEGER, room INTEGER, outcome INTEGER, score INTEGER,
    time INTEGER);
CREATE INDEX IF NOT EXISTS rounds_by_user ON rounds (user, time);
CREATE TABLE IF NOT EXISTS round_totals (user INTEGER, game INTEGER, outcome INTEGER, count INTEGER, score INTEGER,
    PRIMARY KEY (user, game, outcome)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS purchases (user INTEGER, offer INTEGER, count INTEGER, time INTEGER);
CREATE TABLE IF NOT EXISTS contacts (user INTEGER, other INTEGER, PRIMARY KEY (user, other)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS applications (user INTEGER, applicant INTEGER, message TEXT, UNIQUE (user, applicant));
CREATE TABLE IF NOT EXISTS done (key TEXT PRIMARY KEY) WITHOUT ROWID;
COMMIT;
)";

// The balances user() copies into a profile. Bank and Lottery are not among them and have to be
// read with balance().
constexpr std::pair<Currency, Money UserProfile::*> PROFILE_BALANCES[] = {
    {Currency::Wealth, &UserProfile::wealth},          {Currency::Gold, &UserProfile::gold},
    {Currency::HappyBean, &UserProfile::hpBean},       {Currency::AwardTicket, &UserProfile::awardTicket},
    {Currency::Diamond, &UserProfile::diamond},        {Currency::Charm, &UserProfile::charm},
    {Currency::ActiveScore, &UserProfile::activeScore}};

// Gift types that pay straight into a balance. A type that is neither here nor handled by name in
// giveOne() makes the whole package fail.
constexpr std::pair<GiveItemType, Currency> GIVEN_CURRENCIES[] = {
    {GIVE_ITEM_TYPE_WEALTH, Currency::Wealth},         {GIVE_ITEM_TYPE_HB, Currency::HappyBean},
    {GIVE_ITEM_TYPE_AWDTICKET, Currency::AwardTicket}, {GIVE_ITEM_TYPE_LOTTERIES, Currency::Lottery},
    {GIVE_ITEM_TYPE_DIAMOND, Currency::Diamond},       {GIVE_ITEM_TYPE_ACTIVE_SCORE, Currency::ActiveScore}};

// By RoundOutcome.
constexpr int UserGameInfo::*ROUND_COUNTERS[] = {&UserGameInfo::winRound, &UserGameInfo::lostRound,
                                                 &UserGameInfo::drawRound, &UserGameInfo::fleeRound,
                                                 &UserGameInfo::breakRound};

// The activity score begins anew each day; every other balance is kept under day 0.
UnixTime dayOf(Currency currency) { return currency == Currency::ActiveScore ? startOfDay(theClock->serverNow()) : 0; }

}  // namespace

// Users and their ways of logging in are never deleted: a file that lacks one of its backup's has lost it.
Ledger::Ledger(const Path& file)
    : _db(file, file.parent_path() / "backups",
          {"SELECT id || ' ' || registered FROM users", "SELECT kind || ' ' || name || ' ' || user FROM links"}) {
    _db.define(SCHEMA);
    theLoop->every(this, BACKUP_INTERVAL, [this] { _db.backUp(theClock->serverNow()); });
}

Ledger::~Ledger() { _db.backUp(theClock->serverNow()); }

// Two facts choose among four messages: whether a backup was restored, and whether any rows were
// salvaged from the damaged file.
std::string describeRecovery(const Recovery& recovery) {
    const std::string rows = format("{}条", recovery.salvagedRows);
    if (!recovery.backupTime)
        return recovery.salvagedRows > 0
                   ? format("游戏数据文件已损坏，且没有可用的备份。已从损坏的文件中找回{}记录，其余的无法找回。", rows)
                   : "游戏数据文件已损坏，且没有可用的备份，账号和财富只能重新开始。";
    const std::string when = formatTime(*recovery.backupTime, "%Y年%-m月%-d日 %H:%M");
    return recovery.salvagedRows > 0
               ? format("游戏数据文件已损坏，已恢复到{}的备份，并从损坏的文件中找回了此后的{}记录。", when, rows)
               : format("游戏数据文件已损坏，已恢复到{}的备份，此后的变化无法找回。", when);
}

std::string describeLostCommits(std::int64_t commits) {
    return format("游戏数据文件的日志已损坏或丢失，最近保存的{}次变化无法读取，财富和物品已回到这之前的状态。", commits);
}

std::string describeSmallerThanBackup(const SmallerThanBackup& smaller) {
    return format("游戏数据文件缺少{}的备份中的{}项账号记录。为免丢失，备份暂不更新。要用现在的数据更新备份吗？",
                  formatTime(smaller.backupTime, "%Y年%-m月%-d日 %H:%M"), smaller.missing);
}

// Succeeds only if the body returns true and no statement failed meanwhile, even one whose result
// the body ignored. Because failures are counted, a failed statement in a nested transaction also
// fails the outer one, whereas a nested body that merely returns false undoes its own part and
// leaves the outer body to decide.
bool Ledger::transact(const std::function<bool()>& body) {
    const int failuresBefore = _db.failures();
    // Kept so that a rollback also forgets the users touched inside; otherwise listeners would
    // hear of changes that were undone.
    const auto touchedBefore = _touched;
    const bool outermost = _depth == 0;
    // Nested calls reuse the same name. SQLite resolves it to the innermost savepoint, so each
    // level releases or rolls back its own.
    _db.run("SAVEPOINT change");
    ++_depth;
    bool succeeded = body() && _db.failures() == failuresBefore;
    --_depth;
    if (succeeded) {
        if (outermost) {
            // Only the outermost release commits to the file, so the commit is counted and the
            // sync requested at that level, and before the release runs.
            _db.countCommit();
            if (_durable) _db.syncNextCommit();
        }
        _db.run("RELEASE change");
        // The release is itself a statement that may fail, for instance when the commit cannot be
        // written, so the count is compared once more.
        succeeded = _db.failures() == failuresBefore;
    }
    if (!succeeded) {
        _db.run("ROLLBACK TO change");
        // ROLLBACK TO undoes the changes but leaves the savepoint open; without this release the
        // transaction would stay open.
        _db.run("RELEASE change");
        _touched = touchedBefore;
    }
    // Cleared by the outermost level alone, so a durable transaction nested in an ordinary one
    // makes the whole commit durable.
    if (outermost) _durable = false;
    // Comes after the depth is lowered and the commit or rollback is finished, so listeners read
    // the final state.
    announce();
    return succeeded;
}

bool Ledger::transactDurably(const std::function<bool()>& body) {
    _durable = true;
    return transact(body);
}

// Outside a transaction the event goes out at once; inside one it waits for the outermost to end.
void Ledger::touch(UserId userId) {
    _touched.insert(userId);
    announce();
}

void Ledger::announce() {
    if (_depth > 0) return;
    // The set is emptied before the first event is sent, so a listener that changes the ledger
    // starts a fresh set and does not disturb this loop. Being a set, it yields one event per
    // user, however many writes touched him.
    for (const UserId userId : std::exchange(_touched, {})) _events.send(EVENT_USER_CHANGED, userId);
}

// The insert counts one row for a new key and none for a known one. When called inside a
// transaction that is undone, the key goes with it, and the operation can be tried again.
bool Ledger::once(std::string_view key) { return _db.run("INSERT OR IGNORE INTO done VALUES (?)", key) == 1; }

// Returns 0 when the id is taken or a name belongs to someone else.
UserId Ledger::addUser(const UserProfile& profile) {
    UserProfile added = profile;
    const bool succeeded = transact([&] {
        if (added.id == 0) added.id = std::max<UserId>(FIRST_USER_ID, _db.number("SELECT max(id) + 1 FROM users"));
        // Inserts a row with empty names first, then lets updateUser() apply its check for
        // duplicates and fill in the rest. If that refuses, the transaction removes the
        // placeholder.
        return _db.run("INSERT OR IGNORE INTO users (id, account, nickname) VALUES (?, '', '')", added.id) == 1 &&
               updateUser(added);
    });
    return succeeded ? added.id : 0;
}

// The column indexes below follow the order of the SELECT list, so the two must be changed
// together.
std::optional<UserProfile> Ledger::user(UserId userId) {
    const auto row = _db.first("SELECT account, nickname, signature, mobile, custom_face, face, gender, guardian, "
                               "type, registered, last_login FROM users WHERE id = ?",
                               userId);
    if (!row) return {};
    UserProfile profile{.id = userId,
                        .account = row->text(0),
                        .nickname = row->text(1),
                        .signature = row->text(2),
                        .mobile = row->text(3),
                        .customFace = row->text(4),
                        .faceId = row->integer(5),
                        .gender = static_cast<GenderType>(row->integer(6)),
                        .guardianType = static_cast<GuardianType>(row->integer(7)),
                        .userType = static_cast<UserType>(row->integer(8)),
                        .registerTime = row->int64(9),
                        .lastLoginTime = row->int64(10)};
    // Balances live in their own table, so each is looked up separately; updateUser() does not
    // write them back.
    for (const auto& [currency, field] : PROFILE_BALANCES) profile.*field = balance(userId, currency);
    return profile;
}

bool Ledger::updateUser(const UserProfile& user) {
    // nullif turns an empty name into NULL, which equals nothing, so any number of users may have
    // an empty account or nickname. Account names are compared without regard to ASCII case,
    // through the column's NOCASE; nicknames must match exactly.
    if (_db.first("SELECT 1 FROM users WHERE id != ? AND (account = nullif(?, '') OR nickname = nullif(?, ''))",
                  user.id, user.account, user.nickname))
        return false;
    const int changed =
        _db.run("UPDATE users SET account = ?, nickname = ?, signature = ?, mobile = ?, custom_face = ?, face = ?, "
                "gender = ?, guardian = ?, type = ?, registered = ?, last_login = ? WHERE id = ?",
                user.account, user.nickname, user.signature, user.mobile, user.customFace, user.faceId, user.gender,
                user.guardianType, user.userType, user.registerTime, user.lastLoginTime, user.id);
    // SQLite counts rows matched, not rows altered, so saving an unchanged profile still succeeds
    // and is announced. An unknown id matches none and gives false.
    if (changed == 1) touch(user.id);
    return changed == 1;
}

// The day is part of the condition, so an activity score written yesterday no longer matches
// today.
Money Ledger::balance(UserId userId, Currency currency) {
    return _db.number("SELECT amount FROM balances WHERE user = ? AND currency = ? AND day = ?", userId, currency,
                      dayOf(currency));
}

bool Ledger::add(UserId userId, Currency currency, Money change) {
    // Limiting the change first keeps the sum within 64 bits: a balance and a change of at most
    // 999,999,999,999 each stay below two trillion. setBalance() then checks the range of the
    // result.
    if (change > MAX_BALANCE || change < -MAX_BALANCE) return false;
    return transact([&] { return setBalance(userId, currency, balance(userId, currency) + change); });
}

bool Ledger::setBalance(UserId userId, Currency currency, Money amount) {
    if (amount > MAX_BALANCE || amount < (currency == Currency::Charm ? -MAX_BALANCE : 0)) return false;
    // Selecting the id from users makes the insert write nothing for an unknown user, which comes
    // back as false. The replaced row may be from an earlier day, which is how an old activity
    // score is dropped.
    const int changed = _db.run("INSERT OR REPLACE INTO balances SELECT id, ?, ?, ? FROM users WHERE id = ?", currency,
                                amount, dayOf(currency), userId);
    if (changed == 1) touch(userId);
    return changed == 1;
}

// Stops at the first entry that cannot be given and undoes those before it. Times must be
// positive, and giveOne() relies on that when it divides.
bool Ledger::give(UserId userId, const GivePackage& package, Money times) {
    return times > 0 && transact([&] {
               return std::ranges::all_of(package.giveItems,
                                          [&](const GiveItem& entry) { return giveOne(userId, entry, times); });
           });
}

bool Ledger::giveOne(UserId userId, const GiveItem& entry, Money times) {
    // The amount is in param2 when that is positive, and otherwise in param1. Diamonds always take
    // param1.
    const bool countsSecond = entry.param2 > 0 && entry.giveItemType != GIVE_ITEM_TYPE_DIAMOND;
    const Money each = countsSecond ? entry.param2 : entry.param1;
    // Dividing avoids an overflow in the product. With times 1000, each may be at most
    // 999,999,999.
    if (each < 0 || each > MAX_BALANCE / times) return false;
    const Money amount = each * times;

    if (entry.giveItemType == GIVE_ITEM_TYPE_ITEM)
        return amount <= MAX_ITEM_COUNT && addItem(userId, static_cast<int>(entry.param1), static_cast<int>(amount));
    if (entry.giveItemType == GIVE_ITEM_TYPE_ARISTOCRAT_POINT) return addAristocratPoints(userId, amount);
    for (const auto& [type, currency] : GIVEN_CURRENCIES)
        if (type == entry.giveItemType) return add(userId, currency, amount);
    return false;
}

// Expired and used-up rows stay in the table and are filtered out here, so code that reads the
// table directly has to apply the same test.
std::map<int, OwnedItem> Ledger::items(UserId userId) {
    std::map<int, OwnedItem> held;
    for (const Row& row : _db.query("SELECT item, count, expires FROM items WHERE user = ?", userId)) {
        const OwnedItem item{row.integer(0), row.integer(1), row.int64(2)};
        if (item.isHeldAt(theClock->serverNow())) held[item.itemId] = item;
    }
    return held;
}

std::optional<OwnedItem> Ledger::item(UserId userId, int itemId) {
    const auto held = items(userId);
    return held.contains(itemId) ? std::optional(held.at(itemId)) : std::nullopt;
}

// A kind with a duration gains time and keeps its count; any other kind gains pieces.
bool Ledger::addItem(UserId userId, int itemId, int count) {
    const ItemPrototype* kind = theWorld->item(itemId);
    if (!kind || count <= 0 || count > MAX_ITEM_COUNT) return false;
    return transact([&] {
        OwnedItem held = item(userId, itemId).value_or(OwnedItem{.itemId = itemId});
        // Time is added to the end of a running item, or to now if it has run out. Two days left
        // on a seven-day kind plus one more piece makes nine days from now.
        if (kind->duration > 0)
            held.timeExpired = std::max(held.timeExpired, theClock->serverNow()) + kind->duration * count;
        else
            held.count += count;
        setItem(userId, held);
        // Checked after the write: a count over the limit or an unknown user returns false, and
        // the transaction takes the row back.
        return held.count <= MAX_ITEM_COUNT && user(userId);
    });
}

bool Ledger::useItem(UserId userId, int itemId, int count) {
    return count > 0 && transact([&] {
               auto held = item(userId, itemId);
               if (!held) return false;
               // An item with an expiry time is usable while it is held, whatever count is asked
               // for, and nothing is written.
               if (held->timeExpired != 0) return true;
               held->count -= count;
               setItem(userId, *held);
               // Holding 2 and using 3 writes -1 for a moment, then returns false and is undone.
               // Using exactly what is held leaves a row with count 0.
               return held->count >= 0;
           });
}

// Replaces the whole row and checks neither the user nor the count; addItem() and useItem() do
// that around it.
void Ledger::setItem(UserId userId, const OwnedItem& item) {
    _db.run("INSERT OR REPLACE INTO items VALUES (?, ?, ?, ?)", userId, item.itemId, item.count, item.timeExpired);
    touch(userId);
}

std::map<int, EquipSlot> Ledger::equipSlots(UserId userId) {
    const auto held = items(userId);
    std::map<int, EquipSlot> slots;
    // A slot whose item is no longer held is skipped but not deleted, so the item shows in its
    // slot again once the user holds it anew.
    for (const Row& row : _db.query("SELECT slot, item FROM slots WHERE user = ?", userId))
        if (held.contains(row.integer(1))) slots[row.integer(0)] = {row.integer(0), row.integer(1)};
    return slots;
}

// Does not check that the user holds the item; equipSlots() sorts that out when reading.
void Ledger::equip(UserId userId, int equipSlotId, int itemId) {
    _db.run("INSERT OR REPLACE INTO slots VALUES (?, ?, ?)", userId, equipSlotId, itemId);
    touch(userId);
}

std::optional<AristocratInfo> Ledger::aristocrat(UserId userId) {
    const auto row = _db.first("SELECT points, level, frozen, expires FROM aristocrats WHERE user = ?", userId);
    if (!row) return {};
    AristocratInfo info{row->int64(0), row->integer(1), row->integer(2) != 0};
    // A stored 0 means no period, matching what setAristocrat() writes for an empty date.
    // Otherwise the user is frozen if the saved flag says so or the period has ended.
    if (const UnixTime expires = row->int64(3); expires != 0) {
        info.expirdate = expires;
        info.isFrozen |= expires <= theClock->serverNow();
    }
    return info;
}

bool Ledger::addAristocratPoints(UserId userId, Money points) {
    return points >= 0 && points <= MAX_BALANCE && transact([&] {
               AristocratInfo info = aristocrat(userId).value_or(AristocratInfo{});
               info.point += points;
               // The level is the number of thresholds reached. With thresholds of 100, 500 and
               // 1000, 600 points reach level 2.
               const auto reached = std::ranges::count_if(theWorld->aristocratLevelPoints,
                                                          [&](Money need) { return info.point >= need; });
               const int before = info.level;
               // Never lowers a level, even one that was set higher than the points justify.
               info.level = std::max(info.level, static_cast<int>(reached));
               info.isFrozen = false;
               info.expirdate = theClock->serverNow() + theWorld->aristocratPeriod;
               // Saved before the gifts are paid, because a gift may itself hold VIP points and
               // call this method again. The inner call then starts from the new points and level,
               // and pays only for levels beyond them.
               setAristocrat(userId, info);
               // Each level passed brings its gift, with the points that reached it.
               const auto& gifts = theWorld->aristocratLevelGifts;
               // Going from level 1 to 3 pays gifts[1] and gifts[2]. Levels past the end of the
               // list bring none, while a gift that fails undoes the points too.
               for (int level = before + 1; level <= info.level; ++level)
                   if (level <= std::ssize(gifts) && !give(userId, gifts[static_cast<std::size_t>(level - 1)]))
                       return false;
               return user(userId).has_value();
           });
}

void Ledger::setAristocrat(UserId userId, const AristocratInfo& info) {
    _db.run("INSERT OR REPLACE INTO aristocrats VALUES (?, ?, ?, ?, ?)", userId, info.point, info.level, info.isFrozen,
            info.expirdate.value_or(0));
    touch(userId);
}

// Writes the single round and the running total together, so the two tables stay in step.
void Ledger::recordRound(UserId userId, const GameRecord& record) {
    transact([&] {
        _db.run("INSERT INTO rounds VALUES (?, ?, ?, ?, ?, ?)", userId, record.gameId, record.roomId, record.outcome,
                record.score, record.time != 0 ? record.time : theClock->serverNow());
        // The first round of a game and outcome creates the total; later ones add to it. Wins of
        // 50 and 30 leave a count of 2 and a score of 80.
        _db.run("INSERT INTO round_totals VALUES (?, ?, ?, 1, ?) "
                "ON CONFLICT DO UPDATE SET count = count + 1, score = score + excluded.score",
                userId, record.gameId, record.outcome, record.score);
        touch(userId);
        return true;
    });
}

std::vector<GameRecord> Ledger::rounds(UserId userId, UnixTime since) {
    std::vector<GameRecord> records;
    for (const Row& row :
         _db.query("SELECT game, room, outcome, score, time FROM rounds WHERE user = ? AND time >= ? ORDER BY rowid",
                   userId, since))
        records.push_back(
            {row.integer(0), row.integer(1), static_cast<RoundOutcome>(row.integer(2)), row.int64(3), row.int64(4)});
    return records;
}

// Reads the running totals, so its cost does not grow with the number of rounds played.
std::map<int, UserGameInfo> Ledger::games(UserId userId) {
    std::map<int, UserGameInfo> totals;
    // The bounds on the outcome protect the index into ROUND_COUNTERS below, which must keep the
    // order of RoundOutcome.
    for (const Row& row : _db.query("SELECT game, outcome, count, score FROM round_totals "
                                    "WHERE user = ? AND outcome >= 0 AND outcome < ?",
                                    userId, std::size(ROUND_COUNTERS))) {
        UserGameInfo& info = totals[row.integer(0)];
        info.userId = userId;
        info.gameId = row.integer(0);
        // Each row holds one outcome of one game, so its counter is assigned, while the score is
        // summed over the outcomes: 300 won and -120 lost give 180.
        info.*ROUND_COUNTERS[row.integer(1)] = row.integer(2);
        info.score += row.int64(3);
    }
    return totals;
}

}  // namespace qx::local
