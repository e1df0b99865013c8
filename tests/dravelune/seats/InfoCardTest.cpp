// The player card's friend request: one every three seconds, however often the card is opened again.
#include "support/AppTest.h"

#include "base/Text.h"
#include "engine/ui/Text.h"

namespace qx::game {
namespace {

class InfoCardTest : public LoggedInTest {
protected:
    InfoCardTest() {
        app.run("server wealth 20000\nurl rodive://goto_room?roomid=1011\nuntil GameScene 10\n"
                "server table ready\nuntil sort_btn 30\n");
    }
};

TEST_F(InfoCardTest, AFriendRequestWaitsThreeSecondsAfterTheLastEvenOnANewCard) {
    app.run("tap player_2_layout/face_img\ntap btn_addfriend\nwait 0.5\n");
    EXPECT_FALSE(shown("\"好友申请太频繁了\""));
    app.run("tap 682 700\ngone btn_addfriend 3\ntap player_4_layout/face_img\ntap btn_addfriend\n"
            "until \"好友申请太频繁了\" 2\n");
    app.run("gone \"好友申请太频繁了\" 10\nwait 3\ntap btn_addfriend\nwait 0.5\n");
    EXPECT_FALSE(shown("\"好友申请太频繁了\""));
}

// The card writes a wealth whole, as the ledger holds it, where the seat writes it short.
TEST_F(InfoCardTest, TheCardsWriteTheWealthAsAPlainNumber) {
    for (const char* seat : {"player_1_layout/face_img", "player_2_layout/face_img"}) {
        app.run(format("tap {}\nuntil info_layer 3\n", seat));
        const std::string wealth = static_cast<const Text*>(Driver::find("info_layer/wealth_text"))->text();
        EXPECT_TRUE(!wealth.empty() && wealth.find_first_not_of("0123456789") == std::string::npos) << wealth;
        EXPECT_GE(text::toInt64(wealth).value_or(0), 10000) << seat;
        app.run("tap 682 700\ngone info_layer 3\n");
    }
}

// Where the table offers the counter, the own card's counter cell holds the table's single counters, which a use
// takes when no counter of one's own is left.
TEST_F(InfoCardTest, TheCounterCellCountsTheCounterThatAUseWouldTake) {
    app.run("server item 2009 0\nserver item 2003 4\nwait 1\ntap player_1_layout/face_img\nuntil info_layer 3\n");
    const auto counts = Driver::findAll("info_layer/tool_list_normal/num_text");
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(static_cast<const Text*>(counts.front())->text(), "4");
    EXPECT_TRUE(shown("info_layer/tool_list_normal/hold_img"));
}

}  // namespace
}  // namespace qx::game
