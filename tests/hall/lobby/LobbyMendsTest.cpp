// Where the lobby keeps what its rules would lose: a pending order kept for the shop, plug-in buttons found under
// either name, an update check that can be tried again, the version dialog's lines, and a picture guide with nothing
// to show.
#include "support/AppTest.h"

#include "engine/Route.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WebView.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/hall/GuideLayer.h"
#include "hall/ui/hall/PluginBtnLayer.h"

namespace qx {

namespace {

// The node's name carries the variant, which lets a test tell which registered factory built the
// button.
class ProbeButton : public Node, public PluginBtnLayer {
public:
    explicit ProbeButton(std::string variant) { setName(std::move(variant)); }
    bool isShowBtn() override { return true; }
};

// Registers a factory under the module name made from the folder. The lambda holds its own copy of
// the variant because it runs after this function has returned.
void offerButton(const std::string& folder, const std::string& variant) {
    theModules->add<Route<>::Factory>(pluginModuleName(folder, "ProbeBtnLayer"),
                                      [variant] { return static_cast<Node*>(create<ProbeButton>(variant)); });
}

}  // namespace

class PendingOrderTest : public AppTest {
protected:
    // The order is written before the hall scene opens, since entering the scene is what raises
    // the question. Each test of this fixture therefore starts with the message box on screen.
    PendingOrderTest() {
        app.set("app.channel", "HuaWei");
        app.login();
        theConfigMgr->writePayOrderInfo(PayOrder{.productId = 7, .fields = {{"orderId", "A1"}}});
        ROUTE_HALL_SCENE.open(HallConstants::HALLSCENE_FROM_SELF);
        app.until([] { return shown("MessageBoxLayer"); }, "the question about the order");
    }
};

TEST_F(PendingOrderTest, okKeepsTheOrderForTheShopToReplace) {
    app.tap("msgbox_ok_btn");
    app.wait(1);
    EXPECT_EQ(theConfigMgr->loadPayOrderInfoJson()->fields.at("orderId"), "A1");
}

TEST_F(PendingOrderTest, cancelDropsTheOrderSoThatTheNextEntryAsksNothing) {
    app.tap("msgbox_cancel_btn");
    app.wait(1);
    EXPECT_FALSE(theConfigMgr->loadPayOrderInfoJson());
    ROUTE_HALL_SCENE.open(HallConstants::HALLSCENE_FROM_SELF);
    // A box that must not appear can't be waited for, so the test gives it two seconds to show up
    // before it checks.
    app.wait(2);
    EXPECT_FALSE(shown("MessageBoxLayer"));
}

// The steps build on each other: the lookup with nothing registered has to come first, and the
// plain button stays registered when the Ex one is added, so the last name shows a preference and
// not a lack of choice.
TEST(PluginButtonTest, theExVariantComesFirstThenThePlainOneAndOtherwiseNone) {
    Driver app;
    EXPECT_EQ(createPluginButton("Probe"), nullptr);
    offerButton("Probe", "plain");
    EXPECT_EQ(createPluginButton("Probe")->name(), "plain");
    offerButton("ProbeEx", "ex");
    EXPECT_EQ(createPluginButton("Probe")->name(), "ex");
    // Scene 1 doesn't match the 0 passed with it and gives no button, while EVERY_SCENE gives one
    // for the same 0.
    EXPECT_EQ(createShownPluginButton("Probe", 1, 0), nullptr) << "a button of another scene";
    EXPECT_NE(createShownPluginButton("Probe", PluginListEntry::EVERY_SCENE, 0), nullptr);
}

TEST_F(LoggedInTest, aFailedUpdateCheckSaysSoAndMayBeTriedAgain) {
    app.set("web.newer_version", "3.9.0");
    ROUTE_CHECK_VER.open();
    // The failure is set once the dialog is open, and it meets the first check only: the second
    // tap finds 3.9.0 with no further server command.
    app.server("web fail");
    app.tap("checkver_btn");
    app.wait(1);
    // The text says that the version is already the latest, which a failed check can't know.
    EXPECT_NE(Driver::find("ver_tip")->displayedText(), "已是最新版本");
    EXPECT_TRUE(dynamic_cast<Button*>(Driver::find("checkver_btn"))->isEnabled());
    app.tap("checkver_btn");
    app.until([] { return shown("update_btn"); }, "the newer version");
}

TEST_F(LoggedInTest, theVersionDialogWritesItsVersionsAndColoursItsAnswer) {
    ROUTE_CHECK_VER.open();
    EXPECT_EQ(Driver::find("ver_info")->displayedText(), "App v3.8.0\nPlaza v3.8.0  Res v1.0.0");
    // Looks the text up on each call, because the test opens the dialog twice and a kept pointer
    // would belong to the first one.
    const auto tipColour = [] { return dynamic_cast<Text*>(Driver::find("ver_tip"))->style().color; };
    app.tap("checkver_btn");
    app.until([] { return shown("ver_tip"); }, "the answer");
    EXPECT_EQ(tipColour(), (Color{63, 205, 119}));
    app.tap("current_btn");
    // Set only now, so that the first check still finds nothing newer and answers in green, and
    // the second answers in red.
    app.set("web.newer_version", "3.9.0");
    ROUTE_CHECK_VER.open();
    app.tap("checkver_btn");
    app.until([] { return shown("update_btn"); }, "the newer version");
    EXPECT_EQ(tipColour(), (Color{255, 0, 0}));
}

TEST_F(LoggedInTest, aPictureGuideWithNothingToShowClosesAtOnce) {
    scene()->addChild(create<GuideLayer>("config/none.json"));
    app.wait(0.1);
    EXPECT_FALSE(shown("GuideLayer"));
    // The ordinary guide shows its first page within the same 0.1 seconds, so the absence above
    // doesn't come from a slow opening.
    ROUTE_GUIDE.open();
    app.wait(0.1);
    EXPECT_TRUE(shown("guide_page_1"));
}

TEST_F(LoggedInTest, theRulesButtonOpensTheRulesPageOfTheMainGamesAndTheSettingsOpenTheGuide) {
    app.tap("GameHelpBtnLayer/btn");
    app.until(
        [] {
            // The cast gives null until the view exists, and the title may arrive after the page
            // has loaded, so all three conditions are polled together.
            auto* view = dynamic_cast<WebView*>(Driver::find("WebViewLayer/web_view"));
            return view && !view->isLoading() && !view->pageTitle().empty();
        },
        "the rules page");
    auto* view = dynamic_cast<WebView*>(Driver::find("WebViewLayer/web_view"));
    const std::string url = view->url();
    // The page is named after the app id, and "%3D" is an encoded "=": an id of 12 would give
    // "/gamerule/12.html?gameid%3D". The value after it isn't compared.
    const std::string page = "/gamerule/" + std::to_string(theConfigMgr->GetAppId()) + ".html?gameid%3D";
    EXPECT_NE(url.find(page), std::string::npos) << url;
    EXPECT_EQ(view->pageTitle(), "玩法介绍");

    ROUTE_SETTING.open();
    app.tap("novice_boot_btn");
    app.until([] { return shown("NoviceBootLayer"); }, "the beginner guide");
}

}  // namespace qx
