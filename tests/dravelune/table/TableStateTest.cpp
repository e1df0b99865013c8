// The table state at a real table of the local rooms: what it makes of the web answers, the rejoin of a hand, the
// side a multiplier belongs to, and the hints of a new hand.
#include "apisdk/MApiOutput.h"
#include "dravelune/models/core/GameClient.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameEvents.h"
#include "dravelune/views/GameLayer.h"
#include "dravelune/views/GameScene.h"
#include "dravelune/views/clock/ClockNode.h"
#include "dravelune/views/hand/CardClearUpManage.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEventMgr.h"
#include "support/AppTest.h"

namespace qx::game {
namespace {

class TableStateTest : public LoggedInTest {
protected:
    void seat(int roomId) {
        app.run(format("server wealth 20000\nurl rodive://goto_room?roomid={}\nuntil GameScene 10\n"
                       "server table ready\nuntil sort_btn 30\n",
                       roomId));
    }
    static GameLayer* table() { return dynamic_cast<GameLayer*>(Driver::find("GameLayer")); }
};

TEST_F(TableStateTest, ADrawCountsOnlyWhenTheServiceSaysSo) {
    seat(1011);
    theGameData->setLotteryCount(2);
    MApiOutput refused;
    refused.code = 500;
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_LOTTERY_BTN_CLICK, true, refused);
    EXPECT_EQ(theGameData->getLotteryCount(), 2);
    MApiOutput drawn;
    drawn.code = MApiOutput::CODE_OK;
    drawn.success = true;
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_LOTTERY_BTN_CLICK, true, drawn);
    EXPECT_EQ(theGameData->getLotteryCount(), 1);
}

// The dealer plays for a dropped player only while he is away; auto-play that he chose himself outlasts the drop.
TEST_F(TableStateTest, ARejoiningPlayerStillHoldingCardsPlaysThemHimself) {
    seat(1203);
    app.run("until out_btn 60\nserver table drop\nwait 8\nuntil sort_btn 30\n");
    ASSERT_TRUE(theGameData->isGameStart());
    EXPECT_FALSE(theGameData->getReplaceFriend());
    EXPECT_TRUE(table()->handView(MY_VIEW)->isCardViewEnabled());
    EXPECT_FALSE(theGameData->isTrustee(MY_VIEW));
    EXPECT_FALSE(shown("delegate_cancel_img"));
    app.run(
        "tap menu_btn\ntap trustee_btn\nuntil delegate_cancel_img 10\nserver table drop\nwait 8\nuntil sort_btn 30\n");
    ASSERT_TRUE(theGameData->isGameStart());
    EXPECT_TRUE(theGameData->isTrustee(MY_VIEW));
    EXPECT_TRUE(shown("delegate_cancel_img"));
}

// A seat's auto-play mark is the hand's: it goes with the result, and the dealer tells the next hand again.
TEST_F(TableStateTest, TheAutoPlayMarkEndsWithTheHand) {
    seat(1011);
    app.run("until out_btn 60\ntap menu_btn\ntap trustee_btn\nuntil player_1_layout/delegate_img 10\n"
            "gone sort_btn 900\n");
    EXPECT_FALSE(shown("player_1_layout/delegate_img"));
    EXPECT_FALSE(shown("delegate_cancel_img"));
}

// A tip and the table's own notices each keep their own times: a tip posted while the count of the hand's bombs
// rests comes to rest over it, and neither goes early; the name on the felt stays aside until both have gone.
TEST_F(TableStateTest, ATipAndTheBombCountKeepTheirOwnTimes) {
    app.run("server wealth 20000\nserver deal 2s 2s 2h 2h 2d 2d 2c 2c\nurl rodive://goto_room?roomid=1011\n"
            "until GameScene 10\nserver table ready\nuntil image_bombcount 40\nwait 0.5\n");
    const Node* mark = Driver::find("table_mark_img");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->opacity(), 0) << "the name on the felt steps aside for the bomb count too";
    postEvent(GameEvents::EVENT_SHOW_TIP, std::string("房间即将解散，请尽快完成本局"));
    app.wait(0.5);
    ASSERT_TRUE(shown("tip_bg_img"));
    ASSERT_TRUE(shown("image_bombcount")) << "the tip sent the count away";
    EXPECT_FALSE(Driver::find("tip_bg_img")->worldBox().intersects(Driver::find("image_bombcount")->worldBox()));
    // The count rests 1.5 s from 0.25 s after it showed; the tip fades 1.9 s after its post.
    app.wait(0.9);
    EXPECT_FALSE(shown("image_bombcount"));
    EXPECT_EQ(Driver::find("tip_bg_img")->opacity(), 255);
    EXPECT_EQ(mark->opacity(), 0) << "back while the tip rests";
    app.run("gone tip_bg_img 10\n");
    EXPECT_EQ(mark->opacity(), 255);
}

// The table fee keeps its whole time, 2.7 s, whatever comes meanwhile, and stands clear of where the count of the
// hand's bombs and a tip rest.
TEST_F(TableStateTest, TheTableFeeKeepsItsTimeBesideTheBombCountAndATip) {
    app.run("server wealth 20000\nserver deal 2s 2s 2h 2h 2d 2d 2c 2c\nurl rodive://goto_room?roomid=1011\n"
            "until GameScene 10\nserver table ready\nuntil img_tableCost 40\n");
    postEvent(GameEvents::EVENT_SHOW_TIP, std::string("房间即将解散，请尽快完成本局"));
    const auto resting = [] {
        std::vector<const Node*> found;
        if (shown("image_bombcount")) found.push_back(Driver::find("image_bombcount"));
        for (Node* child : theDirector->runningScene()->children())
            if (const Node* banner = child->seekChildByName("tip_bg_img");
                banner && banner->worldBox().center().y == theDirector->center().y + 140)
                found.push_back(banner);
        return found;
    };
    const Node* feeNode = Driver::find("img_tableCost");
    ASSERT_NE(feeNode, nullptr);
    double shownFor = 0;
    bool metCount = false;
    // In steps of whole frames.
    constexpr double STEP = 0.1;
    for (; shownFor < 5; shownFor += STEP) {
        app.wait(STEP);
        if (!feeNode->isVisible()) break;
        const Rect fee = feeNode->worldBox();
        if (shown("image_bombcount")) metCount = true;
        // Where they rest: a tip rising through the middle passes over everything there for a moment.
        for (const Node* other : resting()) EXPECT_FALSE(fee.intersects(other->worldBox())) << other->name();
    }
    // Found once it has begun to fade in.
    EXPECT_GT(shownFor, 2.3) << "the fee went early";
    EXPECT_LT(shownFor, 2.8);
    EXPECT_TRUE(metCount) << "the count came only once the fee had gone";
}

// A tip that stands in the tips zone as the deal ends, as the news of who holds the bright card, is read to its end,
// and the count of the hand's bombs comes meanwhile at its own time, 0.45 s after the deal's end.
TEST_F(TableStateTest, TheBombCountComesInItsOwnTimeUnderATipAtTheDealsEnd) {
    app.run("server wealth 20000\nserver deal 2s 2s 2h 2h 2d 2d 2c 2c\nurl rodive://goto_room?roomid=1011\n"
            "until GameScene 10\nserver table ready\n");
    for (int waited = 0; waited < 400 && table()->handView(MY_VIEW)->getCardCount() == 0; ++waited) app.wait(0.05);
    ASSERT_GT(table()->handView(MY_VIEW)->getCardCount(), 0) << "no deal";
    // The deal ends 1.35 s after it began, and the count comes 0.45 s later, 1.8 s after the deal began.
    app.wait(0.8);
    postEvent(GameEvents::EVENT_SHOW_TIP, std::string("“小满”抓到两张亮牌，位置保持不变"));
    app.wait(1.4);
    ASSERT_TRUE(shown("tip_bg_img"));
    EXPECT_EQ(Driver::find("tip_bg_img")->opacity(), 255) << "the count cut the tip short";
    EXPECT_TRUE(shown("image_bombcount")) << "the count waited for the tip";
}

// A tip never replaces another: two posted 0.2 s apart both rise and rest, each for its own time.
TEST_F(TableStateTest, TwoTipsInQuickSuccessionBothStand) {
    seat(1011);
    const auto tips = [] {
        std::vector<const Node*> shown;
        for (Node* child : theDirector->runningScene()->children())
            if (const Node* banner = child->seekChildByName("tip_bg_img"); banner && banner->opacity() == 255)
                shown.push_back(banner);
        return shown;
    };
    postEvent(GameEvents::EVENT_SHOW_TIP, std::string("购买道具失败，请稍后再试"));
    app.wait(0.2);
    postEvent(GameEvents::EVENT_SHOW_TIP, std::string("您今日的禁言次数已用完"));
    app.wait(0.5);
    EXPECT_EQ(tips().size(), 2u) << "the second tip sent the first away";
    // The first fades 1.9 s after it was posted, the second 0.2 s later.
    app.wait(1.3);
    EXPECT_EQ(tips().size(), 1u) << "the tips do not keep their own times";
}

// Each kind of tip rises from the middle of the screen by its own height, over a hand in rows and in stacks; over
// stacks a notice comes to rest just over the raised play buttons, which stay in sight and in reach.
TEST_F(TableStateTest, TipsRiseFromTheMiddleOfTheScreen) {
    seat(1011);
    app.run("until out_btn 60\ngone tip_bg_img 10\n");
    const struct {
        const TableEvent<const std::string&>* event;
        const char* banner;
        float rise;
    } kinds[] = {{&GameEvents::EVENT_SHOW_TIP, "tip_bg_img", 140},
                 {&GameEvents::EVENT_ROOMLEVEL_SHOW_TIP, "img_gameadvancetip", 140},
                 {&GameEvents::TIP_EVENT_ZAN, "Img_tip", 100}};
    for (const bool stacked : {false, true}) {
        if (theGameData->isStackType() != stacked) app.run("tap sort_btn\nwait 0.5\n");
        ASSERT_EQ(theGameData->isStackType(), stacked);
        for (const auto& kind : kinds) {
            SCOPED_TRACE(format("{} {}", kind.banner, stacked ? "stacks" : "rows"));
            postEvent(*kind.event, std::string("购买道具失败，请稍后再试"));
            app.wait(0.5);
            const Node* banner = Driver::find(kind.banner);
            ASSERT_NE(banner, nullptr);
            const Vec2 rest = banner->parent()->convertToWorldSpace(banner->position());
            EXPECT_EQ(rest, theDirector->center() + Vec2(0, kind.rise)) << rest.x << " " << rest.y;
            // A notice may come during the player's turn; it leaves the play button's plate and title in sight.
            const Node* out = Driver::find("out_btn");
            if (stacked && kind.event == &GameEvents::EVENT_SHOW_TIP && out && out->isShown()) {
                const Rect button = out->worldBox();
                EXPECT_GT(banner->worldBox().y, button.y + button.height * 0.9f) << "the tip hides the play button";
            }
            app.run(format("gone {} 10\n", kind.banner));
        }
    }
}

// The count of the hand's bombs comes in from just past the window's right edge and rests 300 short of it, at 380.
TEST_F(TableStateTest, TheBombCountRestsThreeHundredShortOfTheRightEdge) {
    app.run("server wealth 20000\nserver deal 2s 2s 2h 2h 2d 2d 2c 2c\nurl rodive://goto_room?roomid=1011\n"
            "until GameScene 10\nserver table ready\nuntil image_bombcount 40\n");
    const Node* count = Driver::find("image_bombcount");
    ASSERT_NE(count, nullptr);
    const float width = theDirector->visibleSize().width;
    const Vec2 entering = count->parent()->convertToWorldSpace(count->position());
    EXPECT_GT(entering.x, width - 300) << "it slides in from the right";
    EXPECT_FLOAT_EQ(entering.y, 380);
    app.wait(0.4);
    const Vec2 resting = count->parent()->convertToWorldSpace(count->position());
    EXPECT_FLOAT_EQ(resting.x, width - 300);
    EXPECT_FLOAT_EQ(resting.y, 380);
}

// Back from a dropped connection, every seat shows what the table holds: the cards in hand, the trick on the table
// and the clock of the seat whose turn it is, which starts with its last play taken away.
TEST_F(TableStateTest, ARejoinRestoresTheHandTheTrickAndTheClock) {
    seat(1011);
    app.run("until out_btn 60\ntap tip_btn\ntap out_btn\nserver table drop\nwait 8\nuntil sort_btn 30\n");
    ASSERT_TRUE(theGameData->isGameStart());
    const GameClient* client = theGameData->getClient();
    ASSERT_NE(client, nullptr);
    std::size_t onTable = 0;
    for (ViewSeat view : ALL_VIEWS) {
        const Chair chair = theGameData->viewToChair(view);
        const std::size_t out = client->GetUserOutCards(chair).size();
        const std::size_t shown = view == theGameData->curView() ? 0 : out;
        EXPECT_EQ(static_cast<std::size_t>(table()->outView(view)->getCardCount()), shown) << number(view);
        onTable += shown;
    }
    EXPECT_GT(onTable, 0u) << "no trick to restore";
    EXPECT_EQ(table()->handView(MY_VIEW)->getCardCount(),
              static_cast<int>(client->GetUserHandCards(theGameData->viewToChair(MY_VIEW)).size()));
    EXPECT_TRUE(table()->clock()->isVisible());
}

TEST_F(TableStateTest, ABombOfThePartnerRaisesOurSide) {
    seat(1011);
    std::optional<DoubleAni> heard;
    Node* ear = scene()->add<Node>();
    addEvent(GameEvents::EVENT_PLAY_ANI, ear, [&heard](const PlayAniRequest& request) {
        if (const auto* figure = std::get_if<DoubleAni>(&request)) heard = *figure;
    });
    const Chair partner = theGameData->viewToChair(PARTNER_VIEW);
    postEvent(GameEvents::GAME_EVENT_UPDATE_BOMB_TIMES, BombTimesChange{2, 1, partner, 2, 1});
    ASSERT_TRUE(heard);
    EXPECT_TRUE(heard->localSide);
    EXPECT_EQ(heard->view, PARTNER_VIEW);
}

TEST_F(TableStateTest, ANewHandHintsNoGroupOfTheLastOne) {
    seat(1011);
    app.run("until out_btn 60\n");
    CardView* hand = table()->handView(MY_VIEW);
    hand->setCardsShoot(1, 2, true);
    postEvent(GameEvents::EVENT_CLICK_CLEARUP);
    ASSERT_EQ(theCardClearUpManage->getOpCount(), 1);
    app.run("gone sort_btn 600\nserver table ready\nuntil sort_btn 60\n");
    EXPECT_EQ(theCardClearUpManage->getOpCount(), 0);
    const CardList held = theGameData->getMyHandCard();
    for (const CardList& hint : theGameData->getTipResult()) EXPECT_TRUE(containsCards(held, hint));
}

// The score is told with the table's fee taken, so that the result's two figures make the whole change, in every
// play mode.
TEST_F(TableStateTest, AHandMovesTheBalanceByTheFiguresOfItsResult) {
    seat(1011);
    for (const int roomId : {1011, 1021, 1031, 1041}) {
        SCOPED_TRACE(roomId);
        if (theGameData->getRoomSession()->GetId() != roomId) {
            theGameData->switchRoom(roomId);
            app.run("wait 3\nuntil GameScene 10\nserver table ready\nuntil sort_btn 30\n");
        }
        const Money before = theGameData->getMyself()->GetWealth();
        std::optional<ResultDataItem> mine;
        Node* ear = scene()->add<Node>();
        addEvent(GameEvents::GAME_EVENT_GAME_END, ear, [&mine](const ResultData& result) { mine = result[MY_VIEW]; });
        app.run("gone sort_btn 600\nwait 2\n");
        ASSERT_TRUE(mine);
        EXPECT_NE(mine->score, 0);
        EXPECT_EQ(theGameData->getMyself()->GetWealth() - before, mine->score + mine->contribution);
        EXPECT_EQ(mine->score > 0, mine->isWin) << "a won hand gains more than the fee";
    }
}

// The tickets won at earlier tables are the player's as soon as he enters the room, before a table is found for
// him, and what he gains away from the table, as a quest's reward, shows at once.
TEST_F(TableStateTest, ASeatShowsTheBalancesAsTheyStand) {
    app.server("tickets 7");
    app.run("server wealth 20000\nurl rodive://goto_room?roomid=1011\nuntil GameScene 10\nuntil start_btn 10\n");
    EXPECT_TRUE(shown("ticket_atlas/\"7\""));
    app.run("server table ready\nuntil sort_btn 30\nserver wealth 25000\nwait 1\n");
    EXPECT_EQ(theGameData->getMyself()->GetTicket(), 7);
    EXPECT_EQ(theGameData->getMyself()->GetWealth(), 25000);
}

TEST_F(TableStateTest, ARoomSwitchBringsAFreshTableOfTheOtherRoom) {
    seat(1011);
    app.run("gone sort_btn 600\nwait 2\n");
    theGameData->switchRoom(1021);
    app.run("wait 3\nuntil GameScene 10\n");
    ASSERT_TRUE(theGameData);
    EXPECT_EQ(theGameData->getRoomSession()->GetId(), 1021);
    app.run("server table ready\nuntil sort_btn 30\n");
    EXPECT_EQ(theGameData->getRoomMode(), static_cast<int>(GameMode::HuoPin));
}

TEST_F(TableStateTest, ARefusedKickCostsNoKick) {
    app.server("vip 5");
    seat(1011);
    const int before = theGameData->getLastPlayerRestKickTimes();
    ASSERT_GT(before, 0);
    std::optional<int> atAnswer;
    Node* ear = scene()->add<Node>();
    addEvent(GameEvents::EVENT_KICK_PLAYER_RESULT, ear, [&atAnswer](UserId, UserId, KickPlayerResult result) {
        EXPECT_NE(result, KICK_PLAYER_SUCCESS);
        atAnswer = theGameData->getLastPlayerRestKickTimes();
    });
    // The room chooses the seats, so the kick is refused.
    theGameData->sendKickOutPlayer(theGameData->viewToChair(ViewSeat{2}));
    app.wait(1);
    ASSERT_TRUE(atAnswer);
    EXPECT_EQ(*atAnswer, before);
}

}  // namespace
}  // namespace qx::game
