// The match dialogs: the info dialog's rewards and buttons, the start dialog, the floating countdown, and a match
// signed up for, reminded of, started, played and ended through them.
#include "engine/Director.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/core/MatchRoomDaemon.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/room/MatchInfoLayer.h"
#include "hall/ui/room/MatchTimerLayer.h"
#include "host/ObjectMgr.h"
#include "support/AppTest.h"

namespace qx {
namespace {

constexpr int TIMED_MATCH = 1301;

TEST(MatchDialogTexts, RewardsSkipBlanksAndTakeOneTagAWord) {
    const auto lines = MatchInfoLayer::parseRewards("\n第1名  5000<wealth> 2<ticket>\n\n第2名 1<gift3> 8 x<9a>\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].label, "第1名");
    ASSERT_EQ(lines[0].rewards.size(), 2u);
    EXPECT_EQ(lines[0].rewards[0].tag, "wealth");
    EXPECT_EQ(lines[0].rewards[0].text, "5000");
    ASSERT_EQ(lines[1].rewards.size(), 3u);
    EXPECT_EQ(lines[1].rewards[0].tag, "gift3");
    EXPECT_EQ(lines[1].rewards[1].tag, "");
    EXPECT_EQ(lines[1].rewards[1].text, "8");
    // Digits before letters make no tag.
    EXPECT_EQ(lines[1].rewards[2].tag, "");
    EXPECT_EQ(lines[1].rewards[2].text, "x<9a>");
}

TEST(MatchDialogTexts, CountdownAndEdges) {
    const std::pair<int, const char*> times[]{{59, "59秒"},   {60, "1:00"},      {0, "0秒"}, {125, "2:05"},
                                              {898, "14:58"}, {3725, "1:02:05"}, {-3, "0秒"}};
    for (const auto& [seconds, shown] : times) EXPECT_EQ(GameClientLibUtil::countdownText(seconds), shown);
    const std::pair<int, const char*> timer[]{{59, "00.59"}, {60, "01.00"}, {125, "02.05"}, {0, "00.00"}, {6000, "100.00"}};
    for (const auto& [seconds, shown] : timer) EXPECT_EQ(MatchTimerLayer::timeText(seconds), shown);

    const Size screen{1364, 768}, layer{150, 86};
    const std::pair<Vec2, Vec2> snaps[]{
        {{1300, 740}, {1300, 682}},  // near the top-right corner, nearer the top for the screen's shape
        {{1350, 400}, {1214, 400}},  // the right side
        {{20, 300}, {0, 300}},       // the left side
        {{682, 384}, {682, 0}},      // the middle goes down
        {{700, 30}, {700, 0}},
    };
    for (const auto& [point, corner] : snaps) EXPECT_EQ(MatchTimerLayer::snapped(point, screen, layer), corner);
}

class MatchDialogsTest : public LoggedInTest {
protected:
    // At the opening of the match's next sign-up.
    MatchRoomDaemon& open(int roomId) {
        app.server(format("match next {}", roomId));
        MatchRoomDaemon* daemon = theMatchRoomDaemons->addMatchRoomDaemon(theObjectMgr->GetRoom(roomId));
        daemon->setMatchName(daemon->getRoomInfo()->GetName());
        daemon->signMatch();
        return *daemon;
    }
    void skipTo(MatchRoomDaemon& daemon, int remaining) {
        app.server(format("match skip {} {}", daemon.getRoomInfo()->GetId(), daemon.remainingSeconds() - remaining));
    }
};

TEST_F(MatchDialogsTest, AMatchIsSignedUpForRemindedOfStartedPlayedAndEnded) {
    MatchRoomDaemon& daemon = open(TIMED_MATCH);
    app.run(
        "until MatchInfoLayer 15\nexpect \"整点大奖赛\"\nuntil \"第1名\"\ntap info_tab_btn\nexpect \"每个整点开赛\"\n");
    // The details stand at the foot of their page.
    EXPECT_EQ(Driver::find("detail_text")->position(), Vec2(0, 0));
    app.run(
        "tap sign_btn\nuntil \"报名成功，请准时参赛！\" 15\ntap msgbox_ok_btn\n");
    EXPECT_TRUE(daemon.isSignedMatch());

    // A minute before the start the start dialog comes; waiting leaves the floating countdown.
    skipTo(daemon, 70);
    app.wait(2);
    skipTo(daemon, 59);
    app.run("until MatchPrepareLayer 15\nwait 1.2\n");
    // The start dialog counts the seconds as a whole number, the floating countdown as minutes and seconds.
    const std::string left = static_cast<const Text*>(Driver::find("MatchPrepareLayer/time_text"))->text();
    EXPECT_TRUE(!left.empty() && left.find_first_not_of("0123456789") == std::string::npos) << left;
    app.run("tap wait_btn\nuntil MatchTimerLayer 5\n");
    // As large as its picture, at the left edge halfway up.
    const Node* timer = Driver::find("MatchTimerLayer");
    EXPECT_EQ(timer->position(), Vec2(0, theDirector->visibleSize().height / 2));
    EXPECT_EQ(timer->scale(), 1.0F);
    EXPECT_TRUE(static_cast<const AtlasText*>(Driver::find("MatchTimerLayer/time_text"))->text().starts_with("00."));
    app.run("tap MatchTimerLayer\nuntil MatchPrepareLayer 5\ngone MatchTimerLayer\ntap wait_btn\nuntil MatchTimerLayer 5\n");

    // At the start the game opens on the match's room, and the hand is played.
    skipTo(daemon, 0);
    app.run("until GameScene 20\nserver table ready\nuntil sort_btn 60\n");
    EXPECT_FALSE(shown("MatchTimerLayer"));

    std::optional<int> place;
    hallEventBus().on(HallEventType::EVENT_ROOM_MATCH_ENDED, this, [&](int value, int) { place = value; });
    app.server(format("match next {}", TIMED_MATCH));
    app.until([&] { return place.has_value(); }, "the end of the match");
    EXPECT_EQ(place, 0) << "a match that ends before its hands are played gives no place";
    EXPECT_FALSE(daemon.isSignedMatch());
}

// The can-sign event names no match: a dialog keeps to what its own match allows.
TEST_F(MatchDialogsTest, AnInfoDialogFollowsItsOwnMatchOnly) {
    MatchRoomDaemon& timed = open(TIMED_MATCH);
    app.run("until MatchInfoLayer 15\n");
    ASSERT_TRUE(timed.canSignMatch());
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_MATCH_CAN_SIGN, false);
    app.wait(0.5);
    auto* sign = dynamic_cast<Widget*>(Driver::find("sign_btn"));
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->isEnabled());
}

}  // namespace
// The dialog is as tall as its fuller tab: the three reward rows fill their well, the dialog keeps its size on the
// details tab, and the two lines of details, in a box 50 higher than their lines, stand at the foot of theirs, whose
// view is no taller than they need, under the well's top rather than at its foot under an empty space.
TEST_F(MatchDialogsTest, TheInfoDialogFitsItsFullerTabAndItsDetailsStandAtTheFootOfTheirPage) {
    open(TIMED_MATCH);
    app.run("until MatchInfoLayer 15\nuntil \"第3-4名\" 5\nwait 1\n");
    const auto box = [](const char* name) { return Driver::find(name)->worldBox(); };
    const float height = Driver::find("MatchInfoLayer/bg_img")->contentSize().height;
    const auto* list = static_cast<ListView*>(Driver::find("reward_list"));
    EXPECT_NEAR(list->items().back()->worldBox().y, box("reward_list").y, 1);
    EXPECT_LT(height, 600);
    const float wellTop = box("reward_list").top();

    app.run("tap info_tab_btn\nuntil detail_text 5\n");
    EXPECT_EQ(Driver::find("MatchInfoLayer/bg_img")->contentSize().height, height);
    const Rect text = box("detail_text");
    const Rect view = box("detail_scroll");
    EXPECT_NEAR(text.y, view.y, 1);
    EXPECT_NEAR(text.height, static_cast<const Text*>(Driver::find("detail_text"))->textSize().height + 50, 1);
    EXPECT_NEAR(view.top(), wellTop, 1);
    EXPECT_NEAR(view.height, text.height + 20, 1);
}

}  // namespace qx
