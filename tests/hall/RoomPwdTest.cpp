// The password prompt of a locked room.
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"
#include "host/ObjectMgr.h"
#include "host/PlazaController.h"
#include "support/AppTest.h"

namespace qx {
namespace {

constexpr int LOCKED_ROOM = 1202;

class RoomPwdTest : public LoggedInTest {
protected:
    RoomPwdTest() { app.run("url rodive://goto_room?roomid=1202\nuntil RoomPwdLayer 15\n"); }
};

TEST_F(RoomPwdTest, TakesTwelveCharactersAndTriesEvenAnEmptyPassword) {
    auto* box = dynamic_cast<EditBox*>(Driver::find("pwd_field"));
    ASSERT_NE(box, nullptr);
    app.tap("pwd_field");
    app.type("1234567890abcdef");
    EXPECT_EQ(box->text(), "1234567890ab");
    box->setText("");
    app.tap("login_btn");
    // The empty text goes out transformed, as any other, and the room refuses it.
    app.run("until \"密码错误，请重新输入\" 15\n");
    EXPECT_EQ(theObjectMgr->GetRoom(LOCKED_ROOM)->GetPassword(), "");
    // The prompt again, its refusal in the warning's pure red.
    EXPECT_EQ(dynamic_cast<Text*>(Driver::find("msg_text"))->style().color, (Color{255, 0, 0}));
}

TEST_F(RoomPwdTest, CancelEntersNothingAndKeepsNoPassword) {
    app.tap("pwd_field");
    app.type("123456");
    app.tap("cancel_btn");
    app.run("gone RoomPwdLayer\nwait 2\n");
    EXPECT_FALSE(shown("TableMainLayer"));
    EXPECT_EQ(theObjectMgr->GetRoom(LOCKED_ROOM)->GetPassword(), "");
}

TEST_F(RoomPwdTest, TheRightPasswordStaysWithTheRoom) {
    app.tap("pwd_field");
    app.type("123456");
    app.tap("login_btn");
    app.run("until TableMainLayer 15\n");
    EXPECT_EQ(theObjectMgr->GetRoom(LOCKED_ROOM)->GetPassword(), thePlazaController->getUserPassword("123456"));
}

}  // namespace
}  // namespace qx
