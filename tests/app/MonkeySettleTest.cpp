// The monkey's settling at the end of a run: what a player can close, it closes, so that only a pop-up that really
// stays waiting fails the run.
#include "support/AppTest.h"

#include "hall/core/PopUpMgr.h"
#include "harness/Monkey.h"

namespace qx {
namespace {

class MonkeySettleTest : public AppTest {};

// The profile guide lets the back key through to the user centre below and ends only at a touch beside its panel.
TEST_F(MonkeySettleTest, ACoverThatIgnoresTheBackKeyIsTouchedAway) {
    app.run("include common/modify_guide.drive", "check.drive");
    Monkey monkey(app, 1);
    EXPECT_NO_THROW(monkey.settle());
    EXPECT_FALSE(shown("PropGuideModifyUserInfoLayer"));
    EXPECT_FALSE(thePopUpMgr->getCurrentPopItem());
}

// A dialog that the back key closes is closed by it, and the queue goes on past it.
TEST_F(MonkeySettleTest, DialogsClosedByTheBackKeyLeaveNothingWaiting) {
    app.run(
        "include common/modify_guide.drive\ntap 40 40\ngone PropGuideModifyUserInfoLayer\nuntil AccountBindTipLayer 5",
        "check.drive");
    Monkey monkey(app, 1);
    EXPECT_NO_THROW(monkey.settle());
    EXPECT_FALSE(shown("AccountBindTipLayer"));
    EXPECT_FALSE(thePopUpMgr->getCurrentPopItem());
}

}  // namespace
}  // namespace qx
