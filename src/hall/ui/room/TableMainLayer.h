// Every table of the wealth room just entered, with its seats: the user picks a free seat, looks at a seated
// player, finds a table by number or by the quick-jump bar, or leaves the room.
#pragma once

#include "hall/ui/base/QxBaseLayer.h"
#include "hall/ui/room/TableConfig.h"

namespace qx {

class GameRoom;
class GameUser;
class RoomSession;
class TableListCell;
class TableView;
struct RoomInfo;

class TableMainLayer : public QxBaseLayer {
public:
    static constexpr const char* RESOURCE_FILENAME = "ui/ui_3/table/table_main_layer.csb";

    TableMainLayer() : QxBaseLayer(RESOURCE_FILENAME) {}

    int rowCount() const;
    // Scrolls to the table's row, or shows a toast for a table that the room lacks.
    void onEventTableSearch(int tableId);
    void onEventUserStatusUpdate(const GameUser& user);
    void exitLayer();
    // A seated player's card, or a request for the free seat.
    void onSeatClicked(int tableId, int chair);

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void onEnter() override;
    void onScreenResized() override;
    void registEvent() override;
    void unregistEvent() override;

    void fillRow(Node* cell, int rowIndex);
    void markShownArea();
    TableListCell* rowOf(int tableId) const;
    void handlerConnectClosed();
    bool isTablePlaying(int tableId) const;
    // The list's offset from its top that puts the view's lower edge on the lower edge of the row after this one.
    float calculateTableCellOffsetByCellIdx(int row) const;

    Weak<RoomSession> _session;
    int _roomId = 0;
    int _seatsShown = 4;
    TableConfig _config;
    Weak<TableView> _list;
    LayoutTemplate _row;
    bool _built = false;
    int _shownArea = -2;  // the quick-jump button marked, -1 for none; none is marked yet
};

}  // namespace qx
