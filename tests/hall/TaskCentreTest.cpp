// The task centre: the order of its rows, the liveness bar's steps and boxes, the member tab's gate, and a claim
// that the service refuses.
#include "support/AppTest.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "hall/core/UserSearches.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/ui/task/LivenessPanel.h"
#include "hall/ui/task/TaskLayer.h"
#include "hall/ui/task/TeamSeatsPanel.h"
#include "hall/ui/team/ContactTeamWeeklyBox.h"
#include "host/Myself.h"
#include "local/Ledger.h"
#include "local/Quests.h"
#include "local/World.h"
#include "local/lobby/Lobby.h"

namespace qx {

namespace {

// Fills in only what the order of the rows depends on, plus the id by which the test recognises a
// row.
PlazaQuest quest(int id, int sort, int status, bool rewarded) {
    PlazaQuest made;
    made.id = id;
    made.sort = sort;
    made.progress = {.status = status, .rewarded = rewarded};
    return made;
}

}  // namespace

// The first two groups run from the lowest sort up and only the claimed group from the highest
// down. Claimable quests 4 and 1 have sorts 2 and 5, running quests 6 and 2 have 0 and 1, and
// claimed quests 3 and 5 have 9 and 3.
TEST(TaskCentreRows, claimableRowsComeFirstThenRunningOnesThenClaimedOnesFromTheHighestSort) {
    constexpr int RUNNING = QUEST_STATUS_ACCEPT;
    constexpr int DONE = QUEST_STATUS_SUCCESS;
    std::vector<PlazaQuest> quests{quest(1, 5, DONE, false), quest(2, 1, RUNNING, false), quest(3, 9, DONE, true),
                                   quest(4, 2, DONE, false), quest(5, 3, DONE, true),     quest(6, 0, RUNNING, false)};
    QuestList list;
    // The list points into the vector, which must therefore not grow once the pointers have been
    // taken.
    for (PlazaQuest& each : quests) list.push_back(&each);
    std::vector<int> order;
    for (const PlazaQuest* row : TaskLayer::rowOrder(list)) order.push_back(row->GetId());
    EXPECT_EQ(order, (std::vector<int>{4, 1, 6, 2, 3, 5}));
}

TEST(TaskCentreLiveness, thresholdsCountWhenReachedAndTheBarMovesInTwentiethsToItsTargetExactly) {
    const std::vector<int> thresholds{30, 60, 90, 120, 150};
    const struct {
        // A threshold counts as soon as it is equalled, 30 giving one. Points below zero reach
        // none, and 500 stops at the number of thresholds.
        Money points;
        std::size_t reached;
    } counts[] = {{0, 0}, {-5, 0}, {29, 0}, {30, 1}, {60, 2}, {149, 4}, {500, 5}};
    for (const auto& [points, reached] : counts)
        EXPECT_EQ(LivenessPanel::reachedCount(thresholds, points), reached) << points;

    // The number of steps is the count of whole twentieths in the distance. From 0.4 to 0.27 there
    // are 0.13, so two steps: 0.35 and then the target 0.27 in place of 0.3. The distance 0.02
    // holds none, and the result is empty.
    const struct {
        double from, to;
        std::vector<double> steps;
    } moves[] = {
        {0, 0.4, {0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4}},
        {0.4, 0.27, {0.35, 0.27}},  // the last step lands on the target
        {0.4, 0.42, {}},            // no whole step: the bar stays
        {1, 0, std::vector<double>(20)},
    };
    for (const auto& [from, to, expected] : moves) {
        const std::vector<double> steps = LivenessPanel::barSteps(from, to);
        ASSERT_EQ(steps.size(), expected.size()) << from << " to " << to;
        if (from == 1) continue;  // only the count matters here
        for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], expected[i], 1e-9) << i;
    }
    // Taking 0.05 away twenty times would leave a rounding remainder, so an exact zero shows that
    // the last step is the target itself.
    EXPECT_DOUBLE_EQ(LivenessPanel::barSteps(1, 0).back(), 0);
}

class TaskCentreTest : public LoggedInTest {
protected:
    // The wait lets the centre and its first tab fill before a test looks for rows. A test about
    // the filling itself opens the route directly.
    Node* open() {
        Node* centre = ROUTE_TASK.open();
        app.wait(2);
        return centre;
    }
    // A box shakes by running actions, so having any stands for shaking. The box must be on
    // screen.
    static bool shaking(std::string_view box) { return Driver::find(box)->hasActions(); }
    // Reads the quest as the local service keeps it and not the client's copy, so a claim is
    // confirmed where it is recorded. The result is empty for a quest that the player does not
    // have.
    static std::optional<PlazaQuest> onServer(int questId) {
        return local::theQuests->find(theMyself->GetId(), questId);
    }
};

TEST_F(TaskCentreTest, sixtyPointsFillTheBarToTwoFifthsAndShakeTheFirstTwoBoxesOnly) {
    app.server("activity 60");
    app.wait(0.5);
    open();
    auto* bar = static_cast<Widget*>(Driver::find("liveness_process"));
    // The bar is measured against its parent, so the check holds at any screen size: the second of
    // five evenly spaced boxes is at 0.4.
    EXPECT_NEAR(bar->contentSize().width / bar->parent()->contentSize().width, 0.4, 1e-3);
    EXPECT_TRUE(shaking("box_btn_1"));
    EXPECT_TRUE(shaking("box_btn_2"));
    EXPECT_FALSE(shaking("box_btn_3"));
    EXPECT_EQ(static_cast<Text*>(Driver::find("site_2/site_text"))->text(), "60");
    // A reached site is put in the disabled state, and the next one stays enabled.
    EXPECT_FALSE(static_cast<Widget*>(Driver::find("site_2"))->isEnabled());
    EXPECT_TRUE(static_cast<Widget*>(Driver::find("site_3"))->isEnabled());
    // A row's reward is its count alone.
    const auto counts = Driver::findAll("item_info_text");
    // Without any counts the loop would check nothing and pass.
    ASSERT_FALSE(counts.empty());
    for (const Node* count : counts) {
        const std::string text = static_cast<const Text*>(count)->text();
        EXPECT_TRUE(!text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) << text;
    }
}

// A box's rewards stand 20 above the box, so wide for their count, hanging 50 left of the first boxes and opening left
// by their whole width from the last ones; each count reads "x" and the number.
TEST_F(TaskCentreTest, aBoxsRewardsStandAboveItOpeningLeftFromTheFourthBox) {
    open();
    for (const auto& [name, leftward] :
         {std::pair{"box_btn_1", false}, {"box_btn_3", false}, {"box_btn_4", true}, {"box_btn_5", true}}) {
        SCOPED_TRACE(name);
        app.tap(name);
        app.wait(0.5);
        const Node* tip = Driver::find("box_reward_tip");
        ASSERT_TRUE(tip && tip->isVisible());
        const auto* list = static_cast<const ListView*>(Driver::find("box_reward_listview"));
        // Each reward takes 150 and the frame 40, so two rewards make 340.
        const float width = 150 * static_cast<float>(list->items().size()) + 40;
        EXPECT_FLOAT_EQ(tip->contentSize().width, width);
        const Node* box = Driver::find(name);
        // The box and the tip have different parents, so the box's position goes through world
        // space into the tip's before the two are compared.
        const Vec2 at = tip->parent()->convertToNodeSpace(box->parent()->convertToWorldSpace(box->position()));
        // For a tip that opens to the left the offset is its whole width: with two rewards and a
        // box at 800 it starts at 460, where one opening to the right would start at 750.
        EXPECT_NEAR(tip->position().x, at.x - (leftward ? width : 50), 0.5);
        EXPECT_NEAR(tip->position().y, at.y + 20, 0.5);
        for (const Node* count : Driver::findAll("box_reward_listview/count")) {
            const std::string text = static_cast<const Text*>(count)->text();
            EXPECT_TRUE(text.starts_with("x") && text.size() > 1) << text;
        }
        app.tap(Vec2{5, 5});
        app.wait(0.3);
    }
}

TEST_F(TaskCentreTest, theMemberTabAsksANonMemberToBecomeOneAndClaimsNothing) {
    open();
    app.tap("\"会员任务\"");
    app.wait(0.5);
    // Taken before the tap, so that a claim which went through by mistake shows up as a difference
    // after the purchase layer has been closed.
    const Money wealth = theMyself->GetWealth();
    app.tap("quest_940/item_get_reward");
    app.until("AristocratRechargeLayer");
    app.tap("AristocratRechargeLayer/img_close");
    app.wait(1);
    EXPECT_FALSE(onServer(940)->IsRewarded());
    EXPECT_EQ(theMyself->GetWealth(), wealth);

    // Now as a member: the same button on the same quest claims, so it was the membership and not
    // the quest that held it back.
    app.server("vip 2");
    app.run("include common/vip_rise.drive");
    ROUTE_TASK.open();
    app.wait(2);
    app.tap("\"会员任务\"");
    app.tap("quest_940/item_get_reward");
    app.until("ReceiveRewardsLayer");
    EXPECT_TRUE(onServer(940)->IsRewarded());
}

TEST_F(TaskCentreTest, aRefusedClaimToastsTheReasonAndLeavesTheRowClaimable) {
    open();
    // Set only after the centre has opened, so that the failure meets the claim and not the
    // loading of the quests.
    app.server("web fail");
    app.tap("quest_901/item_get_reward");
    app.until("ToastLayer");
    EXPECT_FALSE(shown("ReceiveRewardsLayer"));
    // A refusal leaves the service's record and the row's button as they were, so the player can
    // try again.
    EXPECT_FALSE(onServer(901)->IsRewarded());
    EXPECT_TRUE(shown("quest_901/item_get_reward"));
}

TEST(TaskCentreQuests, aQuestThatRequiresNothingShowsAFullBar) {
    // Uses a Driver of its own rather than the logged-in fixture, because the quest's rule has to
    // be changed before the login delivers it.
    Driver app;
    for (local::QuestRule& rule : local::theWorld->quests)
        if (rule.quest.id == 950) rule.quest.reqEventCount = 0;
    app.login();
    ROUTE_TASK.open();
    app.wait(2);
    app.tap("\"成长任务\"");
    app.wait(0.5);
    auto* bar = Driver::find("quest_950/process");
    ASSERT_NE(bar, nullptr);
    // With nothing required there is no ratio to take, as the count would be divided by zero; the
    // bar is full and the text still gives the total as "/0".
    EXPECT_FLOAT_EQ(bar->contentSize().width, bar->parent()->contentSize().width);
    EXPECT_EQ(static_cast<Text*>(Driver::find("quest_950/num_sum"))->text(), "/0");
}

// A long tab's rows come a batch a frame; a tab chosen before they are all made shows its own rows only.
TEST(TaskCentreQuests, aTabChosenWhileALongListStillFillsShowsOnlyItsOwnRows) {
    constexpr int MORE = 60;
    constexpr int DAILY_CATEGORY = 30028;
    Driver app;
    // Copied by value: adding to the same vector below may move its elements, and a reference to
    // one of them would then dangle.
    const local::QuestRule model =
        *std::ranges::find(local::theWorld->quests, 920, [](const local::QuestRule& rule) { return rule.quest.id; });
    for (int made = 0; made < MORE; ++made) {
        local::QuestRule rule = model;
        // The ids run from 50000 to 50059, so the prefix "quest_500" matches all the added rows.
        rule.quest.id = 50000 + made;
        rule.quest.categoryId = DAILY_CATEGORY;
        local::theWorld->quests.push_back(std::move(rule));
    }
    app.login();
    ROUTE_TASK.open();
    const auto* list = static_cast<ListView*>(Driver::find("quest_list"));
    // Stops at the first batch instead of waiting a fixed time, since the tab has to be changed
    // while rows are still to come.
    app.until([list] { return list->itemCount() > 0; }, "the first rows");
    // If the list were already full, the change of tab would interrupt nothing and the test would
    // lose its point.
    ASSERT_LT(list->itemCount(), MORE);
    app.tap("\"成长任务\"");
    app.wait(1);
    EXPECT_TRUE(Driver::find("quest_950"));
    // The batches left over from the daily tab must be dropped, not added to the list that is now
    // shown.
    for (const Node* row : list->items()) EXPECT_FALSE(row->name().starts_with("quest_500")) << row->name();
    app.tap("\"每日任务\"");
    app.wait(1);
    // Coming back fills the tab from the start: the added rows and the tab's own are there, down
    // to the last one added.
    EXPECT_GT(list->itemCount(), MORE);
    EXPECT_TRUE(Driver::find("quest_50059"));
}

}  // namespace qx

namespace qx {

class TeamSeatsTest : public TaskCentreTest {
protected:
    void openTeamTab() {
        open();
        app.tap("\"组队任务\"");
        app.wait(1);
    }
    // A missing face gives an empty text, which equals no picture's name.
    static std::string seatPicture(int seat) {
        const auto* face = static_cast<ImageView*>(Driver::find("img_teamSeat_" + std::to_string(seat) + "/face_img"));
        return face ? face->pictureName() : "";
    }
    // The panel is reached as the parent of its lower part, so that part must stay its direct
    // child.
    static TeamSeatsPanel::Control control() {
        return static_cast<TeamSeatsPanel*>(Driver::find("panel_bottom")->parent())->shownControl();
    }
};

// A member's seat is drawn from the answer to this panel's own search, and a search of another screen that is answered
// meanwhile adds no one.
TEST_F(TeamSeatsTest, membersComeOnlyFromThePanelsOwnSearchesAndALeavingMemberEmptiesHisSeat) {
    openTeamTab();
    EXPECT_EQ(control(), TeamSeatsPanel::Control::MakeTeam);
    EXPECT_FALSE(shown("btn_exitTeam"));
    app.server("push friend-team-member joins 0");
    // An ordinary search for a player who has not joined, sent while the panel is waiting for its
    // own answer. Both answers arrive within the second that follows, and only seat 2 may fill.
    UserSearches::send(std::to_string(local::theWorld->bots[5].id), SEARCH_TEXT_TYPE_USER_ID);
    app.wait(1);
    EXPECT_NE(seatPicture(2), "images/ContactTeam/seat.png");
    EXPECT_EQ(seatPicture(3), "images/ContactTeam/seat.png");
    EXPECT_TRUE(shown("btn_exitTeam"));

    app.server("push friend-team-member joins 1");
    app.wait(1);
    // The second member fills the last seat, and the control changes from making a team to going
    // on with it.
    EXPECT_EQ(control(), TeamSeatsPanel::Control::GoDo);

    app.server("push friend-team-member leaves 1");
    app.wait(1);
    EXPECT_EQ(control(), TeamSeatsPanel::Control::MakeTeam);
    EXPECT_EQ(seatPicture(3), "images/ContactTeam/seat.png");
    // The emptied seat takes touches again and opens the invitation.
    app.tap("img_teamSeat_3");
    EXPECT_TRUE(shown("ContactTeamInviteLayer"));
}

// The busy overlay takes every touch of the screen, so a failed request for recommended players lowers it: Refresh
// and the close button stay in reach, and Refresh asks again.
TEST_F(TeamSeatsTest, aFailedRecommendationRequestLowersItsOverlaySoThatRefreshCanAskAgain) {
    openTeamTab();
    // The failure is set before the seat is tapped, so it meets the request that the opening
    // invitation sends.
    app.server("web fail");
    app.tap("img_teamSeat_3");
    // The overlay is looked for beside the scroll view, under their common parent, so that a
    // waiting layer elsewhere on the screen does not count.
    const auto busy = [] {
        return Driver::find("scrollView_recommend")->parent()->childByName("WaitingLayer") != nullptr;
    };
    const auto entries = [] { return static_cast<ScrollView*>(Driver::find("scrollView_recommend"))->items().size(); };
    app.wait(1);
    EXPECT_FALSE(busy());
    EXPECT_EQ(entries(), 0U);
    // The failure was used up by the first request, so this one is answered. The tap could not
    // reach the button if the overlay were still up.
    app.tap("btn_refrash");
    app.wait(1);
    EXPECT_FALSE(busy());
    EXPECT_GT(entries(), 0U);
}

TEST_F(TeamSeatsTest, matchingFillsTheTeamAndASecondTapIsToldThatItIsUnderWay) {
    openTeamTab();
    app.tap("panel_zudui");
    // Short enough to find the matching still going on; the longer wait below lets it finish.
    app.wait(0.5);
    EXPECT_EQ(control(), TeamSeatsPanel::Control::Matching);
    app.tap("panel_touch");
    EXPECT_TRUE(shown("\"已经在自动匹配中\""));
    app.wait(5);
    EXPECT_EQ(control(), TeamSeatsPanel::Control::GoDo);
    // The lobby must know the team as well; zero stands for a player without one.
    EXPECT_NE(local::theLobby->friendTeams.teamOf(theMyself->GetId()), 0);
}

// The week's boxes follow their quests: shut and deaf to touches while a quest runs, shining once it is done, and a
// touch opens the box and claims the reward once.
TEST_F(TeamSeatsTest, aWeeklyBoxShinesWhenItsQuestIsDoneAndATouchClaimsItOnce) {
    constexpr int FIRST_BOX_QUEST = 1341;
    openTeamTab();
    const auto picture = [](int level) {
        return static_cast<ImageView*>(Driver::find(format("node_weeklyBox_{}/img_boxLevel", level)))->pictureName();
    };
    EXPECT_EQ(picture(1), "images/ContactTeam/weeklyBox/closeBox_1.png");
    EXPECT_FALSE(shown("node_weeklyBox_1/img_light"));
    // tryTap reports whether the touch found a target, so a box that takes no touches can be
    // checked without failing the run.
    EXPECT_FALSE(app.tryTap("node_weeklyBox_1/panel_main"));

    // Completes the first box's quest alone; the second box must stay dark.
    app.server(format("quest {} 10", FIRST_BOX_QUEST));
    app.wait(1);
    EXPECT_TRUE(shown("node_weeklyBox_1/img_light"));
    EXPECT_FALSE(shown("node_weeklyBox_2/img_light"));
    // Read after the quest is done and before the touch, so that the 2000 found in the ledger can
    // come only from the claim.
    const Money wealth = theMyself->GetWealth();
    app.tap("node_weeklyBox_1/panel_main");
    app.until("ReceiveRewardsLayer");
    EXPECT_TRUE(onServer(FIRST_BOX_QUEST)->IsRewarded());
    EXPECT_EQ(local::theLedger->balance(theMyself->GetId(), local::Currency::Wealth), wealth + 2000);
    app.back();
    app.wait(1);
    EXPECT_EQ(picture(1), "images/ContactTeam/weeklyBox/open_box_1.png");
    // Once opened the box is deaf again, which is what keeps the reward from being claimed twice.
    EXPECT_FALSE(app.tryTap("node_weeklyBox_1/panel_main"));
}

// A box armed with a quest that it was told is still running opens without asking for a reward.
TEST_F(TeamSeatsTest, aWeeklyBoxArmedWithARunningQuestOpensWithoutAClaim) {
    constexpr int SECOND_BOX_QUEST = 1342;
    // On the server the quest is already done, so a claim would succeed and be seen. The box is
    // told below that it is still running, and it must go by what it was told.
    app.server(format("quest {} 30", SECOND_BOX_QUEST));
    auto* box = create<ContactTeamWeeklyBoxNode>(2);
    box->setPosition({300, 300});
    scene()->addChild(box, 100);
    box->showBoxLightAndAni({SECOND_BOX_QUEST, QUEST_STATUS_ACCEPT, false});
    // Tapped by its place on the screen, because this box stands alone in the scene and is found
    // through its own pointer.
    app.tap(tryFind<Node>(box, "panel_main")->worldBox().center());
    app.wait(1);
    EXPECT_FALSE(shown("ReceiveRewardsLayer"));
    EXPECT_FALSE(onServer(SECOND_BOX_QUEST)->IsRewarded());
    EXPECT_EQ(tryFind<ImageView>(box, "img_boxLevel")->pictureName(), "images/ContactTeam/weeklyBox/open_box_2.png");
}

// A lost connection to the lobby, restored while the centre is open, brings the quests anew; a tab chosen afterwards
// shows them.
TEST_F(TaskCentreTest, aTabChosenAfterTheLobbyConnectionWasRestoredShowsTheQuestsThatCameWithIt) {
    open();
    // The waiting layer must first appear and then go. Waiting only for it to be gone would
    // succeed at once, before the drop was noticed.
    app.run("server lobby drop\n"
            "until WaitingLayer 5\n"
            "gone WaitingLayer 10\n");
    app.tap("\"成长任务\"");
    app.until("quest_950", 2);
    // The expected total is read from the service, so the row is checked against the quest as it
    // stands there after the reconnection.
    EXPECT_EQ(static_cast<Text*>(Driver::find("quest_950/num_sum"))->text(),
              format("/{}", onServer(950)->GetReqEventCount(0)));
}

}  // namespace qx
