// The table list of a self-seated room, its rows, its keypad and the seated player's card.
#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/room/TableChairInfoLayer.h"
#include "hall/ui/room/TableFindLayer.h"
#include "hall/ui/room/TableListCell.h"
#include "hall/ui/room/TableMainLayer.h"
#include "hall/ui/room/TableSelfInfoView.h"
#include "host/room/GameRoom.h"
#include "host/room/GameUser.h"
#include "host/room/RoomController.h"
#include "host/room/RoomSession.h"
#include "support/AppTest.h"

namespace qx {
namespace {

// Table ids count from zero and the numbers on screen from one, padded to two digits. A seat tag
// is the table times ten plus the seat, 12 and 3 giving 123, which can be taken apart again as
// long as a seat is a single digit.
TEST(TableListTexts, NumbersRatesAndWealth) {
    const std::pair<int, const char*> numbers[]{{0, "01"}, {8, "09"}, {9, "10"}, {99, "100"}};
    for (const auto& [id, shown] : numbers) EXPECT_EQ(TableListCell::tableNumber(id), shown);
    EXPECT_EQ(TableListCell::seatTag(12, 3), 123);
    EXPECT_EQ(TableListCell::seatOf(123), std::pair(12, 3));

    // Rates come in hundredths of a per cent, and zeros at the end are dropped: 5250 is written
    // 52.5%, 1205 keeps both places as 12.05%.
    const std::pair<int, const char*> rates[]{
        {0, "胜率: 0%"}, {5250, "胜率: 52.5%"}, {5200, "胜率: 52%"}, {1205, "胜率: 12.05%"}};
    for (const auto& [rate, shown] : rates) EXPECT_EQ(TableChairInfoLayer::winRateText(rate), shown);

    // From 10000 on, the amount is written with four digits in 万 or 亿 and cut, not rounded: 123456
    // is 12.3456万 and shows 12.34万, and 99999 stays at 9.999万 instead of becoming 10万. Zeros at
    // the end are kept here, as in 1.000万.
    const std::pair<Money, const char*> wealth[]{
        {123456, "12.34万"}, {9999, "9999"}, {10000, "1.000万"}, {150000000, "1.500亿"}, {99999, "9.999万"}};
    for (const auto& [amount, shown] : wealth) EXPECT_EQ(TableSelfInfoView::wealthText(amount), shown);
}

// Score 7 lies in both ranges and takes "50" from the later one, so the order of the ranges
// matters. A value outside them all gives no score at all, which differs from an empty text.
TEST(TableConfigTest, TheLastMatchingRangeGivesTheBaseScore) {
    TableConfig config{.ranges = {{0, 9, "20"}, {5, 12, "50"}}};
    EXPECT_EQ(config.baseScore(3), "20");
    EXPECT_EQ(config.baseScore(7), "50");
    EXPECT_EQ(config.baseScore(13), std::nullopt);
}

class TableListTest : public LoggedInTest {
protected:
    // The wealth is set before the address is opened, so that the room is entered with a known
    // balance. The list can be looked up only once it is on screen.
    TableListTest() {
        app.server("wealth 20000");
        app.run("url rodive://goto_room?roomid=1201\nuntil TableMainLayer 15\n");
        list = static_cast<TableMainLayer*>(Driver::find("TableMainLayer"));
    }
    // Valid only while the player is in the room: the session is null once the list has been left,
    // as the last tests check.
    GameRoom& room() { return *theRoomController->GetRoomSession()->GetGameRoom(); }
    // Gives null when there is no list view, so the tests assert a row before they use it.
    static TableListCell* row(int index) {
        auto* view = dynamic_cast<TableView*>(Driver::find("list_view"));
        return view ? static_cast<TableListCell*>(view->cellAt(index)) : nullptr;
    }
    static std::string text(Node* root, std::string_view name) { return seek<Text>(root, name)->text(); }

    // Borrowed from the running app and not owned here; it must not be used after the list has
    // closed.
    TableMainLayer* list = nullptr;
};

TEST_F(TableListTest, KeypadKeepsThreeDigitsAndSendsTheTableIdBelowTheNumber) {
    auto* pad = create<TableFindLayer>();
    list->addChild(pad);
    // The fourth digit is ignored and does not push the first one out.
    for (int digit : {1, 2, 3, 4}) pad->press(digit);
    EXPECT_EQ(pad->typed(), "123");
    // One erase more than there are digits: erasing an empty number changes nothing.
    for (int i = 0; i < 4; ++i) pad->erase();
    EXPECT_EQ(pad->typed(), "");

    // Starts at a value that neither a found table nor the -1 of an id below the first one could
    // be mistaken for.
    int found = -2;
    hallEventBus().on(HallEventType::EVENT_TABLE_SEARCH, this, [&](int tableId) { found = tableId; });
    // The leading zero is accepted: "010" reads as number 10, which is table id 9.
    for (int digit : {0, 1, 0}) pad->press(digit);
    pad->search();
    EXPECT_EQ(found, 9);
}

TEST_F(TableListTest, ASearchOutsideTheRoomShowsTheToastAndKeepsTheList) {
    // The nearest ids outside at either end. The toast has to be gone before the second round, or
    // that round would find the first one's text.
    for (const int tableId : {-1, room().GetTableCount()}) {
        list->onEventTableSearch(tableId);
        app.run("until \"您查找的桌号不存在\"\ngone ToastLayer 10\n");
    }
    // The highest valid id is found, and its row, the last one, exists after the scroll.
    list->onEventTableSearch(room().GetTableCount() - 1);
    app.wait(1);
    ASSERT_NE(row(list->rowCount() - 1), nullptr);
}

// The view's lower edge comes to the lower edge of the row after the found one; the last row ends the list.
TEST_F(TableListTest, AFoundTableScrollsItsRowToTheRowBelowTheViewsLowerEdge) {
    auto* view = dynamic_cast<TableView*>(Driver::find("list_view"));
    ASSERT_NE(view, nullptr);
    ASSERT_NE(row(0), nullptr);
    const float rowHeight = row(0)->contentSize().height;
    const float height = view->contentSize().height;
    const int found = 5;
    // The second table of row 5, so the row has to be worked out from the id and not taken for it.
    list->onEventTableSearch(found * TableListCell::TABLES_PER_ROW + 1);
    app.wait(1);
    // The offset is the distance scrolled from the top. Rows 0 to 6 end at seven row heights, and
    // the view's own height is taken off: with rows of 100 and a view of 400 the offset would be
    // 300.
    EXPECT_NEAR(view->offset(), static_cast<float>(found + 2) * rowHeight - height, 1);
    // No row follows the last one, so the scroll stops at the largest offset.
    list->onEventTableSearch(room().GetTableCount() - 1);
    app.wait(1);
    EXPECT_NEAR(view->offset(), view->maxOffset(), 1);
}

// The quick-jump bar marks, as a chosen tab, the area that the list's top row lies in: the first at the start, the
// third once it has been jumped to, and the first again as the list is scrolled back.
TEST_F(TableListTest, TheQuickJumpBarMarksTheAreaInView) {
    // Collects every button whose title has the chosen tab's outline, told by its red component.
    // Two marked buttons would read "13" and none would read "", so comparing with one digit also
    // proves that the others are plain.
    const auto marked = [] {
        std::string which;
        for (int k = 1; k <= TableConfig::JUMP_COUNT; ++k)
            if (dynamic_cast<Button*>(Driver::find(format("jump_btn_{}", k)))->titleStyle().outlineColor.r == 0xA8)
                which += std::to_string(k);
        return which;
    };
    EXPECT_EQ(marked(), "1");
    app.run("tap jump_btn_3\nwait 1");
    EXPECT_EQ(marked(), "3");
    dynamic_cast<TableView*>(Driver::find("list_view"))->scrollToStart();
    app.wait(0.5);
    EXPECT_EQ(marked(), "1");
}

TEST_F(TableListTest, AStatusOfAnUnshownTableDrawsNothingAndAReusedRowLosesTheOldBaseScore) {
    TableListCell* first = row(0);
    ASSERT_NE(first, nullptr);
    Node* slot = seek<Node>(first, "slot_1");
    const std::string name = text(seek<Node>(slot, "seat_4"), "name_text");
    // An empty name would stay equal to itself whatever the update did, so the seat must be taken
    // to begin with.
    ASSERT_FALSE(name.empty());
    // Table 40 lies in no row that is shown: the first slot of another row must not take its seat.
    first->updateGameUser(40, 3);
    EXPECT_EQ(text(seek<Node>(slot, "seat_4"), "name_text"), name);

    std::array<GameTable*, 3> tables{room().GetTable(0), room().GetTable(1), room().GetTable(2)};
    // A row built apart from the list from a copy of a shown row's content, with a base score for
    // table 0 only. Filled first with tables 0 to 2 and then with 3 to 5, it must clear the "底分
    // 20" that no range gives to table 3.
    auto* bare = create<TableListCell>(clone(first->children().front()), 4, TableConfig{.ranges = {{0, 0, "20"}}});
    list->addChild(bare);
    bare->updateCellTables(tables, 0);
    EXPECT_EQ(text(seek<Node>(bare, "slot_1"), "score_text"), "底分 20");
    tables = {room().GetTable(3), room().GetTable(4), room().GetTable(5)};
    bare->updateCellTables(tables, 1);
    EXPECT_EQ(text(seek<Node>(bare, "slot_1"), "score_text"), "");
}

// A seat has room for a name of five units: a longer one keeps what reaches five and "..".
TEST_F(TableListTest, ASeatShortensANameWiderThanTenToFiveUnits) {
    TableListCell* first = row(0);
    ASSERT_NE(first, nullptr);
    // A Chinese character counts two and a Latin letter one. Four characters make eight and fit,
    // as do ten letters. Six characters make twelve and are cut once the count reaches five, which
    // is after the third; eleven letters are cut after the fifth.
    const std::pair<const char*, const char*> names[]{
        {"林间小溪", "林间小溪"}, {"欢乐小精灵王", "欢乐小.."}, {"player12345", "playe.."}, {"abcdefghij", "abcdefghij"}};
    for (const auto& [nickname, shown] : names) {
        RoomUserInfo info;
        info.nickName = nickname;
        const GameUser user(info);
        first->updateGameUser(0, 1, &user);
        // The calls count tables and seats from zero and the node names from one: table 0, seat 1
        // is drawn in slot_1 under seat_2.
        EXPECT_EQ(text(seek<Node>(seek<Node>(first, "slot_1"), "seat_2"), "name_text"), shown) << nickname;
    }
}

// A seated player's card writes his wealth whole, as a plain number.
TEST_F(TableListTest, ASeatedPlayersCardWritesHisWealthWhole) {
    // The click opens the card only for a seat that is taken, so someone must be sitting there
    // first.
    const GameUser* user = room().GetTable(0)->GetChair(3);
    ASSERT_NE(user, nullptr);
    list->onSeatClicked(0, 3);
    app.wait(0.5);
    EXPECT_EQ(static_cast<const Text*>(Driver::find("TableChairInfoLayer/wealth_text"))->text(),
              std::to_string(user->GetWealth()));
}

// The same click that shows a card on a taken seat sits the player down on a free one, and the
// list gives way to the game scene.
TEST_F(TableListTest, AFreeSeatLeadsToTheTable) {
    list->onSeatClicked(1, 0);
    app.run("until GameScene 15\n");
    EXPECT_FALSE(shown("TableMainLayer"));
}

TEST_F(TableListTest, LeavingTheListLeavesTheRoom) {
    app.tap("exit_btn");
    app.run("gone TableMainLayer\n");
    // Closing the list is also what ends the session, so the player does not stay in the room
    // behind it.
    EXPECT_EQ(theRoomController->GetRoomSession(), nullptr);
}

TEST_F(TableListTest, ALostRoomConnectionIsToldAndLeavesTheList) {
    int closed = 0;
    // The listener has to be in place before the connection drops, or the event would pass
    // unheard.
    hallEventBus().on(HallEventType::EVENT_ROOM_CONNECT_CLOSED, this, [&](int roomId) { closed = roomId; });
    app.server("table drop");
    app.run("until \"与房间的连接已断开，请重新进入！\" 10\ntap msgbox_ok_btn\ngone TableMainLayer\n");
    // The event names the room that was lost, and the session is gone once the message has been
    // confirmed and the list has closed.
    EXPECT_EQ(closed, 1201);
    EXPECT_EQ(theRoomController->GetRoomSession(), nullptr);
}

}  // namespace
}  // namespace qx
