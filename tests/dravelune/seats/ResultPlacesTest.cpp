// The result of a hand played to its end says where each player came: its summary every place, its detail page
// the first three. Each amount carries the sign of its seat's win or loss, a zero too.
#include "dravelune/views/GameData.h"
#include "dravelune/views/seats/ResultNewLayer.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "host/Myself.h"
#include "support/AppTest.h"

#include <set>

namespace qx::game {
namespace {

class ResultPlacesTest : public LoggedInTest {
protected:
    ResultPlacesTest() {
        app.run("server wealth 20000\nurl rodive://goto_room?roomid=1011\nuntil GameScene 10\n"
                "server table ready\nuntil sort_btn 30\ngone sort_btn 900\nuntil btn_ready 10\n");
    }

    // The place stamps of a page's four rows, by the picture that each shows.
    static std::set<std::string> places(const std::string& page, const char* stamp) {
        std::set<std::string> shown;
        for (int row = 1; row <= 4; ++row) {
            const auto* picture = dynamic_cast<const ImageView*>(
                Driver::find(format("{}/node_player_{}/{}", page, row, stamp)));
            if (picture && picture->isVisible()) shown.insert(picture->pictureName());
        }
        return shown;
    }
};

TEST_F(ResultPlacesTest, EveryRowShowsItsPlaceFromFirstToLast) {
    const std::set<std::string> all{"dravelune/images/result/touyou_new.png", "dravelune/images/result/eryou_new.png",
                                    "dravelune/images/result/sanyou_new.png", "dravelune/images/result/moyou_new.png"};
    EXPECT_EQ(places("node_part2", "img_place"), all);
    // The summary shortens a name wider than ten units to seven and "..", the detail page names him whole.
    const std::string nickname = theMyself->GetNickname();
    ASSERT_EQ(nickname.size(), 13u) << "a guest's name of eleven units: " << nickname;
    EXPECT_EQ(seek<Text>(Driver::find("node_part2/node_player_1"), "txt_name")->text(), nickname.substr(0, 9) + "..");
    // Change and ready stand 150 either side of the centre without the higher room's button, else 300 apart.
    const Node* higherRoom = Driver::find("btn_goto");
    const bool higher = higherRoom && higherRoom->isVisible();
    ASSERT_TRUE(Driver::find("btn_change") && Driver::find("btn_ready"));
    EXPECT_EQ(Driver::find("btn_change")->position().x, higher ? -300 : -150);
    EXPECT_EQ(Driver::find("btn_ready")->position().x, higher ? 0 : 150);
    const std::string own = seek<Text>(Driver::find("img_ticket"), "txt_num")->text();
    EXPECT_TRUE(own.starts_with('+') || own.starts_with('-')) << own;
    app.run("tap btn_xiangqing\n");
    EXPECT_EQ(places("node_detail", "img_rank"), (std::set<std::string>{"dravelune/images/result/touyou_new.png",
                                                                        "dravelune/images/result/eryou_new.png",
                                                                        "dravelune/images/result/sanyou_new.png"}));
    EXPECT_EQ(seek<Text>(Driver::find("node_detail/node_player_1"), "txt_name")->text(), nickname);
    for (int row = 1; row <= 4; ++row) {
        Node* detail = Driver::find(format("node_detail/node_player_{}", row));
        for (const char* atlas : {"atl_gongxian", "atl_result", "atl_times"}) {
            const std::string text = seek<AtlasText>(detail, atlas)->text();
            EXPECT_TRUE(text.starts_with('.') || text.starts_with('/')) << row << " " << atlas << " " << text;
        }
    }
}

TEST(ResultAmountsTest, TheAtlasSignFollowsTheWinAndAContributionItsOwnSign) {
    EXPECT_EQ(resultAmountText(true, 1200), ".1200");
    EXPECT_EQ(resultAmountText(false, -1200), "/1200");
    EXPECT_EQ(resultAmountText(true, 0), ".0");
    EXPECT_EQ(resultAmountText(false, 0), "/0");
    EXPECT_EQ(resultContributionText(false, 40), ".40");
    EXPECT_EQ(resultContributionText(true, -40), "/40");
    EXPECT_EQ(resultContributionText(true, 0), ".0");
    EXPECT_EQ(resultContributionText(false, 0), "/0");
}

}  // namespace
}  // namespace qx::game
