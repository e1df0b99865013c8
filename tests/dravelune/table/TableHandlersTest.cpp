// The table state's handlers at a real table: which events it attaches and detaches, and what the table's pushes,
// kicks, refusals and the hand's booking make it tell the views.
#include "dravelune/views/GameData.h"
#include "dravelune/views/TableRoutes.h"
#include "dravelune/views/seats/DoubleModeNode.h"
#include "dravelune/views/seats/PlayerLayer.h"
#include "dravelune/views/task/QuestManager.h"
#include "engine/ui/Text.h"
#include "hall/core/MicroServiceApi.h"
#include "hall/core/QxApiResult.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEventMgr.h"
#include "host/room/GameRoom.h"
#include "support/AppTest.h"

#include <set>

namespace qx::game {
namespace {

// Two ways lead into the handlers here: push() sends a line through the server, as a real table
// would, while some tests raise an event on the session, the client or the hall's manager directly
// to choose its exact arguments.
class TableHandlersTest : public LoggedInTest {
protected:
    // Returns with a hand under way, since the sort button is awaited after the table is made
    // ready. The ear is added last, so that it belongs to the scene then running and not to one
    // left behind on the way to the table.
    void seat(int roomId) {
        app.run(format("server wealth 20000\nurl rodive://goto_room?roomid={}\nuntil GameScene 10\n"
                       "server table ready\nuntil sort_btn 30\n",
                       roomId));
        ear = scene()->add<Node>();
    }
    // The wait gives the line time to reach the client and its handlers to run; an expectation
    // placed right after a bare server call could look too early.
    void push(std::string_view line) {
        app.server(format("table push {}", line));
        app.wait(0.2);
    }
    // The seat of the player that many chairs on from the local player's.
    static ViewSeat seatOf(int chairsOn) {
        // The remainder wraps the count round the table: with four chairs, a local player on chair
        // 3 and two chairs on, (3 + 2) % 4 gives chair 1, which is then turned into a view.
        return theGameData->chairToView((theGameData->getMyChairID() + chairsOn) % GameShare::GAME_PLAYER);
    }

    // Owner of the tests' listeners, null until seat() has run. Tests that enter a room by their
    // own script add a node of their own instead.
    Node* ear = nullptr;
};

TEST_F(TableHandlersTest, EveryRowIsAttachedOnceAndAllAreDetached) {
    seat(1011);
    // Exact counts catch a row attached twice as well as one left out, so a handler added to or
    // taken from a group has to be counted here too.
    const std::pair<RegGroup, std::size_t> expected[] = {
        {RegGroup::RoomSession, 9}, {RegGroup::GameFrame, 19}, {RegGroup::GameClient, 28}, {RegGroup::Hall, 8}};
    for (const auto& [group, rows] : expected) EXPECT_EQ(theGameData->scriptHandlers(group).size(), rows);

    // The table goes on receiving pushes after this. The two listeners stay attached to the views'
    // events, so a count of zero shows that nothing passes the pushes on to them any more.
    theGameData->unregisterScriptHandler();
    for (RegGroup group : ALL_REG_GROUPS) EXPECT_TRUE(theGameData->scriptHandlers(group).empty());
    int heard = 0;
    addEvent(GameEvents::GAME_EVENT_SHORT_MSG, ear, [&heard](ViewSeat, int) { ++heard; });
    addEvent(GameEvents::EVENT_USER_OFFLINE, ear, [&heard](ViewSeat) { ++heard; });
    push("short-msg 2 3");
    push("offline 1");
    EXPECT_EQ(heard, 0);
}

// A push names a player by chairs on from the local player; the views are told the seat that shows him.
TEST_F(TableHandlersTest, APushAboutAPlayerReachesHisSeat) {
    seat(1011);
    struct Row {
        const char* push;
        int chairsOn;
        const TableEvent<ViewSeat>* event;
    };
    // The number in the push and chairsOn must agree, as the expected seat is reckoned from the
    // latter. Each player goes offline before he is reconnected, so the second push of a pair has
    // a state to undo.
    const Row rows[] = {
        {"offline 1", 1, &GameEvents::EVENT_USER_OFFLINE},
        {"reconnected 1", 1, &GameEvents::EVENT_USER_RECONNECTED},
        {"offline 3", 3, &GameEvents::EVENT_USER_OFFLINE},
        {"reconnected 3", 3, &GameEvents::EVENT_USER_RECONNECTED},
    };
    for (const Row& row : rows) {
        std::vector<ViewSeat> heard;
        // Each row gets its own listener, removed at the end of the round, because its lambda
        // holds a reference to this round's vector and the same event comes up again in a later
        // row.
        Node* listener = ear->add<Node>();
        addEvent(*row.event, listener, [&heard](ViewSeat view) { heard.push_back(view); });
        push(row.push);
        EXPECT_EQ(heard, std::vector{seatOf(row.chairsOn)}) << row.push;
        listener->removeFromParent();
    }
    std::optional<std::pair<ViewSeat, int>> message;
    addEvent(GameEvents::GAME_EVENT_SHORT_MSG, ear, [&message](ViewSeat view, int id) { message = {view, id}; });
    push("short-msg 2 4");
    EXPECT_EQ(message, std::pair(seatOf(2), 4));
}

TEST_F(TableHandlersTest, TheFlowerFliesFromThePartnerToTheLocalPlayer) {
    seat(1011);
    std::set<int> items;
    addEvent(GameEvents::EVENT_INTERACTIVE_ITEM2, ear, [&items](ViewSeat from, ViewSeat to, int item) {
        EXPECT_EQ(from, PARTNER_VIEW);
        EXPECT_EQ(to, MY_VIEW);
        items.insert(item);
    });
    // Twelve flowers are sent because the item may differ from one to the next. Were the three
    // items drawn evenly, all twelve would be alike only once in 177,147 runs, so asking for two
    // kinds is a steady check.
    for (int i = 0; i < 12; ++i) push("flower");
    EXPECT_TRUE(std::ranges::includes(std::set{1011, 1013, 1015}, items));
    EXPECT_GE(items.size(), 2u);
}

TEST_F(TableHandlersTest, TheTableTellsOfALikeAndKeepsWhyItWasLeft) {
    seat(1011);
    std::string like;
    addEvent(GameEvents::TIP_EVENT_ZAN, ear, [&like](const std::string& words) { like = words; });
    push("like 500");
    EXPECT_EQ(like, "你的牌技太好，对家忍不住给你点赞了，获得500金蛋奖励");

    // The reason is checked twice, in the event that the views hear and in the value that the
    // table keeps for whoever asks later.
    std::optional<KickedOutTableReason> reason;
    addEvent(GameEvents::EVENT_KICKOUT_BYSYSTEM, ear, [&reason](KickedOutTableReason r) { reason = r; });
    push("kicked-by-system 1");
    EXPECT_EQ(reason, KICKED_OUT_TABLE_LESSTHANROOMMINSCORE);
    EXPECT_EQ(theGameData->getkickResult(), KICKED_OUT_TABLE_LESSTHANROOMMINSCORE);
}

TEST_F(TableHandlersTest, TheTableKeepsWhyTheRoomSentThePlayerAway) {
    seat(1011);
    push("kicked-out-room 2 房间已关闭");
    EXPECT_EQ(theGameData->getKickedOutRoomReason(), KICKED_OUT_ROOM_CLOSED);
}

// The room's word of a quest moves the table's copy at once, before the lobby tells of it.
TEST_F(TableHandlersTest, TheRoomsQuestProgressMovesTheTablesQuest) {
    seat(1011);
    ASSERT_TRUE(theQuestManager);
    const auto quests = theQuestManager->allQuests();
    // A total above two leaves a quest not yet begun room to move without finishing: 0 + 2 of 3 is
    // still open, so the first push tests progress alone and the second completion.
    const auto open = std::ranges::find_if(quests, [](const QuestItem* q) { return q->getTotalEventCount() > 2; });
    ASSERT_NE(open, quests.end());
    const int questId = (*open)->getQuestId();
    const int before = (*open)->getCurrentEventCount();
    int changes = 0;
    addEvent(GameEvents::E_EVENT_QUEST_STATE_UPDATE, ear, [&changes] { ++changes; });

    // The last number is the new count itself, not a step: with 1 done before, the push says 3 and
    // the table must hold 3, not 4.
    push(format("quest {} {} {}", questId, QUEST_STATUS_ACCEPT, before + 2));
    EXPECT_EQ(theQuestManager->getQuestById(questId)->getCurrentEventCount(), before + 2);
    EXPECT_EQ(changes, 1);

    push(format("quest {} {} {}", questId, QUEST_STATUS_SUCCESS, (*open)->getTotalEventCount()));
    EXPECT_TRUE(theQuestManager->getQuestById(questId)->isCompleted());
    EXPECT_EQ(changes, 2);
}

// The room's system notices rise at the table; its match reminders are the lobby's.
TEST_F(TableHandlersTest, ARoomsSystemNoticeRisesAtTheTable) {
    seat(1011);
    std::vector<std::string> tips;
    addEvent(GameEvents::EVENT_SHOW_TIP, ear, [&tips](const std::string& text) { tips.push_back(text); });
    // Three messages differ in kind or manner, and only the system's "info" one may become a tip.
    // Comparing the whole vector also catches a scroller that slips through or a tip raised twice.
    app.server("room message match scroller 比赛将在5分钟后开始");
    app.server("room message system scroller 全服公告");
    app.server("room message system info 恭喜您本局获胜");
    app.wait(0.2);
    EXPECT_EQ(tips, std::vector<std::string>{"恭喜您本局获胜"});
    app.run("until TipNode/\"恭喜您本局获胜\" 1\n");
}

TEST_F(TableHandlersTest, APlayerKickedByAnotherIsToldAndSitsAtAnotherTable) {
    app.run("server wealth 20000\nurl rodive://goto_room?roomid=1204\nuntil ready_btn 10\n");
    // The table's id and the kicker's name are read before the push, for afterwards the client
    // sits at another table, where the next chair holds someone else.
    const int before = theGameData->getClient()->GetTable()->GetId();
    const std::string kicker = theGameData->getClient()
                                   ->GetTable()
                                   ->GetChair((theGameData->getMyChairID() + 1) % GameShare::GAME_PLAYER)
                                   ->GetNickName();
    app.server("table push kicked-by-user 1");
    app.run("until \"您被“" + kicker + "”请出了牌桌，正在为您另找座位\" 3\nwait 1\n");
    ASSERT_TRUE(theGameData->getClient()->GetTable());
    EXPECT_NE(theGameData->getClient()->GetTable()->GetId(), before);
}

TEST_F(TableHandlersTest, AKickedBotLeavesHisSeatAndAnotherSitsThereForTheNextHand) {
    app.run("server vip 3\nserver wealth 20000\nurl rodive://goto_room?roomid=1204\nuntil ready_btn 10\n");
    Node* listener = scene()->add<Node>();
    std::vector<ViewSeat> left;
    std::vector<ViewSeat> came;
    addEvent(GameEvents::EVENT_USER_LEFT, listener, [&left](ViewSeat view, GameUser*) { left.push_back(view); });
    addEvent(GameEvents::EVENT_USER_COME, listener, [&came](ViewSeat view) { came.push_back(view); });
    // The id is kept rather than the user, whose object need not outlast his leaving; the newcomer
    // is later told apart by it.
    const UserId kicked = theGameData->getGameUser(ViewSeat{2})->GetId();
    app.run("tap player_2_layout/face_img\nuntil btn_kickout 3\ntap btn_kickout\nwait 1\n");
    // One second after the kick the seat must be empty, and three seconds later filled again.
    // Checking between the two waits shows that the bot really left and was not merely swapped in
    // place.
    EXPECT_EQ(left, std::vector{ViewSeat{2}});
    EXPECT_EQ(theGameData->getGameUser(ViewSeat{2}), nullptr);
    app.wait(3);
    EXPECT_EQ(came, std::vector{ViewSeat{2}});
    ASSERT_NE(theGameData->getGameUser(ViewSeat{2}), nullptr);
    EXPECT_NE(theGameData->getGameUser(ViewSeat{2})->GetId(), kicked);
    app.run("tap ready_btn\nuntil sort_btn 30\n");
}

TEST_F(TableHandlersTest, ARefusedSitDownNamesTheRoomsScore) {
    app.run("server wealth 20000\nurl rodive://goto_room?roomid=1204\nuntil ready_btn 10\n");
    std::string words;
    addEvent(GameEvents::EVENT_SHOE_EXIT_MSG, scene()->add<Node>(),
             [&words](const std::string& text) { words = text; });
    // The wealth falls only once the player is seated, since 20000 lets him into the room. Asking
    // for another table with 100 is what brings the refusal.
    app.run("server wealth 100\ntap change_btn\nwait 1\n");
    EXPECT_EQ(words, "您的金蛋不足，无法在本房间游戏");
}

TEST_F(TableHandlersTest, AFaceChangeRedrawsItsSeatButAStrangersTakesNone) {
    seat(1011);
    int faces = 0;
    addEvent(GameEvents::EVENT_USER_FACE, ear, [&faces] { ++faces; });
    const auto raise = [](GameUser& user) {
        theGameData->getRoomSession()->raise(RoomSession::EventType::EVENT_USER_UPDATE, user);
    };
    GameUser* seated = theGameData->getGameUser(ViewSeat{2});
    // The stranger copies the seated player's details except for id, name and table, so a handler
    // that compared any of the other fields would take him for the one in the seat.
    RoomUserInfo info = seated->info();
    info.id = 987654321;
    info.nickName = "路人";
    info.tableId = seated->GetTableId() + 1;
    GameUser stranger(info);
    // The face changes after the user is built, so that the stranger too brings a real change of
    // face, and silence can only come from his not sitting here.
    info.faceId += 1;
    stranger.update(info);
    raise(stranger);
    EXPECT_EQ(theGameData->getGameUser(ViewSeat{2}), seated);
    EXPECT_EQ(faces, 0);

    // The same change on the seated player must be announced once and also reach the table's own
    // copy of the seat's user, which is read back below.
    RoomUserInfo changed = seated->info();
    changed.faceId += 1;
    seated->update(changed);
    raise(*seated);
    EXPECT_EQ(faces, 1);
    EXPECT_EQ(theGameData->getSeatUser(ViewSeat{2}).faceId, changed.faceId);
}

TEST_F(TableHandlersTest, TheLoginAnswerGivesTheCountOfTheLobbysOwnWheel) {
    seat(1011);
    // The lobby's wheel is number 7, so of the two in the answer the one with a count of 4 is
    // taken, though the wheel with 9 comes first.
    MicroServiceApi::lottery().lotteryId = 7;
    std::vector<int> announced;
    addEvent(GameEvents::GAME_EVENT_UPDATA_LOTTERYCOUNT, ear, [&announced](int count) { announced.push_back(count); });
    const Json wheels = Json::array({Json::object({{"Id", 3}, {"Count", 9}}), Json::object({{"Id", 7}, {"Count", 4}})});
    const QxApiResult answer = QxApiResult::fromJson(Json::object({{"IsSuccess", true}, {"Lottery", wheels}}));
    // The failed answer carries the same wheels and goes first, while nothing has been announced
    // yet, so that only the success flag can explain the difference.
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_USER_LOGIN_INFO, false, answer);
    EXPECT_TRUE(announced.empty());
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_USER_LOGIN_INFO, true, answer);
    EXPECT_EQ(announced, std::vector{4});
    EXPECT_EQ(theGameData->getLotteryCount(), 4);
}

TEST_F(TableHandlersTest, OnlyAStandUpAnswerOfTwoAllowsLeaving) {
    seat(1011);
    GameClient* client = theGameData->getClient();
    client->raise(GameFrame::EventType::EVENT_STAND_UP_ANS, STAND_UP_AGREED, nullptr);
    EXPECT_TRUE(theGameData->getIsAllowQuit());
    // The refusal follows the agreement to show that the permission is taken back and does not
    // stick once given.
    client->raise(GameFrame::EventType::EVENT_STAND_UP_ANS, STAND_UP_REFUSED, nullptr);
    EXPECT_FALSE(theGameData->getIsAllowQuit());
}

// A player who comes back during the doubling is shown the doubling again before the table is drawn.
TEST_F(TableHandlersTest, ARejoinDuringTheDoublingOpensItBeforeTheTableIsDrawn) {
    app.run("server wealth 19999\nurl rodive://goto_room?roomid=1012\nuntil start_btn 10\ntap start_btn\n"
            "until btn_double 30\n");
    Node* listener = scene()->add<Node>();
    std::vector<std::string> heard;
    addEvent(GameEvents::EVENT_START_DOUBLE_TIMES, listener, [&heard] { heard.push_back("start"); });
    // The route's present factory is fetched before fill() replaces it. The replacement notes the
    // opening and then calls the old one, so the real chooser still appears.
    const auto chooser = *theModules->find<Route<>::Factory>(ROUTE_DOUBLE_MODE_NODE.name);
    ROUTE_DOUBLE_MODE_NODE.fill([&heard, chooser] {
        heard.emplace_back(ROUTE_DOUBLE_MODE_NODE.layerName);
        return chooser();
    });
    addEvent(GameEvents::EVENT_FRAME_INIT_COMPLETE, listener, [&heard] { heard.push_back("frame"); });
    app.run("server table drop\nwait 6\n");
    const std::vector<std::string> expected{"start", "doubleScene", "frame"};
    // Entries may have gathered before the drop, so only the last three are compared; this check
    // keeps end() - 3 within the vector.
    ASSERT_GE(heard.size(), expected.size());
    EXPECT_EQ(std::vector(heard.end() - 3, heard.end()), expected);
    EXPECT_TRUE(theGameData->isGameStart());
}

// The doubling chooser stands at the middle of the screen, and 80 higher over a hand in stacks.
TEST_F(TableHandlersTest, TheDoublingChooserStandsAtTheMiddleOfTheScreen) {
    app.run("server wealth 19999\nurl rodive://goto_room?roomid=1012\nuntil start_btn 10\ntap start_btn\n"
            "until btn_double 30\n");
    for (const float rise : {0.f, DoubleModeNode::STACKED_RISE}) {
        while (theGameData->isStackType() != (rise > 0)) theGameData->changeSort();
        // The chooser is opened again in each round, after the sort is set, because its height
        // depends on whether the hand is in stacks.
        ROUTE_DOUBLE_MODE_NODE.open();
        app.frame();
        const Node* chooser = Driver::find(ROUTE_DOUBLE_MODE_NODE.layerName);
        ASSERT_NE(chooser, nullptr);
        // The node's own origin is taken into world space, so that the offsets of its parents
        // count towards the place.
        const Vec2 place = chooser->convertToWorldSpace(Vec2{0, 0});
        EXPECT_EQ(place, (theDirector->center() + Vec2{0, rise})) << place.x << " " << place.y;
    }
}

TEST_F(TableHandlersTest, TheLocalPlayersReadyClearsTheLastHandBeforeTheSeatsHearOfIt) {
    seat(1011);
    app.run("gone sort_btn 600\nwait 2\n");
    const auto placesKept = [] {
        return std::ranges::any_of(ALL_VIEWS, [](ViewSeat view) { return theGameData->rank(view) != 0; });
    };
    // Without places left from the last hand, the check inside the listener would pass with
    // nothing cleared.
    ASSERT_TRUE(placesKept());
    // Three outcomes are kept apart: empty if no ready was heard for the local player, false if
    // the views heard it with places still standing, true if they were cleared first. Looking
    // after the event would not tell the last two apart.
    std::optional<bool> clearedFirst;
    addEvent(GameEvents::EVENT_USER_READY, ear, [&clearedFirst, placesKept](ViewSeat view) {
        if (view == MY_VIEW) clearedFirst = !placesKept();
    });
    app.run("server table ready\nwait 0.5\n");
    EXPECT_EQ(clearedFirst, true);
}

// Over a whole hand: a seat is warned once, by the play that first leaves it ten cards or fewer, and whenever a
// play or a pass hands the turn to the local player his hints are in place before the views hear of it.
TEST_F(TableHandlersTest, AHandWarnsEachSeatOnceAndHintsBeforeTheTurnIsAnnounced) {
    seat(1011);
    PerView<int> warnings{};
    PerView<int> before{};
    // Holds each seat's count as it stood before its next play; the listener needs it because the
    // table already gives the lowered count when the event arrives.
    for (ViewSeat view : ALL_VIEWS) before[view] = theGameData->handCardsCount(view);
    int myTurns = 0;
    // Runs inside the events, at the moment the views would read the hints. Both flags must agree
    // with each other and with the list: true with at least one hint, false with an empty one.
    const auto hintsInPlace = [&myTurns] {
        if (theGameData->curView() != MY_VIEW) return;
        ++myTurns;
        EXPECT_EQ(theGameData->isHaveResult(), theGameData->getIsHaveResult());
        EXPECT_EQ(theGameData->isHaveResult(), !theGameData->getTipResult().empty());
    };
    addEvent(GameEvents::GAME_EVENT_OUT_CARD, ear, [&](ViewSeat view, CardType, const CardList&, bool, bool warning) {
        const int left = theGameData->handCardsCount(view);
        // A warning belongs to the play that crosses the line. With a warning count of 10, going
        // from 12 to 9 warns, while 9 to 5 does not, as the seat was already below.
        EXPECT_EQ(warning, before[view] > theGameData->getWarningCount() && left <= theGameData->getWarningCount())
            << number(view) << " down to " << left;
        warnings[view] += warning;
        before[view] = left;
        hintsInPlace();
    });
    addEvent(GameEvents::GAME_EVENT_PASS, ear, [&](ViewSeat, ViewSeat) { hintsInPlace(); });
    app.run("gone sort_btn 600\n");
    for (ViewSeat view : ALL_VIEWS) EXPECT_LE(warnings[view], 1) << number(view);
    EXPECT_GT(std::ranges::count(warnings.values, 1), 0);  // someone went out, so someone was warned
    // Guards against a hand in which the turn never came to the local player, when the checks on
    // the hints would not have run at all.
    EXPECT_GT(myTurns, 0);
}

// The booking of a hand reaches every seat: each balance moves by its score (the fee taken) and contribution, and the
// seat panel shows the new balance.
TEST_F(TableHandlersTest, EverySeatShowsItsBalanceAfterTheHand) {
    seat(1011);
    PerView<Money> before{};
    for (ViewSeat view : ALL_VIEWS) before[view] = theGameData->getGameUser(view)->GetWealth();
    std::optional<ResultData> result;
    addEvent(GameEvents::GAME_EVENT_GAME_END, ear, [&result](const ResultData& items) { result = items; });
    app.run("gone sort_btn 600\nwait 2\n");
    ASSERT_TRUE(result);
    for (ViewSeat view : ALL_VIEWS) {
        const GameUser* user = theGameData->getGameUser(view);
        ASSERT_NE(user, nullptr);
        const ResultDataItem& item = (*result)[view];
        // For example, 20000 with a score of 1200 and a contribution of -40 must end at 21160, a
        // change of 1160.
        EXPECT_EQ(user->GetWealth() - before[view], item.score + item.contribution) << number(view);
        // For the local player only the balance is checked; the panel's text is compared for the
        // other seats.
        if (view == MY_VIEW) continue;
        // The expected text goes through the same shortening as the panel's, so 21160 is looked
        // for as "2.11万".
        const SeatAmount shown = seatAmount(user->GetWealth());
        const auto* text =
            dynamic_cast<const Text*>(Driver::find(format("player_{}_layout/wealth_text", number(view))));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), shown.text + shown.unit) << number(view);
    }
}

}  // namespace
}  // namespace qx::game
