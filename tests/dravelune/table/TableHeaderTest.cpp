// The header's figures: the contribution's signs, the network icon's level, and the room's terms before a table.
#include "dravelune/views/MainLayer.h"
#include "engine/ui/AtlasText.h"
#include "support/AppTest.h"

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

class RoomHeaderTest : public LoggedInTest {};

// A room that seats its players shows its table with no one at it until a table is found for him.
TEST_F(RoomHeaderTest, NamesTheChosenRoomBeforeATableIsFound) {
    app.run("server wealth 20000\nurl rodive://goto_room?roomid=1023\nuntil GameScene 10\nwait 0.5\n");
    ASSERT_EQ(Driver::find("sort_btn"), nullptr) << "a table was found already";
    for (const char* badge : {"game_mode_img", "room_type_img", "base_score_img", "title_bg"})
        EXPECT_NE(Driver::find(badge), nullptr) << badge << " is not shown";
    const auto* base = dynamic_cast<const AtlasText*>(Driver::find("base_atlas"));
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->text(), "150");
}

}  // namespace
}  // namespace qx::game
