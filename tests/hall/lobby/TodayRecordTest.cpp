// Today's record: its figures, and a share that sends a picture of the record with the player's card on it.
#include "support/AppTest.h"

#include "hall/common/GameClientLibUtil.h"
#include "hall/routes/PopUpRoutes.h"
#include "host/Myself.h"

namespace qx {

namespace {

// The rate is given as the fraction 2.0 / 3, not as a percentage, so turning it into the shown
// text is left to the dialog. The uid is that of the logged-in user, so this needs a login first.
void recordADay(std::int64_t winMoney) {
    theGameClientLibUtil->setTodayRecordData(TodayRecord{.uid = static_cast<int>(theMyself->GetId()),
                                                         .gameId = 202,
                                                         .round = 3,
                                                         .winRound = 2,
                                                         .winRate = 2.0 / 3,
                                                         .winMoney = winMoney});
}

}  // namespace

// Two wins in three rounds are 66.67 percent: "66%" proves that the figure is cut, as rounding to
// the nearest would give "67%".
TEST_F(LoggedInTest, theRecordShowsItsRateRoundedDownAndItsMoneyWithASign) {
    recordADay(-1200);
    ROUTE_TODAY_RECORD.open();
    app.wait(0.5);
    EXPECT_TRUE(shown("txt_win_rate/\"66%\""));
    EXPECT_TRUE(shown("txt_win_money/\"-1200\""));
    EXPECT_FALSE(shown("btn_share")) << "without the code-share switch";
}

TEST_F(LoggedInTest, aShareSendsAPictureOfTheRecordAndSaysHowItWent) {
    app.set("switches.code_share", "true");
    app.set("plugins.share_result", "0");
    recordADay(0);
    ROUTE_TODAY_RECORD.open();
    app.wait(0.5);
    // A day that ends even shows a bare zero, without a sign.
    EXPECT_TRUE(shown("txt_win_money/\"0\""));
    app.tap("btn_share");
    // Waiting for the toast itself leaves the time that the picture and the share take open.
    app.until([] { return shown("\"分享成功\""); }, "the share's toast");
    EXPECT_FALSE(shown("share_panel")) << "the card is only for the picture";
}

}  // namespace qx
