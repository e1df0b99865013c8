// The header's figures: the contribution's signs, the network icon's level, the room's terms before a table, and
// where the title stands across the screen.
#include "dravelune/views/MainLayer.h"
#include "engine/Director.h"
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

// The level's badge by the room type, the fourth mode's third level being its room of unshuffled deals; a type
// outside the four levels has none.
TEST(TableHeaderTest, LevelBadgeFollowsTheRoomType) {
    const auto badge = [](int mode, int level) {
        const char* name = MainLayer::levelBadge(mode, level);
        return std::string(name ? name : "");
    };
    for (const auto& [mode, level, name] : {std::tuple{1, 1, "xinshou.png"},
                                            {2, 2, "chuji.png"},
                                            {2, 3, "zhongji.png"},
                                            {1, 3, "zhongji.png"},
                                            {4, 3, "notShuffle.png"},
                                            {4, 4, "gaoji.png"},
                                            {3, 4, "gaoji.png"}})
        EXPECT_EQ(badge(mode, level), std::string("dravelune/images/main/") + name) << mode << level;
    for (const auto& [mode, level] : {std::pair{1, 0}, {4, 0}, {1, 5}, {2, -1}})
        EXPECT_EQ(badge(mode, level), "") << mode << level;
}

// Every room of the four levels shows its level's badge beside the mode's, whatever its own name and whatever the
// player's rounds: the trial room, the speed room and the masters' room among them.
TEST_F(RoomHeaderTest, ARoomShowsItsLevelsBadgeWhateverItsName) {
    for (const auto& [rounds, wealth, room, badge] : {std::tuple{"0", "20000", "1001", "xinshou.png"},
                                                      {"30", "20000", "1001", "xinshou.png"},
                                                      {"0", "200000", "4101", "xinshou.png"},
                                                      {"30", "400000", "1206", "gaoji.png"}}) {
        app.run(format("server rounds won {} 202\nserver wealth {}\nurl rodive://goto_room?roomid={}\n"
                       "until GameScene 10\nwait 0.5\n",
                       rounds, wealth, room));
        const auto* level = dynamic_cast<const ImageView*>(Driver::find("room_type_img"));
        ASSERT_NE(level, nullptr) << "room " << room << " shows no level badge";
        EXPECT_TRUE(level->pictureName().ends_with(badge))
            << "room " << room << " after " << rounds << " rounds shows " << level->pictureName();
        EXPECT_NE(Driver::find("game_mode_img"), nullptr) << "room " << room;
        app.run("tap menu_btn\ntap quit_btn\nwait 1\ntap-if msgbox_ok_btn\ntap-if left_btn\nuntil HallScene 10\n");
    }
}

// The badges stand side by side about the screen's centre and the base score's picture left of it by half the figure,
// at every window shape and in every mode, clear of the top seat's face, name and card count.
struct TitleCase {
    const char* room;
    const char* levelBadge;
};

void PrintTo(const TitleCase& title, std::ostream* out) { *out << "room " << title.room; }

class RoomTitleTest : public LoggedInTest, public testing::WithParamInterface<TitleCase> {};

TEST_P(RoomTitleTest, StandsAboutTheMiddleOfTheScreenClearOfTheTopSeat) {
    app.run(format("server wealth 30000\nurl rodive://goto_room?roomid={}\nuntil GameScene 10\n"
                   "server table ready\nuntil sort_btn 30\n",
                   GetParam().room));
    const auto* badge = dynamic_cast<const ImageView*>(Driver::find("room_type_img"));
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->pictureName().ends_with(GetParam().levelBadge)) << badge->pictureName();
    for (const int width : {1024, 1364, 1820}) {
        app.run(format("resize {}\nwait 0.3\n", width));
        SCOPED_TRACE(width);
        const float centre = theDirector->visibleSize().width / 2;
        const Node* mode = Driver::find("game_mode_img");
        const Node* level = Driver::find("room_type_img");
        const Node* base = Driver::find("base_score_img");
        const auto* figure = dynamic_cast<const AtlasText*>(Driver::find("base_atlas"));
        ASSERT_TRUE(mode && level && base && figure);
        const auto x = [](const Node* node) { return node->convertToWorldSpace(node->contentSize().center()).x; };
        EXPECT_NEAR(x(mode), centre - level->contentSize().width / 2, 0.5f);
        EXPECT_NEAR(x(level), centre + mode->contentSize().width / 2, 0.5f);
        EXPECT_NEAR(x(base), centre - figure->contentSize().width * figure->scale() / 2, 0.5f);
        for (const char* part : {"face_img", "frame_img", "name_text", "wealth_text", "cards_img"}) {
            const Rect seat = Driver::find(format("player_3_layout/{}", part))->worldBox();
            for (const Node* title : std::initializer_list<const Node*>{mode, level, base, Driver::find("title_bg")})
                EXPECT_FALSE(title->worldBox().intersects(seat)) << title->name() << " meets " << part;
        }
    }
}

// The classic mode and the others; the fourth mode's third level is its room of unshuffled deals; the trial room and
// the speed room, of the novices' level under names of their own.
INSTANTIATE_TEST_SUITE_P(EveryMode, RoomTitleTest,
                         testing::Values(TitleCase{"1011", "xinshou.png"}, TitleCase{"1023", "zhongji.png"},
                                         TitleCase{"1031", "xinshou.png"}, TitleCase{"1043", "notShuffle.png"},
                                         TitleCase{"1001", "xinshou.png"}, TitleCase{"4101", "xinshou.png"}),
                         [](const testing::TestParamInfo<TitleCase>& info) { return format("room{}", info.param.room); });

// A friend's room shows its code and rounds in place of the title, through frame init and the hand's start.
TEST_F(RoomHeaderTest, AFriendsRoomHidesTheTitle) {
    app.run("server box create 3 230 4 200 555555\nurl rodive://entergamebox?boxid=555555\nuntil FriendReadyLayer 20\n"
            "until FriendAchLayer 5\ntap FriendAchLayer/btn_close\ngone btn_invite 20\n");
    const auto titleHidden = [] {
        for (const char* part : {"game_mode_img", "room_type_img", "base_score_img", "title_bg"})
            EXPECT_EQ(Driver::find(part), nullptr) << part << " is shown";
        EXPECT_NE(Driver::find("box_info"), nullptr);
    };
    titleHidden();
    app.run("tap FriendReadyLayer/btn_ready\nuntil sort_btn 30\n");
    titleHidden();
    const auto* round = dynamic_cast<const Text*>(Driver::find("cur_round"));
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->text(), "1");
}

}  // namespace
}  // namespace qx::game
