/*
 * Takes what the panel has around its list as fixed, the difference of the two measured heights,
 * and adds the height of the content to it.
 */
#include "engine/ui/RowsFit.h"

#include "engine/ui/ListView.h"

#include <algorithm>

namespace qx {

RowsFit::RowsFit(Node* panel, const ListView* list)
    : _panel(panel), _list(list), _fullPanel(panel->contentSize().height), _fullList(list->contentSize().height) {}

float RowsFit::heightFor(std::size_t rows, float rowHeight) const {
    if (rows == 0 || !_list) return _fullPanel;
    const auto count = static_cast<float>(rows);
    // Three rows of 50 with a gap of 10 and padding of 5 take 150 + 20 + 10 = 180.
    return heightForContent(count * rowHeight + (count - 1) * _list->gap() + 2 * _list->padding());
}

float RowsFit::heightForContent(float height) const {
    if (!_list) return _fullPanel;
    // A panel of 600 around a list of 500 keeps 100 for the rest, so content of 180 gives 280.
    return std::min(_fullPanel, _fullPanel - _fullList + height);
}

void RowsFit::fit(std::size_t rows, float rowHeight) const {
    if (_panel) _panel->setContentSize({_panel->contentSize().width, heightFor(rows, rowHeight)});
}

void RowsFit::fitContent(float height) const {
    if (_panel) _panel->setContentSize({_panel->contentSize().width, heightForContent(height)});
}

}  // namespace qx
