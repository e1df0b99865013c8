/*
 * Turns lengths written as text into sizes and positions within a parent. Each axis is worked out
 * by itself, and the size always comes before the point, because the point depends on the resting
 * size. The point last worked out is remembered, so that placing again can shift the node instead
 * of resetting it.
 */
#include "engine/ui/Placement.h"

#include "base/Text.h"

namespace qx {

namespace {

// Two edges win over an extent: 10 from the start and 10% from the end of a parent of 200 leave
// 170. With relativeOnly, an extent without a share is skipped, as the parent's size does not
// affect it.
std::optional<float> extentOf(const AxisPlacement& axis, float parent, bool relativeOnly) {
    if (axis.start && axis.end) return std::max(parent - axis.start->of(parent) - axis.end->of(parent), 0.f);
    if (!axis.extent || (relativeOnly && axis.extent->share == 0)) return {};
    return std::max(axis.extent->of(parent), 0.f);
}

// The start edge goes before the end edge, and both before a position. An end of 10 in a parent of
// 200, for an extent of 50 anchored at 0.5, gives 200 - 10 - 25 = 165.
float coordinateOf(const AxisPlacement& axis, float parent, float extent, float anchor, float unplaced) {
    if (axis.start) return axis.start->of(parent) + anchor * extent;
    if (axis.end) return parent - axis.end->of(parent) - (1 - anchor) * extent;
    return axis.position ? axis.position->of(parent) : unplaced;
}

}  // namespace

std::optional<Length> Length::parse(std::string_view text) {
    const auto mark = text.find('%');
    const bool relative = mark != text.npos;
    // The part after the sign is the offset: "100%-40" gives share 1 and offset -40, and "120" is
    // all offset.
    auto rest = relative ? text.substr(mark + 1) : text;
    if (rest.starts_with('+')) rest.remove_prefix(1);
    const auto percent = relative ? text::toDouble(text.substr(0, mark)) : 0.0;
    const auto offset = relative && rest.empty() ? 0.0 : text::toDouble(rest);
    if (!percent || !offset) return {};
    return Length{static_cast<float>(*percent / 100), static_cast<float>(*offset)};
}

void Placeable::setPlacement(const Placement& placement) {
    Node* parent = placedNode().parent();
    setPlacement(placement, parent, parent ? parent->contentSize() : Size{});
}

void Placeable::setPlacement(const Placement& placement, Node* parent, Size parentSize) {
    _placement = placement;
    _placedIn = parent;
    sizeWithin(parentSize, false);
    // The present position stands in for an axis that has no placement, so it must be read before
    // pointWithin.
    _placedAt = placedNode().position();
    _placedAt = pointWithin(parentSize);
    placedNode().setPosition(_placedAt);
}

void Placeable::placeAgain() {
    Node& node = placedNode();
    // A node that has since moved to another parent keeps its position there.
    if (!node.parent() || node.parent() != _placedIn) return;
    sizeWithin(node.parent()->contentSize(), true);
    const Vec2 point = pointWithin(node.parent()->contentSize());
    // Only the difference is applied, so an animation's shift survives: placed at 100 and now at
    // 130, a node whose point becomes 150 goes to 180.
    node.setPosition(node.position() + point - _placedAt);
    _placedAt = point;
}

void Placeable::resize(std::optional<float> width, std::optional<float> height) {
    const Size size = placedNode().contentSize();
    placedNode().setContentSize({width.value_or(size.width), height.value_or(size.height)});
}

void Placeable::sizeWithin(Size parent, bool relativeOnly) {
    const auto width = extentOf(_placement.x, parent.width, relativeOnly);
    const auto height = extentOf(_placement.y, parent.height, relativeOnly);
    if (width || height) resize(width, height);
}

Vec2 Placeable::pointWithin(Size parent) {
    const Size size = restingSize(placedNode());
    const Vec2 anchor = placedNode().anchorPoint();
    return {coordinateOf(_placement.x, parent.width, size.width, anchor.x, _placedAt.x),
            coordinateOf(_placement.y, parent.height, size.height, anchor.y, _placedAt.y)};
}

Size restingSize(const Node& node) {
    const auto* placed = dynamic_cast<const Placeable*>(&node);
    const Vec2 scale = placed ? placed->placement().scale : Vec2{1, 1};
    // A mirrored node takes as much room as a plain one: 100 wide at scale -2 counts as 200.
    return {node.contentSize().width * std::abs(scale.x), node.contentSize().height * std::abs(scale.y)};
}

void setCorner(Node& node, Vec2 corner) {
    const Size size = restingSize(node);
    const Vec2 position = corner + Vec2{node.anchorPoint().x * size.width, node.anchorPoint().y * size.height};
    if (position != node.position()) node.setPosition(position);
}

}  // namespace qx
