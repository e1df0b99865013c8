// The red-packet banner: the swipes that send it away, the sender's name shortened, two packets shown at once, and
// the wealth that a grab needs.
#include "support/AppTest.h"

#include "hall/common/GameClientLibUtil.h"
#include "host/Myself.h"
#include "local/Ledger.h"
#include "plugin/qxPluginRedPacket/RedPacketModule.h"
#include "plugin/qxPluginRedPacket/RedPacketTipsLayer.h"

namespace qx {

// Both limits are exclusive: 31 up sends the banner away and 30 does not, 101 to the right does
// and 100 does not. The last two cases hold that distance alone does not count: 300 to the left or
// 200 down leaves it standing.
TEST(RedPacketBanner, onlyASwipeUpOrToTheRightSendsItAway) {
    const struct {
        Vec2 end;
        bool away;
    } cases[] = {{{0, 31}, true},   {{0, 30}, false},   {{101, 0}, true},
                 {{100, 0}, false}, {{-300, 0}, false}, {{0, -200}, false}};
    for (const auto& [end, away] : cases)
        EXPECT_EQ(RedPacketTipsLayer::isSwipeAway({0, 0}, end), away) << end.x << "," << end.y;
}

TEST(RedPacketBanner, theSendersNameIsShortenedToItsWidth) {
    constexpr int NAME_WIDTH = RedPacketTipsLayer::NAME_WIDTH;
    // The width is not a count of bytes. Nine Latin letters are already too long, while four
    // Chinese characters, twelve bytes in UTF-8, stay whole and only the fifth brings the "..".
    EXPECT_EQ(GameClientLibUtil::getShortName("abcdefghi", NAME_WIDTH), "abcde..");
    EXPECT_EQ(GameClientLibUtil::getShortName("欢乐小王", NAME_WIDTH), "欢乐小王");
    EXPECT_EQ(GameClientLibUtil::getShortName("欢乐小王子", NAME_WIDTH), "欢乐小..");
}

class RedPacketTest : public LoggedInTest {};

TEST_F(RedPacketTest, twoPacketsShowTwoBannersAndAGrabAtTheThresholdGoesAhead) {
    app.server("push red-packet 41 老张");
    app.server("push red-packet 42 老李");
    app.until("RedPacketTipsLayer");
    // The wait before this ends with the first banner, so the second packet gets its own moment
    // before the banners are counted.
    app.wait(0.6);
    EXPECT_EQ(Driver::findAll("RedPacketTipsLayer").size(), 2U);

    // The balance is set in the ledger and reaches the player's own figures by a push, so the grab
    // has to wait until the client shows it.
    local::theLedger->setBalance(theMyself->GetId(), local::Currency::Wealth, RedPacketModule::getOpLimitedWealth());
    app.until([] { return theMyself->GetWealth() == RedPacketModule::getOpLimitedWealth(); }, "the wealth pushed");
    app.tap("get_btn");
    app.until("amount_text");
    // Starting from exactly the limit, strictly more wealth afterwards proves both that the limit
    // itself is enough and that the grab paid.
    EXPECT_GT(theMyself->GetWealth(), RedPacketModule::getOpLimitedWealth());
}

}  // namespace qx
