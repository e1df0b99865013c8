// The private rooms' lobby side: the rule pages' records, tips and kept choices, the create dialog's game list and
// requests, and the keypad of codes, each checked against the local servers' answers.
#include "engine/KeyValueStore.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "hall/core/QxClientLogic.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/ui/gamebox/ContactInviteLayer.h"
#include "hall/ui/gamebox/GameBoxLayer.h"
#include "hall/ui/gamebox/GameBoxLayerJoin.h"
#include "hall/ui/gamebox/GameBoxListLayer.h"
#include "hall/ui/gamebox/GameBoxRuleLayer225.h"
#include "hall/ui/gamebox/GameBoxRuleLayer230.h"
#include "host/Myself.h"
#include "host/PlazaSession.h"
#include "local/Ledger.h"
#include "local/World.h"
#include "local/rooms/GameBoxes.h"
#include "support/AppTest.h"

namespace qx {
namespace {

using Page = GameBoxRuleLayer230;

// The tests drive the real create dialog on the running scene and find its boxes and texts by node
// name. What a page would send is read from getCreateBoxInfo, which is empty when the choice is
// not allowed, and what the servers did is read from the local room and ledger objects.
class GameBoxTest : public LoggedInTest {
protected:
    // The wait gives the dialog time to build its first page before callers ask for it. An empty
    // list is valid and makes the dialog offer its own games.
    GameBoxLayer* openCreate(std::vector<int> games) {
        auto* dialog = theDirector->runningScene()->add<GameBoxLayer>(0);
        dialog->setGameList(std::move(games));
        app.wait(0.5);
        return dialog;
    }
    // Null if the dialog shows another kind of page.
    Page* page230() { return dynamic_cast<Page*>(openCreate({230})->currentPage()); }
    void tapBox(std::string_view name) { app.tap(name); }
    std::string tip() { return dynamic_cast<Text*>(Driver::find("tip_text"))->text(); }
    static UserId me() { return theMyself->GetId(); }
};

TEST_F(GameBoxTest, Page230StartsOnEveryFirstBox) {
    Page* page = page230();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(tip(), "提示：1000金蛋以上可进入");
    const auto info = page->getCreateBoxInfo();
    ASSERT_TRUE(info);
    // The whole record is compared, so a field not named here must keep its default.
    EXPECT_EQ(*info, (CreateBoxInfo{.boxRound = 4,
                                    .baseScore = 200,
                                    .options = "chaoDiMode=0,mainCardMode=0,playShulffCard=0,PayRule=1,baseScore=200,"
                                               "timeOutHosting=0",
                                    .payRule = 1,
                                    .categoryId = 23000}));
}

TEST_F(GameBoxTest, Page230KeepsItsChoicesButTheShuffleForTheNextPage) {
    Page* page = page230();
    // The third round box is tapped first and again last. A box that toggled on each tap would be
    // cleared by the second one and leave the page without a round.
    for (const char* box : {"round_checkBox_3", "score_checkBox_3", "main_checkBox_2", "delegate_checkBox_2",
                            "play_checkBox", "round_checkBox_3"})
        tapBox(box);
    EXPECT_EQ(tip(), "提示：75000金蛋以上可进入");
    EXPECT_EQ(page->index(Page::kRound), 3) << "touching the chosen box keeps it";
    // Option values are not box numbers: the second main box gives mainCardMode=3, the second
    // delegate box timeOutHosting=15 and the third score box baseScore=4000.
    EXPECT_EQ(page->getCreateBoxInfo()->options,
              "chaoDiMode=0,mainCardMode=3,playShulffCard=1,PayRule=1,baseScore=4000,timeOutHosting=15");
    // The old page has to go, so that the next one can take its choices only from what was stored.
    theDirector->runningScene()->removeAllChildren();
    app.wait(0.5);

    Page* again = page230();
    EXPECT_EQ(tip(), "提示：75000金蛋以上可进入");
    // The shuffle is back on its unticked state, index 1, which the options write as
    // playShulffCard=0, while the other choices return.
    EXPECT_EQ(again->index(Page::kPlay), 1);
    EXPECT_FALSE(dynamic_cast<CheckBox*>(Driver::find("play_checkBox"))->isSelected());
    EXPECT_EQ(again->getCreateBoxInfo()->options,
              "chaoDiMode=0,mainCardMode=3,playShulffCard=0,PayRule=1,baseScore=4000,timeOutHosting=15");
}

// A stored choice that names no box of the page would leave the option without a value.
TEST_F(GameBoxTest, Page230TakesTheFirstBoxForAStoredChoiceThatNamesNone) {
    // Rounds are stored by box name and the base score by value, so each needs its own bad entry:
    // there is no ninth round box and no box for 17. Both must be stored before the page is built.
    // The page then falls back to 4 rounds and a base score of 200.
    theUserDefault->set("ROUND", "round_checkBox_9");
    theUserDefault->set("BASE_SCORE", 17);
    Page* page = page230();
    EXPECT_EQ(page->index(Page::kRound), 1);
    EXPECT_TRUE(dynamic_cast<CheckBox*>(Driver::find("round_checkBox_1"))->isSelected());
    EXPECT_EQ(page->getCreateBoxInfo()->boxRound, 4);
    EXPECT_EQ(page->getCreateBoxInfo()->baseScore, 200);
}

TEST_F(GameBoxTest, PracticeNeedsVipThree) {
    Page* page = page230();
    tapBox("score_checkBox_4");
    EXPECT_EQ(tip(), "提示：0金蛋以上可进入");
    // A frozen VIP 5 is refused just like a VIP 2: the level counts only while it is active.
    for (const char* vip : {"vip 2", "vip 5 frozen"}) {
        app.server(vip);
        app.wait(0.5);
        EXPECT_FALSE(page->getCreateBoxInfo()) << vip;
    }
    app.server("vip 3");
    app.wait(0.5);
    const auto info = page->getCreateBoxInfo();
    ASSERT_TRUE(info);
    // Practice is written in two ways: the record's own baseScore is 0, while the options string
    // carries -1. The category also moves, from 23000 for the first score box to 23004.
    EXPECT_EQ(info->baseScore, 0);
    EXPECT_EQ(info->categoryId, 23004);
    EXPECT_NE(info->options.find("baseScore=-1"), std::string::npos);
}

TEST_F(GameBoxTest, Page225ForgetsItsChoices) {
    auto* dialog = openCreate({});
    auto* page = dynamic_cast<GameBoxRuleLayer225*>(dialog->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(dialog->selectedGame(), 225) << "an empty list offers the private-room games";
    EXPECT_EQ(tip(), "");
    tapBox("base_checkBox_2");
    tapBox("spring_checkBox_2");
    // The second boxes give JiShu=5 and QuanGuan=2. After reopening, the first ones are back with
    // 1 and 100, so nothing of this page was stored.
    EXPECT_EQ(page->getCreateBoxInfo()->options, "JiShu=5,QuanGuan=2,Cost=0,BoxRound=1");
    theDirector->runningScene()->removeAllChildren();
    app.wait(0.5);
    auto* again = dynamic_cast<GameBoxRuleLayer225*>(openCreate({})->currentPage());
    EXPECT_EQ(again->getCreateBoxInfo()->options, "JiShu=1,QuanGuan=100,Cost=0,BoxRound=1");
}

// A page of a few rules stands in a shorter dialog, over the tip and the create button, and the dialog grows again for
// a longer page.
TEST_F(GameBoxTest, TheDialogIsAsTallAsTheRulePageItShows) {
    GameBoxLayer* dialog = openCreate({230, 225});
    // Looked up and measured anew on each call, since the height changes with the page.
    const auto height = [] { return Driver::find("GameBoxLayer/bg_img")->contentSize().height; };
    const float tall = height();
    dialog->onGameBtnClick(225);
    app.wait(0.2);
    // The dialog must lose exactly 180 units, no more and no less, for the shorter page.
    EXPECT_EQ(height(), tall - (450 - 270));
    const Rect rules = Driver::find("GameBoxRuleLayer225/setting_panel")->worldBox();
    // World y grows upwards: a box's y is its lower edge and top() its upper one. The rules must
    // therefore begin above the button's top and end below the title's lower edge.
    EXPECT_GT(rules.y, Driver::find("create_btn")->worldBox().top());
    EXPECT_LT(rules.top(), Driver::find("GameBoxLayer/title_text")->worldBox().y);
    dialog->onGameBtnClick(230);
    app.wait(0.2);
    EXPECT_EQ(height(), tall);
}

// The games column and its frame end under the last game and keep their top under the title, through the dialog's
// changes of height.
TEST_F(GameBoxTest, TheGamesColumnEndsUnderItsLastGame) {
    for (const std::vector<int>& games : {std::vector<int>{225}, std::vector<int>{230, 225}}) {
        GameBoxLayer* dialog = openCreate(games);
        // Showing the last game first takes the pair 230, 225 to the short page and then back to
        // the tall one, so the column is measured after a shrink and after a growth. With a single
        // game both rounds show the same page.
        for (const int shown : {games.back(), games.front()}) {
            dialog->onGameBtnClick(shown);
            app.wait(0.2);
            const Rect panel = Driver::find("GameBoxLayer/create_panel")->worldBox();
            const Rect list = Driver::find("GameBoxLayer/game_list")->worldBox();
            const Rect frame = Driver::find("GameBoxLayer/game_list_bg")->worldBox();
            // World boxes are used because the nodes have different parents, whose local positions
            // could not be compared.
            const Rect last = static_cast<ListView*>(Driver::find("GameBoxLayer/game_list"))->items().back()->worldBox();
            EXPECT_NEAR(list.top(), panel.top() - 10, 0.5) << games.size() << " games";
            EXPECT_NEAR(frame.top(), list.top(), 0.5);
            EXPECT_NEAR(frame.y, list.y, 0.5);
            // Together these two bound the gap under the last game between 0 and 30 units: at 0 or
            // less it would touch or cross the edge, and from 30 on the column would be too long.
            EXPECT_GT(last.y, list.y) << "the last game stands whole in the column";
            EXPECT_LT(last.y - list.y, 30) << "the column ends under the last game";
        }
        // Removed before the next pass, so that the lookups by name find the new dialog's nodes
        // and not these.
        dialog->removeFromParent();
    }
}

TEST_F(GameBoxTest, SwitchingGamesKeepsEachPageAndAGameWithoutOneSendsNothing) {
    GameBoxLayer* dialog = openCreate({230, 202, 225});
    tapBox("round_checkBox_2");
    dialog->onGameBtnClick(202);
    // Game 202 has no rule page, so currentPage is null and creating must cope with that. The wait
    // leaves time for a wrongly sent request to produce a room.
    EXPECT_EQ(dialog->currentPage(), nullptr);
    EXPECT_EQ(tip(), "");
    dialog->onCreateBox();
    app.wait(1);
    EXPECT_EQ(local::theGameBoxes->heldBy(me()), nullptr);

    dialog->onGameBtnClick(230);
    // Coming back finds the second round box still chosen, and the tip follows it: 2500 in place
    // of the 1000 of the first box at the same base score.
    EXPECT_EQ(dynamic_cast<Page*>(dialog->currentPage())->index(Page::kRound), 2);
    EXPECT_EQ(tip(), "提示：2500金蛋以上可进入");
}

TEST_F(GameBoxTest, CreateWithTooLittleWealthIsRefusedAndChangesNothing) {
    // 100 short of the 1000 that the first boxes ask for.
    app.server("wealth 900");
    page230();
    app.tap("GameBoxLayer/create_btn");
    app.run("until \"创建包厢失败\" 10\n");
    EXPECT_EQ(local::theGameBoxes->heldBy(me()), nullptr);
    // A refusal must not take any part of the price.
    EXPECT_EQ(local::theLedger->balance(me(), local::Currency::Wealth), 900);
    EXPECT_TRUE(shown("GameBoxLayer")) << "the dialog stays";
}

TEST_F(GameBoxTest, TheKeypadSendsTheLastDigitsCodeWithoutLeadingZeros) {
    auto* keypad = theDirector->runningScene()->add<GameBoxLayerJoin>(1);
    app.wait(0.5);
    ASSERT_EQ(keypad->slotCount(), 6u);
    // Delete takes off the last digit, so 1, 2, delete leaves "1". After the clear, a delete on
    // the empty keypad must do nothing.
    for (int key : {1, 2, GameBoxLayerJoin::DELETE_KEY}) keypad->onKeyboardClick(key);
    EXPECT_EQ(keypad->typed(), "1");
    keypad->onKeyboardClick(GameBoxLayerJoin::CLEAR_KEY);
    keypad->onKeyboardClick(GameBoxLayerJoin::DELETE_KEY);
    EXPECT_EQ(keypad->typed(), "");

    // A bot's room under a fixed code that shares its digits with the code typed below, but is not
    // the same number.
    const int code = local::theGameBoxes
                         ->create(local::theWorld->bots[0].id, {.gameId = 230, .boxRound = 4, .baseScore = 200}, 102345)
                         .code;
    ASSERT_EQ(code, 102345);
    // The sixth digit fills the last slot and sends at once, without a confirm key. 010234 goes
    // out as 10234, which matches no room, not even 102345.
    for (int key : {0, 1, 0, 2, 3, 4}) keypad->onKeyboardClick(key);
    EXPECT_EQ(keypad->typed(), "") << "sent, and emptied for the next code";
    app.run("until \"包厢号不正确，请确认后重新输入！\" 10\ntap msgbox_ok_btn\n");
    EXPECT_TRUE(shown("GameBoxLayerJoin"));
    EXPECT_EQ(local::theGameBoxes->heldBy(me()), nullptr) << "10234 is no room";
}

}  // namespace
}  // namespace qx

namespace qx {
namespace {

// One entry of a room report. With four users the table is full and the waiting flag is dropped,
// so room(111111, 3) is still waiting and room(111111, 4) is not.
GameBoxInfo room(int code, int users = 1) {
    return {.boxCode = code,
            .gameId = 230,
            .roomId = 2302,
            .settleContent = "8局 底分800 百变",
            .createTime = 1'700'000'000,
            .tableFlag = users < 4 ? BOX_TABLE_STATE_WAITING : 0,
            .userCount = users};
}

// Most tests here hand their reports straight to the session, without a server, and then read the
// rows the dialog made of them. A report is the full list of rooms: one that is missing from it
// disappears from the dialog.
class GameBoxListTest : public LoggedInTest {
protected:
    GameBoxListLayer* open() {
        auto* dialog = theDirector->runningScene()->add<GameBoxListLayer>(0);
        app.wait(1);
        return dialog;
    }
    void report(std::vector<GameBoxInfo> boxes) {
        thePlazaSession->receiveGameBoxes(std::move(boxes));
        app.wait(0.2);
    }
    // By the list's order, top to bottom.
    static std::string textOf(int row, std::string_view name) {
        const auto& rows = dynamic_cast<ListView*>(Driver::find("box_list"))->items();
        // A row beyond the end gives an empty string, so a missing row fails the comparison
        // instead of reading outside the list.
        return rows.size() > static_cast<std::size_t>(row)
                   ? seek<Text>(rows[static_cast<std::size_t>(row)], name)->text()
                   : std::string();
    }
    static std::string countText() { return dynamic_cast<Text*>(Driver::find("count_text"))->text(); }
};

TEST_F(GameBoxListTest, NewRoomsComeFirstAndEveryRowKeepsItsOrdinal) {
    GameBoxListLayer* list = open();
    EXPECT_EQ(countText(), "0");
    EXPECT_TRUE(shown("empty_img"));
    report({room(111111)});
    EXPECT_EQ(countText(), "1");
    EXPECT_FALSE(shown("empty_img"));
    report({room(111111), room(222222), room(333333)});
    // The report names 222222 before 333333, and the dialog shows them the other way round, each
    // newer room above the ones before it.
    EXPECT_EQ(list->codes(), (std::vector<int>{333333, 222222, 111111}));
    report({room(111111), room(222222), room(333333)});
    EXPECT_EQ(list->codes().size(), 3u) << "a room already listed is never listed twice";
    report({room(111111), room(222222)});
    EXPECT_EQ(list->codes(), (std::vector<int>{222222, 111111}));
    // The top row has gone, so the remaining ones must be numbered again from 1.
    EXPECT_EQ(textOf(0, "index_text"), "1.");
    EXPECT_EQ(textOf(1, "index_text"), "2.");
    EXPECT_EQ(countText(), "2");
    report({room(111111)});
    // This room was "2." a moment ago; losing the row above it moves it up.
    EXPECT_EQ(textOf(0, "index_text"), "1.");
    EXPECT_EQ(textOf(0, "code_text"), "111111");
}

TEST_F(GameBoxListTest, AWaitingRoomCountsItsPlayersAsTheyCome) {
    open();
    report({room(111111, 2)});
    EXPECT_EQ(textOf(0, "state_text"), "等待加入 2/4");
    report({room(111111, 3)});
    EXPECT_EQ(textOf(0, "state_text"), "等待加入 3/4");
    report({room(111111, 4)});
    // The fourth player changes the text altogether: no count is shown once the room has stopped
    // waiting.
    EXPECT_EQ(textOf(0, "state_text"), "牌局进行中");
}

// The lobby reports each change of the user's room: a friend who comes, and its end.
TEST_F(GameBoxListTest, TheListFollowsTheLocalRoom) {
    app.server("wealth 20000");
    // The room exists before the dialog opens, so the first check covers the list as found and the
    // later ones cover changes while it is open.
    app.server("box mine 230 8 800 246810");
    GameBoxListLayer* list = open();
    EXPECT_EQ(list->codes(), std::vector<int>{246810});
    EXPECT_EQ(textOf(0, "state_text"), "等待加入 1/4");
    EXPECT_EQ(textOf(0, "settle_text"), "8局 底分800");
    app.server("box join 1 246810");
    app.wait(0.5);
    EXPECT_EQ(textOf(0, "state_text"), "等待加入 2/4");
    // Ended on the service directly, without a command from the dialog, so the row can go only
    // through the lobby's report.
    local::theGameBoxes->end(246810);
    app.wait(0.5);
    EXPECT_TRUE(list->codes().empty());
    EXPECT_TRUE(shown("empty_img"));
}

TEST_F(GameBoxListTest, TheInvitationCardCarriesThePlainCode) {
    const ShareInfo info = GameBoxListLayer::shareInfo(room(102345), "百变畅玩");
    // The game's name comes from the second argument and the rules in the text from the room's
    // settleContent. The code stands undivided both in the title and in the link's boxid.
    EXPECT_EQ(info.title, "Qx<百变畅玩> 包厢号：【102345】<点击加入>");
    EXPECT_NE(info.url.find("wx/wx_fx.html?gameid="), std::string::npos);
    EXPECT_NE(info.url.find("&boxid=102345&command=entergamebox"), std::string::npos);
    EXPECT_EQ(info.text, "Hi，我在玩百变畅玩, 开了一个8局 底分800 百变场包厢，快来一起玩吧！");
}

}  // namespace
}  // namespace qx

namespace qx {
namespace {

// Friends' invitations into their rooms come one at a time, one for each friend.
TEST_F(GameBoxListTest, InvitationsWaitTheirTurnAndAFriendHasOneAtATime) {
    // Both friendships and both rooms are set up before the invitations that rely on them. Friend
    // 3 invites twice and friend 4 once, so two of the three are kept.
    for (const char* line : {"friend 3", "friend 4", "box create 3 225 1 1 424242", "box create 4 225 1 1 434343",
                             "box invite 3 424242", "box invite 3 424242", "box invite 4 434343"})
        app.server(line);
    app.run("until ContactInviteLayer 10\n");
    // The room number is copied now, because the layer is gone once it has been ignored.
    const int first = dynamic_cast<ContactInviteLayer*>(Driver::find("ContactInviteLayer"))->boxId();
    // The invitation on show stays in the list until it is answered, so the count is two and not
    // one.
    EXPECT_EQ(QxClientLogic::contacts().contactInviterList.size(), 2u) << "the second of one friend's is dropped";
    app.tap("ignore_btn");
    // The second of waiting lets the first layer leave; otherwise the search could find it again
    // and take it for the next.
    app.run("wait 1\nuntil ContactInviteLayer 5\n");
    const int second = dynamic_cast<ContactInviteLayer*>(Driver::find("ContactInviteLayer"))->boxId();
    EXPECT_NE(first, second);
    app.tap("ignore_btn");
    app.run("wait 1\ngone ContactInviteLayer 2\n");
    EXPECT_TRUE(QxClientLogic::contacts().contactInviterList.empty());
}

}  // namespace
}  // namespace qx
