/*
 * Shows the room's tables as a scrolling list, three to a row, and turns taps, searches and
 * session events into changes of single rows. onInit reads the room and its settings,
 * onMemberAsigned takes the widgets and the row template, and onEnter then builds the list once.
 * Table ids run in row order, so id / 3 is the row; filling, searching and seat updates all rest
 * on that. The session is held weakly and the room looked up again when needed, so a lost session
 * leaves the list as it is.
 */
#include "hall/ui/room/TableMainLayer.h"

#include "engine/ui/Button.h"
#include "engine/ui/TableView.h"
#include "hall/config/ClientString.h"
#include "hall/config/RoomConfig.h"
#include "hall/controller/RoomEntry.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/ui/room/TableChairInfoLayer.h"
#include "hall/ui/room/TableFindLayer.h"
#include "hall/ui/room/TableListCell.h"
#include "hall/ui/room/TableSelfInfoView.h"
#include "host/MessageBoxLayer.h"
#include "host/ObjectMgr.h"
#include "host/WaitingLayer.h"
#include "host/room/GameRoom.h"
#include "host/room/RoomController.h"
#include "host/room/RoomSession.h"

#include <algorithm>

namespace qx {

namespace {

constexpr float SEARCH_SCROLL_SECONDS = 0.3f;
// How often the quick-jump bar looks at what the list shows, and how it marks the area that the top row lies in.
constexpr double AREA_LOOK_SECONDS = 0.1;
constexpr const char* AREA_SHOWN = "theme/btn_gold_small.png";
constexpr const char* AREA_ELSEWHERE = "theme/btn_blue_small.png";
constexpr Color AREA_SHOWN_OUTLINE{0xA8, 0x54, 0x08, 255};
constexpr Color AREA_ELSEWHERE_OUTLINE{0x17, 0x4C, 0x9A, 255};

}  // namespace

// The seat count from the room's settings is used only where the score type is wealth. Otherwise,
// or when the setting has no value, _seatsShown keeps its default of 4.
void TableMainLayer::onInit() {
    _session = theRoomController->GetRoomSession();
    if (const RoomInfo* room = theRoomController->GetRoomInfo()) {
        _roomId = room->GetId();
        if (room->GetScoreType() == ScoreType::WEALTH)
            _seatsShown = theRoomConfig->getTablePlayerNum(_roomId).value_or(_seatsShown);
    }
    _config = TableConfig::load();
}

// Rounds up, so that a partly filled last row still counts: 7 tables give (7 + 2) / 3 = 3 rows, 6
// give 2. Without a session or room the list has no rows.
int TableMainLayer::rowCount() const {
    const GameRoom* room = _session ? _session->GetGameRoom() : nullptr;
    const int tables = room ? room->GetTableCount() : 0;
    return (tables + TableListCell::TABLES_PER_ROW - 1) / TableListCell::TABLES_PER_ROW;
}

void TableMainLayer::onMemberAsigned() {
    _list = child<TableView>("list_view");
    _row = takeTemplate(child("cell_template"));
    // TableSelfInfoView::openShop climbs two parents from this view to find where the shop goes,
    // so a change to its nesting under top_bar also moves the shop.
    auto* self = create<TableSelfInfoView>(child("self_info"));
    child("top_bar")->addChild(self);
}

void TableMainLayer::onLinkBtnCallBack() {
    onClick("exit_btn", [this] { exitLayer(); });
    onClick("find_btn", [this] { addChild(create<TableFindLayer>()); });
    onClick("setting_btn", [] { ROUTE_SETTING.open(); });
    // Buttons are numbered from 1 and jumps from 0, so jump_btn_1 stands for jumps[0].
    for (int k = 0; k < TableConfig::JUMP_COUNT; ++k)
        onClick("jump_btn_" + std::to_string(k + 1), [this, k] {
            // A jump uses the same event as a search by number and so gets the same range check
            // and scrolling. An area without a table id ignores the tap.
            if (const auto tableId = _config.jumps[k])
                theHallEventMgr->sendUiHandler(HallEventType::EVENT_TABLE_SEARCH, *tableId);
        });
}

// The rows take the list's width, which the window gives only once the list is on the screen.
void TableMainLayer::onEnter() {
    // A layer can enter the screen more than once; exchange sets the flag and returns its old
    // value, so the list and the repeating timer are set up a single time.
    if (std::exchange(_built, true)) return;
    // The factory keeps copies of the template and the width, so a row made later still starts
    // with the width measured here; fillRow corrects it if the list has changed since.
    const LayoutTemplate row = _row;
    const float width = _list->contentSize().width;
    _list->setCells({width, row.size().height},
                    {this,
                     [this, row, width]() -> Node* {
                         Node* made = row.make();
                         made->setContentSize({width, row.size().height});
                         auto* cell = create<TableListCell>(made, _seatsShown, _config);
                         cell->setSeatClickedListener(
                             [this](TableListCell&, int tableId, int chair) { onSeatClicked(tableId, chair); });
                         return cell;
                     }},
                    {this, [this](Node* cell, int index) { fillRow(cell, index); }});
    _list->reload(rowCount());
    markShownArea();
    every(AREA_LOOK_SECONDS, [this] { markShownArea(); });
}

// The quick-jump button of the area that the list's top row lies in wears the main action's gold, as a chosen tab.
void TableMainLayer::markShownArea() {
    const float rowHeight = _row.size().height;
    if (!_list || rowHeight <= 0) return;
    // Half a row is added before the division, so the row nearest the view's top edge counts as
    // the top one: with rows 100 high, an offset of 40 gives row 0 and 60 gives row 1. A negative
    // offset is taken as 0.
    const int topRow = static_cast<int>((std::max(0.0f, _list->offset()) + rowHeight / 2) / rowHeight);
    // The last table of the top row decides, so an area that begins in the middle of that row is
    // already marked: row 3 ends with table 11, which includes an area starting at 10.
    const int lastTable = topRow * TableListCell::TABLES_PER_ROW + TableListCell::TABLES_PER_ROW - 1;
    // Looks for the greatest first table that is not past lastTable, so the jumps need not be
    // sorted; of two equal ones the later button wins. -1 remains if no area has begun yet.
    int shown = -1;
    for (int k = 0; k < TableConfig::JUMP_COUNT; ++k)
        if (const auto first = _config.jumps[k];
            first && *first <= lastTable && (shown < 0 || *first >= *_config.jumps[shown]))
            shown = k;
    // The timer comes by ten times a second, so buttons are repainted only on a change. The
    // initial -2 equals no result, which makes the first pass paint them all, even when shown is
    // -1.
    if (shown == _shownArea) return;
    _shownArea = shown;
    for (int k = 0; k < TableConfig::JUMP_COUNT; ++k) {
        auto* button = child<Button>("jump_btn_" + std::to_string(k + 1));
        button->setPictures(k == shown ? AREA_SHOWN : AREA_ELSEWHERE);
        // The style is read back and given a new outline colour, so the rest of the title's look
        // stays as it was.
        TextStyle style = button->titleStyle();
        style.outlineColor = k == shown ? AREA_SHOWN_OUTLINE : AREA_ELSEWHERE_OUTLINE;
        button->setTitleStyle(style);
    }
}

void TableMainLayer::fillRow(Node* cell, int rowIndex) {
    const GameRoom* room = _session ? _session->GetGameRoom() : nullptr;
    if (!room) return;
    // A row is as wide as the list, whose width follows the window.
    const float width = _list->contentSize().width;
    // Rows made before a resize still have the old width. The cell and its direct children both
    // need the new one, while their heights stay.
    if (cell->contentSize().width != width) {
        cell->setContentSize({width, cell->contentSize().height});
        for (Node* row : cell->children()) row->setContentSize({width, row->contentSize().height});
    }
    std::array<GameTable*, TableListCell::TABLES_PER_ROW> tables{};
    // The inverse of the division in rowOf: row 2 holds tables 6, 7 and 8. The last row may ask
    // for ids past the table count, here 7 and 8 if the room has 7 tables.
    for (int k = 0; k < TableListCell::TABLES_PER_ROW; ++k)
        tables[k] = room->GetTable(rowIndex * TableListCell::TABLES_PER_ROW + k);
    // The cast relies on the factory in onEnter, which makes nothing but TableListCell.
    static_cast<TableListCell*>(cell)->updateCellTables(tables, rowIndex);
}

void TableMainLayer::onScreenResized() {
    // The list takes its new size during this frame.
    after(0, [this] {
        // Reloading sends the rows through fillRow, where they take the new width. The list is
        // checked because this runs later than the resize.
        if (_list) _list->reload(rowCount());
    });
}

void TableMainLayer::registEvent() {
    // Handlers are registered with this layer as their owner, and unregistEvent removes them by
    // the same owner; one added under another owner would stay behind.
    if (RoomSession* session = _session) {
        session->RegisterScriptHandler(RoomSession::EventType::EVENT_USER_STATUS_UPDATED, this,
                                       [this](GameUser& user) { onEventUserStatusUpdate(user); });
        session->RegisterScriptHandler(RoomSession::EventType::EVENT_CONNECT_CLOSED, this,
                                       [this] { handlerConnectClosed(); });
    }
    hallEventBus().on(HallEventType::EVENT_TABLE_SEARCH, this, [this](int tableId) { onEventTableSearch(tableId); });
}

void TableMainLayer::unregistEvent() {
    hallEventBus().off(this);
    if (RoomSession* session = _session) session->UnregisterScriptHandler(this);
}

// Null for a negative id, a missing list or a row without a cell at present. Callers then skip
// drawing, as fillRow reads the room's state when it fills the row.
TableListCell* TableMainLayer::rowOf(int tableId) const {
    if (!_list || tableId < 0) return nullptr;
    return static_cast<TableListCell*>(_list->cellAt(tableId / TableListCell::TABLES_PER_ROW));
}

void TableMainLayer::onSeatClicked(int tableId, int chair) {
    const GameRoom* room = _session ? _session->GetGameRoom() : nullptr;
    const GameTable* table = room ? room->GetTable(tableId) : nullptr;
    if (!table) return;
    // The chair is read at the moment of the tap, not from what is drawn, so a seat taken in the
    // meantime opens the player's card instead of being requested.
    if (const GameUser* user = table->GetChair(chair)) {
        auto* card = create<TableChairInfoLayer>();
        addChild(card);
        card->showUserInfo(*user);
        return;
    }
    WaitingLayer::show(true);
    // The table was found through _session, so the session is known to exist here.
    _session->SendSitdown(tableId, chair);
}

// Every chair must hold a user who is ready or playing: three such users at a table of four give
// false. All chairs count, whatever _seatsShown is. Session, room and table must exist;
// onEventUserStatusUpdate checks them before it calls.
bool TableMainLayer::isTablePlaying(int tableId) const {
    const GameTable* table = _session->GetGameRoom()->GetTable(tableId);
    int busy = 0;
    for (int chair = 0; chair < table->GetChairCount(); ++chair)
        if (const GameUser* user = table->GetChair(chair); user && (user->InReady() || user->InPlay())) ++busy;
    return busy == table->GetChairCount();
}

void TableMainLayer::onEventUserStatusUpdate(const GameUser& user) {
    if (user.InLookon()) return;
    // The old seat is emptied before the new one is drawn. In the reverse order, a user whose last
    // and present seats are the same would be wiped out again.
    if (TableListCell* row = rowOf(user.GetLastTableId()))
        row->updateGameUser(user.GetLastTableId(), user.GetLastChairId());
    const int tableId = user.GetTableId();
    // A user without a table or chair has only left a seat, and that one is already emptied.
    if (tableId == GameTable::INVALID_TABLE_ID || user.GetChairId() == GameTable::INVALID_CHAIR_ID) return;
    TableListCell* row = rowOf(tableId);
    if (row) row->updateGameUser(tableId, user.GetChairId(), &user);
    const GameRoom* room = _session ? _session->GetGameRoom() : nullptr;
    // The table's state is worked out again only when the status itself has changed; the other
    // conditions guard what isTablePlaying uses unchecked.
    if (!row || !room || !room->GetTable(tableId) || user.GetStatus() == user.GetLastStatus()) return;
    row->updateGameTable(tableId, isTablePlaying(tableId));
}

void TableMainLayer::onEventTableSearch(int tableId) {
    const GameRoom* room = _session ? _session->GetGameRoom() : nullptr;
    // Ids run from 0 to the table count less one. A missing room gives the same toast as an
    // unknown table.
    if (!room || tableId < 0 || tableId > room->GetTableCount() - 1)
        return showToast(ClientString::STRING_TABLEID_NOEXIST);
    _list->scrollTo(calculateTableCellOffsetByCellIdx(tableId / TableListCell::TABLES_PER_ROW), SEARCH_SCROLL_SECONDS);
}

// A list that fits its view stays at its top; the last row lies on the view's lower edge.
float TableMainLayer::calculateTableCellOffsetByCellIdx(int row) const {
    const float view = _list->contentSize().height;
    const float rowHeight = _row.size().height;
    const int rows = rowCount();
    const float content = static_cast<float>(rows) * rowHeight;
    // Past this point content - view is above zero, which also keeps the bounds of the clamp below
    // in order.
    if (content <= view) return 0;
    if (row >= rows - 1) return content - view;
    // (row + 2) * rowHeight is the lower edge of the next row. With 20 rows of 100 and a view of
    // 450, row 9 gives 1100 - 450 = 650, while row 1 gives -150 and is held at 0.
    return std::clamp(static_cast<float>(row + 2) * rowHeight - view, 0.0f, content - view);
}

void TableMainLayer::handlerConnectClosed() {
    // The first event carries just the id and goes out in any case; the second needs the RoomInfo
    // and is left out when the id finds no room. The layer itself stays until the message box
    // calls exitLayer.
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_ROOM_CONNECT_CLOSED, _roomId);
    if (RoomInfo* room = theObjectMgr->GetRoom(_roomId))
        theHallEventMgr->sendUiHandler(HallEventType::EVENT_CONNECT_CLOSED, *room);
    MessageBoxLayer::show(ClientString::STRING_ROOM_CONNECT_CLOSED, MSGBOX_TYPE_OK, {this, [this] { exitLayer(); }});
}

void TableMainLayer::exitLayer() {
    RoomEntry::choices().lastRoomIdWithTable.reset();
    // Removal may destroy this layer, so the lines after it use globals and no members. The event
    // goes last, so its listeners find the room controller already reset.
    removeFromParent();
    theRoomController->Reset();
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_LEFT_TABLE_SCENE);
}

}  // namespace qx
