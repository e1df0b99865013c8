#include "local/Database.h"

#include "base/Crypto.h"
#include "base/Log.h"
#include "base/Text.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ranges>

namespace qx::local {

namespace {

namespace fs = std::filesystem;

constexpr int BUSY_TIMEOUT_MS = 2000;
constexpr const char* BACKUP_TIME_TABLE = "backup_made";
constexpr const char* COMMIT_COUNT_TABLE = "commit_count";
constexpr const char* SYNC_NORMALLY = "PRAGMA synchronous = NORMAL";
constexpr const char* COUNT_COMMIT = "UPDATE commit_count SET count = count + 1";
// Past a page that cannot be read, the salvage tries rowids this many times further on, each jump twice the last.
constexpr int MAX_SALVAGE_JUMPS = 40;

// Before SQLite sees the file: what it would otherwise report as many failures later, or not at all. A journal that
// cannot be written, such as a folder in its place, would leave SQLite reading only.
void refuseUnusable(const Path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const Path part = file.string() + suffix;
        const auto status = fs::status(part, ignored);
        const auto refuse = [&](std::string_view why, std::string_view remedy) {
            throw std::runtime_error(format("cannot open {}: {}; {}, then start again", part.string(), why, remedy));
        };
        if (fs::exists(status) && !fs::is_regular_file(status)) refuse("it is not a file", "move it out of the way");
        if (fs::exists(status) && ::access(part.c_str(), R_OK | W_OK) != 0)
            refuse(std::strerror(errno), "let this user read and write it");
    }
    const Path folder = file.parent_path();
    fs::create_directories(folder, ignored);
    if (::access(folder.c_str(), R_OK | W_OK | X_OK) != 0)
        throw std::runtime_error(format("cannot write to {}: {}; let this user write to it, then start again",
                                        folder.string(), std::strerror(errno)));
}

bool isSound(sqlite3* handle) {
    sqlite3_stmt* check = nullptr;
    bool sound = sqlite3_prepare_v2(handle, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                 sqlite3_step(check) == SQLITE_ROW &&
                 std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    return sound;
}

std::string sqlName(std::string_view name) { return '"' + text::replaceAll(name, "\"", "\"\"") + '"'; }

std::vector<std::string> textColumn(sqlite3* handle, const std::string& sql) {
    std::vector<std::string> texts;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
            if (const auto* text = sqlite3_column_text(statement, 0))
                texts.emplace_back(reinterpret_cast<const char*>(text));
    sqlite3_finalize(statement);
    return texts;
}

// A query that fails, as on a table that a file does not have yet, holds nothing.
std::set<std::string> heldBy(sqlite3* handle, const std::vector<std::string>& holdings) {
    std::set<std::string> held;
    for (std::size_t query = 0; query < holdings.size(); ++query)
        for (std::string& row : textColumn(handle, holdings[query])) held.insert(format("{} {}", query, row));
    return held;
}

std::int64_t missingFrom(const std::set<std::string>& held, const std::set<std::string>& backup) {
    return std::ranges::count_if(backup, [&](const std::string& row) { return !held.contains(row); });
}

// When the backup was made, and what it holds; none for a file that is missing, damaged or no backup.
std::optional<SoundBackup> soundBackup(const Path& file, const std::vector<std::string>& holdings = {}) {
    std::error_code ignored;
    if (file.empty() || !fs::is_regular_file(file, ignored)) return {};
    sqlite3* handle = nullptr;
    std::optional<SoundBackup> backup;
    if (sqlite3_open_v2(file.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK && isSound(handle))
        if (const auto found = textColumn(handle, format("SELECT time FROM {}", BACKUP_TIME_TABLE)); !found.empty())
            if (const auto time = text::toInt64(found.front()))
                backup = SoundBackup{*time, heldBy(handle, holdings)};
    sqlite3_close(handle);
    return backup;
}

// The record of commits: the count, and a digest of it by which a damaged record is known.
std::string commitRecord(std::int64_t commits) {
    return format("{:>20} {}\n", commits, crypto::md5Hex(format("commits {}", commits)).substr(0, 16));
}

std::optional<std::int64_t> readCommitRecordText(std::string_view text) {
    const auto count = text::toInt64(text::trim(text.substr(0, 20)));
    if (!count || *count < 0 || commitRecord(*count) != text) return {};
    return count;
}

// Copies into one table what SQLite can read of it from the damaged file. A read row takes the place of the backup's,
// being newer; rowid tables keep their rowids, so that a row of both is not counted twice, and their reading goes on
// past a page that cannot be read, by ever longer jumps of rowid. Other tables are read up to the first such page.
std::int64_t salvageTable(sqlite3* into, sqlite3* from, const std::string& table) {
    const auto columns = textColumn(into, format("SELECT name FROM pragma_table_info({})", sqlName(table)));
    if (columns.empty()) return 0;
    std::vector<std::string> names;
    for (const std::string& column : columns) names.push_back(sqlName(column));
    const bool hasRowid = textColumn(into, format("SELECT 1 FROM sqlite_schema WHERE name = {} AND sql LIKE "
                                                  "'%WITHOUT ROWID%'",
                                                  text::replaceAll(sqlName(table), "\"", "'")))
                              .empty();
    if (hasRowid) names.insert(names.begin(), "rowid");
    const std::string list = text::join(names, ", ");
    const std::vector<std::string> marks(names.size(), "?");
    sqlite3_stmt* write = nullptr;
    if (sqlite3_prepare_v2(
            into,
            format("INSERT OR REPLACE INTO {} ({}) VALUES ({})", sqlName(table), list, text::join(marks, ", ")).c_str(),
            -1, &write, nullptr) != SQLITE_OK) {
        sqlite3_finalize(write);
        return 0;
    }
    const std::string select = hasRowid
                                   ? format("SELECT {} FROM {} WHERE rowid > ? ORDER BY rowid", list, sqlName(table))
                                   : format("SELECT {} FROM {}", list, sqlName(table));
    std::int64_t rows = 0;
    std::int64_t after = std::numeric_limits<std::int64_t>::min();
    for (int jump = 0; jump <= MAX_SALVAGE_JUMPS; ++jump) {
        sqlite3_stmt* read = nullptr;
        int state = sqlite3_prepare_v2(from, select.c_str(), -1, &read, nullptr);
        if (state == SQLITE_OK && hasRowid) sqlite3_bind_int64(read, 1, after);
        while (state == SQLITE_OK && (state = sqlite3_step(read)) == SQLITE_ROW) {
            for (int column = 0; column < static_cast<int>(names.size()); ++column)
                sqlite3_bind_value(write, column + 1, sqlite3_column_value(read, column));
            rows += sqlite3_step(write) == SQLITE_DONE;
            sqlite3_reset(write);
            if (hasRowid) after = sqlite3_column_int64(read, 0);
            jump = 0;
            state = SQLITE_OK;
        }
        sqlite3_finalize(read);
        if (state == SQLITE_DONE || !hasRowid) break;
        after = after < 0 && rows == 0 ? 0 : after + (std::int64_t{1} << std::min(jump, 62));
    }
    sqlite3_finalize(write);
    return rows;
}

// The damaged file's tables that the restored one lacks are made first, from the damaged file's own schema.
std::int64_t salvage(sqlite3* into, const Path& damaged) {
    sqlite3* from = nullptr;
    std::int64_t rows = 0;
    if (sqlite3_open_v2(damaged.c_str(), &from, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        const auto tables = textColumn(from, "SELECT name FROM sqlite_schema WHERE type = 'table' AND "
                                             "name NOT LIKE 'sqlite_%'");
        const auto schemas = textColumn(from, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND "
                                              "name NOT LIKE 'sqlite_%'");
        sqlite3_exec(into, "BEGIN", nullptr, nullptr, nullptr);
        for (const std::string& schema : schemas) sqlite3_exec(into, schema.c_str(), nullptr, nullptr, nullptr);
        for (const std::string& table : tables)
            if (table != BACKUP_TIME_TABLE) rows += salvageTable(into, from, table);
        sqlite3_exec(into, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_close(from);
    return rows;
}

void bind(sqlite3_stmt* statement, int place, const SqlValue& bound) {
    if (const auto* number = std::get_if<std::int64_t>(&bound.value))
        sqlite3_bind_int64(statement, place, *number);
    else if (const auto* text = std::get_if<std::string>(&bound.value))
        sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
}

Row readRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const int type = sqlite3_column_type(statement, column);
        if (type == SQLITE_NULL) {
            row.columns.emplace_back();
        } else if (type == SQLITE_TEXT) {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.columns.emplace_back(std::string(bytes, sqlite3_column_bytes(statement, column)));
        } else {
            row.columns.emplace_back(sqlite3_column_int64(statement, column));
        }
    }
    return row;
}

}  // namespace

std::int64_t Row::int64(std::size_t column) const {
    const auto* number = column < columns.size() ? std::get_if<std::int64_t>(&columns[column].value) : nullptr;
    return number ? *number : 0;
}

std::string Row::text(std::size_t column) const {
    const auto* text = column < columns.size() ? std::get_if<std::string>(&columns[column].value) : nullptr;
    return text ? *text : std::string();
}

Database::Database(const Path& file, Path backupFolder, std::vector<std::string> holdings)
    : _file(file), _backupFolder(std::move(backupFolder)), _holdings(std::move(holdings)) {
    refuseUnusable(_file);
    std::error_code ignored;
    const bool missing = !fs::exists(_file, ignored);
    if (missing || fs::file_size(_file, ignored) == 0) {
        const bool backedUp = std::ranges::any_of(std::views::iota(0, BACKUPS_KEPT), [&](int age) {
            return !backupFile(age).empty() && fs::exists(backupFile(age), ignored);
        });
        if (backedUp) {
            recover(missing ? "the file is missing" : "the file is empty");
            finishOpening();
            return;
        }
        _madeAnew = true;
    }
    const int state = open();
    if (state != SQLITE_OK) {
        const bool failedItsCheck = _handle && sqlite3_errcode(_handle) == SQLITE_OK;
        const std::string reason = failedItsCheck ? "its pages fail their check"
                                   : _handle      ? sqlite3_errmsg(_handle)
                                                  : sqlite3_errstr(state);
        sqlite3_close(std::exchange(_handle, nullptr));
        if (state != SQLITE_NOTADB && state != SQLITE_CORRUPT)
            throw std::runtime_error(format("cannot open {}: {}", _file.string(), reason));
        recover(reason);
    }
    finishOpening();
}

// The count of commits is the first write: a file that SQLite can only read stops the start here.
void Database::finishOpening() {
    const std::string counter = format("CREATE TABLE IF NOT EXISTS {0} (count INTEGER NOT NULL); "
                                       "INSERT INTO {0} SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM {0})",
                                       COMMIT_COUNT_TABLE);
    if (sqlite3_exec(_handle, counter.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string reason = sqlite3_errmsg(_handle);
        sqlite3_close(std::exchange(_handle, nullptr));
        throw std::runtime_error(format("cannot write to {}: {}; let this user write to it and to the files beside it, "
                                        "then start again",
                                        _file.string(), reason));
    }
    readCommitRecord();
    if (_holdings.empty() || _recovery) return;
    const auto newest = newestSoundBackup();
    if (const std::int64_t missing = newest ? missingFrom(heldBy(_handle, _holdings), newest->held) : 0; missing > 0) {
        _smallerThanBackup = SmallerThanBackup{newest->time, missing};
        log::warn("{} lacks {} rows of its backup of {}: the backups stay as they are", _file.string(), missing,
                  formatTime(newest->time));
    }
}

std::optional<SoundBackup> Database::newestSoundBackup() const {
    for (int age = 0; age < BACKUPS_KEPT && !_backupFolder.empty(); ++age)
        if (auto backup = soundBackup(backupFile(age), _holdings)) return backup;
    return {};
}

// Commits that reached the write-ahead log but not the file are lost with a log that is damaged or gone: SQLite reads
// a log up to its first frame that fails its checksum and drops the rest, with no error. The record beside the file,
// written after each commit, tells how many there were.
void Database::readCommitRecord() {
    const auto count = textColumn(_handle, format("SELECT count FROM {}", COMMIT_COUNT_TABLE));
    _commits = count.empty() ? 0 : text::toInt64(count.front()).value_or(0);
    if (_backupFolder.empty()) return;
    const Path record = _file.string() + ".commits";
    _record = ::open(record.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_record < 0) {
        log::warn("cannot keep the record of commits {}: {}", record.string(), std::strerror(errno));
        return;
    }
    std::string text(commitRecord(0).size(), '\0');
    const auto read = ::pread(_record, text.data(), text.size(), 0);
    const auto recorded = read == std::ssize(text) ? readCommitRecordText(text) : std::nullopt;
    if (recorded && *recorded > _commits && !_recovery && !_madeAnew) {
        _lostCommits = *recorded - _commits;
        log::warn("{} lacks its last {} commits: its write-ahead log was damaged or lost", _file.string(),
                  _lostCommits);
    }
    writeCommitRecord();
    if (::ftruncate(_record, static_cast<off_t>(text.size())) != 0)
        log::warn("cannot write the record of commits {}: {}", record.string(), std::strerror(errno));
}

void Database::writeCommitRecord() {
    if (_record < 0) return;
    const std::string text = commitRecord(_commits);
    if (::pwrite(_record, text.data(), text.size(), 0) != std::ssize(text))
        log::warn("cannot write the record of commits of {}: {}", _file.string(), std::strerror(errno));
}

void Database::countCommit() {
    if (sqlite3_exec(_handle, COUNT_COMMIT, nullptr, nullptr, nullptr) != SQLITE_OK) return fail(COUNT_COMMIT);
    _counted = true;
}

void Database::syncNextCommit() {
    sqlite3_exec(_handle, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    _syncing = true;
}

// Once a transaction has ended: the count as committed, or as it was where the transaction was undone.
void Database::afterCommit() {
    if (!sqlite3_get_autocommit(_handle)) return;
    if (std::exchange(_syncing, false)) sqlite3_exec(_handle, SYNC_NORMALLY, nullptr, nullptr, nullptr);
    if (!std::exchange(_counted, false)) return;
    const auto count = textColumn(_handle, format("SELECT count FROM {}", COMMIT_COUNT_TABLE));
    _commits = count.empty() ? _commits : text::toInt64(count.front()).value_or(_commits);
    writeCommitRecord();
}

Database::~Database() {
    for (const auto& [sql, statement] : _statements) sqlite3_finalize(statement);
    sqlite3_close(_handle);
    if (_record >= 0) ::close(_record);
}

// SQLITE_CORRUPT also for a file that opens but fails the check of its pages.
int Database::open() {
    // SQLite gives its journals the mode of the file, which is thus made here, for the user alone.
    std::error_code ignored;
    if (!fs::exists(_file, ignored)) writeFile(_file, "");
    if (const int state = sqlite3_open(_file.c_str(), &_handle); state != SQLITE_OK) return state;
    sqlite3_busy_timeout(_handle, BUSY_TIMEOUT_MS);
    // A commit has reached the write-ahead log when it returns, so it survives a kill, and no frame waits for the disk;
    // those that must survive the machine's end wait for it (syncNextCommit).
    const std::string setUp = format("{}; PRAGMA journal_mode = WAL", SYNC_NORMALLY);
    if (const int state = sqlite3_exec(_handle, setUp.c_str(), nullptr, nullptr, nullptr); state != SQLITE_OK)
        return sqlite3_errcode(_handle);
    return isSound(_handle) ? SQLITE_OK : SQLITE_CORRUPT;
}

// The damaged file stays beside the new one, for whoever wants to look at it.
void Database::recover(std::string damage) {
    Recovery recovery{.damage = std::move(damage),
                      .setAside = format("{}.damaged-{}", _file.string(), theClock->serverNow())};
    std::error_code ignored;
    const bool damagedFile = fs::exists(_file, ignored);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code failed;
        if (fs::exists(_file.string() + suffix, failed))
            fs::rename(_file.string() + suffix, recovery.setAside.string() + suffix, failed);
        if (failed)
            throw std::runtime_error(format("cannot set aside the damaged {}: {}", _file.string(), failed.message()));
    }
    recovery.backupTime = restoreNewestBackup();
    if (const int state = open(); state != SQLITE_OK) {
        sqlite3_close(std::exchange(_handle, nullptr));
        throw std::runtime_error(format("cannot open {}: {}", _file.string(), sqlite3_errstr(state)));
    }
    sqlite3_exec(_handle, format("DROP TABLE IF EXISTS {}", BACKUP_TIME_TABLE).c_str(), nullptr, nullptr, nullptr);
    if (damagedFile)
        recovery.salvagedRows = salvage(_handle, recovery.setAside);
    else
        recovery.setAside.clear();
    log::warn("{} was damaged ({}) and is set aside as {}; restored the backup of {}, and salvaged {} rows",
              _file.string(), recovery.damage, recovery.setAside.string(),
              recovery.backupTime ? formatTime(*recovery.backupTime) : "nowhere", recovery.salvagedRows);
    _recovery = std::move(recovery);
}

Path Database::backupFile(int age) const {
    if (_backupFolder.empty()) return {};
    return _backupFolder / format("{}-{}{}", _file.stem().string(), age + 1, _file.extension().string());
}

// The time of the newest sound backup, which is now the file; none when there is none.
std::optional<UnixTime> Database::restoreNewestBackup() {
    for (int age = 0; age < BACKUPS_KEPT && !_backupFolder.empty(); ++age) {
        const auto backup = soundBackup(backupFile(age));
        if (!backup) continue;
        std::error_code failed;
        const Path draft = _file.string() + ".new";
        writeFile(draft, "");
        fs::copy_file(backupFile(age), draft, fs::copy_options::overwrite_existing, failed);
        if (!failed) fs::rename(draft, _file, failed);
        if (!failed) return backup->time;
        log::warn("cannot restore {}: {}", backupFile(age).string(), failed.message());
    }
    return {};
}

bool Database::backUp(UnixTime now) {
    if (_backupFolder.empty() || !_handle) return false;
    if (const auto newest = newestSoundBackup(); newest && !_smallerBackupAllowed) {
        if (const std::int64_t missing = missingFrom(heldBy(_handle, _holdings), newest->held); missing > 0) {
            log::warn("{} lacks {} rows of its backup of {}: no backup is taken over it", _file.string(), missing,
                      formatTime(newest->time));
            return false;
        }
    }
    const Path draft = backupFile(0).string() + ".new";
    std::error_code ignored;
    fs::remove(draft, ignored);
    if (!writeFile(draft, "")) return false;
    sqlite3* copy = nullptr;
    bool made = sqlite3_open(draft.c_str(), &copy) == SQLITE_OK;
    if (made) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", _handle, "main");
        made = backup && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        made = sqlite3_backup_finish(backup) == SQLITE_OK && made;
    }
    // A backup is one file of its own, which knows when it was made.
    const std::string stamp = format("PRAGMA journal_mode = DELETE; CREATE TABLE IF NOT EXISTS {0} (time INTEGER); "
                                     "DELETE FROM {0}; INSERT INTO {0} VALUES ({1})",
                                     BACKUP_TIME_TABLE, now);
    made = made && sqlite3_exec(copy, stamp.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK && isSound(copy);
    sqlite3_close(copy);
    if (!made) {
        log::warn("the backup of {} failed", _file.string());
        fs::remove(draft, ignored);
        return false;
    }
    for (int age = BACKUPS_KEPT - 1; age > 0; --age) fs::rename(backupFile(age - 1), backupFile(age), ignored);
    fs::rename(draft, backupFile(0), ignored);
    return !ignored;
}

void Database::define(const char* statements) {
    if (sqlite3_exec(_handle, statements, nullptr, nullptr, nullptr) != SQLITE_OK) fail(statements);
}

std::vector<Row> Database::execute(std::string_view sql, const std::vector<SqlValue>& values) {
    auto known = _statements.find(sql);
    if (known == _statements.end()) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(_handle, sql.data(), static_cast<int>(sql.size()), &prepared, nullptr) != SQLITE_OK) {
            fail(sql);
            return {};
        }
        known = _statements.emplace(sql, prepared).first;
    }
    sqlite3_stmt* statement = known->second;
    assert(sqlite3_bind_parameter_count(statement) == static_cast<int>(values.size()));
    int place = 0;
    for (const SqlValue& value : values) bind(statement, ++place, value);

    // A write outside a transaction is a transaction of its own, counted as any other.
    const bool alone = !_backupFolder.empty() && sqlite3_get_autocommit(_handle) && !sqlite3_stmt_readonly(statement);
    if (alone) sqlite3_exec(_handle, "SAVEPOINT alone", nullptr, nullptr, nullptr);
    std::vector<Row> rows;
    int state = 0;
    while ((state = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
    _changes = sqlite3_changes(_handle);
    if (state != SQLITE_DONE) fail(sql);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (alone) {
        if (state == SQLITE_DONE) countCommit();
        sqlite3_exec(_handle, "RELEASE alone", nullptr, nullptr, nullptr);
    }
    afterCommit();
    return rows;
}

int Database::change(std::string_view sql, const std::vector<SqlValue>& values) {
    const int failuresBefore = _failures;
    execute(sql, values);
    return _failures == failuresBefore ? _changes : 0;
}

void Database::fail(std::string_view sql) {
    ++_failures;
    log::error("database: {} in {}", sqlite3_errmsg(_handle), sql);
}

}  // namespace qx::local
