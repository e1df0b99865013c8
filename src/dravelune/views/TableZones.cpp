/*
 * Measures what a node tree draws and fades a header panel out while any seat's bubble overlaps
 * it. Each seat's last box is kept, so the panel returns only when none of them covers it.
 */
#include "dravelune/views/TableZones.h"

#include <algorithm>

namespace qx::game::zones {

namespace {

constexpr int GIVE_WAY_TAG = 917;

}  // namespace

Rect drawnBox(const Node* node) {
    // A node without a size adds no box of its own, but its children still count.
    Rect box = node->contentSize().empty() ? Rect{} : node->worldBox();
    for (const Node* child : node->children()) {
        if (!child->isVisible()) continue;
        const Rect inner = drawnBox(child);
        if (inner.empty()) continue;
        if (box.empty()) {
            box = inner;
            continue;
        }
        const float left = std::min(box.x, inner.x), bottom = std::min(box.y, inner.y);
        box = {left, bottom, std::max(box.right(), inner.right()) - left, std::max(box.top(), inner.top()) - bottom};
    }
    return box;
}

// Once faded, the panel is hidden as well, so that a tap on the bubble does not reach a button under it.
void GiveWay::cover(ViewSeat view, const Rect& box) {
    if (!_panel) return;
    _covers[view] = box;
    // While away, the panel is tested by the box it had when it gave way.
    const Rect panel = _away ? _hiddenBox : drawnBox(_panel);
    const bool covered = std::ranges::any_of(_covers.values, [&](const Rect& c) { return c.intersects(panel); });
    // A panel that something else has hidden is not marked as away, so it is not shown again from
    // here.
    if (covered == _away || (covered && !_panel->isShown())) return;
    _away = covered;
    // Stops a fade still running, whose closing hide would otherwise undo the return.
    _panel->stopActionByTag(GIVE_WAY_TAG);
    if (covered) {
        _hiddenBox = panel;
        _panel->runAction(act::sequence({act::fadeTo(FADE_SECONDS, 0), act::hide()}).tagged(GIVE_WAY_TAG));
    } else {
        _panel->setVisible(true);
        _panel->runAction(act::fadeTo(FADE_SECONDS, _restOpacity).tagged(GIVE_WAY_TAG));
    }
}

}  // namespace qx::game::zones
