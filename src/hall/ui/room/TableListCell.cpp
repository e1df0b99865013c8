/*
 * Draws one row of the table list and reports taps on its seats. updateCellTables fills the row
 * and notes which table stands in each slot; later updates for a single user or table find their
 * slot through those ids and do nothing if the table is not in this row. Each seat carries its
 * table and chair in its tag, so the tap handlers, set once, stay right when the row is reused.
 */
#include "hall/ui/room/TableListCell.h"

#include "engine/ui/ImageView.h"
#include "hall/common/GameClientLibUtil.h"
#include "host/AppDelegateBase.h"
#include "host/room/GameRoom.h"
#include "host/room/GameUser.h"

namespace qx {

namespace {

constexpr const char* PLAYING_IMG = "images/table/img_playing.png";
constexpr const char* NOT_STARTED_IMG = "images/table/img_nostart.png";
constexpr const char* ROW_BORDERS[2][2]{{"images/table/cell_bg_l1.png", "images/table/cell_bg_r1.png"},
                                        {"images/table/cell_bg_l2.png", "images/table/cell_bg_r2.png"}};

constexpr int NAME_WIDTH = 10;
constexpr int NAME_CUT_WIDTH = 5;

// The layout counts its slots from 1, so index 0 is "slot_1".
std::string slotName(int index) { return "slot_" + std::to_string(index + 1); }

}  // namespace

std::string TableListCell::seatName(std::string_view nickname) {
    return GameClientLibUtil::getShortName(nickname, NAME_WIDTH, NAME_CUT_WIDTH);
}

// Players see numbers from 1 with at least two digits: id 4 is "05" and id 11 is "12".
std::string TableListCell::tableNumber(int tableId) {
    const int shown = tableId + 1;
    return (shown < 10 ? "0" : "") + std::to_string(shown);
}

void TableListCell::onLinkBtnCallBack() {
    for (int slot = 0; slot < TABLES_PER_ROW; ++slot)
        for (int chair = 0; chair < SEAT_SLOTS; ++chair) {
            Widget* widget = dynamic_cast<Widget*>(seat(child(slotName(slot)), chair));
            if (!widget) continue;
            onClick(widget, [this, widget] {
                // The tag is read at the tap, not when the handler is set, because a reused row
                // gives its seats new tags.
                const auto [tableId, chairId] = seatOf(widget->tag());
                if (_listener) _listener(*this, tableId, chairId);
            });
        }
}

Node* TableListCell::seat(Node* slot, int chair) { return seek<Node>(slot, "seat_" + std::to_string(chair + 1)); }

Node* TableListCell::slotOf(int tableId) {
    for (int slot = 0; slot < TABLES_PER_ROW; ++slot)
        if (_tableIds[slot] == tableId) return child(slotName(slot));
    return nullptr;
}

void TableListCell::updateCellTables(const std::array<GameTable*, TABLES_PER_ROW>& tables, int rowIndex) {
    _rowIndex = rowIndex;
    // Even rows take the first pair of borders and odd rows the second; the row index must not be
    // negative.
    const auto& borders = ROW_BORDERS[rowIndex % 2];
    child<ImageView>("l_img")->setPicture(borders[0]);
    child<ImageView>("r_img")->setPicture(borders[1]);
    for (int index = 0; index < TABLES_PER_ROW; ++index) {
        Node* slot = child(slotName(index));
        const GameTable* table = tables[index];
        // Must be set before updateGameTable below, which looks the slot up by this id. An unused
        // slot gets -1 and is hidden.
        _tableIds[index] = table ? table->GetId() : -1;
        slot->setVisible(table != nullptr);
        if (!table) continue;
        seek<Text>(slot, "num_text")->setText(tableNumber(table->GetId()));
        // A reused row must not keep the base score of the table that it showed before.
        const auto score = _config.baseScore(table->GetId());
        seek<Text>(slot, "score_text")->setText(score ? "底分 " + *score : "");
        updateGameTable(table->GetId(), table->InPlaying());
        for (int chair = 0; chair < SEAT_SLOTS; ++chair) {
            Node* place = seat(slot, chair);
            // A seat shows only if both the list's setting and the table's own chair count reach
            // it.
            const bool shown = chair < _seatsShown && chair < table->GetChairCount();
            place->setVisible(shown);
            if (!shown) continue;
            place->setTag(seatTag(table->GetId(), chair));
            drawSeat(place, table->GetChair(chair));
        }
    }
}

void TableListCell::updateGameUser(int tableId, int chair, const GameUser* user) {
    Node* slot = slotOf(tableId);
    // Chairs beyond the row's seat slots have no node to draw on.
    if (!slot || chair < 0 || chair >= SEAT_SLOTS) return;
    drawSeat(seat(slot, chair), user);
    // Once a player has left a seat, the table is shown as not playing.
    if (!user) updateGameTable(tableId, false);
}

void TableListCell::updateGameTable(int tableId, bool playing) {
    Node* slot = slotOf(tableId);
    if (!slot) return;
    seek<ImageView>(slot, "state_img")->setPicture(playing ? PLAYING_IMG : NOT_STARTED_IMG);
    seek<Node>(slot, "mask_img")->setVisible(playing);
}

void TableListCell::drawSeat(Node* place, const GameUser* user) {
    // The empty-seat picture and the face exclude each other, and an empty seat also loses its
    // name, so nothing of the former player stays.
    seek<Node>(place, "empty_img")->setVisible(!user);
    auto* face = seek<ImageView>(place, "face_img");
    face->setVisible(user != nullptr);
    if (user) face->setPicture(theAppDelegateBase->loadFace(user->GetCustomFace(), user->GetFaceId()));
    seek<Text>(place, "name_text")->setText(user ? seatName(user->GetNickName()) : "");
}

}  // namespace qx
