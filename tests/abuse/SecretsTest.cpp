// What would let someone else act as the user stays out of the log, and out of the files that the client keeps in
// clear, through a login with a password and a hand at a table; the launch key of the web services is on no disk; and
// the data folder is for its owner alone.
#include "support/AppTest.h"

#include "abuse/Abuse.h"
#include "engine/net/HttpClient.h"
#include "hall/core/QxClientLogic.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/ui/hall/HallScene.h"
#include "host/LoginData.h"
#include "host/Myself.h"
#include "host/PlazaController.h"
#include "local/Accounts.h"
#include "local/web/WebServer.h"

#include <sys/stat.h>

#include <filesystem>

namespace qx {

namespace {

namespace fs = std::filesystem;

constexpr const char* ACCOUNT = "abuse_tester";
constexpr const char* PASSWORD = "Kq7-zeal-Vw93";

// The secret, and the first and last parts of it, so that one cut up or shortened for a log is found too.
std::vector<std::string> formsOf(const std::string& secret) {
    if (secret.size() < 12) return {secret};
    return {secret, secret.substr(0, 10), secret.substr(secret.size() - 10)};
}

}  // namespace

TEST_F(AppTest, noPasswordTokenOrSessionKeyIsLoggedOrKeptInClear) {
    std::string launchKey;
    theHttpClient->watch({this, [&](const HttpRequest& request) {
                              if (const auto key = request.headers.find(local::WebServer::LAUNCH_KEY_HEADER);
                                  key != request.headers.end())
                                  launchKey = key->second;
                          }});
    const UserId userId = local::theAccounts->createUser();
    ASSERT_TRUE(local::theAccounts->upgrade(userId, ACCOUNT, transformPassword(PASSWORD)));
    theQxClientLogic->accountLoginPlaza(ACCOUNT, transformPassword(PASSWORD));
    app.until([] { return thePlazaController->isPlazaInitFinished(); }, "the login");
    if (scene()->name() != HallScene::NAME) ROUTE_HALL_SCENE.open(HallConstants::HALLSCENE_FROM_LOGIN);
    app.wait(6);
    ASSERT_EQ(theMyself->GetId(), userId);

    app.run("set switches.popup_open false\n"
            "server wealth 20000\n"
            "url rodive://goto_room?roomid=1011\n"
            "until GameScene 10\n"
            "include common/table_seat.drive\n"
            "gone sort_btn 600\n");

    std::map<std::string, std::string> secrets{
        {"password", PASSWORD},
        {"stored password", transformPassword(PASSWORD)},
        {"session key", theMyself->GetSessionKey()},
        {"token", thePlazaController->getOauthToken()},
        {"refresh token", thePlazaController->getRefreshToken()},
    };
    ASSERT_FALSE(secrets["session key"].empty());
    ASSERT_FALSE(secrets["token"].empty());
    ASSERT_FALSE(launchKey.empty());

    std::map<std::string, std::string> places{{"the log", app.logText()}};
    std::map<std::string, std::string> serverPlaces;
    for (const auto& entry : fs::recursive_directory_iterator(thePaths->data)) {
        const Path relative = fs::relative(entry.path(), thePaths->data);
        // The local servers' own files stand for the far side, which must know the user.
        if (entry.is_regular_file())
            (*relative.begin() == "server" ? serverPlaces : places)[relative.generic_string()] =
                readFile(entry.path()).value_or("");
    }
    EXPECT_TRUE(places.contains("dravelune.log"));
    for (const auto& [what, secret] : secrets)
        for (const std::string& form : secret.empty() ? std::vector<std::string>{} : formsOf(secret))
            for (const auto& [where, content] : places)
                EXPECT_EQ(content.find(form), std::string::npos) << "the " << what << " is in " << where;
    // Only this process knows the launch key: it is on no disk at all.
    places.merge(serverPlaces);
    for (const std::string& form : formsOf(launchKey))
        for (const auto& [where, content] : places)
            EXPECT_EQ(content.find(form), std::string::npos) << "the launch key is in " << where;
}

// Also where an older version left the folder open to everyone, and where the process was started with a common mask.
TEST(DataFolderTest, everythingInTheDataFolderIsForItsOwnerAlone) {
    TempFolder folder;
    ::umask(S_IWGRP | S_IWOTH);
    fs::create_directories(folder.path() / "users" / "7");
    writeFile(folder.path() / "users" / "7" / "config.ini", "[Hall]\n");
    for (const Path& open : {folder.path(), folder.path() / "users", folder.path() / "users" / "7"})
        fs::permissions(open, fs::perms(0755));
    fs::permissions(folder.path() / "users" / "7" / "config.ini", fs::perms(0644));
    {
        Driver app(abuse::in(folder.path()));
        app.login();
        app.wait(2);
    }
    std::vector<std::string> seen;
    for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
        const std::string name = fs::relative(entry.path(), folder.path()).generic_string();
        seen.push_back(name);
        const auto others = fs::perms::group_all | fs::perms::others_all;
        EXPECT_EQ(entry.symlink_status().permissions() & others, fs::perms::none) << name;
    }
    EXPECT_EQ(fs::status(folder.path()).permissions() & fs::perms::all, fs::perms::owner_all);
    for (const char* made : {"dravelune.log", "server/ledger.db", "server/backups/ledger-1.db", "users/7/config.ini"})
        EXPECT_TRUE(std::ranges::count(seen, made)) << made;
}

}  // namespace qx
