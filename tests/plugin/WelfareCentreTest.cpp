// The welfare centre's rows: a plug-in row needs a screen and a button that would be shown, a lobby row a screen that
// exists, and the rows that remain keep the file's order without gaps.
#include "plugin/qxPluginWelfareCentre/WelfareCentre.h"
#include "support/AppTest.h"

#include "base/Files.h"
#include "engine/FileUtils.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

constexpr std::string_view LIST = R"({"itemsInfo": [
    {"title": "没有的插件", "isPlugin": true, "uiName": "NoSuchPlugin"},
    {"title": "新手教学", "isPlugin": true, "uiName": "NoviceBoot"},
    {"title": "没有的界面", "uiName": "NoSuchLayer"},
    {"title": "分享有礼", "isPlugin": false, "uiName": "ShareLayer", "event": "share"}
]})";

std::vector<std::string> titles(const std::vector<WelfareItem>& rows) {
    std::vector<std::string> shown;
    for (const WelfareItem& row : rows) shown.push_back(row.title);
    return shown;
}

class WelfareCentreTest : public AppTest {
protected:
    std::vector<WelfareItem> rows() {
        const Path file = Path(theFileUtils->writablePath()) / "welfare_rows.json";
        EXPECT_TRUE(writeFile(file, LIST));
        return WelfareCentreModule::initModule(file.string());
    }
};

TEST_F(WelfareCentreTest, KeepsOnlyRowsThatLeadSomewhereInTheFilesOrder) {
    app.login();
    const auto kept = rows();
    EXPECT_EQ(titles(kept), (std::vector<std::string>{"新手教学", "分享有礼"}));
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].event, "");
    EXPECT_EQ(kept[1].event, "share");
    EXPECT_EQ(kept[1].src, "hall.uibehave_3.ui.ShareLayer");
}

TEST_F(WelfareCentreTest, AHiddenPluginButtonTakesItsRowAway) {
    app.set("switches.novice_boot", "true");
    app.restart();
    app.login();
    EXPECT_EQ(titles(rows()), (std::vector<std::string>{"分享有礼"}));
}

}  // namespace
}  // namespace qx
