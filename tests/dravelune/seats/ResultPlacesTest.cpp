// The result of a hand played to its end says where each player came, on both of its pages, the last one too.
#include "dravelune/views/GameData.h"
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
    app.run("tap btn_xiangqing\n");
    EXPECT_EQ(places("node_detail", "img_rank"), all);
    EXPECT_EQ(seek<Text>(Driver::find("node_detail/node_player_1"), "txt_name")->text(), nickname);
}

}  // namespace
}  // namespace qx::game
