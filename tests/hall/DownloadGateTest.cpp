// The gate in front of every game: a built-in game passes, an outdated one is downloaded with progress first, and one
// whose download failed is offered again rather than taken for installed.
#include "support/AppTest.h"

#include "base/Files.h"
#include "hall/core/QxClientLogic.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/Config.h"
#include "host/GameAppRuntime.h"
#include "host/MessageBoxLayer.h"
#include "host/PlazaController.h"

namespace qx {

namespace {

constexpr int OWN_GAME = 202;
constexpr int DOWNLOADED_GAME = 230;  // played by the same program as the app's own game
constexpr int FULL = 100;

}  // namespace

// The gate under test is the client logic's checkUpdateGame: true lets the player in, false keeps
// him out, and for an outdated or failed game that same call also sets the download going. The
// tests therefore call it both to ask and to start, and read the outcome from the game's status.
class DownloadGateTest : public LoggedInTest {
protected:
    DownloadGateTest() {
        // A program already known under this name is left as it is.
        if (!theGameAppRuntime->findProgram("dravelune")) theGameAppRuntime->registerProgram("dravelune", {});
        theHallEventMgr->registerUiHandler(HallEventType::EVENT_GAMEAPP_UPDATE_STATUS_CHANGED, this,
                                           [this](GameAppInfo* info) {
                                               // Status events arrive for other games too; without
                                               // the filter their percents would mix into the
                                               // sequence checked below.
                                               if (info && info->GetGameId() == DOWNLOADED_GAME)
                                                   percents.push_back(info->GetUpdatePercent());
                                           });
    }

    // The device holds an older version of the game.
    GameAppInfo& outdatedGame() {
        // The version on disk must be written before the controller's check, which then finds
        // 0.9.0 behind the offered 1.0.0. The returned reference is the controller's own record,
        // so later status changes show through it.
        Config installed(thePaths->data / "games.ini");
        installed.SetString("Installed.dravelune", "0.9.0");
        installed.Save();
        GameAppInfo* info = thePlazaController->getGameAppInfo(DOWNLOADED_GAME);
        thePlazaController->checkUpdateGame(DOWNLOADED_GAME);
        app.wait(0.1);
        // Drops whatever the check itself reported, so that percents holds the download's reports
        // alone.
        percents.clear();
        return *info;
    }

    void waitForTheDownload(const GameAppInfo& info) {
        // Success and failure both end the wait, so callers check which it was. It also ends at
        // once if no download is running: start one first.
        app.until([&] { return info.GetUpdateStatus() != GAMEAPP_UPDATE_STATUS_UPDATING; }, "the download");
    }

    std::vector<int> percents;
};

TEST_F(DownloadGateTest, aBuiltInGameMayBeEnteredAtOnce) {
    EXPECT_TRUE(theQxClientLogic->checkUpdateGame(OWN_GAME));
    EXPECT_EQ(thePlazaController->getGameAppInfo(OWN_GAME)->GetUpdateStatus(), GAMEAPP_UPDATE_STATUS_NONE);
}

TEST_F(DownloadGateTest, anOutdatedGameIsDownloadedWithProgressBeforeItIsEntered) {
    GameAppInfo& info = outdatedGame();
    ASSERT_TRUE(info.HasUpdate());
    EXPECT_FALSE(theQxClientLogic->checkUpdateGame(DOWNLOADED_GAME));
    EXPECT_EQ(info.GetUpdateStatus(), GAMEAPP_UPDATE_STATUS_UPDATING);
    EXPECT_FALSE(theQxClientLogic->checkUpdateGame(DOWNLOADED_GAME)) << "entered while downloading";

    waitForTheDownload(info);
    EXPECT_EQ(info.GetUpdateStatus(), GAMEAPP_UPDATE_STATUS_SUCCESS);
    // Three reports or more prove progress in between: 0, 50, 100 would pass, 0, 100 would not.
    // Equal neighbours still count as sorted.
    ASSERT_GE(percents.size(), 3u);
    EXPECT_TRUE(std::ranges::is_sorted(percents));
    EXPECT_EQ(percents.back(), FULL);
    EXPECT_EQ(info.GetAppVersion(), "1.0.0");
    EXPECT_TRUE(theQxClientLogic->checkUpdateGame(DOWNLOADED_GAME));
}

TEST_F(DownloadGateTest, aFailedDownloadIsOfferedAgainAndNotTakenForInstalled) {
    app.set("downloads.fail", "true");
    GameAppInfo& info = outdatedGame();
    EXPECT_FALSE(theQxClientLogic->checkUpdateGame(DOWNLOADED_GAME));
    waitForTheDownload(info);
    ASSERT_EQ(info.GetUpdateStatus(), GAMEAPP_UPDATE_STATUS_ERROR);

    EXPECT_FALSE(theQxClientLogic->checkUpdateGame(DOWNLOADED_GAME));
    EXPECT_EQ(info.GetUpdateStatus(), GAMEAPP_UPDATE_STATUS_UPDATING) << "the download was not started again";

    // The switch is flipped while the second try is running, and that try still ends in an error:
    // a download's outcome is settled when it starts. Only the third call, made after the flip,
    // succeeds.
    app.set("downloads.fail", "false");
    waitForTheDownload(info);
    EXPECT_EQ(info.GetUpdateStatus(), GAMEAPP_UPDATE_STATUS_ERROR) << "the second try began as a failing one";
    EXPECT_FALSE(theQxClientLogic->checkUpdateGame(DOWNLOADED_GAME));
    waitForTheDownload(info);
    EXPECT_EQ(info.GetUpdateStatus(), GAMEAPP_UPDATE_STATUS_SUCCESS);
    EXPECT_TRUE(theQxClientLogic->checkUpdateGame(DOWNLOADED_GAME));
}

TEST_F(DownloadGateTest, onMobileDataTheDownloadWaitsForTheUsersYes) {
    app.set("device.network", "mobile");
    GameAppInfo& info = outdatedGame();
    int cancelled = 0;
    theHallEventMgr->registerUiHandler(HallEventType::EVENT_CANCEL_DOWNLOAD_WHILE_IN_LTE, this, [&] { ++cancelled; });
    const auto answer = [&](MessageBoxResult result) {
        // Waits for the question to appear, then closes it with the given result in place of a
        // tap. The short wait afterwards lets the answer take effect before the status is read.
        auto* box = static_cast<MessageBoxLayer*>(app.until("MessageBoxLayer"));
        box->close(result);
        app.wait(0.1);
    };

    EXPECT_FALSE(theQxClientLogic->checkUpdateGame(DOWNLOADED_GAME));
    answer(MSGBOX_RESULT_CANCEL);
    EXPECT_EQ(cancelled, 1);
    // A cancel leaves no error behind, so the next call asks the question afresh.
    EXPECT_EQ(info.GetUpdateStatus(), GAMEAPP_UPDATE_STATUS_NONE);

    EXPECT_FALSE(theQxClientLogic->checkUpdateGame(DOWNLOADED_GAME)) << "a cancel let the game in";
    answer(MSGBOX_RESULT_OK);
    EXPECT_EQ(info.GetUpdateStatus(), GAMEAPP_UPDATE_STATUS_UPDATING);
    // Still one: the yes must not raise the cancel event as well.
    EXPECT_EQ(cancelled, 1);
}

}  // namespace qx
