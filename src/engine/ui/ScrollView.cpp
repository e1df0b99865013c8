/*
 * Turns touches and wheel notches into movements of a ScrollAxis and places the inner node from
 * its offset. In advance() the axis steps first, then the inner node follows, then arrange() lets
 * a subclass place items for the new offset. Changes of size or direction pass through
 * setInnerSize, which remembers the wanted size apart from the one stretched to the view. Heights
 * grow upwards, so vertical distances are counted down from the inner area's top edge.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Canvas.h"

namespace qx {

namespace {

constexpr float DRAG_SLOP = 10;  // a finger that strays less than this still clicks
constexpr float WHEEL_STEP = 110;
constexpr float WHEEL_SECONDS = 0.2f;
constexpr float BAR_WIDTH = 6;
constexpr float BAR_MARGIN = 3;
constexpr float SHORTEST_BAR = 30;
constexpr Color BAR_COLOR = Color::hex(0x808080, 130);

}  // namespace

ScrollView::ScrollView(Direction direction) : _direction(direction), _inner(create<Node>()) {
    setTouchEnabled(true);
    setClipsChildren(true);
}

void ScrollView::onCreate() {
    Node::addChild(_inner);
    eachFrame([this] { return _axis.isMoving() || _axis.isHeld(); }, [this](double elapsed) { advance(elapsed); });
}

Node* ScrollView::item(int index) const { return index >= 0 && index < itemCount() ? items()[index] : nullptr; }

void ScrollView::setInnerSize(Size size) {
    // Kept unstretched, so that a view that grows and then shrinks again does not leave the inner
    // area too large.
    _wantedInnerSize = size;
    const Size view = contentSize();
    const Size inner{std::max(size.width, view.width), std::max(size.height, view.height)};
    if (inner != innerSize()) _inner->setContentSize(inner);
    // An inner length of 1000 in a view of 400 leaves a range of 600; content shorter than the
    // view leaves 0.
    _axis.setRange(along(inner) - along(view));
    placeInner();
}

void ScrollView::setInnerLength(float length) { setInnerSize(isVertical() ? Size{0, length} : Size{length, 0}); }

void ScrollView::setDirection(Direction direction) {
    _direction = direction;
    setInnerSize(_wantedInnerSize);
}

void ScrollView::setScrollBarEnabled(bool enabled) {
    _scrollBar = enabled;
    invalidate();
}

void ScrollView::setScrollBarStartMargin(float margin) {
    _barStartMargin = std::max(margin, 0.f);
    invalidate();
}

float ScrollView::maxOffset() {
    arrange();
    return _axis.range();
}

void ScrollView::scrollTo(float offset, float seconds) {
    // The first arrange() brings the range up to date, as a table's sets its inner length there,
    // so that the target is clamped rightly. The last one places the items that a jump brings into
    // view.
    arrange();
    _axis.glideTo(offset, seconds);
    placeInner();
    arrange();
}

void ScrollView::scrollToItem(const Node* item, Align where, float seconds) {
    if (!item) return;
    arrange();
    const Size size = restingSize(*item);
    const Vec2 anchor = item->anchorPoint();
    // The position is that of the anchor, so the part of the item above it is taken off too. In an
    // inner height of 1000, an item 100 high at y 700 with anchor 0.5 has its top at 750 and
    // starts at 250.
    const float start = isVertical() ? innerSize().height - item->position().y - (1 - anchor.y) * size.height
                                     : item->position().x - anchor.x * size.width;
    // The item is moved by a share of the room that it leaves in the view: with a view of 400 and
    // a share of 0.5, the item above gives 250 - 150 = 100.
    scrollTo(start - (along(contentSize()) - along(size)) * alignShare(where), seconds);
}

Vec2 ScrollView::cornerAt(float distance, Size box, Align across) const {
    const Size inner = innerSize();
    if (isVertical()) return {(inner.width - box.width) * alignShare(across), inner.height - distance - box.height};
    return {distance, (inner.height - box.height) * (1 - alignShare(across))};
}

void ScrollView::placeInner() {
    const float hidden = contentSize().height - innerSize().height;
    // An inner height of 1000 in a view of 400 stands at y -600 for offset 0, so that the tops
    // meet, and rises to 0 at offset 600.
    const Vec2 position = isVertical() ? Vec2{0, hidden + offset()} : Vec2{-offset(), hidden};
    if (position == _inner->position()) return;
    _inner->setPosition(position);
    // The bar moves with the offset, often by less than the whole pixels that it paints.
    if (showsScrollBar()) invalidate();
}

void ScrollView::advance(double elapsed) {
    _axis.advance(static_cast<float>(elapsed));
    placeInner();
    arrange();
    // arrange() may run outside handlers, as a table does when it fills cells, so the view must
    // still be alive before its members are read. Disarming before the call lets the handler
    // scroll or add items without a second report.
    if (isAlive() && _endArmed && offset() >= _axis.range()) {
        _endArmed = false;
        _endHandler();
    }
}

float ScrollView::travel(Vec2 from, Vec2 to) const {
    const Vec2 way = convertToNodeSpace(to) - convertToNodeSpace(from);
    // A finger moving up or to the left brings on what lies further along, hence the opposite
    // signs.
    return isVertical() ? way.y : -way.x;
}

bool ScrollView::startsDrag(const Touch& touch) const {
    const Vec2 way = touch.location - touch.start;
    const float alongAxis = std::abs(isVertical() ? way.y : way.x);
    const float acrossAxis = std::abs(isVertical() ? way.x : way.y);
    // Counted from where the touch began, so a slow drag gets past the slop too. A way of 12 along
    // and 15 across starts nothing, which leaves it to a scroller of the other direction.
    return touch.phase == TouchPhase::Moved && alongAxis > DRAG_SLOP && alongAxis > acrossAxis;
}

bool ScrollView::interceptTouch(const Touch& touch) {
    if (!isTouchEnabled() || !acceptsTouches()) return false;
    if (touch.phase == TouchPhase::Began) _axis.brake();
    return !_axis.isHeld() && startsDrag(touch);
}

bool ScrollView::handleTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        if (!Widget::handleTouch(touch)) return false;
        _axis.brake();
    } else if (_axis.isHeld()) {
        followDrag(touch);
    } else if (startsDrag(touch)) {
        // The press is cancelled before the drag begins, so that lifting the finger after a scroll
        // is no click.
        if (isPressed()) Widget::handleTouch({TouchPhase::Cancelled, touch.location, touch.previous, touch.start});
        _axis.hold();
        // Only a drag towards the end arms the report; dragging back from the end does not.
        _endArmed = travel(touch.start, touch.location) > 0;
        followDrag(touch);
    } else {
        Widget::handleTouch(touch);
    }
    return true;
}

void ScrollView::followDrag(const Touch& touch) {
    // Any phase but a move ends the drag, a cancelled touch included, so the axis is not left
    // held.
    if (touch.phase == TouchPhase::Moved) {
        _axis.drag(travel(touch.previous, touch.location));
        placeInner();
    } else {
        _axis.release();
        onDragEnded(travel(touch.start, touch.location));
    }
}

bool ScrollView::onWheel(Vec2 notches) {
    if (!isTouchEnabled() || !acceptsTouches() || _axis.isHeld()) return false;
    const float distance = (notches.x - notches.y) * WHEEL_STEP;
    // At rest at the end a further notch arms again, but not while a glide is already there, so a
    // burst of notches reports once.
    _endArmed = distance > 0 && !(_axis.isMoving() && offset() >= _axis.range());
    // Adding to the destination rather than the offset lets quick notches add up: two of them aim
    // 220 further, not 110 from wherever the glide has got to.
    _axis.glideTo(_axis.destination() + distance, WHEEL_SECONDS);
    return _axis.range() > 0;
}

void ScrollView::drawTree(Canvas& canvas) {
    arrange();
    Panel::drawTree(canvas);
    if (!showsScrollBar()) return;
    canvas.fillRoundRect(scrollBarBox(), BAR_WIDTH / 2, BAR_COLOR);
}

Rect ScrollView::scrollBarBox() const {
    if (!showsScrollBar()) return {};
    const Size view = contentSize();
    const float track = std::max(along(view) - _barStartMargin, SHORTEST_BAR);
    const float length = std::max(track * along(view) / along(innerSize()), SHORTEST_BAR);
    // With a view of 400, an inner length of 1000 and a start margin of 40, the track is 360 and
    // the bar 144; at offset 300 of 600 it starts at 40 + 216 / 2 = 148. The clamp keeps the bar
    // in its track while content is pulled past an end.
    const float start = along(view) - track + (track - length) * std::clamp(offset() / _axis.range(), 0.f, 1.f);
    return isVertical() ? Rect{view.width - BAR_WIDTH - BAR_MARGIN, view.height - start - length, BAR_WIDTH, length}
                        : Rect{start, BAR_MARGIN, length, BAR_WIDTH};
}

}  // namespace qx
