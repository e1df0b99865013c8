// The seats and the result shorten nicknames with the lobby's helper, at a width of 10 kept to 7.
#include "hall/common/GameClientLibUtil.h"

#include <gtest/gtest.h>

namespace qx::game {
namespace {

TEST(ShortNameTest, NicknamesAtTheSeats) {
    struct Case {
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {"abcdefghij", "abcdefghij"},                                   // exactly as wide as allowed
        {"abcdefghijk", "abcdefg.."},  {"六个汉字名字", "六个汉字.."},  // width 12; the fourth character reaches 8
        {"名字五个字", "名字五个字"},                                   // width 10
        {"ab，cdefghi", "ab，cde.."},                                   // full-width punctuation is two wide
        {"abcdef汉字x", "abcdef汉.."},                                  // a wide character may cross the kept width
    };
    for (const Case& c : cases) EXPECT_EQ(GameClientLibUtil::getShortName(c.name, 10, 7), c.shown) << c.name;
    EXPECT_EQ(GameClientLibUtil::getShortName("abcdefghijklm"), "abcdefghi..");
}

}  // namespace
}  // namespace qx::game
