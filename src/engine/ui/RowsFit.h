// A panel as tall as the rows of the list that it holds: a list of a few rows makes a shorter panel, not a tall one
// with empty room under them, and a long list keeps the panel's height from its layout and scrolls.
#pragma once

#include <cstddef>

namespace qx {

class ListView;
class Node;

class RowsFit {
public:
    RowsFit() = default;
    // Measures the panel and its list at the size that their layout gives; the list stretches with the panel.
    RowsFit(Node* panel, const ListView* list);

    // The panel's height for `rows` rows of `rowHeight`, no more than its layout's; no rows keep the layout's.
    float heightFor(std::size_t rows, float rowHeight) const;
    void fit(std::size_t rows, float rowHeight) const;
    // The same for what stands in the list's place instead of rows (an empty list's picture), `height` high.
    float heightForContent(float height) const;
    void fitContent(float height) const;
    // The room that the panel gave up, which what stands under the list may need to follow.
    float shortening(std::size_t rows, float rowHeight) const { return _fullPanel - heightFor(rows, rowHeight); }

private:
    Node* _panel = nullptr;
    const ListView* _list = nullptr;
    float _fullPanel = 0;
    float _fullList = 0;
};

}  // namespace qx
