// A window onto a larger inner area that is dragged, flung or wheeled along one axis. Its items are the children
// of that area. The offset is 0 at the top (or left) end.
#pragma once

#include "engine/ui/Panel.h"
#include "engine/ui/ScrollAxis.h"

namespace qx {

class ScrollView : public Panel {
public:
    enum class Direction { Vertical, Horizontal };

    explicit ScrollView(Direction direction = Direction::Vertical);

    Node* innerContainer() const { return _inner; }
    const std::vector<Node*>& items() const { return _inner->children(); }
    // Null when out of range.
    Node* item(int index) const;
    int itemCount() const { return static_cast<int>(items().size()); }
    template <class T>
    T* addItem(T* item) {
        _inner->addChild(item);
        return item;
    }
    void removeAllItems() { _inner->removeAllChildren(); }
    // These would reach the view's frame instead of its items.
    void addChild(Node*) = delete;
    void removeAllChildren() = delete;
    void children() const = delete;

    // Never smaller than the view.
    Size innerSize() const { return _inner->contentSize(); }
    // What the items take along the scroll direction, which may be less than the view.
    float itemsLength() const { return along(_wantedInnerSize); }
    void setInnerSize(Size size);
    Direction direction() const { return _direction; }
    void setDirection(Direction direction);
    void setBounceEnabled(bool bounce) { _axis.setBounce(bounce); }
    void setScrollBarEnabled(bool enabled);
    // Keeps the bar's track this far from the view's start, clear of a control that stands over that corner.
    void setScrollBarStartMargin(float margin);
    // Whether its bar is drawn, which tells that it holds more than it shows.
    bool showsScrollBar() const { return _scrollBar && _axis.range() > 0; }
    // Where the bar is drawn, in the view's own space; empty while it is not.
    Rect scrollBarBox() const;

    float offset() const { return _axis.offset(); }
    float maxOffset();
    // All of these stay within the range; with no time they jump.
    void scrollTo(float offset, float seconds = 0);
    void scrollToStart(float seconds = 0) { scrollTo(0, seconds); }
    void scrollToEnd(float seconds = 0) { scrollTo(maxOffset(), seconds); }
    void scrollToPercent(float percent, float seconds = 0) { scrollTo(maxOffset() * percent / 100, seconds); }
    // Brings an item to the start, the middle or the end of the view.
    void scrollToItem(const Node* item, Align where = Align::Start, float seconds = 0);

    // Once each time that the player brings the far end into view; for loading the next page.
    void onReachEnd(Callback<> handler) { _endHandler = std::move(handler); }

    // Lets a list or a table place its items now rather than before the next frame.
    virtual void arrange() {}

protected:
    bool isVertical() const { return _direction == Direction::Vertical; }
    float along(Size size) const { return isVertical() ? size.height : size.width; }
    // The bottom left corner, in the inner area, of a box that begins this far from the start.
    Vec2 cornerAt(float distance, Size box, Align across) const;
    void setInnerLength(float length);
    ScrollAxis& axis() { return _axis; }
    // The distance is positive towards the end.
    virtual void onDragEnded(float /*distance*/) {}

    void onCreate() override;
    void onEnter() override { arrange(); }
    void onResized() override { setInnerSize(_wantedInnerSize); }
    bool handleTouch(const Touch& touch) override;
    bool interceptTouch(const Touch& touch) override;
    bool onWheel(Vec2 notches) override;
    void drawTree(Canvas& canvas) override;
    bool drawsChildrenPlainly() const override { return false; }

private:
    float travel(Vec2 from, Vec2 to) const;
    bool startsDrag(const Touch& touch) const;
    void followDrag(const Touch& touch);
    void advance(double elapsed);
    void placeInner();

    Direction _direction;
    Node* _inner;
    Size _wantedInnerSize;
    ScrollAxis _axis;
    Callback<> _endHandler;
    bool _endArmed = false;  // the player has scrolled onwards since the end was last reported
    bool _scrollBar = false;
    float _barStartMargin = 0;
};

}  // namespace qx
