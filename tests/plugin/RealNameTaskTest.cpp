// The real-name task: its state from the invitation, the quest and the real-name status, the button that older hosts
// never show, and a dialog that collects by itself for a player already verified.
#include "plugin/qxPluginRealNameTask/RealNameTask.h"
#include "support/AppTest.h"

#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxClientLogic.h"
#include "host/Myself.h"
#include "host/PlazaQuest.h"
#include "local/Ledger.h"
#include "local/Quests.h"
#include "local/web/AccountRecords.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

using State = RealNameTaskModule::State;
constexpr int REAL_NAME_QUEST = 130448;

class RealNameTaskTest : public LoggedInTest {
protected:
    static void invite(bool invited) {
        Config& config = theConfigMgr->getUserCfg(true);
        config.SetBool(HallConstants::KEY_BOOL_REAL_NAME_INVITED, invited);
        config.Save();
    }
    // Writes the client's own copy of the status, without asking the service. An empty value
    // stands for no answer yet, which differs from an answer of not verified.
    static void status(std::optional<bool> verified) {
        auto& info = MicroServiceApi::realName().realNameInfo;
        info.reset();
        if (verified) info = RealNameInfo{*verified};
    }
    static State state() { return theRealNameTaskModule.getState(); }
};

// The order of the rules is invitation, rewarded quest, then status. Each step changes one input,
// so a state that comes out differently points to the rule that moved.
TEST_F(RealNameTaskTest, TheStateTakesTheFirstRuleThatHolds) {
    invite(false);
    status(false);
    EXPECT_EQ(state(), State::INVALIDATE);
    invite(true);
    status({});
    EXPECT_EQ(state(), State::INVALIDATE);  // the service has not answered yet
    status(false);
    EXPECT_EQ(state(), State::WAITING_REAL_NAME);
    EXPECT_TRUE(theRealNameTaskModule.isNoticeActive());
    status(true);
    // Only the status has changed; the test has not yet advanced the quest. A verified status
    // alone is enough for this state.
    EXPECT_EQ(state(), State::WAITING_RECEIVE);
    EXPECT_TRUE(theRealNameTaskModule.isNoticeActive());

    // The quest has to be complete before the claim can succeed, and the wait lets the host hear
    // of the reward.
    app.server(format("quest {} 1", REAL_NAME_QUEST));
    ASSERT_EQ(local::theQuests->claim(theMyself->GetId(), REAL_NAME_QUEST), local::ClaimResult::Success);
    app.wait(1);
    status({});
    EXPECT_EQ(state(), State::HAS_RECEIVED);  // before the status counts
    EXPECT_FALSE(theRealNameTaskModule.isNoticeActive());
    // Without the invitation even a rewarded quest counts for nothing, so this rule comes before
    // the one for the reward.
    invite(false);
    EXPECT_EQ(state(), State::INVALIDATE);
}

TEST_F(RealNameTaskTest, OlderHostsGetNoButtonAndARewardedQuestNone) {
    // Versions compare part by part as numbers: 3.10.0 is newer than 3.6.7, though as text it
    // would sort before it. A version with only two parts, 3.6, counts as older than 3.6.7.
    for (const auto& [version, shown] : std::initializer_list<std::pair<const char*, bool>>{
             {"3.6.6", false}, {"3.6.7", true}, {"3.10.0", true}, {"3.6", false}}) {
        app.set("app.version", version);
        auto* button = create<RealNameTaskBtnLayer>();
        EXPECT_EQ(button->isShowBtn(), shown) << version;
    }
    app.server(format("quest {} 1", REAL_NAME_QUEST));
    ASSERT_EQ(local::theQuests->claim(theMyself->GetId(), REAL_NAME_QUEST), local::ClaimResult::Success);
    app.wait(1);
    EXPECT_FALSE(create<RealNameTaskBtnLayer>()->isShowBtn());
}

// Two checks in a row leave one wobble, and a task that is no longer open hides the button and stops it.
TEST_F(RealNameTaskTest, TheButtonWobblesWhileTheTaskIsOpen) {
    invite(true);
    status(false);
    auto* button = create<RealNameTaskBtnLayer>();
    scene()->addChild(button);
    button->checkState();
    button->checkState();
    Node* face = button->children().front()->children().front();
    app.wait(0.3);
    EXPECT_TRUE(button->isVisible());
    // The face turns to 10 degrees in 0.2 s and then back at the same pace, so after 0.3 s it
    // stands at 15 - 10 = 5. The tolerance of 1.5 degrees allows 0.03 s of movement for the frame
    // on which the wait ends.
    EXPECT_NEAR(face->rotation(), 10 * 0.3 / 0.2 - 10 * (0.3 - 0.2) / 0.2 * 2, 1.5);
    invite(false);
    button->checkState();
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(face->hasActions());
    // Stopping also sets the face upright, so it is not left at the angle where the wobble ended.
    EXPECT_EQ(face->rotation(), 0);
}

// A verified player whose quest is done gets its reward when the dialog opens, once.
TEST_F(RealNameTaskTest, OnTheReleaseChannelTheWayToVerificationIsTheCertificationLink) {
    std::vector<std::string> taken;
    // The handler collects the links that would go to the game process. Comparing the whole list
    // afterwards also shows that just one was sent.
    theQxClientLogic->setGameProcessAppUrlCallFunc({this, [&](std::string_view url) { taken.emplace_back(url); }});
    theRealNameTaskModule.gotoRealName({});
    // The handler refers to the local list, so it is taken off before the list goes out of scope.
    theQxClientLogic->setGameProcessAppUrlCallFunc({});
    EXPECT_EQ(taken, (std::vector<std::string>{"rodive://open_certification_layer?"}));
}

TEST_F(RealNameTaskTest, AVerifiedPlayersDialogCollectsByItself) {
    invite(true);
    status(true);
    // Setting the status above changes only the client's copy. This verification on the server's
    // side is what completes the quest, and without a complete quest there would be nothing to
    // collect.
    ASSERT_EQ(local::web::verifyRealName(theMyself->GetId(), "11010519491231002X", "张三"),
              local::web::RealNameResult::Done);
    app.wait(1);
    ASSERT_TRUE(theRealNameTaskModule.getQuest()->IsComplete());
    // The balance is read before the dialog exists, because the dialog collects without a tap.
    const Money wealth = local::theLedger->balance(theMyself->GetId(), local::Currency::Wealth);
    int received = 0;
    auto* dialog = create<RealNameTaskLayer>();
    // The callback is set before the dialog joins the scene, so that it is in place whenever the
    // collecting starts.
    dialog->setReceivedCallback({this, [&received] { ++received; }});
    scene()->addChild(dialog);
    app.until("ReceiveRewardsLayer");
    // The extra second gives a second claim or callback time to show itself, so the sums below
    // prove one payment of 2000 and one call.
    app.wait(1);
    EXPECT_EQ(local::theLedger->balance(theMyself->GetId(), local::Currency::Wealth), wealth + 2000);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(state(), State::HAS_RECEIVED);
}

}  // namespace
}  // namespace qx
