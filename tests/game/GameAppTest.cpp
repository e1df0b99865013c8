// A launch of the card game: its seed, its sheets, and a fresh set of managers that the next launch replaces.
#include "dravelune/GameApp.h"
#include "engine/FileUtils.h"
#include "support/BaseTest.h"

namespace qx::game {
namespace {

class GameAppTest : public BaseTest {
protected:
    Installed<FileUtils> files{theFileUtils};
    Installed<ModuleRegistry> modules{theModules};
};

TEST_F(GameAppTest, TheSeedIsTheLowestSixDigitsOfTheTimeLowestFirst) {
    EXPECT_EQ(GameApp::seedOf(1767225643), 346522u);
    EXPECT_EQ(GameApp::seedOf(120), 21u);
}

TEST_F(GameAppTest, EachLaunchHasItsOwnManagers) {
    std::optional<GameApp> launch;
    launch.emplace();
    GameConfigMgr* first = theGameConfigMgr.get();
    ASSERT_TRUE(first);
    first->setUserCfg("SortType", 3);
    launch.reset();
    EXPECT_FALSE(theGameConfigMgr);
    launch.emplace();
    EXPECT_EQ(theGameConfigMgr->getUserCfg("SortType"), std::nullopt);
    EXPECT_TRUE(theGameLogic);
    EXPECT_FALSE(launch->showScene()) << "no table scene in these tests";
    logged.takeErrors();
}

}  // namespace
}  // namespace qx::game
