// The header's figures: the contribution's signs and the network icon's level.
#include "dravelune/views/MainLayer.h"

#include <gtest/gtest.h>

namespace qx::game {
namespace {

TEST(TableHeaderTest, ContributionShowsItsSignInTheFiguresFont) {
    EXPECT_EQ(MainLayer::contributionText(-35), ",35");
    EXPECT_EQ(MainLayer::contributionText(35), "-35");
    EXPECT_EQ(MainLayer::contributionText(0), "0");
}

TEST(TableHeaderTest, NetworkLevelFollowsTheLag) {
    for (const auto& [lag, level] : {std::pair{0, 4}, {1, 1}, {200, 1}, {201, 2}, {300, 2}, {301, 3}, {-1, 3}})
        EXPECT_EQ(MainLayer::lagLevel(lag), level) << "lag " << lag;
}

}  // namespace
}  // namespace qx::game
