// The pop-up queues after a login: their rows in the order of the rules, each dialog ending its item when it closes,
// the once-a-day rows, and the end of a run.
#include "support/AppTest.h"

#include "base/Text.h"
#include "engine/Layer.h"
#include "hall/common/Plugins.h"
#include "hall/config/ConfigMgr.h"
#include "hall/core/PopUpMgr.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/routes/PopUpRoutes.h"
#include "host/PlazaController.h"

namespace qx {

namespace {

Node* dialogNamed(std::string_view name) {
    Node* dialog = create<Layer>();
    dialog->setName(name);
    return dialog;
}

}  // namespace

// The rules of config/popup.json and of the sign-in plug-ins hold, in this order, "guide", "UpdatedVersion", "signIn",
// "NaturalMonthSignIn", "digitalSignIn", "activity" and "lottery" on every channel; the picture guide comes only to a
// user who has never seen it.
class PopUpQueueTest : public LoggedInTest {
protected:
    PopUpQueueTest() {
        app.set("switches.popup_open", "true");
        offerDialogs();
    }

    // The dialogs of the rows, for each run of the application.
    void offerDialogs() {
        theModules->add<PluginCheck>(pluginModuleName("UpdatedVersion", "UpdatedVersionModule"), [] { return true; });
        Route<>{"plugin.qxPluginUpdatedVersion.src.UpdatedVersionLayer"}.fill([] { return dialogNamed("update"); });
        Route<>{"plugin.qxPluginLongSignIn.src.LongSignInLayer"}.fill([] { return dialogNamed("signIn"); });
        Route<>{"plugin.qxPluginNaturalMonthSignIn.src.NaturalMonthSignInLayer"}.fill(
            [] { return dialogNamed("monthSignIn"); });
        Route<>{"plugin.qxPluginDigitalSignIn.src.NewDigitalSignInLayer"}.fill(
            [] { return dialogNamed("digitSignIn"); });
        ROUTE_ACTIVITY.fill([](ActivityPage, std::optional<int>) { return dialogNamed("activity"); });
        Route<>{"plugin.qxPluginNewLottery.src.NewLotteryLayer"}.fill([] { return dialogNamed("lottery"); });
        theHallEventMgr->registerUiHandler(HallEventType::EVENT_HALL_POPUP_FINISHED, this,
                                           [this](PopType type) { finished.push_back(type); });
    }

    // Closes each dialog as it comes, and tells which came.
    std::string runMajorQueue() {
        // The lobby scene may have started it on its own after the login.
        if (!thePopUpMgr->runningType()) thePopUpMgr->startPopUpEventMajor();
        std::vector<std::string> shown;
        while (const auto& item = thePopUpMgr->getCurrentPopItem()) {
            shown.push_back(item->event);
            Node* dialog = Driver::find(dialogOf(shown.back()));
            if (!dialog) return "no dialog for " + shown.back();
            dialog->removeFromParent();
            app.wait(0.1);
            if (shown.size() > 10) return "the queue does not end";
        }
        return text::join(shown, " ");
    }

    static std::string_view dialogOf(std::string_view event) {
        if (event == "UpdatedVersion") return "update";
        if (event == "guide") return "GuideLayer";
        if (event == "NaturalMonthSignIn") return "monthSignIn";
        if (event == "digitalSignIn") return "digitSignIn";
        return event;
    }

    std::vector<PopType> finished;
};

TEST_F(PopUpQueueTest, theMajorQueueShowsItsRowsInOrderAndTheDailyOnesOnlyOnceADay) {
    thePopUpMgr->reset();
    // The calendar-month sign-in has no row of its own, and such a rule waits only until the day's major queue has
    // finished once, as it did at the login.
    EXPECT_EQ(runMajorQueue(), "guide UpdatedVersion signIn digitalSignIn activity lottery");
    EXPECT_EQ(finished, std::vector{PopUpMgr::POP_TYPE_MAJOR});
    EXPECT_FALSE(thePopUpMgr->runningType());

    // The same user's next login of the day.
    app.restart();
    offerDialogs();
    thePlazaController->loginPlaza(false);
    app.until([] { return thePlazaController->isPlazaInitFinished(); }, "the second login");
    EXPECT_EQ(runMajorQueue(), "UpdatedVersion");
}

TEST_F(PopUpQueueTest, aDialogThatReportsItsOwnEventEndsItsItemOnce) {
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_FIRST_LOGIN_DATE, "seen");
    thePopUpMgr->reset();
    thePopUpMgr->startPopUpEventMajor();
    ASSERT_EQ(thePopUpMgr->getCurrentPopItem()->event, "UpdatedVersion");
    Node* dialog = Driver::find("update");
    theHallEventMgr->removePopUpHandler(PopEvent::UpdatedVersion);
    EXPECT_EQ(thePopUpMgr->getCurrentPopItem()->event, "signIn");
    dialog->removeFromParent();
    app.wait(0.1);
    EXPECT_EQ(thePopUpMgr->getCurrentPopItem()->event, "signIn") << "the closed dialog ended a second item";
}

// A new login refills the queues while the dialog of an item still shows, and the refill may be without its rule:
// the dialog's closing still ends the item, and the queue goes on with what it holds now.
TEST_F(PopUpQueueTest, aDialogThatOutlivesARefillWithoutItsRuleStillEndsItsItem) {
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_FIRST_LOGIN_DATE, "seen");
    thePopUpMgr->reset();
    thePopUpMgr->startPopUpEventMajor();
    ASSERT_EQ(thePopUpMgr->getCurrentPopItem()->event, "UpdatedVersion");
    app.set("switches.popup_open", "false");
    thePopUpMgr->reset();
    thePopUpMgr->startPopUpEventMajor();
    Driver::find("update")->removeFromParent();
    app.wait(0.1);
    EXPECT_FALSE(thePopUpMgr->getCurrentPopItem()) << "the queue waits for a dialog that has gone";
    EXPECT_EQ(finished, std::vector{PopUpMgr::POP_TYPE_MAJOR});
}

TEST_F(PopUpQueueTest, withTheSwitchOffTheMajorQueueFinishesAtOnce) {
    app.set("switches.popup_open", "false");
    thePopUpMgr->reset();
    thePopUpMgr->startPopUpEventMajor();
    EXPECT_FALSE(thePopUpMgr->getCurrentPopItem());
    EXPECT_EQ(finished, std::vector{PopUpMgr::POP_TYPE_MAJOR});
    EXPECT_FALSE(thePopUpMgr->queuedEvents(PopUpMgr::POP_TYPE_MINOR).empty()) << "the minor rules stay";
}

TEST_F(PopUpQueueTest, aReportForAQueueThatDoesNotRunOnlyRemovesItsItem) {
    thePopUpMgr->reset();
    const auto major = thePopUpMgr->queuedEvents(PopUpMgr::POP_TYPE_MAJOR);
    ASSERT_GE(major.size(), 3u);
    theHallEventMgr->removePopUpHandler(major[2]);
    auto left = major;
    left.erase(left.begin() + 2);
    EXPECT_EQ(thePopUpMgr->queuedEvents(PopUpMgr::POP_TYPE_MAJOR), left);
    EXPECT_FALSE(thePopUpMgr->getCurrentPopItem());
    EXPECT_TRUE(finished.empty());
}

// The rules are read from data by their names, which must be spelled as the data spells them ("UpdatedVersion" with a
// capital, the others not): each PopEvent is found again under its own name, and each rule of the lobby's file whose
// name is one of theirs in any case carries that row.
TEST_F(PopUpQueueTest, eachRowIsFoundByTheNameThatTheDataGivesIt) {
    for (int index = 0; index <= static_cast<int>(PopEvent::RealNameTask); ++index) {
        const auto event = static_cast<PopEvent>(index);
        EXPECT_EQ(popEventNamed(popEventName(event)), event) << popEventName(event);
    }
    EXPECT_EQ(popEventNamed("updatedVersion"), std::nullopt);
    EXPECT_EQ(popEventNamed("firstRecharge"), std::nullopt);
    const std::vector<PopItem>& rules = theConfigMgr->getPopupJson();
    ASSERT_FALSE(rules.empty());
    for (const PopItem& item : rules) {
        for (int index = 0; index <= static_cast<int>(PopEvent::RealNameTask); ++index) {
            const auto event = static_cast<PopEvent>(index);
            if (text::toLower(popEventName(event)) != text::toLower(item.event)) continue;
            EXPECT_EQ(item.row, event) << item.event;
        }
    }
}

}  // namespace qx
