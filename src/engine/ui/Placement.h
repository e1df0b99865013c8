// Where a layout puts a node within its parent, and the mixin that puts it there again when the parent changes size.
#pragma once

#include "engine/Node.h"

namespace qx {

class Layout;
struct LayoutElement;

// "120", "50%" or "100%-40".
struct Length {
    static std::optional<Length> parse(std::string_view text);
    float of(float whole) const { return share * whole + offset; }

    float share = 0;
    float offset = 0;
};

// With no position and no edge, the node is left where it is.
struct AxisPlacement {
    bool isSized() const { return extent || (start && end); }

    std::optional<Length> position;
    std::optional<Length> start;  // from the left or bottom edge
    std::optional<Length> end;
    std::optional<Length> extent;
};

struct Placement {
    AxisPlacement x;
    AxisPlacement y;
    Vec2 scale{1, 1};  // the node's scale at rest, whatever animations do to it
};

class Placeable {
public:
    virtual ~Placeable() = default;

    const Placement& placement() const { return _placement; }
    // Places the node now, and again whenever its present parent changes size.
    void setPlacement(const Placement& placement);
    // The same for a node that is yet to be added to that parent, which has this size.
    void setPlacement(const Placement& placement, Node* parent, Size parentSize);

    // The description that the node was built from and the layout that it belongs to; empty for nodes made by code.
    struct Origin {
        std::shared_ptr<const LayoutElement> element;
        Weak<Layout> layout;
    } origin;

protected:
    virtual Node& placedNode() = 0;
    // An absent side stays as it is.
    virtual void resize(std::optional<float> width, std::optional<float> height);
    void placeAgain();

private:
    void sizeWithin(Size parent, bool relativeOnly);
    Vec2 pointWithin(Size parent);

    Placement _placement;
    Weak<Node> _placedIn;
    Vec2 _placedAt;
};

template <class Base>
class Placed : public Base, public Placeable {
public:
    using Base::Base;

protected:
    Node& placedNode() final { return *this; }
    void onParentResized() override { placeAgain(); }
};

// The room that a node takes in a row or a list, and putting its bottom left corner at a point. Both disregard
// animated scale, so that an item that pops in does not push its neighbours about.
Size restingSize(const Node& node);
void setCorner(Node& node, Vec2 corner);

// Where something lies across the direction in which things are lined up: at the left or top, or the other way.
enum class Align { Start, Center, End };
// The part of the free room that goes before it.
constexpr float alignShare(Align align) { return static_cast<float>(align) / 2; }

}  // namespace qx
