#include "engine/Input.h"

#include "engine/Director.h"

#include <algorithm>

namespace qx {

namespace {

void collect(Node* node, const std::optional<Vec2>& point, std::vector<Node*>& found) {
    if (!node->isVisible() || !node->isRunning()) return;
    if (point && node->clipsChildren() && !node->bounds().contains(node->convertToNodeSpace(*point)))
        return found.push_back(node);
    const auto& children = node->children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child) collect(*child, point, found);
    found.push_back(node);
    for (; child != children.rend(); ++child) collect(*child, point, found);
}

}  // namespace

std::vector<Node*> Input::shownNodes(std::optional<Vec2> point) {
    std::vector<Node*> found;
    collect(theDirector->overlay(), point, found);
    collect(theDirector->runningScene(), point, found);
    return found;
}

void Input::touchDown(Vec2 point) {
    cancelTouch();
    if (_focus && !_focus->hitTest(point)) setFocus(nullptr);
    _touch = {TouchPhase::Began, point, point, point};
    for (Node* node : shownNodes(point)) {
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
    const auto claimants = phase == TouchPhase::Moved ? _claimants : std::exchange(_claimants, {});
    for (const Weak<Node>& claimant : claimants) {
        Node* node = claimant;
        if (!node) continue;
        Node* taker = node->isShown() ? offerToAncestors(node) : nullptr;
        if (!taker && node->isShown()) {
            node->handleTouch(_touch);
            continue;
        }
        std::erase(_claimants, node);
        node->handleTouch(cancelled);
        if (taker && std::ranges::count(_claimants, taker, &Weak<Node>::get) == 0) {
            _claimants.emplace_back(taker);
            if (std::ranges::count(claimants, taker, &Weak<Node>::get) == 0) taker->handleTouch(_touch);
        }
    }
}

Node* Input::offerToAncestors(Node* claimant) {
    for (Node* ancestor = claimant->parent(); ancestor; ancestor = ancestor->parent())
        if (ancestor->interceptTouch(_touch) && _touch.phase == TouchPhase::Moved) return ancestor;
    return nullptr;
}

void Input::wheel(Vec2 point, Vec2 notches) {
    const Node* cover = nullptr;
    for (Node* node : shownNodes(point)) {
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
    Node* before = std::exchange(_focus, node);
    if (before && before != node) before->onFocusLost();
}

}  // namespace qx
