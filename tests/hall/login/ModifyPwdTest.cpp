// The password change: the checks of the new password in their order, a refused and an accepted change through the
// lobby server, the same change asked again, and an answer that the dialog does not know.
#include "support/AppTest.h"

#include "hall/config/ConfigMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/AccountRoutes.h"
#include "hall/ui/account/ModifyPwdLayer.h"
#include "host/LoginData.h"
#include "host/Myself.h"
#include "local/Accounts.h"

namespace qx {
namespace {

// Several rows break more than one rule, and these fix the order. "abc12" as old and new password
// is too short as well, yet the sameness is told. "abc-123" against "abc_123" also differs from
// its repetition, yet the characters are told first. The six Chinese characters take 18 bytes in
// UTF-8, so they pass the length rule by either count and reach the character rule.
TEST(ModifyPwdChecks, TheFirstBrokenRuleIsTold) {
    const std::tuple<const char*, const char*, const char*, std::optional<std::string_view>> cases[]{
        {"", "abc123", "abc123", "请输入原密码"},
        {"old111", "", "abc123", "请输入新密码"},
        {"old111", "abc123", "", "请再次输入新密码"},
        {"abc12", "abc12", "abc12", "新密码不能与原密码相同"},
        {"old111", "abc12", "abc12", "密码长度应为6到18位"},
        {"old111", "abcdefghij0123456789", "abcdefghij0123456789", "密码长度应为6到18位"},
        {"old111", "密码密码密码", "密码密码密码", "密码只能包含字母、数字和下划线"},
        {"old111", "abc 123", "abc 123", "密码只能包含字母、数字和下划线"},
        {"old111", "abc-123", "abc_123", "密码只能包含字母、数字和下划线"},
        {"old111", "abc_123", "abc_124", "两次输入的密码不一致"},
        {"old111", "abc_123", "abc_123", std::nullopt},
    };
    for (const auto& [oldPassword, newPassword, repeated, complaint] : cases)
        EXPECT_EQ(ModifyPwdLayer::checkEntries(oldPassword, newPassword, repeated), complaint) << newPassword;
}

// The guest is upgraded first, so that the account has a password to change, and the dialog is
// open when each test begins.
class ModifyPwdTest : public LoggedInTest {
protected:
    ModifyPwdTest() {
        app.server("upgrade tester01");
        password = local::theAccounts->devicePassword(theMyself->GetId());
        ROUTE_MODIFY_PASSWORD.open();
        app.run("until ModifyPwdLayer 3\n");
    }
    // The fields are erased first because a test may call this twice on the same dialog, which
    // still holds the earlier entries. The new password fills both the second and the third field,
    // so the repetition always matches.
    void change(const std::string& oldPassword, const std::string& newPassword) {
        app.run(format("tap old_pwd_textfield\nerase\ntype \"{0}\"\ntap new_pwd_textfield\nerase\ntype \"{1}\"\n"
                       "tap repeat_pwd_textfield\nerase\ntype \"{1}\"\nreturn\ntap save_btn\n",
                       oldPassword, newPassword));
    }

    // The account's device password in clear, as the player would type it; the stores are compared
    // in the transformed form.
    std::string password;
};

// A refusal must leave the server's password as it was and the dialog ready for another try. An
// acceptance has to reach three places: the server's account, the logged-in user and, when the
// account is saved on this device, its saved entry.
TEST_F(ModifyPwdTest, AWrongOldPasswordKeepsTheDialogAndTheRightOneChangesThePassword) {
    change("wrong1", "fresh_99");
    app.run("until \"原密码不正确\" 5\nexpect ModifyPwdLayer\nabsent WaitingLayer\n");
    EXPECT_FALSE(local::theAccounts->checkPassword(theMyself->GetId(), local::PasswordKind::Login,
                                                   transformPassword("fresh_99")));

    change(password, "fresh_99");
    app.run("until \"密码修改成功\" 5\nabsent ModifyPwdLayer\n");
    EXPECT_EQ(theMyself->GetPasswd(), transformPassword("fresh_99"));
    EXPECT_TRUE(local::theAccounts->checkPassword(theMyself->GetId(), local::PasswordKind::Login,
                                                  transformPassword("fresh_99")));
    if (const auto saved = theConfigMgr->FindAccount(theMyself->GetId())) {
        EXPECT_EQ(saved->userPasswd, transformPassword("fresh_99")) << "the store keeps only the transformed form";
    }
}

// As after an answer lost with the connection: the player asks for the same change again, and it stands.
TEST_F(ModifyPwdTest, TheSameChangeAgainIsToldThatItStands) {
    change(password, "fresh_99");
    app.run("until \"密码修改成功\" 5\ngone ModifyPwdLayer\n");
    ROUTE_MODIFY_PASSWORD.open();
    app.run("until ModifyPwdLayer 3\n");
    // By now this old password is out of date, and a plain comparison would refuse it. The request
    // still ends like a success, because the account already has the password that is asked for.
    change(password, "fresh_99");
    app.run("gone ModifyPwdLayer 5\nabsent \"原密码不正确\"\n");
    EXPECT_TRUE(local::theAccounts->checkPassword(theMyself->GetId(), local::PasswordKind::Login,
                                                  transformPassword("fresh_99")));
}

// The answer with value 7 is sent without waiting for the server's own. The dialog must still take
// down its waiting layer, or the player could not go on, and the back key must still close it.
TEST_F(ModifyPwdTest, AnAnswerOfAnotherCodeIsNotToldAndLeavesTheDialogUsable) {
    change(password, "fresh_99");
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_MODIFY_PASSWORD, static_cast<ModifyPwdResult>(7));
    app.run("absent WaitingLayer\nexpect ModifyPwdLayer\nback\ngone ModifyPwdLayer\n");
}

}  // namespace
}  // namespace qx
