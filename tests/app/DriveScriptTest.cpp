// Scripts of drive: a failure names its line and ends the run, and the finger presses only what a player could.
#include "support/AppTest.h"

#include "base/Log.h"

namespace qx {
namespace {

class DriveScriptTest : public AppTest {
protected:
    // The failure that the script ends with; empty when it runs to its end.
    std::string failureOf(std::string_view script) {
        try {
            app.run(script, "check.drive");
        } catch (const DriveFailure& failure) {
            return failure.what();
        }
        return {};
    }
};

TEST_F(DriveScriptTest, TheFirstFailedLineEndsTheRunAndIsNamed) {
    for (const auto& [script, failure] : std::vector<std::pair<std::string, std::string>>{
             {"wait 0.1\nfrobnicate\nfrobnicate", "check.drive:2: frobnicate: there is no such command"},
             {"# a remark\n\nexpect nosuch_node\nwait", "check.drive:3: expect nosuch_node: it is not shown"},
             {"wait 0.1 0.2", "check.drive:1: wait 0.1 0.2: the line has words left over"},
             {"wait soon", "check.drive:1: wait soon: a number is expected"},
             {"until nosuch_node 1", "check.drive:1: until nosuch_node 1: "},
             {"include nosuch.drive", "check.drive:1: include nosuch.drive: "},
             {"wait 0.1\nabsent nosuch_node", ""},
         }) {
        const std::string said = failureOf(script);
        EXPECT_TRUE(failure.empty() ? said.empty() : said.starts_with(failure)) << script << " -> " << said;
    }
}

TEST_F(DriveScriptTest, AnErrorLoggedDuringALineFailsThatLine) {
    EXPECT_EQ(failureOf("wait 0.1"), "");
    log::error("The ledger is gone");
    EXPECT_EQ(failureOf("wait 0.1"), "check.drive:1: wait 0.1: logged error: The ledger is gone");
}

TEST_F(DriveScriptTest, CoveredAndHiddenButtonsCannotBePressed) {
    // A fresh install shows the consent page over the login screen.
    app.until("AgreementLayer");
    EXPECT_TRUE(shown("LoginScene/guest_btn"));
    EXPECT_EQ(failureOf("tap LoginScene/guest_btn"),
              "check.drive:1: tap LoginScene/guest_btn: LoginScene/guest_btn is covered, disabled or takes no touches");
    // A tap on its place reaches the cover, not the button.
    const Vec2 place = Driver::find("LoginScene/guest_btn")->worldBox().center();
    app.tap(place);
    app.wait(1);
    EXPECT_FALSE(shown("\"继续游客登录\""));

    EXPECT_EQ(failureOf("include common/login_consent.drive"), "");
    Node* button = Driver::find("LoginScene/guest_btn");
    button->setVisible(false);
    EXPECT_EQ(failureOf("tap LoginScene/guest_btn"),
              "check.drive:1: tap LoginScene/guest_btn: LoginScene/guest_btn is not shown");
    button->setVisible(true);
    EXPECT_EQ(failureOf("tap LoginScene/guest_btn\nuntil \"继续游客登录\" 5"), "");
}

}  // namespace
}  // namespace qx
