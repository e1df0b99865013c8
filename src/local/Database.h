// A SQLite file. Statements are always constant texts with ? marks, prepared once; values never enter the text.
//     for (const Row& row : db.query("SELECT id, name FROM t WHERE owner = ?", userId)) use(row.integer(0));
#pragma once

#include "base/Clock.h"
#include "base/Files.h"

#include <cstdint>
#include <map>
#include <set>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace qx::local {

class SqlValue {
public:
    SqlValue(std::nullptr_t = nullptr) {}
    template <class T>
    requires(std::integral<T> || std::is_enum_v<T>) SqlValue(T number) : value(static_cast<std::int64_t>(number)) {}
    SqlValue(std::string text) : value(std::move(text)) {}
    SqlValue(std::string_view text) : value(std::string(text)) {}
    SqlValue(const char* text) : value(std::string(text)) {}

    std::variant<std::monostate, std::int64_t, std::string> value;
};

// Columns count from 0. NULL, or a value of the other kind, reads as 0 or as empty.
struct Row {
    std::int64_t int64(std::size_t column) const;
    int integer(std::size_t column) const { return static_cast<int>(int64(column)); }
    std::string text(std::size_t column) const;

    std::vector<SqlValue> columns;
};

// What the opening of a damaged file did about it.
struct Recovery {
    std::string damage;                  // as SQLite reported it
    std::optional<UnixTime> backupTime;  // of the backup restored; none when there was no good one
    std::int64_t salvagedRows = 0;       // read from the damaged file into the restored one
    Path setAside;                       // where the damaged file now is; empty when there was none
};

// A backup that passed its check: when it was made, and what it holds.
struct SoundBackup {
    UnixTime time = 0;
    std::set<std::string> held;
};

// A file that holds less than its newest backup, as a file put back from elsewhere may.
struct SmallerThanBackup {
    UnixTime backupTime = 0;
    std::int64_t missing = 0;  // of what the backup holds
};

class Database {
public:
    static constexpr int BACKUPS_KEPT = 2;

    // Opens the file, in WAL mode, made for the user alone when missing. A damaged file, or a missing or empty one
    // where a backup exists, is set aside and replaced by the newest sound backup in the folder (or by a new file),
    // into which the rows that SQLite can still read from the damaged one are salvaged. Throws, touching nothing, when
    // the file or its journals cannot be opened and written: a folder in their place, or no permission; the message
    // names the file and what to do.
    // With a backup folder, each commit is counted in the file and recorded beside it (FILE.commits), so that a start
    // finds commits that the write-ahead log lost; and holdings, queries of one column each, are what a backup may not
    // lose: none takes the place of one that holds a row that the file lacks, unless allowSmallerBackup().
    explicit Database(const Path& file, Path backupFolder = {}, std::vector<std::string> holdings = {});
    Database(const Database&) = delete;
    ~Database();

    // Copies the whole file through SQLite's online backup into a new backup, which is checked before it takes the
    // place of the older ones; the newest BACKUPS_KEPT are kept. False, and the older ones stay, when it fails.
    bool backUp(UnixTime now);
    const std::optional<Recovery>& recovery() const { return _recovery; }
    // The file was missing or empty and no backup was there to restore: a first start, or all was lost.
    bool madeAnew() const { return _madeAnew; }
    // Commits recorded as made that the file, as opened, does not hold.
    std::int64_t lostCommits() const { return _lostCommits; }
    const std::optional<SmallerThanBackup>& smallerThanBackup() const { return _smallerThanBackup; }
    void allowSmallerBackup() { _smallerBackupAllowed = true; }

    // Makes the next commit reach the disk before it returns, and not only the system's cache.
    void syncNextCommit();
    // Counts the commit that the open transaction is about to make. A write outside a transaction is counted alone.
    void countCommit();

    // Several statements without values, such as CREATE TABLE IF NOT EXISTS.
    void define(const char* statements);

    // Gives the number of rows changed.
    template <class... Values>
    int run(std::string_view sql, const Values&... values) {
        return change(sql, {SqlValue(values)...});
    }
    template <class... Values>
    std::vector<Row> query(std::string_view sql, const Values&... values) {
        return execute(sql, {SqlValue(values)...});
    }
    template <class... Values>
    std::optional<Row> first(std::string_view sql, const Values&... values) {
        auto rows = query(sql, values...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }
    // The first column of the first row, or 0.
    template <class... Values>
    std::int64_t number(std::string_view sql, const Values&... values) {
        return first(sql, values...).value_or(Row{}).int64(0);
    }

    // Rises with every statement that failed, each of which is logged as an error.
    int failures() const { return _failures; }

private:
    int open();
    void finishOpening();
    void readCommitRecord();
    void writeCommitRecord();
    void afterCommit();
    std::optional<SoundBackup> newestSoundBackup() const;
    void recover(std::string damage);
    Path backupFile(int age) const;
    std::optional<UnixTime> restoreNewestBackup();
    std::vector<Row> execute(std::string_view sql, const std::vector<SqlValue>& values);
    int change(std::string_view sql, const std::vector<SqlValue>& values);
    void fail(std::string_view sql);

    Path _file;
    Path _backupFolder;
    std::vector<std::string> _holdings;
    std::optional<Recovery> _recovery;
    bool _madeAnew = false;
    std::int64_t _lostCommits = 0;
    std::optional<SmallerThanBackup> _smallerThanBackup;
    bool _smallerBackupAllowed = false;
    int _record = -1;            // the descriptor of the commit record
    std::int64_t _commits = 0;   // as the file holds them
    bool _counted = false;       // a commit is counted and not yet recorded
    bool _syncing = false;       // the next commit goes to the disk
    int _changes = 0;            // by the last statement
    sqlite3* _handle = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> _statements;
    int _failures = 0;
};

}  // namespace qx::local
