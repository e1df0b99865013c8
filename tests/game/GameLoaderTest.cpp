// Parts built from layout files by path, with and without their animation running.
#include "dravelune/GameLoader.h"
#include "support/EngineTest.h"

namespace qx::game {
namespace {

using GameLoaderTest = EngineTest;

// Builds nodes from layout paths and checks both the null results and whether playback has begun.
// An empty optional, an empty string or an unknown path gives null, so callers must test the
// pointer. createNode leaves a layout still, while createAni starts its animation and gives null
// for a layout that has none.
TEST_F(GameLoaderTest, APathThatNamesNoLayoutGivesNothing) {
    EXPECT_EQ(createNode(std::nullopt), nullptr);
    EXPECT_EQ(createNode("dravelune/ui/no_such_part.csb"), nullptr);
    EXPECT_NE(logged.text.find("qx.createNode failed! the path:dravelune/ui/no_such_part.csb"), std::string::npos);
    EXPECT_EQ(createAni(""), nullptr);
}

TEST_F(GameLoaderTest, AnAnimationRunsFromTheStart) {
    Layout* still = createNode("dravelune/ui/DebugNode.csb");
    ASSERT_NE(still, nullptr);
    EXPECT_FALSE(still->isPlaying());
    EXPECT_EQ(createAni("dravelune/ui/DebugNode.csb"), nullptr) << "the panel has no animation";
    scene()->addChild(still);
    Layout* moving = createAni("animation/rewards_light.csb");
    ASSERT_NE(moving, nullptr);
    EXPECT_TRUE(moving->isPlaying());
    scene()->addChild(moving);
}

}  // namespace
}  // namespace qx::game
