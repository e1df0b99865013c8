// One row of the table list: three tables with their number, base score, state and seats.
#pragma once

#include "hall/ui/base/QxBaseNode.h"
#include "hall/ui/room/TableConfig.h"

#include <functional>

namespace qx {

class GameTable;
class GameUser;

class TableListCell : public QxBaseNode {
public:
    static constexpr int TABLES_PER_ROW = 3;
    static constexpr int SEAT_SLOTS = 4;
    using SeatListener = std::function<void(TableListCell& row, int tableId, int chair)>;

    // The row is a copy of the layout's template; seatsShown comes from the room's attributes.
    TableListCell(Node* row, int seatsShown, TableConfig config)
        : QxBaseNode(row), _seatsShown(seatsShown), _config(std::move(config)) {}

    // "01" to "09", then "10" and on.
    static std::string tableNumber(int tableId);
    // A seated player's nickname, shortened to what the seat has room for: "欢乐小..", "player1..".
    static std::string seatName(std::string_view nickname);
    // The table and chair that a seat's tag stands for, and back.
    static int seatTag(int tableId, int chair) { return tableId * 10 + chair; }
    static std::pair<int, int> seatOf(int tag) { return {tag / 10, tag % 10}; }

    void setSeatClickedListener(SeatListener listener) { _listener = std::move(listener); }
    void updateCellTables(const std::array<GameTable*, TABLES_PER_ROW>& tables, int rowIndex);
    // No user: the seat is drawn empty and the table as not started.
    void updateGameUser(int tableId, int chair, const GameUser* user = nullptr);
    void updateGameTable(int tableId, bool playing);
    int rowIndex() const { return _rowIndex; }

private:
    void onLinkBtnCallBack() override;
    // The slot that shows the table; null when none does, so that a stale event draws nothing.
    Node* slotOf(int tableId);
    Node* seat(Node* slot, int chair);
    void drawSeat(Node* seat, const GameUser* user);

    int _seatsShown;
    TableConfig _config;
    SeatListener _listener;
    std::array<int, TABLES_PER_ROW> _tableIds{-1, -1, -1};
    int _rowIndex = -1;
};

}  // namespace qx
