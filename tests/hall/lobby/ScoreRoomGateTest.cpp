// The score room's gate: a held ticket opens the way at once; without one, the purchase is asked of the lobby
// server and the gate waits for its answer.
#include "support/AppTest.h"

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

}  // namespace qx
