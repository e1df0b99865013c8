// The update prompt: the version and channel tests of its data file, and the road from the prompt, which accepts the
// update quest before the store's address opens, to the claim on the new version, which pays once.
#include "plugin/qxPluginUpdatedVersion/UpdatedVersion.h"
#include "support/AppTest.h"

#include "engine/Desktop.h"
#include "hall/routes/LoginRoutes.h"
#include "host/Myself.h"
#include "local/Ledger.h"
#include "local/Quests.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

constexpr int UPDATE_QUEST = 130520;
constexpr float LAYOUT_HEIGHT = 540;  // the dialog of the layout, for the longest text
constexpr float WELL_MARGIN = 12;     // between the well's edge and its scroll view

Json config(std::string_view text) { return Json::parse(text).value(); }

TEST(UpdatedVersionModuleTest, AVersionIsBelowItsTargetPartByPartAsNumbers) {
    const struct {
        const char* version;
        const char* file;
        bool below;
    } cases[] = {
        {"3.6.10", R"({"target_version": "3.6.9"})", false},
        {"3.6", R"({"target_version": "3.6.0"})", false},
        {"3.6.1", R"({"target_version": "3.6.1.2"})", true},
        {"3.5.x", R"({"target_version": "3.5.1"})", true},
        {"3.9.0", R"({"target_version": "3.8.0", "specific_version": "3.9.0"})", true},
        {"9.9.9", R"({"isIgnoreVer": true})", true},
        {"1.0", R"({"channels": "all"})", false},
        {"1.0", "{}", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpdatedVersionModule::isBelow(c.version, config(c.file)), c.below) << c.version << " " << c.file;
}

TEST(UpdatedVersionModuleTest, AChannelFitsWhenItsNameHoldsAListedName) {
    const struct {
        const char* channel;
        const char* file;
        bool fits;
    } cases[] = {
        {"release", R"({"target_version": "3.8.0"})", true},
        {"release", R"({"channels": "all"})", true},
        {"release", R"({"channels": ["Vivo"]})", false},
        {"Vivo", R"({"channels": ["Vivo", "Oppo"]})", true},
        {"vivo_store", R"({"channels": ["vivo"]})", true},
        {"release", R"({"channels": ["Vivo"], "isIgnoreChannel": true})", true},
        {"release", R"({"channels": []})", false},
        {"release", R"({"channels": 3})", false},
        {"release", "{}", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UpdatedVersionModule::fitsChannel(c.channel, config(c.file)), c.fits) << c.channel << " " << c.file;
}

class UpdatedVersionTest : public LoggedInTest {
protected:
    UpdatedVersionLayer* open() {
        auto* dialog = create<UpdatedVersionLayer>();
        scene()->addChild(dialog);
        app.wait(1);
        return dialog;
    }
};

TEST_F(UpdatedVersionTest, ThePromptAcceptsTheQuestAndTheNewVersionClaimsItOnce) {
    EXPECT_FALSE(local::theQuests->find(theMyself->GetId(), UPDATE_QUEST));  // waits to be accepted
    theUpdatedVersionModule.initModule();
    EXPECT_FALSE(theUpdatedVersionModule.isDue());  // the app is at the target version

    app.set("app.version", "3.7.2");
    theUpdatedVersionModule.initModule();
    ASSERT_TRUE(theUpdatedVersionModule.isDue());
    open();
    EXPECT_TRUE(shown("img_updata_reward"));
    EXPECT_TRUE(shown("bnt_cancel"));
    EXPECT_FALSE(shown("bnt_recevied"));
    app.tap("btn_update");
    app.wait(1);
    EXPECT_EQ(theDesktop->lastOpenedUrl(), "https://example.com/dravelune/download");
    EXPECT_TRUE(local::theQuests->find(theMyself->GetId(), UPDATE_QUEST));
    EXPECT_TRUE(shown("UpdatedVersionLayer"));  // the prompt stays while the store is open
    app.tap("bnt_cancel");
    app.wait(1);

    app.set("app.version", "3.8.0");
    theUpdatedVersionModule.initModule();
    ASSERT_TRUE(theUpdatedVersionModule.hasUpdateQuestRecevied());
    open();
    EXPECT_FALSE(shown("btn_update"));
    EXPECT_TRUE(local::theQuests->find(theMyself->GetId(), UPDATE_QUEST)->IsComplete());
    const Money wealth = local::theLedger->balance(theMyself->GetId(), local::Currency::Wealth);
    app.tap("bnt_recevied");
    app.until("ReceiveRewardsLayer");
    app.wait(1);
    EXPECT_FALSE(shown("UpdatedVersionLayer"));
    EXPECT_EQ(local::theLedger->balance(theMyself->GetId(), local::Currency::Wealth), wealth + 3000);
    EXPECT_FALSE(theUpdatedVersionModule.hasUpdateQuestRecevied());
}

// A dialog that has nothing to offer takes itself away at once.
TEST_F(UpdatedVersionTest, ADialogWithNothingToOfferRemovesItself) {
    open();
    EXPECT_FALSE(shown("UpdatedVersionLayer"));
}

// A text shorter than its well gives the room back: the dialog is shorter and the first line stands at the top of the
// well, however the paragraphs wrap.
TEST_F(UpdatedVersionTest, AShortTextHangsFromTheTopOfAShorterDialog) {
    app.set("notice.login_notice", "true");
    ROUTE_LOGIN_NOTICE.open();
    app.wait(1);
    ASSERT_TRUE(shown("txt_content"));
    const Rect dialog = Driver::find("img_bg")->worldBox();
    const Rect well = Driver::find("txt_content_bg")->worldBox();
    const Rect text = Driver::find("txt_content")->worldBox();
    EXPECT_LT(dialog.height, LAYOUT_HEIGHT);
    EXPECT_NEAR(text.top(), well.top(), WELL_MARGIN);
    EXPECT_GE(text.y, well.y);
}

}  // namespace
}  // namespace qx
