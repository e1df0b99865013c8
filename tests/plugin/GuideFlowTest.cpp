// The apps list: an app is listed for a channel that names a part of the app's channel, its download takes the last
// such channel's address, a coming-soon app is marked and cannot be downloaded though its panel shows it, and the
// button's road closes the overflow strip.
#include "plugin/qxPluginGuideFlow/GuideFlowLayer.h"
#include "support/AppTest.h"

#include "base/Json.h"
#include "engine/Desktop.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

GuideFlowApp app(std::string name, std::vector<GuideFlowChannel> channels, bool soon = false) {
    return {.name = std::move(name), .enable = soon, .channels = std::move(channels)};
}

TEST(GuideFlowListTest, AnAppIsListedWhereOneOfItsChannelsIsAPartOfTheAppsChannel) {
    const std::vector<GuideFlowApp> apps{app("a", {{"Vivo", "https://a/vivo"}}),
                                         app("b", {{"XiaoMi", "https://b/mi"}}),
                                         app("c", {{"Vi", "https://c/1"}, {"Vivo_", "https://c/2"}, {"Oppo", "x"}}),
                                         app("d", {{"V.vo", "https://d"}})};
    const auto kept = GuideFlowLayer::appsFor(apps, "Vivo_store");
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].name, "a");
    EXPECT_EQ(kept[1].name, "c");
    EXPECT_EQ(GuideFlowLayer::downloadUrl(kept[0], "Vivo_store"), "https://a/vivo");
    EXPECT_EQ(GuideFlowLayer::downloadUrl(kept[1], "Vivo_store"), "https://c/2");
    EXPECT_EQ(GuideFlowLayer::downloadUrl(apps[1], "Vivo_store"), "");
    EXPECT_TRUE(GuideFlowLayer::appsFor(apps, "HuaWei").empty());
}

class GuideFlowTest : public AppTest {
protected:
    GuideFlowTest() {
        app.set("switches.guide_flow", "true");
        app.login();
        app.tap("PluginMoreLayer/btn");
        app.tap("GuideFlowBtnLayer/btn");
        app.until("GuideFlowLayer");
        app.wait(0.5);
    }
    static bool enabled(std::string_view target) { return static_cast<Widget*>(Driver::find(target))->isEnabled(); }
};

TEST_F(GuideFlowTest, TheButtonClosesTheStripAndTheFirstAppsDownloadTakesItsChannelsAddress) {
    EXPECT_FALSE(shown("PluginBottomMoreLayer"));
    EXPECT_TRUE(shown("top_panel/title/\"星河麻将\""));
    app.tap("top_panel/download_btn");
    EXPECT_EQ(theDesktop->lastOpenedUrl(), "https://apps.dravelune.example/mahjong/release");
    // Of two channels that are parts of "release", the later one's address.
    app.tap("example#3/download_btn");
    EXPECT_EQ(theDesktop->lastOpenedUrl(), "https://apps.dravelune.example/runfast/release");
    EXPECT_FALSE(shown("\"星河斗牛\""));
}

TEST_F(GuideFlowTest, AComingSoonAppIsMarkedAndCannotBeDownloadedThoughItsPanelShowsIt) {
    EXPECT_TRUE(shown("example#4/title/\"敬请期待\""));
    EXPECT_TRUE(shown("example#4/enable_icon_img"));
    EXPECT_FALSE(shown("example#4/icon_img"));
    EXPECT_FALSE(enabled("example#4/download_btn"));
    app.tap("example#4");
    app.wait(0.3);
    EXPECT_TRUE(shown("top_panel/title/\"星河钓鱼\""));
    EXPECT_FALSE(enabled("top_panel/download_btn"));
    app.tap("example#1");
    app.wait(0.3);
    EXPECT_TRUE(enabled("top_panel/download_btn"));
}

}  // namespace
}  // namespace qx
