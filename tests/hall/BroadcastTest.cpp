// The broadcast box's measure of a text, the break of a long horn broadcast, and the banner's plain-text lines.
#include "support/AppTest.h"

#include "base/Text.h"
#include "hall/ui/broadcast/PlazaMessageLayer.h"
#include "hall/ui/broadcast/TrumpetLayer.h"

namespace qx {

TEST(BroadcastTexts, fortyFiveChineseCharactersOrNinetyLettersFitAndOneMoreChineseDoesNot) {
    const auto chinese = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "喇";
        return text;
    };
    EXPECT_LE(PlazaMessageLayer::textWidth(chinese(45)), PlazaMessageLayer::MAX_WIDTH);
    EXPECT_GT(PlazaMessageLayer::textWidth(chinese(46)), PlazaMessageLayer::MAX_WIDTH);
    EXPECT_LE(PlazaMessageLayer::textWidth(std::string(90, 'a')), PlazaMessageLayer::MAX_WIDTH);

    const std::string broken = PlazaMessageLayer::brokenInTwo(chinese(71));
    const auto lines = text::split(broken, "\n");
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(utf8::length(lines[0]) + utf8::length(lines[1]), 71U);
    EXPECT_EQ(lines[0] + lines[1], chinese(71));  // no character is cut
    EXPECT_EQ(TrumpetLayer::lineMarkup("<b>&'\"", 22),
              R"(<font color="#FFFFFF" size="22"> &lt;b&gt;&amp;&#39;&quot; </font>)");
}

}  // namespace qx
