// A file left half-written by a crash, or damaged on the disk, must not keep the program from starting, nor cost the
// player his account: through the login screen's own buttons he gets back into the lobby as himself, and where the
// ledger was damaged, one dialog tells him what was restored and from when.
#include "abuse/Abuse.h"

#include "hall/core/QxClientLogic.h"
#include "hall/ui/hall/HallScene.h"
#include "host/Myself.h"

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
    // A folder that a user has used: logged in twice, with his own settings written.
    static void SetUpTestSuite() {
        pristine = new TempFolder;
        Driver app(in(pristine->path()));
        abuse::logInKeptGuest(app);
        user = theMyself->GetId();
        app.restart();
        logInAgain(app);
        app.wait(2);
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

    static inline TempFolder* pristine = nullptr;
    static inline UserId user = 0;
};

}  // namespace

TEST_F(DamagedFilesTest, everyStoredFileDamagedInEveryWayStillLetsTheUserBackIntoTheLobbyAsHimself) {
    for (const std::string& name : files())
        for (const Damage damage : DAMAGES) {
            SCOPED_TRACE(format("{} {}", nameOf(damage), name));
            TempFolder folder;
            fs::copy(pristine->path(), folder.path(),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            fs::remove(folder.path() / "lock");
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

// With the ledger and its backups all lost, the account is truly gone: the login screen says so, the saved serial is
// refused and forgotten, and the guest road makes the device a new guest.
TEST_F(DamagedFilesTest, aGuestWhoseAccountIsGoneIsToldSoAndGetsANewOne) {
    TempFolder folder;
    fs::copy(pristine->path(), folder.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    fs::remove(folder.path() / "lock");
    fs::remove_all(folder.path() / "server" / "backups");
    const Path ledger = folder.path() / LEDGER;
    writeFile(ledger, damaged(readFile(ledger).value_or(""), Damage::Garbled));
    Driver app(in(folder.path()));
    app.run("until \"没有可用的备份\" 5\n"
            "tap msgbox_ok_btn\n"
            "tap LoginScene/guest_btn\n"
            "tap \"继续游客登录\"\n"
            "until \"本机保存的游客身份已失效，将为您重新进入游客账号。\" 10\n"
            "tap msgbox_ok_btn\n"
            "until HallScene 10\n");
    // A new ledger numbers its users from the start again, so only the guest's serial tells him apart.
    EXPECT_NE(theMyself->GetId(), 0);
    EXPECT_NE(QxClientLogic::savedGuestSerial(), "");
    EXPECT_TRUE(std::ranges::any_of(fs::directory_iterator(ledger.parent_path()), [](const auto& entry) {
        return entry.path().filename().string().starts_with("ledger.db.damaged-");
    })) << "the damaged file is kept beside the new one";
}

}  // namespace qx
