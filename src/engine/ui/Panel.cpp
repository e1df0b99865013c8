/*
 * Panel paints its fill and then its picture over it, while Stack adds the placing of children. A
 * stack first works out slots measured downwards from its top left, then takes their outer edge as
 * its extent, and last turns each slot into a corner in its own coordinates, where y points up.
 * Since it arranges again just before drawing, changes to children need no notice to it.
 */
#include "engine/ui/Panel.h"

#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/Layer.h"

namespace qx {

void Panel::setBackgroundColor(Color color, float cornerRadius) {
    _fill = color;
    _cornerRadius = cornerRadius;
    if (isDimming(color)) theDirector->noteDimmer(*this);
    invalidate();
}

bool Panel::dims() const {
    // The fill counts with the opacity applied: an alpha of 200 at opacity 51 is judged as 40.
    return _cornerRadius == 0 && !_background && isDimming(_fill.withAlpha(_fill.a * opacity() / 255));
}

void Panel::setBackgroundPicture(std::string_view name, const Insets& insets) {
    _background = thePictures->get(name);
    _insets = insets;
    invalidate();
}

void Panel::draw(Canvas& canvas) {
    if (_fill.a > 0 && _cornerRadius > 0)
        canvas.fillRoundRect(bounds(), _cornerRadius, _fill);
    else if (_fill.a > 0 && !theDirector->yieldsDim(*this))
        canvas.fillRect(bounds(), _fill);
    if (_background) canvas.drawNineSlice(_background, bounds(), _insets);
}

void Stack::onCreate() {
    // Arranged again before it is drawn, too.
    eachFrame([] { return false; }, [this] { arrange(); });
}

void Stack::drawTree(Canvas& canvas) {
    arrange();
    Panel::drawTree(canvas);
}

// As y runs downwards here, top() of a slot is its lower edge on screen, and a column continues
// from it.
std::vector<Rect> Stack::slotsFor(const std::vector<Node*>& items) const {
    Size largest;
    for (const Node* item : items) {
        const Size size = restingSize(*item);
        largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
    }
    std::vector<Rect> slots;
    for (const Node* item : items) {
        const Size size = restingSize(*item);
        const int index = static_cast<int>(slots.size());
        if (_flow == Flow::Row) {
            slots.emplace_back(index ? slots.back().right() + _gap.x : 0, 0, size.width,
                               fixedHeight().value_or(largest.height));
        } else if (_flow == Flow::Column) {
            slots.emplace_back(0, index ? slots.back().top() + _gap.y : 0, fixedWidth().value_or(largest.width),
                               size.height);
        } else {
            // With 3 columns, index 4 falls in row 1, column 1; every cell is as large as the
            // largest item.
            const int row = index / _columns;
            slots.emplace_back(Vec2{index % _columns * (largest.width + _gap.x), row * (largest.height + _gap.y)},
                               largest);
        }
    }
    return slots;
}

void Stack::arrange() {
    std::vector<Node*> items;
    std::ranges::copy_if(children(), std::back_inserter(items), &Node::isVisible);
    const auto slots = slotsFor(items);

    Size extent;
    for (const Rect& slot : slots) extent = {std::max(extent.width, slot.right()), std::max(extent.height, slot.top())};
    // This runs every frame, so a refresh is asked for only when the extent differs. The new
    // extent is stored first because measure returns it.
    if (std::exchange(_extent, extent) != extent) refresh();

    const Vec2 topLeft = contentSize().center() + Vec2{-extent.width / 2, extent.height / 2};
    const float share = alignShare(_align);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Size size = restingSize(*items[i]);
        const Rect& slot = slots[i];
        // setCorner wants the bottom left, hence the item's own height comes off too. With the top
        // at 70, a slot 40 high and a centred item 20 high, the corner lies at 70 - 0 - 10 - 20 =
        // 40.
        setCorner(*items[i], topLeft + Vec2{slot.x + (slot.width - size.width) * share,
                                            -slot.y - (slot.height - size.height) * share - size.height});
    }
}

}  // namespace qx
