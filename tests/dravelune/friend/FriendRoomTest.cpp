// The friend room at the table, against the local room server: the ready panel's buttons as seats fill and hands
// run, the copied code and link, the vote on a dismissal (agreed, refused and its digits), and the record panel.
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameEvents.h"
#include "dravelune/views/TableRoutes.h"
#include "dravelune/views/friend/FriendAchLayer.h"
#include "dravelune/views/friend/FriendDismissLayer.h"
#include "dravelune/views/friend/FriendReadyLayer.h"
#include "dravelune/views/friend/InviteFriendLayer.h"
#include "engine/Desktop.h"
#include "engine/Director.h"
#include "engine/ui/Text.h"
#include "local/World.h"
#include "local/rooms/GameBoxes.h"
#include "support/AppTest.h"

namespace qx::game {
namespace {

constexpr int CODE = 555555;

bool visible(std::string_view name) {
    const Node* node = Driver::find(name);
    return node && node->isVisible();
}

Rect boxOf(std::string_view name) { return Driver::find(name)->worldBox(); }

// A panel holds what it shows with no room to spare under it: the lowest of its parts stands within a margin of its
// foot.
void expectFitted(std::string_view panel, std::string_view lowest, float margin) {
    const Rect outer = boxOf(panel), inner = boxOf(lowest);
    EXPECT_GT(inner.y, outer.y) << lowest;
    EXPECT_LT(inner.y - outer.y, margin) << lowest;
}

class FriendRoomTest : public LoggedInTest {
protected:
    // A bot's room of the game and rounds; the player comes by its link, and its friends take the other chairs. The
    // room's rules greet him at his first table.
    void enter(int gameId, int rounds, Money base, bool closeRules = true) {
        app.run(format("server wealth 20000\nserver box create 3 {} {} {} {}\nurl rodive://entergamebox?boxid={}\n"
                       "until FriendReadyLayer 20\nuntil FriendAchLayer 5\n",
                       gameId, rounds, base, CODE, CODE));
        if (closeRules) app.run("tap FriendAchLayer/btn_close\ngone FriendAchLayer 2\n");
    }
    // The invite button goes once the last chair is taken.
    void seatsFill() { app.run("gone btn_invite 20\n"); }
    // To the hand's result, and on from it.
    void playHand() {
        app.run("tap FriendReadyLayer/btn_ready\nuntil sort_btn 30\ngone sort_btn 900\ntap result_layer/btn_ready\n");
    }
    const local::GameBox& box() const { return *local::theGameBoxes->find(CODE); }
};

TEST_F(FriendRoomTest, TheLinkCarriesTheChannelsCode) {
    const struct {
        const char* channel;
        const char* code;
    } cases[] = {{"release", "qx"}, {"Oppo", "op"}, {"HuaWei", "hw"}, {"XiaoMi", "xm"}, {"Elsewhere", "qx"}};
    for (const auto& [channel, code] : cases) EXPECT_EQ(FriendReadyLayer::getUrlChannel(channel), code) << channel;
}

TEST_F(FriendRoomTest, InviteAndCodeFollowTheFreeChairsAndReadyFollowsTheTable) {
    enter(230, 4, 200);
    EXPECT_TRUE(visible("btn_invite"));
    EXPECT_TRUE(visible("btn_code"));
    EXPECT_TRUE(visible("btn_ready"));
    app.tap("btn_code");
    EXPECT_EQ(theDesktop->clipboard(),
              "包厢号：555555，共4局，快来一起打牌吧！https://dravelune.example/friendroom?room=555555&channel=qx")
        << "the text and the link back to back";
    app.run("until \"房间信息已复制，快去邀请好友吧\" 3\n");
    seatsFill();
    EXPECT_FALSE(visible("btn_code")) << "all four chairs are taken";
    app.tap("btn_ready");
    app.run("gone btn_ready 5\nuntil sort_btn 30\n");
    EXPECT_FALSE(visible("btn_ready"));
    EXPECT_FALSE(visible("btn_invite"));
}

TEST_F(FriendRoomTest, AnAgreedVoteDismissesTheRoomAndTheRecordLeavesTheTable) {
    enter(230, 4, 200);
    seatsFill();
    playHand();
    app.run("until FriendReadyLayer/btn_ready 20\n");
    ASSERT_EQ(box().played, 1);
    // Between hands a bot asks; the player agrees, and so do the others.
    app.server("box dismiss 1");
    app.run("until FriendDismissLayer 5\n");
    auto* vote = dynamic_cast<FriendDismissLayer*>(Driver::find("FriendDismissLayer"));
    ASSERT_NE(vote, nullptr);
    EXPECT_FALSE(vote->isApply());
    EXPECT_TRUE(visible("btn_agree"));
    expectFitted("FriendDismissLayer/root_node", "btn_agree", 40);
    const float asked = boxOf("FriendDismissLayer/root_node").height;
    app.tap("btn_agree");
    EXPECT_FALSE(visible("btn_agree"));
    EXPECT_EQ(boxOf("FriendDismissLayer/root_node").height, asked - FriendDismissLayer::ANSWER_ROW);
    expectFitted("FriendDismissLayer/root_node", "img_head1/label_vote", 60);
    app.run("until FriendAchLayer 10\ngone FriendDismissLayer 1\n");
    auto* record = dynamic_cast<FriendAchLayer*>(Driver::find("FriendAchLayer"));
    EXPECT_EQ(record->userdata, FriendAchLayer::DISMISS);
    EXPECT_EQ(record->state(), FriendAchLayer::kRankLayer);
    EXPECT_FALSE(box().isOpen());
    const Rect ranking = boxOf("FriendAchLayer/CSNode");
    app.tap("btn_ach");
    EXPECT_EQ(record->state(), FriendAchLayer::kAchLayer);
    EXPECT_TRUE(shown("list_ach/ach_row")) << "the round that was played";
    const Rect rounds = boxOf("FriendAchLayer/CSNode");
    EXPECT_LT(rounds.height, ranking.height - 2 * boxOf("list_ach/ach_row").height) << "one round is a shorter panel";
    EXPECT_FLOAT_EQ(rounds.top(), ranking.top()) << "the tabs stay where they were tapped";
    EXPECT_GT(boxOf("list_ach/ach_row").y, boxOf("btn_again").top());
    expectFitted("FriendAchLayer/CSNode", "list_ach/ach_row", FriendAchLayer::BUTTON_ROW + 40);
    app.tap("btn_rank");
    EXPECT_EQ(boxOf("FriendAchLayer/CSNode"), ranking) << "back to the four players";
    app.tap("btn_close");
    app.run("gone GameScene 20\n");
}

TEST_F(FriendRoomTest, ARefusedVoteClosesThePanelAndTheRoomPlaysOn) {
    enter(230, 4, 200);
    seatsFill();
    playHand();
    app.run("until FriendReadyLayer/btn_ready 20\n");
    app.server("box vote refuse");
    app.tap("menu_btn");
    app.tap("btn_diss");
    app.tap("msgbox_ok_btn");
    app.run("until FriendDismissLayer 5\n");
    auto* vote = dynamic_cast<FriendDismissLayer*>(Driver::find("FriendDismissLayer"));
    ASSERT_NE(vote, nullptr);
    EXPECT_TRUE(vote->isApply()) << "the applicant is not asked";
    EXPECT_FALSE(visible("btn_agree"));
    app.run("gone FriendDismissLayer 10\n");
    EXPECT_TRUE(box().isOpen());
    app.tap("FriendReadyLayer/btn_ready");
    app.run("until sort_btn 30\n");
}

// A vote panel that has heard nothing yet stays through the room's dismissal; once a request has come it goes.
TEST_F(FriendRoomTest, TheDismissalClosesTheVoteOnlyOnceSomethingWasAgreed) {
    enter(230, 4, 200);
    seatsFill();
    playHand();
    app.run("until FriendReadyLayer/btn_ready 20\n");
    Node* vote = ROUTE_FRIEND_DISMISS_LAYER.open(StandUpRequest{});
    postEvent(GameEvents::E_REQ_SHOWDISMISS);
    app.wait(0.1);
    EXPECT_EQ(Driver::find("FriendDismissLayer"), vote) << "nothing was agreed";
    postEvent(GameEvents::E_STAND_UP_REQ, StandUpRequest{.leftSecond = 20});
    postEvent(GameEvents::E_REQ_SHOWDISMISS);
    app.wait(0.1);
    EXPECT_EQ(Driver::find("FriendDismissLayer"), nullptr);
}

TEST_F(FriendRoomTest, TheLastRoundEndsTheRoomOnTheRanking) {
    enter(225, 1, 1);
    seatsFill();
    playHand();
    app.run("until FriendAchLayer 30\n");
    auto* record = dynamic_cast<FriendAchLayer*>(Driver::find("FriendAchLayer"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->userdata, FriendAchLayer::RESULT);
    EXPECT_EQ(record->state(), FriendAchLayer::kRankLayer);
    EXPECT_TRUE(visible("btn_again"));
    EXPECT_FALSE(box().isOpen());
    EXPECT_EQ(box().played, 1);
    const auto rows = Driver::findAll("list_rank/label_round");
    ASSERT_EQ(rows.size(), 4U);
    for (const Node* played : rows) EXPECT_EQ(static_cast<const Text*>(played)->text(), "1") << "the bare count";
    app.tap(Vec2{20, 20});
    EXPECT_TRUE(shown("FriendAchLayer")) << "the room's last screen takes no tap outside";
    app.wait(FriendAchLayer::CLOSE_DELAY + 1);
    EXPECT_TRUE(shown("FriendAchLayer")) << "the room's last screen stays until the player leaves";
    app.tap("btn_again");
    app.run("gone GameScene 20\n");
}

// A friend room keeps its table, so its result offers no change; without the higher room's button, ready stands
// where it would beside change, 150 right of the row's centre.
TEST_F(FriendRoomTest, TheResultOffersNoChangeAndReadyKeepsItsPlaceBesideIt) {
    enter(230, 4, 200);
    seatsFill();
    app.run("tap FriendReadyLayer/btn_ready\nuntil sort_btn 30\ngone sort_btn 900\nuntil result_layer/btn_ready 10\n");
    EXPECT_FALSE(visible("result_layer/btn_change"));
    const float ready = Driver::find("result_layer/btn_ready")->position().x;
    EXPECT_EQ(ready, visible("result_layer/btn_goto") ? 0 : 150);
}

// The friend whom the player invites accepts, and takes a chair of the room.
TEST_F(FriendRoomTest, AnInvitedFriendComesAndTheButtonCoolsDown) {
    app.server("friend 9");
    app.server("presence 9 online");
    enter(230, 4, 200);
    app.tap("btn_invite");
    app.run("until InviteFriendLayer 5\n");
    auto* invite = dynamic_cast<InviteFriendLayer*>(Driver::find("InviteFriendLayer"));
    ASSERT_NE(invite, nullptr);
    ASSERT_GE(invite->rowCount(), 1);
    EXPECT_GT(boxOf("panel_cell").y, boxOf("btn_wechatInvite").top());
    EXPECT_LT(boxOf("panel_cell").y - boxOf("btn_wechatInvite").top(), 40) << "a short list is a shorter panel";
    app.tap("panel_cell/btn_invite");
    auto* button = dynamic_cast<Widget*>(Driver::find("panel_cell/btn_invite"));
    EXPECT_FALSE(button->isEnabled());
    app.run("expect text_time/\"3\"\nwait 1.1\nexpect text_time/\"2\"\nwait 2\n");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(box().chairOf(local::theWorld->bots[9].id)) << "the friend took a chair";
}

TEST_F(FriendRoomTest, TheRulesPageNamesTheRoom) {
    enter(230, 8, 800, false);
    auto* record = dynamic_cast<FriendAchLayer*>(Driver::find("FriendAchLayer"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->state(), FriendAchLayer::kRuleLayer);
    app.run("expect rlabel_roomid/\"555555\"\nexpect rlabel_round/\"8局\"\nexpect rlabel_baseScore/\"800\"\n");
    EXPECT_FALSE(visible("btn_again"));
    EXPECT_FALSE(visible("Btn_share"));
    expectFitted("FriendAchLayer/CSNode", "rules_column", 90);
    EXPECT_EQ(FriendAchLayer::roundText(12), "12局");
    EXPECT_EQ(FriendAchLayer::roundText(1), "1局");
    EXPECT_EQ(FriendAchLayer::roundText(0), "4局") << "a box of no rounds reads as the first entry";
    app.tap(Vec2{20, 20});
    app.run("gone FriendAchLayer 2\n");
}

}  // namespace
}  // namespace qx::game
