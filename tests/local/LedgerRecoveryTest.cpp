// The ledger's file through damage: backups are taken and checked, a damaged file gives way to the newest sound backup
// with what can still be read of it, and a file that cannot be opened at all stops the start and is left as it was.
#include "base/Loop.h"
#include "local/Ledger.h"
#include "support/BaseTest.h"

#include <sqlite3.h>

#include <filesystem>
#include <fstream>

namespace qx {

namespace {

namespace fs = std::filesystem;
using local::Database;
using local::Ledger;

constexpr UnixTime BACKED_UP = 1'780'000'000;
constexpr int PAGE_BYTES = 4096;
constexpr int ROWS = 3000;  // a table of many pages, so that a lost page leaves most of it

void overwrite(const Path& file, std::streamoff at, std::string_view bytes) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(at);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::int64_t count(Database& db, const char* table) { return db.number(std::string("SELECT count(*) FROM ") + table); }

}  // namespace

class LedgerRecoveryTest : public BaseTest {
protected:
    Path file() const { return thePaths->data / "server" / "ledger.db"; }
    Path backups() const { return thePaths->data / "server" / "backups"; }

    // A ledger with rows before its backup and after it; the exit takes the newest backup, of all of them.
    void fill() {
        Ledger ledger(file());
        ledger.db().define("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)");
        for (int row = 0; row < ROWS; ++row)
            ledger.db().run("INSERT INTO notes (text) VALUES (?)", std::string(40, 'a'));
        ASSERT_TRUE(ledger.db().backUp(BACKED_UP));
        for (int row = 0; row < ROWS; ++row)
            ledger.db().run("INSERT INTO notes (text) VALUES (?)", std::string(40, 'b'));
    }
};

TEST_F(LedgerRecoveryTest, keepsTheTwoNewestBackupsEachCheckedAndTakesOneAnHourAndAtExit) {
    {
        Ledger ledger(file());
        ledger.db().define("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)");
        EXPECT_FALSE(fs::exists(backups() / "ledger-1.db"));
        ledger.db().run("INSERT INTO notes (text) VALUES ('first')");
        theLoop->advance(Ledger::BACKUP_INTERVAL + 1);
        EXPECT_TRUE(fs::exists(backups() / "ledger-1.db"));
        ledger.db().run("INSERT INTO notes (text) VALUES ('second')");
    }
    EXPECT_TRUE(fs::exists(backups() / "ledger-2.db"));
    for (int exit = 0; exit < 3; ++exit) Ledger{file()};
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(backups())) kept.push_back(entry.path().filename().string());
    std::ranges::sort(kept);
    EXPECT_EQ(kept, (std::vector<std::string>{"ledger-1.db", "ledger-2.db"}));
    for (const auto& entry : fs::directory_iterator(backups()))
        EXPECT_EQ(fs::status(entry).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    Database backup(backups() / "ledger-2.db");
    EXPECT_EQ(backup.number("SELECT count(*) FROM notes"), 2);
}

TEST_F(LedgerRecoveryTest, aDamagedFileGivesWayToTheNewestSoundBackupAndWhatCanStillBeReadOfIt) {
    fill();
    const std::uintmax_t size = fs::file_size(file());
    ASSERT_GT(size, std::uintmax_t{10 * PAGE_BYTES});
    // The newest backup is damaged too: the older one serves.
    overwrite(backups() / "ledger-1.db", 0, "not a database at all");
    overwrite(file(), static_cast<std::streamoff>(size / 2 / PAGE_BYTES * PAGE_BYTES), std::string(PAGE_BYTES, '\x5a'));

    Ledger ledger(file());
    ASSERT_TRUE(ledger.recovery());
    EXPECT_EQ(ledger.recovery()->backupTime, BACKED_UP);
    EXPECT_GT(ledger.recovery()->salvagedRows, ROWS);
    EXPECT_TRUE(fs::exists(ledger.recovery()->setAside));
    const auto rows = count(ledger.db(), "notes");
    EXPECT_GE(rows, ROWS);
    EXPECT_GT(rows, ROWS + ROWS / 2) << "most of what came after the backup is salvaged";
    EXPECT_LE(rows, 2 * ROWS) << "a row of both is counted once";
    EXPECT_EQ(ledger.db().first("PRAGMA integrity_check")->text(0), "ok");
    EXPECT_NE(describeRecovery(*ledger.recovery()).find(formatTime(BACKED_UP, "%Y年%-m月%-d日 %H:%M")),
              std::string::npos);
}

TEST_F(LedgerRecoveryTest, anEmptyOrGarbledFileIsRestoredOnlyWhereABackupExists) {
    writeFile(file(), "");
    EXPECT_FALSE(Ledger(file()).recovery()) << "a first start";
    fill();
    for (const std::string& damage : {std::string(), std::string(5000, '\x01')}) {
        writeFile(file(), damage);
        Ledger ledger(file());
        ASSERT_TRUE(ledger.recovery()) << damage.size();
        EXPECT_EQ(ledger.recovery()->backupTime, theClock->serverNow());
        EXPECT_EQ(count(ledger.db(), "notes"), 2 * ROWS);
        EXPECT_EQ(ledger.recovery()->salvagedRows, 0);
    }
}

TEST_F(LedgerRecoveryTest, aFileThatCannotBeOpenedStopsTheStartAndIsLeftAsItWas) {
    fill();
    const auto backupBefore = readFile(backups() / "ledger-1.db");
    fs::remove(file());
    fs::create_directories(file() / "inside");
    try {
        Ledger ledger(file());
        ADD_FAILURE() << "opened";
    } catch (const std::runtime_error& failure) {
        EXPECT_EQ(std::string(failure.what()), format("cannot open {}: it is not a file", file().string()));
    }
    EXPECT_TRUE(fs::is_directory(file() / "inside"));
    EXPECT_EQ(readFile(backups() / "ledger-1.db"), backupBefore);
    EXPECT_EQ(std::distance(fs::directory_iterator(file().parent_path()), fs::directory_iterator()), 2)
        << "nothing set aside or made beside it";
}

}  // namespace qx
