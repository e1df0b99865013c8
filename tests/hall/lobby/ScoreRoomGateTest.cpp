// The score room's gate: a held ticket opens the way at once; without one, the purchase is asked of the lobby
// server and the gate waits for its answer.
#include "support/AppTest.h"

#include "hall/core/QxApiResult.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/OfferRoutes.h"

namespace qx {

// A new guest's gift holds tickets.
TEST_F(LoggedInTest, aHeldTicketLeadsOnAndClosesTheGate) {
    ROUTE_SCORE_ROOM_ENTER.open();
    app.wait(0.5);
    app.tap("vc_cost_btn");
    app.until([] { return shown("GameScene") || shown("\"积分场暂未开放\""); }, "the room or the word that it is shut");
    app.wait(0.5);
    EXPECT_FALSE(shown("ScoreRoomEnterLayer"));
}

TEST_F(LoggedInTest, withoutATicketTheGateStaysForThePurchasesAnswer) {
    app.server("item 23005 0");
    ROUTE_SCORE_ROOM_ENTER.open();
    app.wait(0.5);
    app.tap("vc_cost_btn");
    app.wait(1);
    EXPECT_TRUE(shown("ScoreRoomEnterLayer"));
}

namespace {

void answerShareQuest(bool rewarded) {
    const QxApiResult answer = QxApiResult::fromJson(Json::object({{"IsSuccess", true}, {"Rewarded", rewarded}}));
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_SINGLE_TASK, true, answer);
}

}  // namespace

// The buy button stands alone in the middle until a share quest still to be done brings the share button beside it.
TEST_F(LoggedInTest, theBuyButtonStepsAsideOnlyForTheShareButton) {
    ROUTE_SCORE_ROOM_ENTER.open();
    app.wait(0.5);
    Node* buy = Driver::find("vc_cost_btn");
    const float middle = Driver::find("ScoreRoomEnterLayer/bg")->contentSize().width / 2;
    EXPECT_FALSE(shown("share_btn"));
    EXPECT_FLOAT_EQ(buy->position().x, middle);
    answerShareQuest(false);
    ASSERT_TRUE(shown("share_btn"));
    EXPECT_LT(buy->position().x, middle);
    answerShareQuest(true);
    EXPECT_FALSE(shown("share_btn"));
    EXPECT_FLOAT_EQ(buy->position().x, middle);
}

}  // namespace qx
