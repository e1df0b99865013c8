// The lobby: its main page, the sub-lobby's game list and room lists, the first-login gift, the beginner guide, the
// overflow strip of the bottom bar and the hint under the VC balance.
#include "gallery/Gallery.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/OfferRoutes.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/hall/NoviceBootLayer.h"
#include "host/Myself.h"

namespace qx::gallery {

namespace {

const std::string WELFARE_CENTRE = "login\ntap WelfareCentreBtnLayer/btn\nuntil WelfareCentreLayer\n";

void openSecondGuidePage() {
    auto* guide = create<NoviceBootLayer>();
    guide->showWithSecondPage();
    theDirector->runningScene()->addChild(guide);
}

using BarList = std::pair<const char*, std::initializer_list<const char*>>;

// Names every button of the lobby's bars, as a channel's own list does.
void writeBarLists(std::initializer_list<BarList> bars) {
    std::vector<std::string> lists;
    for (const auto& [bar, names] : bars) {
        std::vector<std::string> entries;
        for (const char* name : names)
            entries.push_back(
                format(R"({{"pluginName": "{}", "pluginPositionId": {}, "pluginScene": 0}})", name, entries.size()));
        lists.push_back(format(R"("{}": [{}])", bar, text::join(entries, ", ")));
    }
    writeFile(Path(theFileUtils->writablePath()) / "plugin" / "pluginlistEx.json",
              format("{{{}}}", text::join(lists, ", ")));
}

// The shipped bottom list is short of the bar's limit, so every shortcut that the lobby has stands in it, each once.
void openOverflow(Driver& driver) {
    writeBarLists(
        {{"bottom",
          {"WelfareCentre", "NoviceBoot", "GameHelp", "Share", "WebActivity", "Task", "Service", "Setting"}}});
    driver.login();
    driver.tap("PluginMoreLayer/btn");
}

// A left bar of sixteen buttons: in a narrow window what two columns cannot hold at a readable size waits behind
// "more"; a wider one stands them all in more columns.
void openCrowdedLeftBar(Driver& driver) {
    writeBarLists({{"left",
                    {"WebActivity", "Task", "Message", "Activity", "NewLottery", "LongSignIn", "Invitation",
                     "NaturalMonthSignIn", "DigitalSignIn", "NewFirstRecharge", "WelfareCentre", "NoviceBoot",
                     "GameHelp", "Share", "Service", "Setting"}},
                   {"bottom", {"NewContact", "Bank", "Exchange", "Shop"}}});
    driver.login();
}

// A right bar of seven buttons stands its first column left of the second, which stands in the bar's place at the
// window's right edge; the game panels stand left of both.
void openCrowdedRightBar(Driver& driver) {
    writeBarLists({{"left", {"WebActivity", "Task", "Message", "Activity"}},
                   {"right",
                    {"NewLottery", "LongSignIn", "Invitation", "NaturalMonthSignIn", "DigitalSignIn",
                     "NewFirstRecharge", "GameHelp"}},
                   {"bottom", {"WelfareCentre", "NoviceBoot", "NewContact", "Bank", "Exchange", "Shop"}}});
    driver.login();
}

// The left bar's "more" opens the rest beside the bar, where the window is narrow enough to have one.
void openCrowdedLeftBarsMore(Driver& driver) {
    openCrowdedLeftBar(driver);
    if (Driver::find("PluginLeftLayer/PluginMoreLayer/btn")) driver.tap("PluginLeftLayer/PluginMoreLayer/btn");
}

// In a narrow window the help stands in the bottom bar's strip.
void openGameHelp(Driver& driver) {
    if (!Driver::find("GameHelpBtnLayer/btn")) driver.tap("PluginMoreLayer/btn");
    driver.run("tap GameHelpBtnLayer/btn\nuntil WebViewLayer");
}

void openTodayRecord() {
    theGameClientLibUtil->setTodayRecordData(TodayRecord{.uid = static_cast<int>(theMyself->GetId()),
                                                         .gameId = 202,
                                                         .round = 12,
                                                         .winRound = 8,
                                                         .winRate = 8.0 / 12,
                                                         .winMoney = 23400});
    ROUTE_TODAY_RECORD.open();
}

}  // namespace

const Entries LOBBY{
    {"HallScene", "login"},
    {"HallScene.Clouds", "login", [](Driver&) { ROUTE_HALL_SCENE.open(HallConstants::HALLSCENE_FROM_INNER); }, 0.7},
    {"HallScene.GameList", "login\ntap panel_3/btn_more\nuntil game_ScrollView"},
    {"HallScene.Category",
     "login\ntap panel_3/btn_more\nuntil game_ScrollView\ntap sub_btn_0#2\nuntil game_ScrollView"},
    {"HallRoomLayer", "login\ntap panel_1/btn_game\nuntil HallRoomLayer"},
    {"HallRoomLayer.Own", "login\ntap panel_3/btn_more\nuntil game_ScrollView\ntap sub_btn_1\nuntil HallRoomLayer"},
    {"HallRoomLayer.Beans", "login\ntap panel_1/btn_game\nuntil HallRoomLayer\ntap btn_playmod_2"},
    {"HallLoginRewardsLayer", "login first\nuntil btn_open"},
    // The eggs at the height of their rise out of the opened bag, under the title.
    {"HallLoginRewardsLayer.Opening", "login first\ntap btn_open", {}, 0.95},
    {"HallLoginRewardsLayer.Opened", "login first\ntap btn_open\nuntil ReceiveRewardsLayer"},
    {"NoviceBootLayer", "login", [](Driver&) { ROUTE_NOVICE_BOOT.open(); }},
    {"NoviceBootLayer.Second", "login", [](Driver&) { openSecondGuidePage(); }},
    {"HallScene.GameHelp", "login", openGameHelp, 2},
    {"HallScene.WebActivity", "login\ntap WebActivityBtnLayer/btn\nuntil WebViewLayer", {}, 2},
    {"VcGuideNode", "login\nserver gold 30"},
    {"TodayRecordLayer", "login", [](Driver&) { openTodayRecord(); }},
    {"GuideLayer", "login", [](Driver&) { ROUTE_GUIDE.open(); }},
    {"GuideLayer.Last", "login",
     [](Driver& driver) {
         ROUTE_GUIDE.open();
         driver.tap("guide_page_1/guide_btn_2");
         driver.tap("guide_page_2/guide_btn_2");
     }},
    {"CloseLayer", "login\nback"},
    {"PluginBottomMoreLayer", "", openOverflow},
    {"HallScene.CrowdedLeftBar", "", openCrowdedLeftBar},
    {"HallScene.CrowdedLeftBar.More", "", openCrowdedLeftBarsMore},
    {"HallScene.CrowdedRightBar", "", openCrowdedRightBar},
    {"ScoreRoomEnterLayer", "login", [](Driver&) { ROUTE_SCORE_ROOM_ENTER.open(); }},
    {"WelfareCentreLayer", "login\ntap WelfareCentreBtnLayer/btn"},
    {"WelfareCentreLayer.Guide", WELFARE_CENTRE + "tap WelfareCentreLayer/btn#1\nuntil NoviceBootLayer"},
    {"WelfareCentreLayer.Share", WELFARE_CENTRE + "tap WelfareCentreLayer/btn#2\nuntil ShareSelectLayer"},
    {"CheckVerLayer", "login", [](Driver&) { ROUTE_CHECK_VER.open(); }},
    {"CheckVerLayer.Newer", "login\nset web.newer_version 3.9.0",
     [](Driver& driver) {
         ROUTE_CHECK_VER.open();
         driver.tap("checkver_btn");
     }},
    {"DownloadProgressLayer", "login", [](Driver&) { ROUTE_DOWNLOAD_PROGRESS.open(230, {}); }, 0.3},
};

}  // namespace qx::gallery
