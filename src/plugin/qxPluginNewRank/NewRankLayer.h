// The month's ranking slid in from the left: at most fifty places, the user's own place under them, and the card of
// a player touched in the list, from which a friend request goes out.
#pragma once

#include "engine/ui/Layout.h"
#include "hall/ui/base/QxBaseLayer.h"
#include "hall/ui/base/QxBaseNode.h"
#include "plugin/qxPluginNewRank/NewRankModule.h"

namespace qx {

class TableView;

// One place of the list: a copy of the layout's row model.
class RankListCell : public QxBaseNode {
public:
    explicit RankListCell(const LayoutTemplate& model) : QxBaseNode(model.make()) {}
    // The index counts from 0.
    void updateCellTables(const RankRow& row, int index);
};

class NewRankLayer : public QxBaseLayerColor {
public:
    static constexpr const char* LAYOUT = "plugin/qxPluginNewRank/res/ui/rankLayer.csb";
    static constexpr std::size_t MAX_RANK_USER_COUNT = 50;
    static constexpr int CUP_PLACES = 3;

    explicit NewRankLayer(std::vector<RankRow> rows) : QxBaseLayerColor(LAYOUT), _rows(std::move(rows)) {}

    // From 1, among all the rows; nothing when the user has none.
    static std::optional<int> placeOf(const std::vector<RankRow>& rows, UserId userId);

private:
    void onInit() override;
    void onMemberAsigned() override;
    void onLinkBtnCallBack() override;
    void registEvent() override;
    void onEnter() override;
    // The back key closes the card first, then the panel, and never reaches the lobby's question to quit.
    bool onBackKey() override;

    void showMine();
    void touchRow(int index);
    void addFriend();
    void close();

    std::vector<RankRow> _rows;
    TableView* _list = nullptr;
    LayoutTemplate _rowModel;
    UserId _cardUser = 0;
    bool _entered = false;
    bool _closing = false;
};

}  // namespace qx
