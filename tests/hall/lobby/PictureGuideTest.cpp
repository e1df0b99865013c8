// The picture guide's file: action codes as numbers or as text, a page without one takes no taps, and the buttons
// keep their places as parts of the page picture.
#include <gtest/gtest.h>

#include "hall/ui/hall/GuideLayer.h"

namespace qx {

TEST(PictureGuideTest, pagesAndButtonsAreReadWithTheirActions) {
    const auto rules = Json::parse(R"({"guideConfig": [
        {"page": 1, "imgPath": "a.png", "btns": [{"btnPath": "next.png", "x": 0.75, "y": 0.1, "event": 2}]},
        {"page": 2, "imgPath": "b.png", "event": "5", "url": "rodive://goto_match?"}]})");
    ASSERT_TRUE(rules);
    const auto pages = GuideLayer::readPages(*rules);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_FALSE(pages[0].action);
    ASSERT_EQ(pages[0].btns.size(), 1u);
    EXPECT_EQ(pages[0].btns[0].action.event, 2);
    EXPECT_FLOAT_EQ(pages[0].btns[0].at.x, 0.75F);
    ASSERT_TRUE(pages[1].action);
    EXPECT_EQ(pages[1].action->event, 5);
    EXPECT_EQ(pages[1].action->url, "rodive://goto_match?");
}

TEST(PictureGuideTest, aFileWithoutPagesGivesNone) {
    EXPECT_TRUE(GuideLayer::readPages(Json()).empty());
    EXPECT_TRUE(GuideLayer::readPages(*Json::parse(R"({"guideConfig": 3})")).empty());
}

}  // namespace qx
