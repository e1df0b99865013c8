// The header's figures: the contribution's signs, the network icon's level, and the room's terms before a table.
#include "dravelune/views/MainLayer.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "support/AppTest.h"

#include <gtest/gtest.h>

#include <tuple>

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

// The trial room keeps its own badge after the player's rounds have made him no newcomer, and the beginners' room
// of the same level keeps its level's badge: the header names the room he sits in.
TEST_F(RoomHeaderTest, NamesTheTrialRoomWhateverThePlayersRounds) {
    for (const auto& [rounds, room, badge] : {std::tuple{"0", "1001", "tiyan.png"},
                                              {"30", "1001", "tiyan.png"},
                                              {"0", "1011", "xinshou.png"},
                                              {"30", "1011", "xinshou.png"}}) {
        app.run(format("server rounds won {} 202\nserver wealth 20000\nurl rodive://goto_room?roomid={}\n"
                       "until GameScene 10\nwait 0.5\n",
                       rounds, room));
        const auto* level = dynamic_cast<const ImageView*>(Driver::find("room_type_img"));
        ASSERT_NE(level, nullptr) << "room " << room;
        EXPECT_TRUE(level->pictureName().ends_with(badge))
            << "room " << room << " after " << rounds << " rounds shows " << level->pictureName();
        app.run("tap menu_btn\ntap quit_btn\nwait 1\ntap-if msgbox_ok_btn\ntap-if left_btn\nuntil HallScene 10\n");
    }
}

// A room that the level's badge would misname, as the speed room of the classic rules, is named by its own name
// beside the mode's badge; a room of the tree's levels keeps its badge.
TEST_F(RoomHeaderTest, NamesARoomThatNoBadgeSaysByItsOwnName) {
    for (const auto& [room, name] : {std::pair{"4101", "极速场"}, {"1206", "大师场"}, {"1012", ""}}) {
        app.run(format("server wealth 200000\nurl rodive://goto_room?roomid={}\nuntil GameScene 10\nwait 0.5\n", room));
        const auto* text = dynamic_cast<const Text*>(Driver::find("room_name_text"));
        EXPECT_EQ(text ? text->text() : "", name) << "room " << room;
        EXPECT_EQ(Driver::find("room_type_img") != nullptr, std::string_view(name).empty()) << "room " << room;
        EXPECT_NE(Driver::find("game_mode_img"), nullptr) << "room " << room;
        app.run("tap menu_btn\ntap quit_btn\nwait 1\ntap-if msgbox_ok_btn\ntap-if left_btn\nuntil HallScene 10\n");
    }
}

}  // namespace
}  // namespace qx::game
