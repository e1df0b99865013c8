/*
 * Keeps the cells in view in a map by index and the others hidden in an idle list, and arrange()
 * brings both in line with the offset. Cells that left the view are retired first, so that they
 * can serve the indexes that came into it. The references are weak, so a cell destroyed elsewhere
 * drops out of both.
 */
#include "engine/ui/TableView.h"

namespace qx {

void TableView::setCells(Size cellSize, Callback<Node*()> make, Callback<void(Node*, int)> fill) {
    assert(along(cellSize) > 0);
    _cellSize = cellSize;
    _make = std::move(make);
    _fill = std::move(fill);
    // Idle cells came from the former make, so none may be used again. The count stays, and the
    // next arrange() makes new cells for it.
    _cells.clear();
    _idle.clear();
    removeAllItems();
}

void TableView::reload(int count) {
    _count = std::max(count, 0);
    // An empty range retires every cell, which makes arrange() fill each one anew.
    retireCellsOutside(0, 0);
    arrange();
}

void TableView::reloadCell(int index) {
    if (Node* cell = cellAt(index)) _fill(cell, index);
}

Node* TableView::cellAt(int index) const {
    const auto found = _cells.find(index);
    return found == _cells.end() ? nullptr : found->second.get();
}

void TableView::retireCellsOutside(int first, int end) {
    std::erase_if(_cells, [&](const auto& entry) {
        const auto& [index, cell] = entry;
        if (!cell) return true;
        if (index >= first && index < end) return false;
        cell->setVisible(false);
        _idle.push_back(cell);
        return true;
    });
}

Node* TableView::takeCell() {
    std::erase_if(_idle, [](const Weak<Node>& cell) { return !cell; });
    if (_idle.empty()) return addItem(_make());
    // Cells retire in index order and the longest idle is taken first, so a reload at the same
    // offset with none idle before gives each index its former cell.
    Node* cell = _idle.front();
    _idle.erase(_idle.begin());
    cell->setVisible(true);
    return cell;
}

void TableView::arrange() {
    const float step = along(_cellSize);
    if (step <= 0) return;
    setInnerLength(_count * step);
    const int first = std::max(static_cast<int>(offset() / step), 0);
    // With cells of 50, offset 120 and a view of 200, first is 2 and end is 7, so cells 2 to 6
    // exist, the partly hidden ones included.
    const int end = static_cast<int>(std::ceil((offset() + along(contentSize())) / step));
    retireCellsOutside(first, end);

    // Filling a cell may reload the table, so the count is read each time.
    for (int index = first; index < std::min(end, _count); ++index) {
        if (!cellAt(index)) {
            // Entered in the map before it is filled, because reloadCell finds it there.
            _cells[index] = takeCell();
            reloadCell(index);
        }
        // Looked up again, since filling may have retired or replaced the cell.
        if (Node* cell = cellAt(index))
            setCorner(*cell, cornerAt(index * step, _cellSize, Align::Center) + _cellSize.center() -
                                 restingSize(*cell).center());
    }
}

bool TableView::handleTouch(const Touch& touch) {
    // Noted before the base class handles the touch, as onClicked() reads it.
    _touchedAt = innerContainer()->convertToNodeSpace(touch.location);
    return ScrollView::handleTouch(touch);
}

void TableView::onClicked() {
    const float distance = isVertical() ? innerSize().height - _touchedAt.y : _touchedAt.x;
    // Leaves out the empty room past the last cell: with three cells of 50, a click at 120 is cell
    // 2 and one at 170 is none.
    if (distance >= 0 && distance < _count * along(_cellSize))
        _cellClickHandler(static_cast<int>(distance / along(_cellSize)));
}

}  // namespace qx
