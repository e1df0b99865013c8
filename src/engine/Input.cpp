/*
 * Lists the shown nodes from the topmost down and offers presses, wheel turns and the back key
 * along that list. A press gathers claimants, held weakly, and its moves and release go to those
 * alone, except that an ancestor may take a move over from a claimant below it. Typed text goes to
 * the focused node while that is shown. Nodes report here before they vanish, and touchDown()
 * checks those records before it offers an unaimed press.
 */
#include "engine/Input.h"

#include "base/Loop.h"
#include "engine/Director.h"

#include <algorithm>

namespace qx {

namespace {

// Reverse drawing order: children of order 0 and up from the highest, then the node, then those
// below 0. With children of orders -1, 0 and 5 the list reads 5, 0, node, -1.
void collect(Node* node, const std::optional<Vec2>& point, std::vector<Node*>& found) {
    if (!node->isVisible() || !node->isRunning()) return;
    // Outside a clipping node its children cannot be touched, but the node itself stays listed and
    // hitTest() settles its case.
    if (point && node->clipsChildren() && !node->bounds().contains(node->convertToNodeSpace(*point)))
        return found.push_back(node);
    const auto& children = node->children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child) collect(*child, point, found);
    found.push_back(node);
    for (; child != children.rend(); ++child) collect(*child, point, found);
}

// The boxes of the shown nodes of the subtree that take touches; a node's box stands for its children.
void collectTouchable(const Node& node, std::vector<Rect>& boxes) {
    if (!node.isVisible()) return;
    if (node.isTouchEnabled()) {
        if (const Rect box = node.worldBox(); !box.empty()) boxes.push_back(box);
        return;
    }
    for (const Node* child : node.children()) collectTouchable(*child, boxes);
}

}  // namespace

void Input::noteVanishing(const Node& node) {
    Vanished gone{.boxes = {}, .above = {}, .at = theLoop->now()};
    collectTouchable(node, gone.boxes);
    if (gone.boxes.empty()) return;
    for (Node* shown : shownNodes()) {
        // The list runs from the top, so what follows the node lies under it and did not stand
        // over its boxes.
        if (shown == &node) break;
        if (!shown->isTouchEnabled() || shown->isWithin(&node)) continue;
        const Rect box = shown->worldBox();
        if (std::ranges::any_of(gone.boxes, [&box](const Rect& each) { return each.intersects(box); }))
            gone.above.emplace_back(shown);
    }
    // Old records are dropped only when a new one comes, which is why guards() checks the age as
    // well.
    std::erase_if(_vanished, [&gone](const Vanished& old) { return gone.at - old.at >= VANISH_GUARD; });
    _vanished.push_back(std::move(gone));
}

bool Input::guards(Vec2 point) const {
    const double now = theLoop->now();
    const auto covers = [&](const Vanished& gone) {
        return now - gone.at < VANISH_GUARD &&
               std::ranges::any_of(gone.boxes, [point](const Rect& box) { return box.contains(point); });
    };
    if (std::ranges::none_of(_vanished, covers)) return false;
    Node* taker = nullptr;
    for (Node* node : shownNodes(point))
        if (node->isTouchEnabled() && node->hitTest(point)) {
            taker = node;
            break;
        }
    if (!taker) return false;
    // A record holds the press back unless the taker is, or lies within, a node that stood over
    // what went. For a button gone at 10.0 s, a press at 10.2 s is held back and one at 10.4 s
    // goes through.
    return std::ranges::any_of(_vanished, [&](const Vanished& gone) {
        return covers(gone) && std::ranges::none_of(gone.above, [taker](const Weak<Node>& over) {
                   return over && taker->isWithin(over.get());
               });
    });
}

std::vector<Node*> Input::shownNodes(std::optional<Vec2> point) {
    std::vector<Node*> found;
    collect(theDirector->overlay(), point, found);
    collect(theDirector->runningScene(), point, found);
    return found;
}

void Input::touchDown(Vec2 point, bool aimed) {
    cancelTouch();
    if (_focus && !_focus->hitTest(point)) setFocus(nullptr);
    _touch = {TouchPhase::Began, point, point, point};
    if (!aimed && guards(point)) return;
    for (Node* node : shownNodes(point)) {
        // An earlier node's handler may have taken this one out of the tree since the list was
        // made.
        if (!node->isTouchEnabled() || !node->isRunning() || !node->hitTest(point) || !node->handleTouch(_touch))
            continue;
        _claimants.emplace_back(node);
        offerToAncestors(node);
        if (node->swallowsTouches()) break;
    }
}

void Input::touchMove(Vec2 point) { advance(TouchPhase::Moved, point); }
void Input::touchUp(Vec2 point) { advance(TouchPhase::Ended, point); }
void Input::cancelTouch() { advance(TouchPhase::Cancelled, _touch.location); }

void Input::advance(TouchPhase phase, Vec2 point) {
    _touch = {phase, point, _touch.location, _touch.start};
    Touch cancelled = _touch;
    cancelled.phase = TouchPhase::Cancelled;
    // Emptied before a release or cancel is handed out, so a handler that calls cancelTouch() does
    // not send a second ending.
    const auto claimants = phase == TouchPhase::Moved ? _claimants : std::exchange(_claimants, {});
    for (const Weak<Node>& claimant : claimants) {
        Node* node = claimant;
        if (!node) continue;
        Node* taker = node->isShown() ? offerToAncestors(node) : nullptr;
        if (!taker && node->isShown()) {
            node->handleTouch(_touch);
            continue;
        }
        // Reached when an ancestor takes the move or the claimant is hidden; a hidden one gets a
        // cancel even for a release.
        std::erase(_claimants, node);
        node->handleTouch(cancelled);
        // When one ancestor takes over from two claimants in the same move, the second finds it
        // listed, so it gets that move once.
        if (taker && std::ranges::count(_claimants, taker, &Weak<Node>::get) == 0) {
            _claimants.emplace_back(taker);
            if (std::ranges::count(claimants, taker, &Weak<Node>::get) == 0) taker->handleTouch(_touch);
        }
    }
}

// Ancestors are shown the other phases too, but only on a move does their answer count; the
// nearest that accepts wins.
Node* Input::offerToAncestors(Node* claimant) {
    for (Node* ancestor = claimant->parent(); ancestor; ancestor = ancestor->parent())
        if (ancestor->interceptTouch(_touch) && _touch.phase == TouchPhase::Moved) return ancestor;
    return nullptr;
}

void Input::wheel(Vec2 point, Vec2 notches) {
    const Node* cover = nullptr;
    for (Node* node : shownNodes(point)) {
        // Once a node that swallows touches is met, only its ancestors may still take the wheel:
        // over a button in a list, the list scrolls.
        if ((cover && !cover->isWithin(node)) || !node->hitTest(point)) continue;
        if (node->onWheel(notches)) return;
        if (!cover && node->isTouchEnabled() && node->swallowsTouches()) cover = node;
    }
}

void Input::backKey() {
    if (_focus && _focus->isShown()) return setFocus(nullptr);
    for (Node* node : shownNodes())
        if (node->isRunning() && node->onBackKey()) return;
}

void Input::text(std::string_view typed) {
    if (_focus && _focus->isShown()) _focus->onTextInput(typed);
}

void Input::composition(std::string_view unfinished) {
    if (_focus && _focus->isShown()) _focus->onTextComposition(unfinished);
}

void Input::key(Key key) {
    if (_focus && _focus->isShown()) _focus->onKey(key);
}

void Input::setFocus(Node* node) {
    // The new focus stands before the old node hears of its loss, so its hook may set the focus
    // again.
    Node* before = std::exchange(_focus, node);
    if (before && before != node) before->onFocusLost();
}

}  // namespace qx
