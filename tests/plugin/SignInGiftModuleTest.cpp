/*
 * Checks count ranges on their own, then the gift table that picks an icon by them. The table
 * takes its resource directory first, then its JSON, and is asked by type, id and count. In these
 * cases the count matters only to the shown icon, not to the name or the animated one.
 */
#include "plugin/signin/SignInGiftModule.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(CountRangeTest, BracketsAndInfiniteBoundsDecideWhatACountHits) {
    struct Case {
        const char* range;
        std::int64_t count;
        bool hit;
    };
    const Case cases[] = {{"[0,1000)", 999, true},          {"[0,1000)", 1000, false}, {"[0,1000)", 0, true},
                          {"(0,1000]", 0, false},           {"(0,1000]", 1000, true},  {"(-∞,+∞)", -5, true},
                          {"(-∞,+∞)", 1'000'000'000, true}, {"[10,+∞)", 9, false}};
    for (const Case& c : cases) {
        const auto range = CountRange::parse(c.range);
        ASSERT_TRUE(range) << c.range;
        EXPECT_EQ(range->checkHit(c.count), c.hit) << c.range << " " << c.count;
    }
    // A lone number is no range, so parsing yields nothing.
    EXPECT_FALSE(CountRange::parse("[5]"));
}

TEST(SignInGiftModuleTest, TheFirstRangeThatHoldsTheCountGivesTheIconAndAnUnknownGiftIsNamedByTypeAndId) {
    SignInGiftModule table("plugin/test/res/");
    table.loadCongfig(*Json::parse(R"json({"Gifts": [
        {"GiftType": 0, "GiftId": 0, "Name": "旧的", "ShowIcon": "old.png"},
        {"GiftType": 0, "GiftId": 0, "Name": "金蛋", "AnimIcon": "anim.png",
         "ShowIcon": [{"Range": "[1,10)", "Path": "few.png"}, {"Range": "[10,+∞)", "Path": "many.png"}]}]})json"));
    // Both entries have type 0 and id 0, and the later one wins.
    EXPECT_EQ(table.getGiftName({0, 0, 10}), "金蛋");
    EXPECT_EQ(table.getGiftShowImage({0, 0, 10}), "many.png");
    // Zero lies below [1,10), so no range holds it and the default picture is given.
    EXPECT_EQ(table.getGiftShowImage({0, 0, 0}), "plugin/test/res/gifts/item_000.png");
    EXPECT_EQ(table.getGiftAnimImage({0, 0, 0}), "anim.png");
    EXPECT_EQ(table.getGiftName({3, 12, 1}), "未知物品3.12");
    EXPECT_EQ(table.getGiftShowImage({3, 12, 1}), "plugin/test/res/gifts/item_000.png");
}

}  // namespace
}  // namespace qx
