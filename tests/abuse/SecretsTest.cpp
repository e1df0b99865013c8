// What would let someone else act as the user stays out of the log, and out of the files that the client keeps in
// clear, through a login with a password and a hand at a table.
#include "support/AppTest.h"

#include "hall/core/QxClientLogic.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/ui/hall/HallScene.h"
#include "host/LoginData.h"
#include "host/Myself.h"
#include "host/PlazaController.h"
#include "local/Accounts.h"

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

    std::map<std::string, std::string> places{{"the log", app.logText()}};
    for (const auto& entry : fs::recursive_directory_iterator(thePaths->data)) {
        const Path relative = fs::relative(entry.path(), thePaths->data);
        // The local servers' own files stand for the far side, which must know the user.
        if (entry.is_regular_file() && *relative.begin() != "server")
            places[relative.generic_string()] = readFile(entry.path()).value_or("");
    }
    EXPECT_TRUE(places.contains("dravelune.log"));
    for (const auto& [what, secret] : secrets)
        for (const std::string& form : secret.empty() ? std::vector<std::string>{} : formsOf(secret))
            for (const auto& [where, content] : places)
                EXPECT_EQ(content.find(form), std::string::npos) << "the " << what << " is in " << where;
}

}  // namespace qx
