/*
 * Turns touches into presses and clicks, and gives a node a size that is fixed or follows its
 * content. A touch passes through handleTouch, which sets the pressed state, tells the touch
 * listener and, when lifted inside, clicks. The pressed state drives a short zoom that drawTree
 * applies. Sizes meet in refresh, which combines measure with the fixed sides.
 */
#include "engine/ui/Widget.h"

#include "engine/Canvas.h"

namespace qx {

namespace {

constexpr float ZOOM_SECONDS = 0.05f;

}  // namespace

Widget::Widget() { setAnchorPoint(ANCHOR_CENTER); }

void Widget::setEnabled(bool enabled) {
    _enabled = enabled;
    // Lets go of a press under way, so the widget does not stay zoomed.
    if (!enabled) setPressed(false);
    invalidate();
}

void Widget::setBright(bool bright) {
    _bright = bright;
    invalidate();
}

void Widget::onClick(Callback<> handler) {
    _clickHandler = std::move(handler);
    setTouchEnabled(true);
}

void Widget::onTouch(Callback<void(const Touch&)> handler) {
    _touchListener = std::move(handler);
    setTouchEnabled(true);
}

void Widget::setFixedSize(std::optional<float> width, std::optional<float> height) {
    _fixedWidth = width;
    _fixedHeight = height;
    refresh();
}

void Widget::resize(std::optional<float> width, std::optional<float> height) {
    setFixedSize(width ? width : _fixedWidth, height ? height : _fixedHeight);
}

void Widget::refresh() {
    const Size natural = measure();
    // Tells onContentSizeChanged that this change is not a size given from outside. The old value
    // is put back, so a refresh within a refresh does not clear it too early.
    const bool wasRefreshing = std::exchange(_refreshing, true);
    Node::setContentSize({_fixedWidth.value_or(natural.width), _fixedHeight.value_or(natural.height)});
    _refreshing = wasRefreshing;
    invalidate();
}

void Widget::onContentSizeChanged() {
    // A size set from elsewhere becomes the fixed size. Measuring again lets the content adapt to
    // it; the result is not needed.
    if (!_refreshing) {
        _fixedWidth = contentSize().width;
        _fixedHeight = contentSize().height;
        measure();
    }
    onResized();
}

bool Widget::acceptsTouches() const {
    for (const Node* node = this; node; node = node->parent())
        if (const auto* widget = dynamic_cast<const Widget*>(node); widget && !widget->_enabled) return false;
    return true;
}

bool Widget::handleTouch(const Touch& touch) {
    const bool inside = hitTest(touch.location) && acceptsTouches();
    if (touch.phase == TouchPhase::Began && !inside) return false;
    // Only the beginning of a touch can be declined here; its later phases still reach the
    // listener.
    if (!Node::handleTouch(touch) && touch.phase == TouchPhase::Began) return false;

    Touch reported = touch;
    if (touch.phase == TouchPhase::Ended && !inside) reported.phase = TouchPhase::Cancelled;
    setPressed(inside && (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved));
    _touchListener(reported);
    // The listener, the sound and onClicked may each run code that removes this widget, hence the
    // repeated checks.
    if (reported.phase == TouchPhase::Ended && isAlive()) {
        if (_clickSound) EVENT_CLICK_SOUND.send();
        onClicked();
        if (isAlive()) _clickHandler();
    }
    return true;
}

void Widget::setPressed(bool pressed) {
    if (pressed == _pressed) return;
    _pressed = pressed;
    invalidate();
    if (_zoomScale == 0) return;
    cancel(_zoomTimer);
    _zoomTimer = every(0, [this](double elapsed) { advanceZoom(elapsed); });
}

void Widget::advanceZoom(double elapsed) {
    // A frame of 0.01 seconds moves the zoom by 0.2, so five of them complete it. A release
    // halfway turns back from the progress reached.
    const float step = static_cast<float>(elapsed) / ZOOM_SECONDS;
    _zoomProgress = std::clamp(_zoomProgress + (_pressed ? step : -step), 0.f, 1.f);
    if (_zoomProgress == (_pressed ? 1 : 0)) cancel(_zoomTimer);
    invalidate();
}

// The zoom is only painted, so it never fights the actions and the code that set the node's scale.
void Widget::drawTree(Canvas& canvas) {
    if (_zoomProgress == 0) return Node::drawTree(canvas);
    const float scale = 1 + _zoomScale * _zoomProgress;
    // Scales about the centre: 100 wide at 1.1, the content moves by 50 * -0.1 = -5 and spans -5
    // to 105.
    const Transform zoom =
        Transform::translation(contentSize().center() * (1 - scale)) * Transform::scaling(scale, scale);
    canvas.transformed(zoom, [&] { Node::drawTree(canvas); });
}

}  // namespace qx
