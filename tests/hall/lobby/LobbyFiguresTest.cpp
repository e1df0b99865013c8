// The figures that lobby screens derive: the lag's level, today's win rate and the novice rewards' counts.
#include "hall/ui/hall/HeadInfoLayer.h"
#include "hall/ui/hall/NoviceBootLayer.h"
#include "hall/ui/hall/TodayRecordLayer.h"

#include <gtest/gtest.h>

namespace qx {

TEST(LobbyFiguresTest, theLagLevelsAndTheirColoursMeetAtTheirLimits) {
    // Grey at level 4 belongs to a lag of 0 alone, and a negative lag counts as the slowest level,
    // so neither reads as a fast connection. The other rows stand on both sides of each limit: 200
    // is still level 1 and 201 is level 2, 300 is still level 2 and 301 is level 3.
    struct Case {
        int lag;
        int level;
        Color color;
    };
    const Color grey{127, 127, 127}, green{87, 252, 42}, yellow{255, 248, 36}, red{251, 3, 15};
    for (const Case& c : {Case{0, 4, grey}, Case{1, 1, green}, Case{200, 1, green}, Case{201, 2, yellow},
                          Case{300, 2, yellow}, Case{301, 3, red}, Case{-1, 3, red}}) {
        const auto level = HeadInfoLayer::lagLevel(c.lag);
        EXPECT_EQ(level.level, c.level) << c.lag;
        EXPECT_EQ(level.color, c.color) << c.lag;
    }
    EXPECT_EQ(HeadInfoLayer::lagText(120), "120ms");
    EXPECT_EQ(HeadInfoLayer::lagText(0), "0ms");
}

TEST(LobbyFiguresTest, theWinRateIsTheWholePercentRoundedDown) {
    EXPECT_EQ(TodayRecordLayer::winRateText(0.666), "66%");
    EXPECT_EQ(TodayRecordLayer::winRateText(1.0), "100%");
    // In doubles 0.29 * 100 comes to just under 29, so cutting off the fraction without a
    // correction would print "28%".
    EXPECT_EQ(TodayRecordLayer::winRateText(29.0 / 100), "29%");
    EXPECT_EQ(TodayRecordLayer::winRateText(0), "0%");
}

TEST(LobbyFiguresTest, aNoviceRewardCountsItsFirstOrSecondParameterByItsType) {
    // The parameters 5 and 9 differ, so the result tells which of them was read.
    for (const int type : {0, 4, 11, 13}) EXPECT_EQ(NoviceBootLayer::rewardCount({type, 5, 9}), 5) << type;
    for (const int type : {1, 2, 3, 12}) EXPECT_EQ(NoviceBootLayer::rewardCount({type, 5, 9}), 9) << type;
}

}  // namespace qx
