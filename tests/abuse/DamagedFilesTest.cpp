// A file left half-written by a crash, or damaged on the disk, must not keep the program from starting: the user
// may lose what it held, but gets to the login screen and into the lobby.
#include "abuse/Abuse.h"

#include "hall/ui/hall/HallScene.h"
#include "host/Myself.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qx {

namespace {

namespace fs = std::filesystem;
using abuse::in;
using abuse::logInAgain;

enum class Damage { Empty, Truncated, Garbled, Binary };

constexpr std::array DAMAGES{Damage::Empty, Damage::Truncated, Damage::Garbled, Damage::Binary};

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
    }
    return content;
}

const char* nameOf(Damage damage) {
    constexpr std::array NAMES{"empty", "truncated", "garbled", "binary"};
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

TEST_F(DamagedFilesTest, everyStoredFileDamagedInEveryWayStillLetsTheUserIntoTheLobby) {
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
                app->wait(2);
                if (name.starts_with("server/")) {
                    // The local servers forget the guest: the login says so, and a new guest goes on.
                    try {
                        logInAgain(*app);
                    } catch (const DriveFailure&) {
                        app->tap("msgbox_ok_btn");
                        app->login();
                    }
                } else {
                    logInAgain(*app);
                }
                EXPECT_EQ(theDirector->runningScene()->name(), HallScene::NAME);
                for (const auto& line : app->takeErrors()) ADD_FAILURE() << "logged error: " << line;
            } catch (const std::exception& failure) {
                ADD_FAILURE() << failure.what() << (app && std::getenv("QX_TREE") ? "\n" + Driver::tree() : "");
            }
        }
}

}  // namespace qx
