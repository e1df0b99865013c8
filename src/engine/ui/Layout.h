// Screens, parts, effects and skeletons built from layout files (docs/layouts.md): loading, finding and copying.
#pragma once

#include "engine/anim/Timeline.h"
#include "engine/ui/Placement.h"

namespace qx {

// The root of a loaded file, and the player of its animations. Without a size of its own it follows the screen's.
class Layout : public Placed<Node>, public Timeline {
public:
    Layout() : Timeline(static_cast<Node&>(*this)) {}

    void followScreen();

protected:
    void onEnter() override { onScreenResized(); }
    void onScreenResized() override;

private:
    std::optional<Size> _screenSize;
};

// Takes "x.csb", a skeleton's "x.json" or "x.xml". Never null: a missing file logs an error and gives an empty layout.
Layout* loadLayout(std::string_view path);
bool layoutExists(std::string_view path);

namespace detail {
void reportMissingWidget(Node* root, std::string_view name, Node* standIn);
}

// The node of that name and class below the root ("a/b" looks for b below a), or null.
template <class T = Node>
T* tryFind(Node* root, std::string_view name) {
    return root ? dynamic_cast<T*>(root->seekChildByName(name)) : nullptr;
}

// The same for a widget that must be there. Never null: a missing one logs an error and gets an unseen stand-in.
template <class T = Node>
T* seek(Node* root, std::string_view name) {
    if (T* found = tryFind<T>(root, name)) return found;
    T* standIn = create<T>();
    detail::reportMissingWidget(root, name, standIn);
    return standIn;
}

// Makes copies of a node of a layout. A copy is built as the file describes it, with the position, size and scale
// that the node had; other changes made by code, and handlers, are not copied. Copies are visible.
class LayoutTemplate {
public:
    LayoutTemplate() = default;
    explicit LayoutTemplate(const Node* node);

    explicit operator bool() const { return _origin.element != nullptr; }
    Size size() const { return _size; }
    Vec2 position() const { return _position; }

    // Never null.
    Node* make() const;
    template <class T>
    T* make() const {
        return seek<T>(make(), _name);
    }

private:
    Placeable::Origin _origin;
    std::string _name;
    Vec2 _position;
    Vec2 _scale{1, 1};
    Size _size;
    Weak<Node> _parent;
    Size _parentSize;
};

// Removes the node from its layout and keeps it as a template.
LayoutTemplate takeTemplate(Node* node);

template <class T>
T* clone(const T* node) {
    return dynamic_cast<T*>(LayoutTemplate(node).make());
}

// The node's data="..." attribute, or nothing.
std::string customProperty(const Node* node);
// The node's over="..." attribute: the name of the widget that it is meant to lie on, as a badge on its button.
std::string liesOver(const Node* node);
// The node's paper="left top right bottom", which a panel's style gives: how far inside the panel's box its paper
// begins, the opaque body on which its texts and controls stand. Nothing for a node that is no such panel.
std::optional<Insets> paperOf(const Node* node);
// Whether the node says on-frame="true": it stands on its panel's frame on purpose, as a close button on its corner.
bool standsOnFrame(const Node* node);
// Whether the node says callout="true", as a bubble's style does: a tip that a panel opens from one of its controls.
bool isCallout(const Node* node);
// Whether the node, or what holds it, says dim="false", as the root of a layout may: its dialog leaves the screen
// behind it undimmed.
bool leavesUndimmed(const Node* node);

}  // namespace qx
