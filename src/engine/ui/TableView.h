// A list of many equal cells of which only those in view exist; a cell that scrolls away is filled again for another.
//     table->setCells(row.size(), {this, [row] { return row.make(); }}, {this, [this](Node* cell, int i) { ... }});
//     table->reload(count);
#pragma once

#include "engine/ui/ScrollView.h"

#include <map>

namespace qx {

class TableView : public ScrollView {
public:
    using ScrollView::ScrollView;

    // The cell size includes any gap; a smaller cell is centred in it.
    void setCells(Size cellSize, Callback<Node*()> make, Callback<void(Node* cell, int index)> fill);
    // Fills every cell in view anew and keeps the offset as far as it can.
    void reload(int count);
    void reloadCell(int index);
    int cellCount() const { return _count; }
    // Null while the cell is out of view.
    Node* cellAt(int index) const;
    void scrollToCell(int index, float seconds = 0) { scrollTo(index * along(_cellSize), seconds); }
    // A click that no widget of the cell took.
    void onCellClick(Callback<void(int index)> handler) { _cellClickHandler = std::move(handler); }

    void arrange() override;

protected:
    bool handleTouch(const Touch& touch) override;
    void onClicked() override;

private:
    void retireCellsOutside(int first, int end);
    Node* takeCell();

    Size _cellSize;
    int _count = 0;
    Callback<Node*()> _make;
    Callback<void(Node*, int)> _fill;
    Callback<void(int)> _cellClickHandler;
    std::map<int, Weak<Node>> _cells;
    std::vector<Weak<Node>> _idle;  // hidden, so that they keep their handlers
    Vec2 _touchedAt;
};

}  // namespace qx
