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

// Harms a ledger's files between one opening and the next, then checks what the next opening
// restores, reports or refuses. Closing a ledger takes a backup of its own, which becomes
// ledger-1.db and moves the former one to ledger-2.db, so the inner scopes and the bare
// temporaries decide what each backup holds. Adding or removing an opening in a test shifts the
// backups that its later lines read. The damage is done on closed files, or on copies taken while
// the ledger is open.
constexpr UnixTime BACKED_UP = 1'780'000'000;
constexpr int PAGE_BYTES = 4096;
constexpr int ROWS = 3000;  // a table of many pages, so that a lost page leaves most of it

// Opening for both reading and writing keeps the rest of the content and the length. It does not
// create a file, so on a missing one the write fails without a word.
void overwrite(const Path& file, std::streamoff at, std::string_view bytes) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(at);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// SQLite binds values, not table names, so the name has to be joined into the statement.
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
        // This backup holds the 3000 rows of 'a'. The one taken at exit holds all 6000 and pushes
        // this one to ledger-2.db.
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
        // One second past the interval, with the loop's time moved on instead of waited for. This
        // backup holds one note; the exit's holds two.
        theLoop->advance(Ledger::BACKUP_INTERVAL + 1);
        EXPECT_TRUE(fs::exists(backups() / "ledger-1.db"));
        ledger.db().run("INSERT INTO notes (text) VALUES ('second')");
    }
    EXPECT_TRUE(fs::exists(backups() / "ledger-2.db"));
    // Each temporary opens and closes the ledger within the statement, which gives three more
    // exits and must still leave two files.
    for (int exit = 0; exit < 3; ++exit) Ledger{file()};
    std::vector<std::string> kept;
    for (const auto& entry : fs::directory_iterator(backups())) kept.push_back(entry.path().filename().string());
    // A directory is listed in no set order.
    std::ranges::sort(kept);
    EXPECT_EQ(kept, (std::vector<std::string>{"ledger-1.db", "ledger-2.db"}));
    for (const auto& entry : fs::directory_iterator(backups()))
        EXPECT_EQ(fs::status(entry).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    Database backup(backups() / "ledger-2.db");
    // The hourly backup held one note, so two notes here show that it has been rotated out.
    EXPECT_EQ(backup.number("SELECT count(*) FROM notes"), 2);
}

TEST_F(LedgerRecoveryTest, aDamagedFileGivesWayToTheNewestSoundBackupAndWhatCanStillBeReadOfIt) {
    fill();
    const std::uintmax_t size = fs::file_size(file());
    // 6000 rows of 40 letters take at least 240,000 bytes, more than 58 pages, so one lost page
    // costs a small share of them.
    ASSERT_GT(size, std::uintmax_t{10 * PAGE_BYTES});
    // The newest backup is damaged too: the older one serves.
    overwrite(backups() / "ledger-1.db", 0, "not a database at all");
    // Dividing and multiplying by the page size rounds down to a page boundary, so exactly one
    // page is lost. A size of 300,000 gives 150,000 / 4096 = 36, and 36 * 4096 = 147,456.
    overwrite(file(), static_cast<std::streamoff>(size / 2 / PAGE_BYTES * PAGE_BYTES), std::string(PAGE_BYTES, '\x5a'));

    Ledger ledger(file());
    ASSERT_TRUE(ledger.recovery());
    // The time tells which backup was used: this one was given by hand in fill, and the exit's
    // backup has been overwritten.
    EXPECT_EQ(ledger.recovery()->backupTime, BACKED_UP);
    EXPECT_GT(ledger.recovery()->salvagedRows, ROWS);
    EXPECT_TRUE(fs::exists(ledger.recovery()->setAside));
    const auto rows = count(ledger.db(), "notes");
    // The backup alone gives 3000 rows. More than 4500 means that over half of the later 3000 came
    // back, and more than 6000 would mean rows taken twice.
    EXPECT_GE(rows, ROWS);
    EXPECT_GT(rows, ROWS + ROWS / 2) << "most of what came after the backup is salvaged";
    EXPECT_LE(rows, 2 * ROWS) << "a row of both is counted once";
    EXPECT_EQ(ledger.db().first("PRAGMA integrity_check")->text(0), "ok");
    EXPECT_NE(describeRecovery(*ledger.recovery()).find(formatTime(BACKED_UP, "%Y年%-m月%-d日 %H:%M")),
              std::string::npos);
}

TEST_F(LedgerRecoveryTest, aMissingEmptyOrGarbledFileIsRestoredOnlyWhereABackupExists) {
    writeFile(file(), "");
    {
        Ledger first(file());
        // An empty file with no backup beside it counts as no ledger yet, not as a damaged one.
        EXPECT_FALSE(first.recovery()) << "a first start";
        EXPECT_TRUE(first.madeAnew());
    }
    // Clears what the exit above left, so that the backups hold just what fill makes.
    fs::remove_all(backups());
    fill();
    // No value stands for a missing file, an empty string for a file of no length, and the last
    // for 5000 bytes that are no database.
    for (const std::optional<std::string>& damage : {std::optional<std::string>(), std::optional(std::string()),
                                                    std::optional(std::string(5000, '\x01'))}) {
        SCOPED_TRACE(damage ? std::to_string(damage->size()) : "missing");
        if (damage)
            writeFile(file(), *damage);
        else
            for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file().string() + suffix);
        Ledger ledger(file());
        ASSERT_TRUE(ledger.recovery());
        EXPECT_FALSE(ledger.madeAnew());
        // The clock does not move in this test, so the backup taken at exit carries the present
        // time. Each round's exit takes another with the same 6000 rows, which the next round
        // restores.
        EXPECT_EQ(ledger.recovery()->backupTime, theClock->serverNow());
        EXPECT_EQ(count(ledger.db(), "notes"), 2 * ROWS);
        EXPECT_EQ(ledger.recovery()->salvagedRows, 0);
        // Even a file of no length is set aside, since it did exist.
        EXPECT_EQ(ledger.recovery()->setAside.empty(), !damage) << "a missing file is set aside as nothing";
    }
}

// A file put back from elsewhere, with fewer users than the backups: they stay as they are until he agrees.
TEST_F(LedgerRecoveryTest, noBackupTakesThePlaceOfOneThatHoldsMoreUsersUnlessAllowed) {
    const Path fewer = thePaths->data / "elsewhere" / "ledger.db";
    {
        Ledger ledger(file());
        for (int user = 0; user < 3; ++user) ledger.addUser({.nickname = format("user {}", user), .registerTime = 1});
        Ledger other(fewer);
        other.addUser({.nickname = "alone", .registerTime = 2});
    }
    // A second exit fills both backup places with the three users before their bytes are noted.
    Ledger{file()};
    const auto newest = readFile(backups() / "ledger-1.db");
    const auto oldest = readFile(backups() / "ledger-2.db");
    // A log left from the old ledger must not be applied to the file put in its place, and
    // copy_file fails when its target exists.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(file().string() + suffix);
    fs::copy_file(fewer, file());
    // Twice, so that two exits in a row are shown to leave both backups alone.
    for (int exit = 0; exit < 2; ++exit) {
        Ledger ledger(file());
        ASSERT_TRUE(ledger.smallerThanBackup());
        // Counts the backup's users that the file lacks, not the difference in totals: three
        // against one gives 3 and not 2, because "alone" is none of the three.
        EXPECT_EQ(ledger.smallerThanBackup()->missing, 3);
        EXPECT_FALSE(ledger.db().backUp(theClock->serverNow()));
    }
    EXPECT_EQ(readFile(backups() / "ledger-1.db"), newest);
    EXPECT_EQ(readFile(backups() / "ledger-2.db"), oldest);
    {
        Ledger ledger(file());
        ledger.db().allowSmallerBackup();
    }
    EXPECT_EQ(Database(backups() / "ledger-1.db").number("SELECT count(*) FROM users"), 1);
    // The backup of three users moves down one place and is still there after the permission. The
    // next start does not raise the matter again.
    EXPECT_EQ(readFile(backups() / "ledger-2.db"), newest);
    EXPECT_FALSE(Ledger(file()).smallerThanBackup());
}

// The files as a kill leaves them: the changes are in the write-ahead log, not yet in the file.
TEST_F(LedgerRecoveryTest, commitsLostWithADamagedOrMissingLogAreCounted) {
    const Path killed = thePaths->data / "killed";
    {
        Ledger ledger(file());
        const UserId user = ledger.addUser({.nickname = "player"});
        // Moves everything so far into the file and empties the log, so the 40 commits that follow
        // are in the log alone.
        ledger.db().run("PRAGMA wal_checkpoint(TRUNCATE)");
        for (int payment = 0; payment < 20; ++payment) ledger.transactDurably([&] {
            return ledger.add(user, local::Currency::Wealth, 100);
        });
        for (int note = 0; note < 20; ++note) ledger.db().run("UPDATE users SET signature = ?", std::to_string(note));
        fs::create_directories(killed);
        // Copied while the ledger is open, because closing the last connection would move the log
        // into the file and delete it.
        for (const auto& entry : fs::directory_iterator(file().parent_path()))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), killed / entry.path().filename());
    }
    const Path wal = killed / "ledger.db-wal";
    // Each of the 40 commits writes at least one whole page to the log, plus a frame header.
    ASSERT_GT(fs::file_size(wal), std::uintmax_t{40 * PAGE_BYTES});
    const std::string log = readFile(wal).value_or("");
    // Seven bytes replace seven, so the length stays. The checksum fails at that frame, and SQLite
    // reads the log no further than there.
    const std::string frameGarbled = log.substr(0, log.size() / 2) + "garbled" + log.substr(log.size() / 2 + 7);
    struct Case {
        const char* name;
        std::optional<std::string> log;
        bool lost;
    };
    for (const Case& damage : {Case{"kept", log, false}, Case{"deleted", std::nullopt, true},
                               Case{"emptied", "", true}, Case{"truncated", log.substr(0, log.size() / 2), true},
                               Case{"garbled", frameGarbled, true}, Case{"header garbled", "x" + log.substr(1), true}}) {
        SCOPED_TRACE(damage.name);
        const Path copy = thePaths->data / damage.name;
        // Each case opens its own copy, because opening and closing a ledger changes its files.
        fs::copy(killed, copy);
        if (damage.log)
            writeFile(copy / "ledger.db-wal", *damage.log);
        else
            fs::remove(copy / "ledger.db-wal");
        Ledger ledger(copy / "ledger.db");
        EXPECT_EQ(ledger.lostCommits() > 0, damage.lost) << ledger.lostCommits();
        // 20 payments and 20 signatures make 40 commits after the checkpoint; the bound admits one
        // more.
        EXPECT_LE(ledger.lostCommits(), 41);
        if (!damage.lost) {
            // 20 payments of 100, all of them still in the log that was kept.
            EXPECT_EQ(ledger.db().number("SELECT amount FROM balances"), 2000);
        }
    }
    {
        Ledger again(thePaths->data / "deleted" / "ledger.db");
        EXPECT_EQ(again.lostCommits(), 0) << "told once";
    }
}

// A folder in the place of the file or of one of its journals, which would leave SQLite reading only.
TEST_F(LedgerRecoveryTest, aFileThatCannotBeOpenedStopsTheStartNamingItAndIsLeftAsItWas) {
    fill();
    const auto backupBefore = readFile(backups() / "ledger-1.db");
    for (const char* suffix : {"", "-wal", "-shm"}) {
        SCOPED_TRACE(suffix);
        const Path blocked = file().string() + suffix;
        fs::remove(blocked);
        // The inner folder keeps the blocking one from being empty, and so from being deleted by a
        // plain remove.
        fs::create_directories(blocked / "inside");
        std::vector<Path> before(fs::directory_iterator(file().parent_path()), fs::directory_iterator());
        try {
            Ledger ledger(file());
            ADD_FAILURE() << "opened";
        } catch (const std::runtime_error& failure) {
            // The whole message is compared. It names the path in the way, which for a journal is
            // not the ledger file itself.
            EXPECT_EQ(std::string(failure.what()),
                      format("cannot open {}: it is not a file; move it out of the way, then start again",
                             blocked.string()));
        }
        EXPECT_TRUE(fs::is_directory(blocked / "inside"));
        // A ledger that failed to open must not take the backup of an exit either.
        EXPECT_EQ(readFile(backups() / "ledger-1.db"), backupBefore);
        std::vector<Path> after(fs::directory_iterator(file().parent_path()), fs::directory_iterator());
        std::ranges::sort(before);
        std::ranges::sort(after);
        EXPECT_EQ(after, before) << "nothing set aside or made beside it";
        fs::remove_all(blocked);
        // The first round removed the ledger itself, so it is put back from its backup; in the
        // later rounds just a journal is blocked.
        if (*suffix == '\0') fs::copy_file(backups() / "ledger-1.db", file());
    }
}

}  // namespace qx
