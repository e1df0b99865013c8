// The match list's row texts, its order, and its rows as the lobby's match page shows them.
#include "hall/core/MatchRoomDaemon.h"
#include "hall/ui/room/HallMatchLayer.h"
#include "host/GameTree.h"
#include "support/AppTest.h"

namespace qx {
namespace {

// Checks the match list at two levels. The text, picture and order tests call static functions of
// HallMatchLayer on hand-built rooms with a time passed in, so they need no list on screen; the
// last test walks the real lobby by script. match() sets only the score type, mode, stage and the
// two times, so a case that needs a sign mode or a fee writes it on the returned room.
RoomInfo match(int stage, int mode = MATCH_MODE_ONCE, UnixTime valid = 0, UnixTime invalid = 0) {
    RoomInfo room;
    room.scoreType = ScoreType::MATCH;
    room.match = {.mode = mode, .stage = stage, .validTime = valid, .invalidTime = invalid};
    return room;
}

TEST(MatchListTexts, DatesStagesAndConditions) {
    // This moment is 08:00 UTC, so now + 60 is still the same day in whatever time zone the test
    // runs.
    const UnixTime now = 1'800'000'000;
    EXPECT_EQ(HallMatchLayer::dateText(match(MATCH_STATUS_STAGE_ACCEPTSIGN, MATCH_MODE_ONCE, now + 60), now), "今天");
    EXPECT_EQ(HallMatchLayer::dateText(match(MATCH_STATUS_STAGE_ACCEPTSIGN, MATCH_MODE_ONCE, now + 3 * 86400), now),
              formatTime(now + 3 * 86400, "%m月%d日"));
    EXPECT_EQ(HallMatchLayer::dateText(match(MATCH_STATUS_STAGE_ACCEPTSIGN), now), "全天");
    // With an end time but no start, the stage's word is shown; with neither, the line above gets
    // the all-day text.
    EXPECT_EQ(HallMatchLayer::dateText(match(MATCH_STATUS_STAGE_ACCEPTSIGN, MATCH_MODE_ONCE, 0, now), now), "报名中");
    EXPECT_EQ(HallMatchLayer::dateText(match(MATCH_STATUS_STAGE_MATCHING, MATCH_MODE_LOOP), now), "全天");
    EXPECT_EQ(HallMatchLayer::dateText(match(MATCH_STATUS_STAGE_MATCHING), now), "比赛中");
    EXPECT_EQ(HallMatchLayer::dateText(match(MATCH_STATUS_STAGE_NOTOPEN), now), "未开放");

    // The room has a start time as well as a headcount, which shows that the sign mode decides:
    // the text names the 8 players and not the hour.
    RoomInfo counted = match(MATCH_STATUS_STAGE_ACCEPTSIGN, MATCH_MODE_ONCE, now);
    counted.match.signMode = MATCH_SIGN_MODE_MATCHERS;
    counted.match.signValue = 8;
    EXPECT_EQ(HallMatchLayer::conditionText(counted), "满8人开赛");
    EXPECT_EQ(HallMatchLayer::conditionText(match(MATCH_STATUS_STAGE_ACCEPTSIGN, MATCH_MODE_ONCE, now)),
              formatTime(now, "%H:%M"));

    // The flag is true in all three cases, so the stage and mode alone change the picture.
    EXPECT_STREQ(HallMatchLayer::signPicture(match(MATCH_STATUS_STAGE_MATCHING, MATCH_MODE_LOOP), true),
                 "images/Match3/signed_btn.png");
    EXPECT_STREQ(HallMatchLayer::signPicture(match(MATCH_STATUS_STAGE_MATCHING), true),
                 "images/Match3/matched_btn.png");
    EXPECT_STREQ(HallMatchLayer::signPicture(match(MATCH_STATUS_STAGE_ENDING), true), "images/Match3/sign_btn.png");
}

TEST(MatchListTexts, Fees) {
    // An amount of 0 reads as free for wealth and diamonds, and the free type ignores its amount,
    // here 100.
    const std::tuple<int, Money, const char*> fees[]{
        {MATCH_FEE_TYPE_WEALTH, 500, "500金蛋"},    {MATCH_FEE_TYPE_WEALTH, 0, "免费"},
        {MATCH_FEE_TYPE_DIAMOND, 3, "3钻石"},       {MATCH_FEE_TYPE_DIAMOND, 0, "免费"},
        {MATCH_FEE_TYPE_UNACCEPT, 0, "不接受报名"}, {MATCH_FEE_TYPE_CONTINUE, 0, "晋级参赛"},
        {MATCH_FEE_TYPE_FREE, 100, "免费"},
    };
    for (const auto& [type, value, shown] : fees) {
        RoomInfo room = match(MATCH_STATUS_STAGE_ACCEPTSIGN);
        room.match.feeType = type;
        room.match.feeValue = value;
        EXPECT_EQ(HallMatchLayer::feeText(room), shown);
    }
}

class MatchListTest : public LoggedInTest {};

TEST_F(MatchListTest, OrderBySortThenHeadcountThenTheLaterStart) {
    RoomInfo early = match(MATCH_STATUS_STAGE_ACCEPTSIGN, MATCH_MODE_ONCE, 1000);
    RoomInfo late = match(MATCH_STATUS_STAGE_ACCEPTSIGN, MATCH_MODE_ONCE, 2000);
    RoomInfo counted = match(MATCH_STATUS_STAGE_ACCEPTSIGN);
    counted.match.signMode = MATCH_SIGN_MODE_MATCHERS;
    MatchRoomDaemon a(early), b(late), c(counted), d(early);
    // d has the same early start as a, so only its sort can put it ahead of c.
    d.setSort(-1);
    EXPECT_TRUE(HallMatchLayer::comesBefore(b, a));
    EXPECT_TRUE(HallMatchLayer::comesBefore(c, b));
    // A strict order never puts an element before itself; std::sort needs that of a comparator.
    EXPECT_FALSE(HallMatchLayer::comesBefore(c, c));
    EXPECT_TRUE(HallMatchLayer::comesBefore(d, c));
}

TEST_F(MatchListTest, TheLobbysMatchPageHasARowForEachMatchAndItsRowReachesItsOwnMatch) {
    app.run("tap panel_3/btn_game\nuntil match_list\n");
    app.run("expect \"整点大奖赛\"\nexpect \"四人快速赛\"\nexpect \"循环积分赛\"\n");
    // The name is looked for inside MatchInfoLayer, because the list's row carries the same text.
    app.run("tap match_item#2/sign_btn\nuntil MatchInfoLayer 15\nexpect MatchInfoLayer/\"四人快速赛\"\n");
}

}  // namespace
}  // namespace qx
