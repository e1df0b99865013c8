/*
 * Keeps the tree of nodes: its structure, the hooks that run as nodes enter and leave, their
 * geometry and their drawing. Children stay sorted by order, which drawing and the input's list
 * both rely on. A node without a parent is handed to the director as an orphan, and one removed
 * while no Hold counts on it is cleaned up for good. Changes that show call invalidate(), which
 * reports damage only for a node that is shown, so it must run while the node still is.
 */
#include "engine/Node.h"

#include "base/Log.h"
#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/Input.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qx {

Node::Node() { ++theDirector->_nodeCount; }

// Children are not deleted with their parent but become orphans. The flags tell which of the
// director's lists still point here, so that no dangling pointer stays in them.
Node::~Node() {
    for (Node* child : _children) {
        child->_parent = nullptr;
        theDirector->adoptOrphan(child);
    }
    if (_listedAsBusy) std::erase(theDirector->_busy, this);
    if (_listedAsOrphan) std::erase(theDirector->_orphans, this);
    if (_listedAsDamaged) std::erase(theDirector->_damaged, this);
    --theDirector->_nodeCount;
}

void Node::finishCreation() {
    theDirector->adoptOrphan(this);
    onCreate();
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->_zOrder);
}

void Node::addChild(Node* child, int zOrder) {
    if (!child) return;
    assert(!isWithin(child));
    if (child->_cleanedUp && child->_everAdded) log::error("The removed node \"{}\" is added again", child->_name);
    // Leaving the old parent runs exit hooks, which may clean the child up; hence the check after
    // it.
    child->leaveParent();
    if (child->_cleanedUp) return;
    // A cleaned-up parent takes no children: the child goes the way of a removed one.
    if (_cleanedUp) return child->removeFromParent();
    child->_parent = this;
    child->_zOrder = zOrder;
    child->_everAdded = true;
    insertChild(child);
    if (_running) child->enterTree();
    // A child that comes after the transition has ended gets its finish at once.
    if (_transitionFinished) child->finishTransition();
    // The enter hooks may have moved the child elsewhere or removed it.
    if (child->_parent == this) child->invalidate();
}

// Goes after its equals, so the latest added is drawn over them: a new 0 among orders 0, 0, 5
// lands at index 2.
void Node::insertChild(Node* child) {
    _children.insert(std::ranges::upper_bound(_children, child->_zOrder, {}, &Node::_zOrder), child);
}

void Node::leaveParent() {
    if (!_parent) return;
    // Both calls need the node still running and under its parent, as isShown() asks for that; so
    // they come before exitTree().
    noteVanishing();
    invalidate();
    exitTree();
    if (!_parent) return;  // the exit hook has removed it
    std::erase(std::exchange(_parent, nullptr)->_children, this);
    theDirector->adoptOrphan(this);
}

// A control that a player may have aimed at goes: the input keeps the next press there from what replaces it.
void Node::noteVanishing() const {
    // A node shown at this very loop time cannot have been aimed at yet, so its going is not
    // noted.
    if (theInput && isShown() && _shownAt < theLoop->now()) theInput->noteVanishing(*this);
}

void Node::removeFromParent() {
    leaveParent();
    // A held node only stops its actions and may be added again; any other cannot be used after
    // this.
    if (_holds > 0)
        stopAllActions();
    else
        cleanupTree();
}

void Node::removeAllChildren() {
    for (Node* child : std::vector(_children))
        if (child->_parent == this) child->removeFromParent();
}

void Node::removeChildByName(std::string_view name) {
    if (Node* child = childByName(name)) child->removeFromParent();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag)) child->removeFromParent();
}

// Hooks may add and remove nodes anywhere, so each walk goes over a copy and each step checks that it is still due.
void Node::enterTree() {
    if (_running || _cleanedUp) return;
    // Set before the walk, so that a child added by a hook, which the copy lacks, enters through
    // addChild().
    _running = true;
    _shownAt = theLoop->now();
    for (Node* child : std::vector(_children))
        if (_running && child->_parent == this) child->enterTree();
    // A child's hook may have taken this node out, or out and in again; in the second case the
    // inner call has already run the enter hooks.
    if (!_running || std::exchange(_entered, true)) return;
    beforeEnter();
    if (_running) onEnter();
}

void Node::finishTransition() {
    // Set before the walk, so that addChild() finishes the children added during it.
    if (!_running || std::exchange(_transitionFinished, true)) return;
    for (Node* child : std::vector(_children)) child->finishTransition();
    if (_running) onEnterTransitionFinish();
}

void Node::exitTree() {
    if (!_running) return;
    _running = _transitionFinished = false;
    for (Node* child : std::vector(_children))
        if (child->_parent == this) child->exitTree();
    // A node taken out before its own enter hooks ran gets no exit hooks either.
    if (std::exchange(_entered, false)) {
        beforeExit();
        onExit();
    }
    // The list is emptied first, so a hook added by one of these waits for the next exit.
    for (const auto& hook : std::exchange(_exitHooks, {})) hook();
}

void Node::cleanupTree() {
    if (std::exchange(_cleanedUp, true)) return;
    // A held child is passed over and keeps its tasks.
    for (Node* child : std::vector(_children))
        if (child->_parent == this && child->_holds == 0) child->cleanupTree();
    onCleanup();
    _tasks.clear();
    expire();
}

void Node::notifyScreenResized() {
    onScreenResized();
    for (Node* child : std::vector(_children)) child->notifyScreenResized();
}

Node* Node::childByName(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &Node::_name);
    return found == _children.end() ? nullptr : *found;
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(_children, tag, &Node::_tag);
    return found == _children.end() ? nullptr : *found;
}

// Searches level by level, the node itself included. "panel/ok" finds the first "panel" and then
// "ok" at any depth in it; if that one has none, no other "panel" is tried.
Node* Node::seekChildByName(std::string_view name) {
    if (const auto slash = name.find('/'); slash != name.npos) {
        Node* first = seekChildByName(name.substr(0, slash));
        return first ? first->seekChildByName(name.substr(slash + 1)) : nullptr;
    }
    std::vector<Node*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Node* node = queue[next];
        if (node->_name == name) return node;
        queue.insert(queue.end(), node->_children.begin(), node->_children.end());
    }
    return nullptr;
}

bool Node::isWithin(const Node* ancestor) const { return this == ancestor || (_parent && _parent->isWithin(ancestor)); }

void Node::setZOrder(int zOrder) {
    // An unchanged order keeps the node's place among its equals; a changed one puts it after its
    // new equals, without any enter or exit hooks.
    if (std::exchange(_zOrder, zOrder) == zOrder || !_parent) return;
    std::erase(_parent->_children, this);
    _parent->insertChild(this);
    invalidate();
}

void Node::moved() {
    _transformStale = true;
    invalidate();
}

void Node::setPosition(Vec2 position) {
    if (std::exchange(_position, position) != position) moved();
}

void Node::setAnchorPoint(Vec2 anchor) {
    if (std::exchange(_anchor, anchor) != anchor) moved();
}

void Node::setContentSize(Size size) {
    if (std::exchange(_size, size) == size) return;
    // The anchor is a share of the size, so a new size shifts the transform too.
    moved();
    onContentSizeChanged();
    for (Node* child : std::vector(_children)) child->onParentResized();
}

void Node::setScale(double across, double up) {
    const Vec2 scale{across, up};
    if (std::exchange(_scale, scale) != scale) moved();
}

void Node::setRotation(double clockwiseDegrees) {
    const auto angle = static_cast<float>(clockwiseDegrees);
    if (std::exchange(_rotation, angle) != angle) moved();
}

void Node::setSkew(Vec2 degrees) {
    if (std::exchange(_skew, degrees) != degrees) moved();
}

const Transform& Node::transform() const {
    if (!std::exchange(_transformStale, false)) return _transform;
    constexpr float RADIANS = std::numbers::pi_v<float> / 180;
    Transform shape = Transform::scaling(_scale.x, _scale.y);
    if (_rotation != 0) shape = Transform::rotation(_rotation) * shape;
    // The right factor applies first: skew, then scale, then rotation.
    if (_skew != Vec2{}) shape = shape * Transform{.b = std::tan(_skew.y * RADIANS), .c = std::tan(_skew.x * RADIANS)};
    // Puts the anchor point at the position. With size 100 by 40, anchor (0.5, 0.5), scale 2 and
    // position (300, 200), the anchor maps to (100, 40) and the origin becomes (200, 160).
    const Vec2 origin = _position - shape.apply(Vec2{_anchor.x * _size.width, _anchor.y * _size.height});
    shape.tx = origin.x;
    shape.ty = origin.y;
    return _transform = shape;
}

Transform Node::worldTransform() const { return _parent ? _parent->worldTransform() * transform() : transform(); }
Rect Node::boundingBox() const { return transform().apply(bounds()); }
Rect Node::worldBox() const { return worldTransform().apply(bounds()); }
Vec2 Node::convertToWorldSpace(Vec2 local) const { return worldTransform().apply(local); }
Vec2 Node::convertToNodeSpace(Vec2 world) const { return worldTransform().inverse().apply(world); }

void Node::setVisible(bool visible) {
    if (_visible == visible) return;
    if (!visible) noteVanishing();
    // Damage counts only while the node is shown, so this call serves hiding and the one below
    // serves showing.
    invalidate();
    _visible = visible;
    if (visible) _shownAt = theLoop->now();
    invalidate();
}

bool Node::isShown() const { return _running && _visible && (!_parent || _parent->isShown()); }

void Node::setOpacity(int opacity) {
    const auto alpha = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
    if (std::exchange(_color.a, alpha) != alpha) invalidate();
}

void Node::setColor(Color tint) {
    // The tint's own alpha is ignored; only setOpacity() changes it.
    tint.a = _color.a;
    if (std::exchange(_color, tint) != tint) invalidate();
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    _cascadeOpacity = enabled;
    invalidate();
}

void Node::setCascadeColorEnabled(bool enabled) {
    _cascadeColor = enabled;
    invalidate();
}

void Node::setClipsChildren(bool clips) {
    _clipsChildren = clips;
    invalidate();
}

void Node::invalidate() const {
    if (_running && isShown()) theDirector->damage(*this);
}

void Node::drawTree(Canvas& canvas) {
    // Index of the first child drawn over the node itself; those before it have orders below 0.
    const auto front = std::ranges::lower_bound(_children, 0, {}, &Node::_zOrder) - _children.begin();
    // What an opaque child covers, such as a full-screen page over the lobby, is not painted at all.
    std::optional<std::size_t> cover;
    // The topmost covering child is where painting starts. A clipping node skips this search.
    if (!_clipsChildren)
        for (std::size_t index = _children.size(); index-- > 0 && !cover;)
            if (canvas.covers(*_children[index])) cover = index;
    const std::size_t covered = cover.value_or(0);
    const auto drawChildren = [&](std::size_t first, std::size_t end) {
        first = std::max(first, covered);
        const auto paint = [&] {
            // The size is read at each step, in case drawing a child shortens the list.
            for (auto index = first; index < std::min(end, _children.size()); ++index)
                canvas.drawNode(*_children[index]);
        };
        if (first < end) _clipsChildren ? canvas.clipped(bounds(), paint) : paint();
    };
    drawChildren(0, front);
    // The node's own picture is left out only when the cover lies in front of it. With orders -1,
    // 0, 5 and the last one covering, only that child is painted.
    if (covered < static_cast<std::size_t>(front) || !cover) draw(canvas);
    drawChildren(front, _children.size());
}

void Node::setTouchHandler(Callback<bool(const Touch&)> handler) {
    _touchHandler = std::move(handler);
    // Setting a handler also turns touches on.
    _touchEnabled = true;
}

bool Node::hitTest(Vec2 world) const { return !_size.empty() && bounds().contains(convertToNodeSpace(world)); }
// Without a handler the touch is accepted, so a plain node with touches enabled claims it.
bool Node::handleTouch(const Touch& touch) { return !_touchHandler || _touchHandler(touch); }
bool Node::onBackKey() { return _backKeyHandler(); }

Hold::Hold(Node* node) : _node(node) {
    if (_node) ++_node->_holds;
}

Hold& Hold::operator=(Hold other) {
    // The old node leaves with the parameter, whose destructor drops its hold.
    std::swap(_node, other._node);
    return *this;
}

Hold::~Hold() {
    // When the last hold goes, a node that has no parent is handed back to the director.
    if (_node && --_node->_holds == 0 && !_node->_parent) theDirector->adoptOrphan(_node);
}

}  // namespace qx
