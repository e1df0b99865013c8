#include "local/Database.h"

#include "base/Log.h"

#include <sqlite3.h>

namespace qx::local {

namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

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

Database::Database(const Path& file) {
    if (open(file)) return;
    const int reason = sqlite3_errcode(_handle);
    if (reason == SQLITE_NOTADB || reason == SQLITE_CORRUPT) {
        log::warn("{} is damaged and is set aside", file.string());
        sqlite3_close(std::exchange(_handle, nullptr));
        std::error_code ignored;
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::rename(file.string() + suffix, file.string() + ".damaged" + suffix, ignored);
        if (open(file)) return;
    }
    fail(file.string());
}

Database::~Database() {
    for (const auto& [sql, statement] : _statements) sqlite3_finalize(statement);
    sqlite3_close(_handle);
}

bool Database::open(const Path& file) {
    // SQLite gives its journals the mode of the file, which is thus made here, for the user alone.
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) writeFile(file, "");
    if (sqlite3_open(file.c_str(), &_handle) != SQLITE_OK) return false;
    sqlite3_busy_timeout(_handle, BUSY_TIMEOUT_MS);
    // A commit has reached the write-ahead log when it returns, so it survives a kill, and no frame waits for the disk.
    const char* setUp = "PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL; SELECT count(*) FROM sqlite_schema";
    return sqlite3_exec(_handle, setUp, nullptr, nullptr, nullptr) == SQLITE_OK;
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

    std::vector<Row> rows;
    int state = 0;
    while ((state = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(readRow(statement));
    if (state != SQLITE_DONE) fail(sql);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rows;
}

int Database::change(std::string_view sql, const std::vector<SqlValue>& values) {
    const int failuresBefore = _failures;
    execute(sql, values);
    return _failures == failuresBefore ? sqlite3_changes(_handle) : 0;
}

void Database::fail(std::string_view sql) {
    ++_failures;
    log::error("database: {} in {}", sqlite3_errmsg(_handle), sql);
}

}  // namespace qx::local
