// Inner applications: their local version, the folder of a downloaded copy, the entry through the module that is
// built in under their entry's name, and the guard against a second entry.
#include "support/AppTest.h"

#include "base/Files.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "hall/config/Helpers.h"
#include "hall/core/ApplicationInfo.h"
#include "hall/core/UpdateMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/LobbyRoutes.h"

#include <algorithm>
#include <filesystem>

namespace qx {

namespace {

// Doubled braces come out of format as single ones; only the version and entry places are filled.
std::string configWith(std::string_view version, std::string_view entry = "src/cards/Main.mod") {
    return format(R"({{"init_cfg": {{"name": "cards", "version": "{}", "entry": "{}"}}}})", version, entry);
}

}  // namespace

TEST(ApplicationVersion, partsCompareAsNumbers) {
    // Compared as text, "1.10.0" would sort before "1.9.0". The next line shows that a missing
    // part counts as zero.
    EXPECT_GT(compareVersions("1.10.0", "1.9.0"), 0);
    EXPECT_EQ(compareVersions("1.2", "1.2.0"), 0);
    EXPECT_LT(compareVersions("0.0.0", "0.0.1"), 0);
}

class InnerApplicationTest : public LoggedInTest {
protected:
    // The temporary folder goes in front of the other resource roots, so its cards/config.json is
    // found first. The route's name is the dotted form of configWith's default entry, and its
    // opener counts entries in place of a real module.
    InnerApplicationTest() {
        thePaths->resourceRoots.insert(thePaths->resourceRoots.begin(), shipped.path());
        InnerPlazaRoute{"src.cards.Main"}.fill([this]() -> Node* {
            ++entries;
            return create<Layer>();
        });
    }
    // The list of roots outlives each test, so the folder is taken out again before it is deleted.
    ~InnerApplicationTest() override { std::erase(thePaths->resourceRoots, shipped.path()); }

    Path downloaded() const { return Path(theFileUtils->writablePath()) / "cards"; }
    void ship(std::string_view content) { ASSERT_TRUE(writeFile(shipped.path() / "cards" / "config.json", content)); }
    void download(std::string_view content) { ASSERT_TRUE(writeFile(downloaded() / "config.json", content)); }

    TempFolder shipped;
    int entries = 0;
};

TEST_F(InnerApplicationTest, aDownloadedCopyNoNewerThanTheShippedOneIsRemoved) {
    ship(configWith("1.2.0"));
    download(configWith("1.2.0"));
    ApplicationInfo same("cards");
    // Loading the config also settles which copy stays: at 1.2.0 against 1.2.0 the downloaded
    // folder is deleted and the shipped config is used.
    same.initAppConfig();
    EXPECT_FALSE(std::filesystem::exists(downloaded()));
    EXPECT_EQ(same.getAppVersion(), "1.2.0");

    ship(configWith("1.9.0"));
    // Writes the folder anew after the first half removed it. As 10 is more than 9, this copy is
    // kept and its version reported.
    download(configWith("1.10.0"));
    ApplicationInfo newer("cards");
    newer.initAppConfig();
    EXPECT_TRUE(std::filesystem::exists(downloaded()));
    EXPECT_EQ(newer.getAppVersion(), "1.10.0");
    // The path src/cards/Main.mod turns into a module name: slashes become dots and the extension
    // goes.
    EXPECT_EQ(newer.appConfig().entry, "src.cards.Main");
}

TEST_F(InnerApplicationTest, aTapEntersOnceUntilTheLobbyComesBack) {
    ship(configWith("1.0.0"));
    theUpdateMgr->checkUpdate("cards");
    // Entry happens within checkUpdate itself, so the count is right without waiting a frame.
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(ApplicationInfo::innerPlazaShown().inInnerPlaza);
    theUpdateMgr->checkUpdate("cards");
    EXPECT_EQ(entries, 1) << "entered twice";

    // The return to the lobby is announced by this event, which lifts the guard; without it the
    // third call would be ignored like the second.
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_SWITCH_HALL_SCENE);
    theUpdateMgr->checkUpdate("cards");
    EXPECT_EQ(entries, 2);
}

TEST_F(InnerApplicationTest, aFailedEntryLetsTheNextTapTryAgain) {
    // No route is filled under this entry's name, so opening it fails.
    ship(configWith("1.0.0", "src/missing/Main.mod"));
    theUpdateMgr->checkUpdate("cards");
    // The application keeps its record after the failure but is not marked as entered, which is
    // what lets a later tap through.
    EXPECT_FALSE(theUpdateMgr->find("cards")->isEntered());
    EXPECT_TRUE(Driver::find("\"进入房间失败,请稍后重试！\""));
}

TEST_F(InnerApplicationTest, aNameThatLeadsOutOfItsFolderIsRefused) {
    // A leading parent step, one in the middle, an absolute path and an empty name: each is turned
    // away before a record is made for it.
    for (const std::string_view name : {"../cards", "cards/../..", "/tmp", ""}) {
        theUpdateMgr->checkUpdate(name);
        EXPECT_FALSE(theUpdateMgr->find(name)) << name;
    }
    EXPECT_EQ(entries, 0);
}

}  // namespace qx
