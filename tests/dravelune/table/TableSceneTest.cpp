// The table scene: its pop-ups by name, the back key, the app links it takes while it is shown, a window that
// changes shape in the middle of a hand, the others' long plays and the turn clock on every shape, and the player's
// own balance with its add button, and the name on the felt under what stands over it before the deal.
#include "base/Loop.h"
#include "dravelune/views/GameData.h"
#include "dravelune/views/GameEvents.h"
#include "dravelune/views/GameLayer.h"
#include "dravelune/views/TableZones.h"
#include "dravelune/views/TableRoutes.h"
#include "dravelune/views/clock/ClockNode.h"
#include "dravelune/views/dialogs/SettingLayer.h"
#include "dravelune/views/hand/CardSprite.h"
#include "dravelune/views/hand/CardView.h"
#include "dravelune/views/seats/ChatLayer.h"
#include "dravelune/views/seats/PlayerLayer.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "hall/core/QxClientLogic.h"
#include "support/AppTest.h"

#include <map>
#include <numbers>
#include <set>

namespace qx::game {
namespace {

class TableSceneTest : public LoggedInTest {
protected:
    TableSceneTest() {
        app.run("server wealth 20000\nurl rodive://goto_room?roomid=1011\nuntil GameScene 10\n"
                "server table ready\nuntil sort_btn 30\n");
    }
    static int count(std::string_view name) {
        int found = 0;
        for (const Node* child : scene()->children()) found += child->name() == name;
        return found;
    }
};

// The play buttons stand across from the screen's centre by the game's offsets and over the cannot-beat panel by
// the sort's height, with the player's clock on the anchor between the first two, a little higher.
void expectActionsPlaced(GameLayer* table, float heightOverPanel) {
    const float centre = theDirector->visibleSize().width / 2;
    Node* panel = table->seekChildByName("no_card_layout");
    ASSERT_NE(panel, nullptr);
    const float row = panel->convertToWorldSpace({}).y + panel->anchorPoint().y * panel->contentSize().height +
                      heightOverPanel;
    for (const auto& [button, offset] :
         std::initializer_list<std::pair<const char*, float>>{{"pass_btn", -340}, {"tip_btn", 70}, {"out_btn", 340}}) {
        SCOPED_TRACE(button);
        const Rect box = Driver::find(button)->worldBox();
        EXPECT_NEAR(box.center().x - centre, offset, 0.5f);
        EXPECT_NEAR(box.center().y, row, 0.5f);
    }
    const Vec2 anchor = table->seekChildByName("clock_node")->convertToWorldSpace({});
    EXPECT_NEAR(anchor.x - centre, -125, 0.5f);
    const Vec2 clock = table->clock()->parent()->convertToWorldSpace(table->clock()->position());
    EXPECT_NEAR(clock.x, anchor.x, 0.5f);
    EXPECT_NEAR(clock.y, row + 10, 0.5f);
}

TEST_F(TableSceneTest, ThePlayButtonsStandAtTheirOffsetsOverAHandInRows) {
    app.run("until out_btn 60\n");
    auto* table = dynamic_cast<GameLayer*>(Driver::find("GameLayer"));
    ASSERT_NE(table, nullptr);
    ASSERT_FALSE(theGameData->isStackType());
    for (const int width : {1024, 1820}) {
        app.run(format("resize {}\nwait 0.5\n", width));
        SCOPED_TRACE(width);
        expectActionsPlaced(table, 270);
    }
}

// Over stacks the row stands higher; on a narrow table the side seats rise clear of its ends.
TEST_F(TableSceneTest, ThePlayButtonsStandHigherOverAHandInStacks) {
    app.run("tap sort_btn\nwait 0.5\nuntil out_btn 60\n");
    auto* table = dynamic_cast<GameLayer*>(Driver::find("GameLayer"));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(theGameData->isStackType());
    for (const int width : {1820, 1024}) {
        app.run(format("resize {}\nwait 0.5\n", width));
        SCOPED_TRACE(width);
        expectActionsPlaced(table, 404);
        const auto* hand = dynamic_cast<const CardView*>(Driver::find("player_1_node/handcard_layout")->children().front());
        ASSERT_NE(hand, nullptr);
        EXPECT_LE(hand->getMaxWidth(), float(width) - 150) << "the hand is at most the screen less 150 wide";
        for (const char* part : {"player_2_layout/face_img", "player_2_layout/name_text", "player_4_layout/face_img",
                                 "player_4_layout/name_text"})
            for (const char* button : {"pass_btn", "out_btn"})
                EXPECT_FALSE(Driver::find(part)->worldBox().intersects(Driver::find(button)->worldBox()))
                    << button << " meets " << part;
    }
}

Rect inscribedSquare(const Rect& box) {
    const float side = std::min(box.width, box.height) / std::numbers::sqrt2_v<float>;
    return {box.center().x - side / 2, box.center().y - side / 2, side, side};
}

// The quest pack stands at the right edge, 200 under the top, in both sorts and at every width; where the side seats
// rise over stacks the right one steps down out of its way, under the row's end, and the chat button under it.
TEST_F(TableSceneTest, TheQuestPackKeepsToTheRightEdgeWithNoSeatUnderIt) {
    app.run("until out_btn 60\n");
    for (const bool stacks : {false, true}) {
        if (stacks) app.run("tap sort_btn\nwait 0.5\n");
        ASSERT_EQ(theGameData->isStackType(), stacks);
        for (const int width : {1024, 1100, 1364, 1820}) {
            app.run(format("resize {}\nwait 0.5\n", width));
            SCOPED_TRACE(format("{} wide, {}", width, stacks ? "stacks" : "rows"));
            const Node* quests = Driver::find("TaskProgressNode");
            ASSERT_NE(quests, nullptr);
            EXPECT_FLOAT_EQ(quests->convertToWorldSpace({}).x, static_cast<float>(width));
            EXPECT_FLOAT_EQ(quests->convertToWorldSpace({}).y, 768 - 200);
            const Rect pack = zones::drawnBox(quests);
            ASSERT_GT(pack.width, 0);
            const Rect chat = Driver::find("chat_btn")->worldBox();
            for (const char* seat : {"player_2_layout", "player_3_layout", "player_4_layout"})
                for (const char* part : {"face_img", "name_text", "cards_img"}) {
                    const std::string name = format("{}/{}", seat, part);
                    Rect box = Driver::find(name)->worldBox();
                    // A face is round: the corners of its box are bare felt.
                    if (part == std::string_view("face_img")) box = inscribedSquare(box);
                    EXPECT_FALSE(box.intersects(pack)) << "the quest pack lies over " << name;
                    EXPECT_FALSE(box.intersects(chat)) << "the chat button lies over " << name;
                }
        }
    }
}

// Stepped down beside the hand, the right seat shows its finishing place over its face, clear of the hand's cards, the
// play buttons and the seat's own face, name and count.
TEST_F(TableSceneTest, TheSteppedDownRightSeatsPlaceStandsClearOfTheHand) {
    app.run("resize 1024\nwait 0.5\ntap sort_btn\nwait 0.5\nuntil out_btn 60\n");
    ASSERT_TRUE(zones::rightSeatLowered(theGameData->isStackType()));
    postEvent(GameEvents::GAME_EVENT_UPDATE_RANK, zones::RIGHT_SEAT, 1);
    app.run("wait 2\n");
    const Node* place = Driver::find("player_2_layout/you_node");
    ASSERT_TRUE(place && !place->children().empty()) << "no place shown";
    const Rect box = zones::drawnBox(place);
    auto* table = dynamic_cast<GameLayer*>(Driver::find("GameLayer"));
    ASSERT_NE(table, nullptr);
    for (const CardSprite* card : table->handView(MY_VIEW)->getAllCardSprites())
        EXPECT_FALSE(box.intersects(card->worldBox())) << "the place lies on the hand";
    for (const char* part : {"out_btn", "player_2_layout/face_img", "player_2_layout/name_text",
                             "player_2_layout/cards_img"})
        EXPECT_FALSE(box.intersects(Driver::find(part)->worldBox())) << part;
}

// At a narrow table the side seats rise over a hand in stacks, with the multipliers' panel moving beside the left one:
// as the player changes the sort they glide there and back, as the re-laid hand does, rather than jump.
TEST_F(TableSceneTest, TheSideSeatsGlideAsTheSortChangesAtANarrowTable) {
    app.run("resize 1024\nwait 0.5\n");
    const auto heights = [] {
        return std::pair{Driver::find("player_4_layout/face_img")->worldBox().center().y,
                         Driver::find("info_img")->worldBox().x};
    };
    constexpr float RISE = zones::RISEN_SIDE_SEAT_Y - zones::SIDE_SEAT_Y;
    const auto [lowFace, outerPanel] = heights();
    app.run("tap sort_btn\n");
    app.frame();
    const auto [movingFace, movingPanel] = heights();
    EXPECT_LT(movingFace, lowFace + RISE) << "the left seat jumped up";
    EXPECT_LT(movingPanel, outerPanel + zones::SIDE_SEAT_WIDTH) << "the multipliers' panel jumped aside";
    app.run("wait 0.5\n");
    const auto [risenFace, innerPanel] = heights();
    EXPECT_FLOAT_EQ(risenFace, lowFace + RISE);
    EXPECT_FLOAT_EQ(innerPanel, outerPanel + zones::SIDE_SEAT_WIDTH);
    EXPECT_LT(lowFace, movingFace);
}

TEST_F(TableSceneTest, TheTableFollowsTheWindowToEveryShape) {
    app.run("until out_btn 60\n");
    auto* table = dynamic_cast<GameLayer*>(Driver::find("GameLayer"));
    ASSERT_NE(table, nullptr);
    for (const int width : {1820, 1024, 1364}) {
        app.run(format("resize {}\nwait 0.5\n", width));
        SCOPED_TRACE(width);
        const Node* quests = Driver::find("TaskProgressNode");
        ASSERT_NE(quests, nullptr);
        EXPECT_FLOAT_EQ(quests->convertToWorldSpace({}).x, static_cast<float>(width))
            << "the quest panel left the edge";
        for (const CardSprite* card : table->handView(MY_VIEW)->getAllCardSprites()) {
            EXPECT_GE(card->worldBox().x, 0);
            EXPECT_LE(card->worldBox().right(), static_cast<float>(width));
        }
        const float clock = Driver::find("clock_img")->worldBox().center().x;
        EXPECT_GT(clock, Driver::find("pass_btn")->worldBox().right()) << "the clock covers a button";
        EXPECT_LT(clock, Driver::find("tip_btn")->worldBox().x);
    }
}

Rect cardsBox(const CardView* view) {
    std::optional<Rect> box;
    for (const CardSprite* card : view->getAllCardSprites()) {
        const Rect one = card->worldBox();
        if (!box) box = one;
        const float left = std::min(box->x, one.x), bottom = std::min(box->y, one.y);
        box = Rect(left, bottom, std::max(box->right(), one.right()) - left, std::max(box->top(), one.top()) - bottom);
    }
    return box.value_or(Rect{});
}

std::string describe(const Rect& box) { return format("({}, {}) to ({}, {})", box.x, box.y, box.right(), box.top()); }

// How far down from a card's top its rank and suit are drawn, and the step of a play's rows that shows them.
constexpr float RANK_CORNER = 50;
constexpr float ROW_STEP = 40;
// How much of a card's width its rank and suit take from its left edge.
constexpr float RANK_SHARE = 0.29f;

// A three-link as long as a whole hand, the longest play there is; a hand's leftovers are no longer.
CardList longestPlay(int count) {
    CardList cards;
    for (int i = 0; i < count; ++i) cards.push_back(CardByte(((i % 3) + 1) << 4 | (3 + i / 3)));
    return cards;
}

TEST_F(TableSceneTest, TheOthersLongestPlaysKeepApartAndClearOfTheBadges) {
    auto* table = dynamic_cast<GameLayer*>(Driver::find("GameLayer"));
    ASSERT_NE(table, nullptr);
    for (const int width : {1024, 1364, 1820}) {
        app.run(format("resize {}\nwait 0.5\n", width));
        // The table's middle band, where its notices show.
        const Rect band{0, zones::tipsY(false) - zones::TIPS_HALF_HEIGHT, static_cast<float>(width),
                        2 * zones::TIPS_HALF_HEIGHT};
        std::vector<std::pair<std::string, Rect>> badges;
        for (const char* seat : {"player_2_layout", "player_3_layout", "player_4_layout"}) {
            badges.emplace_back(seat + std::string(" name"),
                                Driver::find(format("{}/name_text", seat))->parent()->worldBox());
            if (std::string_view(seat) != "player_3_layout") {
                badges.emplace_back(seat + std::string(" face"), Driver::find(format("{}/face_img", seat))->worldBox());
                badges.emplace_back(seat + std::string(" count"),
                                    Driver::find(format("{}/cards_img", seat))->worldBox());
            }
        }
        for (const int count : {5, 14, 27}) {
            SCOPED_TRACE(format("{} wide, {} cards", width, count));
            // Laid straight where they go, before the hand at the table plays on.
            const auto layPlays = [&] {
                for (ViewSeat view : ALL_VIEWS) {
                    table->outView(view)->setMoveAnimationEnable(false);
                    table->outView(view)->setCards(longestPlay(view == MY_VIEW ? 5 : count));
                }
            };
            layPlays();
            PerView<Rect> plays;
            for (ViewSeat view : OTHER_VIEWS) plays[view] = cardsBox(table->outView(view));
            // The band lies under the others' plays, which keep clear of it and show every row's ranks whole.
            // A play too long for its room at full size is drawn smaller, so that its cards still step apart
            // by their ranks' width.
            for (ViewSeat view : OTHER_VIEWS) {
                const float shrunk = table->outView(view)->scale();
                std::map<float, std::vector<Rect>> rows;
                for (const CardSprite* card : table->outView(view)->getAllCardSprites())
                    rows[std::round(card->worldBox().top())].push_back(card->worldBox());
                for (auto row = rows.begin(); std::next(row) != rows.end(); ++row)
                    EXPECT_GE(std::next(row)->first - row->first, std::round(ROW_STEP * shrunk) - 1)
                        << "tight rows at " << number(view);
                for (auto& [top, cards] : rows) {
                    std::ranges::sort(cards, {}, &Rect::x);
                    for (std::size_t i = 1; i < cards.size(); ++i)
                        EXPECT_GE(cards[i].x - cards[i - 1].x, cards[i].width * RANK_SHARE)
                            << "ranks squeezed at " << number(view) << " in the row at " << top;
                }
                EXPECT_FALSE(plays[view].intersects(band))
                    << "the band at " << describe(band) << " lies on the play of " << number(view) << " at "
                    << describe(plays[view]);
            }
            for (const auto& [one, other] : {std::pair{2, 3}, std::pair{3, 4}, std::pair{2, 4}})
                EXPECT_FALSE(plays[ViewSeat(one)].intersects(plays[ViewSeat(other)]))
                    << one << " at " << describe(plays[ViewSeat(one)]) << ", " << other << " at "
                    << describe(plays[ViewSeat(other)]);
            for (ViewSeat view : OTHER_VIEWS) {
                EXPECT_GE(plays[view].y, cardsBox(table->outView(MY_VIEW)).top()) << number(view);
                for (const auto& [name, badge] : badges)
                    EXPECT_FALSE(plays[view].intersects(badge)) << number(view) << " covers " << name;
            }
            // Another seat's clock stands, at full size, where its plays begin: whichever clock starts its turn, the
            // seat's previous play goes, and the trick's other plays stay clear of the clock.
            for (ViewSeat turn : OTHER_VIEWS)
                for (const bool fallback : {false, true}) {
                    layPlays();
                    if (fallback)
                        table->startFallbackClock(turn);
                    else
                        table->startOutCardTimer(15, turn);
                    const Rect clock = table->clock()->seekChildByName("clock_img")->worldBox();
                    const Vec2 place = table->clock()->parent()->convertToWorldSpace(table->clock()->position());
                    const Node* plays = Driver::find(format("player_{}_node/outcard_layout", number(turn)));
                    ASSERT_NE(plays, nullptr);
                    EXPECT_EQ(place, plays->convertToWorldSpace({})) << "the clock at " << number(turn);
                    EXPECT_FLOAT_EQ(table->clock()->scale(), 1) << "the clock at " << number(turn);
                    for (ViewSeat view : ALL_VIEWS) {
                        if (table->outView(view)->getCardCount() == 0) continue;
                        EXPECT_FALSE(cardsBox(table->outView(view)).intersects(clock))
                            << (fallback ? "the fallback clock at " : "the clock at ") << number(turn) << ", at "
                            << describe(clock) << ", covers the play of " << number(view);
                    }
                }
        }
    }
}

// The player leads with his hand in stacks, eight 2s making the tallest column there is.
class StackedTableTest : public LoggedInTest {
protected:
    StackedTableTest() {
        app.run("server wealth 20000\nurl rodive://goto_room?roomid=1011\nuntil GameScene 10\n"
                "server deal lead 2s 2s 2h 2h 2d 2d 2c 2c As Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s\n"
                "server table ready\nuntil sort_btn 30\ntap sort_btn\nuntil out_btn 60\n");
    }
};

// The tall stacks push the actions up into the middle of the table, where its band, the player's clock and the
// others' plays must still keep apart and leave every row's ranks to be read.
TEST_F(StackedTableTest, TheMiddleOfTheTableKeepsItsZonesOverATallStack) {
    auto* table = dynamic_cast<GameLayer*>(Driver::find("GameLayer"));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(theGameData->isStackType());
    for (const int width : {1024, 1100, 1364, 1820}) {
        app.run(format("resize {}\nwait 0.5\n", width));
        SCOPED_TRACE(width);
        const Rect tips{0, zones::tipsY(true) - zones::tipsHalfHeight(true), static_cast<float>(width),
                        2 * zones::tipsHalfHeight(true)};
        const Rect clock = table->clock()->seekChildByName("clock_img")->worldBox();
        const Rect hand = cardsBox(table->handView(MY_VIEW));
        std::vector<std::pair<std::string, Rect>> actions{{"the clock", clock}};
        for (const char* button : {"pass_btn", "tip_btn", "out_btn"})
            actions.emplace_back(button, Driver::find(button)->worldBox());
        EXPECT_GT(tips.y, hand.top()) << "the band lies on the stacks";
        for (const auto& [name, box] : actions) {
            EXPECT_GT(box.y, hand.top()) << name << " at " << describe(box) << " lies on the stacks at "
                                         << describe(hand);
            EXPECT_FALSE(box.intersects(tips))
                << name << " at " << describe(box) << " meets the band at " << describe(tips);
        }
        for (const int count : {5, 14, 27}) {
            SCOPED_TRACE(format("{} cards", count));
            for (ViewSeat view : OTHER_VIEWS) {
                table->outView(view)->setMoveAnimationEnable(false);
                table->outView(view)->setCards(longestPlay(count));
            }
            for (ViewSeat view : OTHER_VIEWS) {
                const Rect plays = cardsBox(table->outView(view));
                float lowestRow = plays.top();
                for (const CardSprite* card : table->outView(view)->getAllCardSprites())
                    lowestRow = std::min(lowestRow, card->worldBox().top());
                EXPECT_FALSE(plays.intersects(tips))
                    << "the band at " << describe(tips) << " lies on the play of " << number(view);
                if (plays.x < clock.right() && clock.x < plays.right()) {
                    EXPECT_GE(lowestRow - RANK_CORNER * table->outView(view)->scale(), clock.top())
                        << "the clock at " << describe(clock) << " hides the ranks of " << number(view);
                }
            }
        }
    }
}

// The widest hand in stacks: every rank and both jokers, fifteen stacks.
class WidestStacksTest : public LoggedInTest {
protected:
    WidestStacksTest() {
        app.run("server wealth 20000\nurl rodive://goto_room?roomid=1011\nuntil GameScene 10\n"
                "server deal lead bj sj As Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s Ah Kh Qh Jh 10h 9h 8h 7h 6h 5h 4h 3h\n"
                "server table ready\nuntil sort_btn 30\nuntil out_btn 60\n");
    }
};

// Over stacks the hand is drawn at the size it has in rows; its widest stacks still keep inside the screen less 150,
// clear of the tool buttons, the side seats and the chat button, and under the play buttons, each stack's rank in
// sight beside the next.
TEST_F(WidestStacksTest, AHandInStacksKeepsItsSizeAndFitsBesideTheSeatsAndUnderTheButtons) {
    auto* table = dynamic_cast<GameLayer*>(Driver::find("GameLayer"));
    ASSERT_NE(table, nullptr);
    const Node* holder = Driver::find("player_1_node/handcard_layout");
    ASSERT_NE(holder, nullptr);
    EXPECT_FLOAT_EQ(holder->scale(), 0.95f) << "in rows";
    app.run("tap sort_btn\nwait 0.5\n");
    ASSERT_TRUE(theGameData->isStackType());
    const CardView* hand = table->handView(MY_VIEW);
    ASSERT_EQ(hand->getColumns().size(), 15u);
    for (const int width : {1024, 1100, 1364, 1820}) {
        app.run(format("resize {}\nwait 0.5\n", width));
        SCOPED_TRACE(width);
        EXPECT_FLOAT_EQ(holder->scale(), 0.95f) << "in stacks";
        EXPECT_LE(hand->getMaxWidth(), float(width) - 150);
        const Rect cards = cardsBox(hand);
        EXPECT_GE(cards.x, 0);
        EXPECT_LE(cards.right(), float(width));
        EXPECT_GE(cards.y, 0);
        for (const char* button : {"pass_btn", "tip_btn", "out_btn"})
            EXPECT_LT(cards.top(), Driver::find(button)->worldBox().y) << "the stacks reach " << button;
        for (const char* part :
             {"sort_btn", "lipai_btn", "chat_btn", "player_2_layout/face_img", "player_2_layout/name_text",
              "player_2_layout/cards_img", "player_4_layout/face_img", "player_4_layout/name_text",
              "player_4_layout/cards_img"}) {
            const Node* node = Driver::find(part);
            if (!node) continue;
            EXPECT_FALSE(cards.intersects(node->worldBox()))
                << "the hand at " << describe(cards) << " meets " << part << " at " << describe(node->worldBox());
        }
        const auto& columns = hand->getColumns();
        for (std::size_t i = 1; i < columns.size(); ++i) {
            const Rect before = columns[i - 1].back()->worldBox(), next = columns[i].back()->worldBox();
            EXPECT_GE(next.x - before.x, RANK_SHARE * before.width) << "stack " << i + 1 << " hides the rank of " << i;
        }
    }
}

// The name on the felt lies on the tips' way, and would show around a banner's edges: it steps aside while any
// tip rests there, also when a second sends the first away, and comes back when the last one fades.
TEST_F(TableSceneTest, TheNameOnTheFeltStepsAsideWhileATipRests) {
    const Node* mark = Driver::find("table_mark_img");
    ASSERT_NE(mark, nullptr);
    app.run("gone tip_bg_img 10\ngone image_bombcount 10\ngone img_tableCost 10\nwait 0.5\n");
    EXPECT_EQ(mark->opacity(), 255);
    postEvent(GameEvents::EVENT_SHOW_TIP, std::string("房间即将解散，请尽快完成本局"));
    app.wait(1);
    EXPECT_EQ(mark->opacity(), 0);
    postEvent(GameEvents::EVENT_SHOW_TIP, std::string("购买道具失败，请稍后再试"));
    app.wait(1);
    EXPECT_EQ(mark->opacity(), 0) << "back while the second tip rests";
    app.run("gone tip_bg_img 10\n");
    EXPECT_EQ(mark->opacity(), 255);
}

TEST_F(TableSceneTest, APopUpOfTheSameNameReplacesTheOpenOne) {
    ROUTE_TABLE_SETTING_LAYER.open();
    app.frame();
    ROUTE_TABLE_SETTING_LAYER.open();
    app.frame();
    EXPECT_EQ(count("setting_layer"), 1);
    EXPECT_TRUE(shown("SettingLayer"));
}

TEST_F(TableSceneTest, TheBackKeyLeavesTheTableAsItIs) {
    app.back();
    app.wait(1);
    EXPECT_TRUE(shown("GameScene"));
    EXPECT_FALSE(shown("MessageBoxLayer"));
    EXPECT_TRUE(theGameData->isGameStart());
}

TEST_F(TableSceneTest, ALinkToARoomStandsThePlayerUpInstead) {
    theQxClientLogic->processAppUrl("rodive://goto_room?roomid=1021");
    EXPECT_TRUE(theGameData->getIsAllowQuit());
    // During the hand the room keeps him seated.
    app.wait(1);
    EXPECT_TRUE(shown("GameScene"));
    EXPECT_EQ(theGameData->getRoomSession()->GetId(), 1011);
    app.run("gone sort_btn 600\n");
    // The result popup, which would clear the hand's end, is the seats' part.
    theGameData->setGameEnding(false);
    theQxClientLogic->processAppUrl("rodive://goto_room?roomid=1021");
    app.run("wait 2\nlogged \"HallScene\"\n");
}

// Over a whole hand, a trick's last pass clears the table at once: every seat's pass mark and play go, and the
// leader's clock starts on his empty seat.
TEST_F(TableSceneTest, ATricksLastPassClearsTheTableAndStartsTheLeadersClock) {
    Node* ear = scene()->add<Node>();
    int tricks = 0;
    addEvent(GameEvents::GAME_EVENT_PASS, ear, [&](ViewSeat, ViewSeat next) {
        if (theGameData->getTurnWinViewId() != ViewSeat::INVALID) return;
        ++tricks;
        // Once every view has heard of it.
        theLoop->post(ear, [next] {
            const auto* table = dynamic_cast<GameLayer*>(Driver::find("GameLayer"));
            ASSERT_NE(table, nullptr);
            for (ViewSeat seat : ALL_VIEWS) {
                EXPECT_EQ(Driver::find(format("player_{}_node/pass_img", number(seat))), nullptr)
                    << "a pass of the finished trick stayed";
                EXPECT_EQ(table->outView(seat)->getCardCount(), 0) << "a play of the finished trick stayed";
            }
            EXPECT_TRUE(table->clock()->isShown()) << "the leader's clock waited";
            EXPECT_EQ(theGameData->curView(), next);
        });
    });
    app.run("gone sort_btn 600\n");
    EXPECT_GT(tricks, 0);
}

// On auto-play the player's turn still shows the band that says nothing beats the play before, beside the cover that
// cancels auto-play, in the strip between the play buttons and the hand.
TEST_F(TableSceneTest, OnAutoPlayTheCannotBeatBandStandsBesideTheCoverThatCancelsIt) {
    app.run("tap menu_btn\ntap trustee_btn\nuntil delegate_cancel_img 10\n");
    bool met = false;
    for (int frame = 0; frame < 40000 && !met && shown("sort_btn"); ++frame) {
        app.frame();
        met = theGameData->curView() == MY_VIEW && !theGameData->isHaveResult() && shown("out_btn");
    }
    ASSERT_TRUE(met) << "no turn of the player without a play that beats";
    const Node* band = Driver::find("no_card_img");
    const Node* cover = Driver::find("delegate_cancel_img");
    ASSERT_NE(band, nullptr) << "the band hid on auto-play";
    ASSERT_NE(cover, nullptr);
    EXPECT_FALSE(band->worldBox().intersects(cover->worldBox()));
    for (const Node* part : {band, cover}) {
        EXPECT_LE(part->worldBox().top(), zones::actionsBottom(false)) << part->name();
        EXPECT_GE(part->worldBox().x, 0) << part->name();
        EXPECT_LE(part->worldBox().right(), theDirector->visibleSize().width) << part->name();
    }
}

// A seat that has gone out still shows its card count, 0, with its finishing place beside it, clear of the count.
TEST_F(TableSceneTest, AFinishedSeatShowsItsCountOfNoCardsBesideItsPlace) {
    app.run("tap menu_btn\ntap trustee_btn\nuntil delegate_cancel_img 10\n");
    Node* ear = scene()->add<Node>();
    std::optional<ViewSeat> finished;
    addEvent(GameEvents::GAME_EVENT_UPDATE_RANK, ear, [&finished](ViewSeat view, int) {
        if (!finished && isView(view) && view != MY_VIEW) finished = view;
    });
    for (int frame = 0; frame < 40000 && !finished && shown("sort_btn"); ++frame) app.frame();
    ASSERT_TRUE(finished) << "nobody but the player went out";
    app.run("wait 1.5\n");
    ASSERT_TRUE(shown("sort_btn")) << "the hand ended";
    const std::string seat = format("player_{}_layout/", number(*finished));
    const Node* count = Driver::find(seat + "cards_img");
    ASSERT_NE(count, nullptr) << "the finished seat's count hid";
    const auto* digits = dynamic_cast<const AtlasText*>(Driver::find(seat + "cards_count_atlas"));
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->text(), "0");
    const Node* place = Driver::find(seat + "you_node");
    ASSERT_TRUE(place && !place->children().empty()) << "no place shown";
    const Rect placeBox = zones::drawnBox(place);
    for (const char* part : {"cards_img", "face_img", "name_text"})
        EXPECT_FALSE(placeBox.intersects(Driver::find(seat + part)->worldBox())) << part;
}

// The add button stood at one point, 80 units past a short amount such as "2万"; it keeps close behind any amount,
// and the chat layer's touch area over it goes along.
TEST_F(TableSceneTest, TheAddButtonStandsCloseBehindThePlayersOwnAmount) {
    Node* seats = nullptr;
    Node* chat = nullptr;
    for (Node* child : scene()->children()) {
        if (dynamic_cast<PlayerLayer*>(child)) seats = child;
        if (dynamic_cast<PlayerChatLayer*>(child)) chat = child;
    }
    ASSERT_TRUE(seats && chat);
    for (const Money wealth : {Money{20000}, Money{12345678}, Money{8}}) {
        postEvent(GameEvents::EVENT_USER_UPDATE_WEALTH, MY_VIEW, wealth);
        app.run("wait 0.1\n");
        SCOPED_TRACE(wealth);
        Node* atlas = seek<Node>(seats, "player_1_layout/wealth_frame_img/wealth_atlas");
        const Node* suffix = seek<Node>(atlas, "suffix_img");
        const float amountEnd = suffix->isVisible() ? suffix->worldBox().right() : atlas->worldBox().right();
        if (suffix->isVisible()) {
            // The unit's ink follows the digits' as closely as one digit follows another, with no space between.
            const auto glyphs = static_cast<const AtlasText*>(atlas)->glyphs();
            ASSERT_FALSE(glyphs.empty());
            const float digitsEnd = atlas->convertToWorldSpace({glyphs.back().ink.right(), 0}).x;
            const float unitStart = suffix->convertToWorldSpace({static_cast<const ImageView*>(suffix)->inkBox().x, 0}).x;
            EXPECT_GE(unitStart, digitsEnd);
            EXPECT_LT(unitStart - digitsEnd, 4.F) << "a space stands between the amount and its unit";
        }
        const Rect add = seek<Node>(seats, "player_1_layout/wealth_frame_img/bnt_add_wealth")->worldBox();
        EXPECT_GT(add.x, amountEnd);
        EXPECT_LT(add.x, amountEnd + 2 * PlayerLayer::ADD_WEALTH_GAP);
        const Rect area = seek<Node>(chat, "player_1_layout/wealth_frame_img/bnt_add_wealth")->worldBox();
        EXPECT_NEAR(area.center().x, add.center().x, 0.5f) << "the touch area is not over the button";
    }
}

// Before the deal, the table change's notice and the shuffle offer stand where the name on the felt is written.
class TableBeforeTheDealTest : public LoggedInTest {
protected:
    static int markOpacity() {
        const Node* mark = Driver::find("table_mark_img");
        return mark ? mark->opacity() : -1;
    }
};

TEST_F(TableBeforeTheDealTest, TheNameOnTheFeltFadesWhileTheTableChanges) {
    app.run("server wealth 19999\nurl rodive://goto_room?roomid=1204\nuntil ready_btn 10\nwait 1\n");
    EXPECT_EQ(markOpacity(), 255);
    app.run("tap change_btn\nwait 0.4\nexpect \"正在为您换桌\"\n");
    EXPECT_EQ(markOpacity(), 0);
    app.run("until ready_btn 10\nwait 1\n");
    EXPECT_EQ(markOpacity(), 255) << "at the new table";
}

TEST_F(TableBeforeTheDealTest, TheNameOnTheFeltFadesWhileTheShuffleIsOffered) {
    app.run("server wealth 30000\nurl rodive://goto_room?roomid=1013\nuntil start_btn 10\ntap start_btn\n"
            "until btn_shuffle 30\nwait 0.5\n");
    EXPECT_EQ(markOpacity(), 0);
    app.run("tap btn_shuffle\ngone ShuffleNode 15\nuntil sort_btn 40\n"
            "gone tip_bg_img 10\ngone image_bombcount 10\ngone img_tableCost 10\nwait 1\n");
    EXPECT_EQ(markOpacity(), 255) << "once the hand is dealt";
}

}  // namespace
}  // namespace qx::game
