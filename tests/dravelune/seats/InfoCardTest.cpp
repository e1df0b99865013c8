// The player card's friend request: one every three seconds, however often the card is opened again.
#include "support/AppTest.h"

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

}  // namespace
}  // namespace qx::game
