// A file left half-written by a crash, or damaged on the disk, must not keep the program from starting, nor cost the
// player his account: through the login screen's own buttons he gets back into the lobby as himself, and where the
// ledger was damaged, one dialog tells him what was restored and from when. A kept face or replay that no longer reads
// is fetched again, and a face that the server holds damaged is not kept.
#include "abuse/Abuse.h"

#include "base/Crypto.h"
#include "engine/Image.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/QxAppHelper.h"
#include "hall/core/QxClientLogic.h"
#include "hall/ui/gamebox/GameBoxRecord.h"
#include "hall/ui/hall/HallScene.h"
#include "host/AppDelegateBase.h"
#include "host/Myself.h"
#include "host/room/ReplayFile.h"
#include "local/Control.h"
#include "local/Ledger.h"
#include "local/rooms/GameBoxes.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qx {

namespace {

namespace fs = std::filesystem;
using abuse::in;
using abuse::logInAgain;

enum class Damage { Empty, Truncated, Garbled, Binary, LostPage };

constexpr std::array DAMAGES{Damage::Empty, Damage::Truncated, Damage::Garbled, Damage::Binary, Damage::LostPage};
constexpr std::size_t PAGE_BYTES = 4096;
constexpr const char* LEDGER = "server/ledger.db";

std::string damaged(std::string content, Damage damage) {
    switch (damage) {
    case Damage::Empty: return {};
    case Damage::Truncated: return content.substr(0, content.size() / 2);
    case Damage::Garbled:
        // A line cut off, brackets and quotes left open, and bytes that are not UTF-8.
        for (std::size_t at = 3; at < content.size(); at += 7) content[at] = "[{\"=\n\xff"[at % 6];
        return content + "\n[Hall\nkey = \"open\n{\"a\": [1, 2\n";
    case Damage::Binary: {
        std::string noise(700, '\0');
        for (std::size_t at = 0; at < noise.size(); ++at) noise[at] = static_cast<char>((at * 7919 + 13) % 256);
        return noise;
    }
    case Damage::LostPage: {
        // The page in the middle, as a disk that lost one block gives it back; in a short file, its second half.
        const std::size_t page =
            content.size() > 2 * PAGE_BYTES ? content.size() / 2 / PAGE_BYTES * PAGE_BYTES : content.size() / 2;
        const std::size_t length = std::min(PAGE_BYTES, content.size() - page);
        return content.replace(page, length, length, '\0');
    }
    }
    return content;
}

const char* nameOf(Damage damage) {
    constexpr std::array NAMES{"empty", "truncated", "garbled", "binary", "lost page"};
    return NAMES[static_cast<std::size_t>(damage)];
}

class DamagedFilesTest : public testing::Test {
protected:
    // A folder that a user has used: logged in twice, with his own settings written, and with a face of his own,
    // which the server keeps beside the ledger and the lobby keeps once it has shown it.
    static void SetUpTestSuite() {
        pristine = new TempFolder;
        Driver app(in(pristine->path()));
        abuse::logInKeptGuest(app);
        user = theMyself->GetId();
        const std::string face = crypto::md5Hex("own face");
        writeFile(pristine->path() / "server" / "faces" / (face + ".png"),
                  thePaths->readResource("images/Face/2-1@2x.png").value_or(""));
        auto profile = local::theLedger->user(user);
        profile->customFace = face;
        local::theLedger->updateUser(*profile);
        // A room that he played, whose round's replay he has watched, and a picture saved to the album.
        local::theControl->run(format("box history 1 {} 1", REPLAY_GAME));
        const auto rooms = local::theGameBoxes->finishedOf(user, {REPLAY_GAME}, 0);
        ASSERT_EQ(rooms.size(), 1U);
        replayId = local::theGameBoxes->saveReplay(rooms[0].code, 1, replay().write());
        theAppDelegateBase->loadGameReplay(REPLAY_GAME, replayId);
        app.until([] { return fs::exists(AppDelegateBase::replayFile(REPLAY_GAME, replayId)); }, "the replay", 5);
        theQxAppHelper->captureScreen((pristine->path() / "server" / "faces" / (face + ".png")).string());
        app.restart();
        logInAgain(app);
        app.wait(2);
        faceKept = Path("faces") / (crypto::md5Hex(face) + ".png");
        faceServed = Path("server") / "faces" / (face + ".png");
        replayKept = fs::relative(AppDelegateBase::replayFile(REPLAY_GAME, replayId), pristine->path());
        EXPECT_TRUE(fs::exists(pristine->path() / faceKept)) << "the lobby keeps no face";
        EXPECT_FALSE(fs::is_empty(pristine->path() / "album")) << "the album keeps no picture";
    }
    // A recorded hand of a private room: the seats, the snapshot it starts from and a few of the table's packets.
    static ReplayFile replay() {
        ReplayFile file{.gameId = REPLAY_GAME, .roomId = 2252, .chair = 0, .scoreType = ScoreType::WEALTH};
        file.box = GameBoxTableInfo{555555, 1, 0};
        file.players = {{.id = user, .nickName = "游客", .wealth = 10000, .score = 10000, .chairId = 0}};
        file.packets = {{.at = 0, .scene = 0, .round = 0, .packet = {0, ""}}, {.at = 1, .packet = {102, ""}}};
        return file;
    }
    // A copy of the used folder, to damage.
    static void copyInto(const TempFolder& folder) {
        fs::copy(pristine->path(), folder.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove(folder.path() / "lock");
    }
    static void TearDownTestSuite() { delete pristine; }

    // The files that a start reads, also those that only a later version of the user's history would have left.
    static std::vector<std::string> files() {
        const std::string own = "users/" + std::to_string(user) + "/";
        std::vector<std::string> names{"appCfg.ini",          "UserDefault.json", "protected.bin",
                                       "install.key",         "device.id",        "games.ini",
                                       own + "config.ini",    own + "plugin.ini", own + "push.ini",
                                       own + "orderJson.ini", "server/ledger.db", "server/serial.key"};
        for (const auto& entry : fs::recursive_directory_iterator(pristine->path())) {
            const std::string name = fs::relative(entry.path(), pristine->path()).generic_string();
            if (entry.is_regular_file() && name != "lock" && !name.ends_with(".log") &&
                std::ranges::find(names, name) == names.end())
                names.push_back(name);
        }
        return names;
    }

    static constexpr int REPLAY_GAME = 225;
    static inline TempFolder* pristine = nullptr;
    static inline UserId user = 0;
    static inline std::string replayId;
    static inline Path faceKept;    // the lobby's copy of his own face
    static inline Path faceServed;  // the one that the server gives
    static inline Path replayKept;  // the replay that he watched
};

}  // namespace

TEST_F(DamagedFilesTest, everyStoredFileDamagedInEveryWayStillLetsTheUserBackIntoTheLobbyAsHimself) {
    for (const std::string& name : files())
        for (const Damage damage : DAMAGES) {
            SCOPED_TRACE(format("{} {}", nameOf(damage), name));
            TempFolder folder;
            copyInto(folder);
            const Path file = folder.path() / name;
            writeFile(file, damaged(readFile(file).value_or("[Hall]\nLastPopupFinishDate = 06/10/26\n"), damage));
            std::optional<Driver> app;
            try {
                app.emplace(in(folder.path()));
                if (name == LEDGER && damage != Damage::LostPage) {
                    // A lost page may be one that no row uses.
                    app->until("\"游戏数据文件已损坏，已恢复到\"", 5);
                }
                logInAgain(*app);
                EXPECT_EQ(theMyself->GetId(), user) << "another account";
                EXPECT_EQ(theDirector->runningScene()->name(), HallScene::NAME);
                for (const auto& line : app->takeErrors()) ADD_FAILURE() << "logged error: " << line;
            } catch (const std::exception& failure) {
                ADD_FAILURE() << failure.what() << (app && std::getenv("QX_TREE") ? "\n" + Driver::tree() : "");
            }
        }
}

// With the ledger and its backups all lost, the account is truly gone: the login screen says so, whether the file was
// damaged or is missing, the saved serial is refused and forgotten, and the guest road makes the device a new guest.
TEST_F(DamagedFilesTest, aGuestWhoseAccountIsGoneIsToldSoAndGetsANewOne) {
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing ? "missing" : "garbled");
        TempFolder folder;
        copyInto(folder);
        fs::remove_all(folder.path() / "server" / "backups");
        const Path ledger = folder.path() / LEDGER;
        if (missing)
            fs::remove(ledger);
        else
            writeFile(ledger, damaged(readFile(ledger).value_or(""), Damage::Garbled));
        Driver app(in(folder.path()));
        app.run(format("until \"{}\" 5\n"
                       "tap msgbox_ok_btn\n"
                       "tap LoginScene/guest_btn\n"
                       "tap \"继续游客登录\"\n"
                       "until \"本机保存的游客身份已失效，将为您重新进入游客账号。\" 10\n"
                       "tap msgbox_ok_btn\n"
                       "until HallScene 10\n",
                       missing ? "没有找到本机的游戏数据，也没有可用的备份" : "游戏数据文件已损坏，且没有可用的备份"));
        // A new ledger numbers its users from the start again, so only the guest's serial tells him apart.
        EXPECT_NE(theMyself->GetId(), 0);
        EXPECT_NE(QxClientLogic::savedGuestSerial(), "");
        EXPECT_EQ(std::ranges::any_of(fs::directory_iterator(ledger.parent_path()),
                                      [](const auto& entry) {
                                          return entry.path().filename().string().starts_with("ledger.db.damaged-");
                                      }),
                  !missing)
            << "the damaged file is kept beside the new one";
    }
}

// A ledger deleted with its journals, beside its backups: the newest backup comes back, told as a damaged one is, and
// no later exit puts the empty ledger of a new start in a backup's place.
TEST_F(DamagedFilesTest, aMissingLedgerIsRestoredFromItsBackupThatNoExitOverwrites) {
    TempFolder folder;
    copyInto(folder);
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(folder.path() / (std::string(LEDGER) + suffix));
    for (int start = 0; start < 3; ++start) {
        Driver app(in(folder.path()));
        if (start == 0) app.until("\"游戏数据文件已损坏，已恢复到\"", 5);
        logInAgain(app);
        EXPECT_EQ(theMyself->GetId(), user) << "another account";
        for (const auto& line : app.takeErrors()) ADD_FAILURE() << "logged error: " << line;
    }
    for (const char* backup : {"ledger-1.db", "ledger-2.db"})
        EXPECT_EQ(local::Database(folder.path() / "server" / "backups" / backup)
                      .number("SELECT count(*) FROM users WHERE id = ?", user),
                  1)
            << backup;
}

// A ledger of a fresh install put in the place of his: he is asked before its backups follow it; where he says no,
// they stay as they are through every exit, and where he says yes, they follow it.
TEST_F(DamagedFilesTest, aLedgerThatHoldsLessThanItsBackupIsAskedAboutAndLeavesTheBackupsAlone) {
    TempFolder fresh;
    { Driver app(in(fresh.path())); }
    TempFolder folder;
    copyInto(folder);
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(folder.path() / (std::string(LEDGER) + suffix));
    fs::copy_file(fresh.path() / LEDGER, folder.path() / LEDGER);
    const Path backups = folder.path() / "server" / "backups";
    const auto newest = readFile(backups / "ledger-1.db");
    const auto oldest = readFile(backups / "ledger-2.db");
    for (int start = 0; start < 2; ++start) {
        Driver app(in(folder.path()));
        app.run("until \"要用现在的数据更新备份吗？\" 5\n"
                "tap msgbox_cancel_btn\n");
        logInAgain(app);
    }
    EXPECT_EQ(readFile(backups / "ledger-1.db"), newest);
    EXPECT_EQ(readFile(backups / "ledger-2.db"), oldest);
    {
        Driver app(in(folder.path()));
        app.run("until \"要用现在的数据更新备份吗？\" 5\n"
                "tap msgbox_ok_btn\n");
        logInAgain(app);
    }
    EXPECT_EQ(readFile(backups / "ledger-2.db"), newest) << "where he agrees, the backups follow the ledger";
}

// The game killed a moment after a payment, and then its write-ahead log damaged or lost: the next start says that
// saved changes could not be read, and he gets back in as himself. With the log as the kill left it, nothing is lost.
TEST_F(DamagedFilesTest, aDamagedOrMissingLogAfterAKillIsToldAndHeGetsBackIn) {
    TempFolder live;
    copyInto(live);
    TempFolder killed;
    Money paid = 0;
    {
        Driver app(in(live.path()));
        logInAgain(app);
        local::theLedger->transactDurably(
            [&] { return local::theLedger->add(user, local::Currency::Wealth, 12345); });
        paid = local::theLedger->balance(user, local::Currency::Wealth);
        fs::copy(live.path(), killed.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        fs::remove(killed.path() / "lock");
    }
    const Path wal = std::string(LEDGER) + "-wal";
    ASSERT_TRUE(fs::exists(killed.path() / wal));
    for (const std::optional<Damage> damage : {std::optional<Damage>(), std::optional(Damage::Empty),
                                               std::optional(Damage::Truncated), std::optional(Damage::Garbled),
                                               std::optional(Damage::Binary), std::optional(Damage::LostPage)}) {
        SCOPED_TRACE(damage ? nameOf(*damage) : "deleted");
        TempFolder folder;
        fs::copy(killed.path(), folder.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        const Path file = folder.path() / wal;
        if (damage)
            writeFile(file, damaged(readFile(file).value_or(""), *damage));
        else
            fs::remove(file);
        Driver app(in(folder.path()));
        app.until("\"游戏数据文件的日志已损坏或丢失\"", 5);
        logInAgain(app);
        EXPECT_EQ(theMyself->GetId(), user);
        EXPECT_NE(local::theLedger->balance(user, local::Currency::Wealth), paid);
        for (const auto& line : app.takeErrors()) ADD_FAILURE() << "logged error: " << line;
    }
    TempFolder folder;
    fs::copy(killed.path(), folder.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    Driver app(in(folder.path()));
    logInAgain(app);
    EXPECT_EQ(local::theLedger->balance(user, local::Currency::Wealth), paid);
    EXPECT_EQ(local::theLedger->lostCommits(), 0);
}

// A folder in the place of a journal of the ledger would leave it reading only: the start stops, naming the file and
// what to do, and touches nothing.
TEST_F(DamagedFilesTest, aJournalThatCannotBeWrittenStopsTheStartNamingIt) {
    for (const char* suffix : {"-wal", "-shm"}) {
        SCOPED_TRACE(suffix);
        TempFolder folder;
        copyInto(folder);
        const Path journal = folder.path() / (std::string(LEDGER) + suffix);
        fs::create_directories(journal);
        const auto ledger = readFile(folder.path() / LEDGER);
        try {
            Driver app(in(folder.path()));
            ADD_FAILURE() << "started";
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(std::string(failure.what()),
                      format("cannot open {}: it is not a file; move it out of the way, then start again",
                             journal.string()));
        }
        EXPECT_TRUE(fs::is_directory(journal));
        EXPECT_EQ(readFile(folder.path() / LEDGER), ledger);
    }
}

// A folder in the place of a file of his settings: the player is told once that his settings cannot be saved, however
// often the game tries, and plays on.
TEST_F(DamagedFilesTest, aSettingsFileThatCannotBeWrittenIsToldOnce) {
    const std::string own = "users/" + std::to_string(user) + "/";
    for (const std::string& name : {std::string("appCfg.ini"), own + "config.ini", own + "plugin.ini"}) {
        SCOPED_TRACE(name);
        TempFolder folder;
        copyInto(folder);
        fs::remove(folder.path() / name);
        fs::create_directories(folder.path() / name);
        Driver app(in(folder.path()));
        logInAgain(app);
        for (int save = 0; save < 2; ++save) {
            Config& store = name == "appCfg.ini"           ? theConfigMgr->getAppCfg()
                            : name.ends_with("plugin.ini") ? theConfigMgr->getUserPluginCfg()
                                                           : theConfigMgr->getUserCfg();
            store.SetString("Hall.SavedAgain", std::to_string(save));
            EXPECT_FALSE(store.Save());
            app.wait(1);
        }
        const std::string told = "the player is told that " + (folder.path() / name).string();
        std::size_t times = 0;
        for (std::size_t at = app.logText().find(told); at != std::string::npos; at = app.logText().find(told, at + 1))
            ++times;
        EXPECT_EQ(times, 1U);
        EXPECT_EQ(theMyself->GetId(), user);
        for (const auto& line : app.takeErrors()) ADD_FAILURE() << "logged error: " << line;
    }
}

// His kept face and the replay that he watched, damaged in every way: the lobby shows the face again once it has
// fetched it anew, and the replay plays from a copy fetched anew. A face that the server holds damaged is shown as
// the built-in one and kept nowhere, and the rest of what he owns stands.
TEST_F(DamagedFilesTest, aDamagedFaceOrReplayIsFetchedAgainAndADamagedServedFaceIsNotKept) {
    for (const Damage damage : DAMAGES) {
        SCOPED_TRACE(nameOf(damage));
        TempFolder folder;
        copyInto(folder);
        const auto damageFile = [&](const Path& name) {
            const Path file = folder.path() / name;
            writeFile(file, damaged(readFile(file).value_or(""), damage));
        };
        const std::string face = readFile(folder.path() / faceKept).value_or("");
        const Path replayFile = folder.path() / replayKept;
        const std::string replay = readFile(replayFile).value_or("");
        damageFile(faceKept);
        damageFile(fs::relative(replayFile, folder.path()));
        {
            Driver app(in(folder.path()));
            logInAgain(app);
            app.until([&] { return readFile(folder.path() / faceKept) == face; }, "the face fetched again", 10);
            auto* dialog = theDirector->runningScene()->add<GameBoxRecord>(1);
            app.wait(1);
            dialog->onGameReplayBtnClick(REPLAY_GAME, replayId);
            app.until([&] { return readFile(replayFile) == replay; }, "the replay fetched again", 10);
            app.until("ReplayBar", 10);
            EXPECT_EQ(Driver::find("MessageBoxLayer"), nullptr) << "the replay was refused";
            for (const auto& line : app.takeErrors()) ADD_FAILURE() << "logged error: " << line;
        }

        // Now the server's own copy of the face, the lobby's copy gone with it.
        TempFolder served;
        copyInto(served);
        fs::remove(served.path() / faceKept);
        writeFile(served.path() / faceServed, damaged(readFile(served.path() / faceServed).value_or(""), damage));
        Driver app(in(served.path()));
        logInAgain(app);
        app.wait(3);
        EXPECT_FALSE(fs::exists(served.path() / faceKept)) << "a damaged face was kept";
        EXPECT_EQ(theMyself->GetId(), user);
        EXPECT_EQ(local::theLedger->user(user)->customFace, faceServed.stem().string()) << "his face was forgotten";
        for (const auto& line : app.takeErrors()) ADD_FAILURE() << "logged error: " << line;
    }
}

// A folder where the replay he watched should be, with a file in it, as another program might leave it: the lobby
// says that the replay is damaged and, once he agrees, deletes it and plays a copy fetched anew.
TEST_F(DamagedFilesTest, aFolderInPlaceOfAKeptReplayIsOfferedForDeletionAndTheReplayFetchedAgain) {
    TempFolder folder;
    copyInto(folder);
    const Path replayFile = folder.path() / replayKept;
    const std::string replay = readFile(replayFile).value_or("");
    fs::remove(replayFile);
    writeFile(replayFile / "left.txt", "not a replay");
    Driver app(in(folder.path()));
    logInAgain(app);
    auto* dialog = theDirector->runningScene()->add<GameBoxRecord>(1);
    app.wait(1);
    dialog->onGameReplayBtnClick(REPLAY_GAME, replayId);
    app.run("until \"录像文件已损坏，是否删除后重新下载？\" 5\n"
            "tap msgbox_ok_btn\n"
            "until ReplayBar 10\n");
    EXPECT_EQ(readFile(replayFile), replay);
    for (const auto& line : app.takeErrors()) ADD_FAILURE() << "logged error: " << line;
}

// A face wider than any picture that the lobby shows, kept by the lobby and held by the server as well: each start
// gets him back in as himself, the picture refused before it is decoded, and his side keeps none of it.
TEST_F(DamagedFilesTest, aFaceTooLargeToShowStopsNoStartAndIsNotKept) {
    TempFolder folder;
    copyInto(folder);
    const auto vast = Image(static_cast<int>(Image::MOST_SIDE) + 1, 2, {90, 140, 200, 255}).encodePng();
    ASSERT_TRUE(vast);
    writeFile(folder.path() / faceKept, *vast);
    writeFile(folder.path() / faceServed, *vast);
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        Driver app(in(folder.path()));
        logInAgain(app);
        app.wait(3);
        EXPECT_EQ(theMyself->GetId(), user);
        EXPECT_EQ(theDirector->runningScene()->name(), HallScene::NAME);
        EXPECT_FALSE(fs::exists(folder.path() / faceKept)) << "the face was kept";
        for (const auto& line : app.takeErrors()) ADD_FAILURE() << "logged error: " << line;
    }
}

}  // namespace qx
