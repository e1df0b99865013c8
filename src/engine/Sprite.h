// A picture as a node, anchored at its centre, and a node that shows its children through a stencil.
#pragma once

#include "engine/Node.h"
#include "engine/Picture.h"

namespace qx {

// Takes its picture's size until it is given one; then the picture stretches, or its middle does if it has insets.
class Sprite : public Node {
public:
    Sprite();
    // A frame name or a path, as PictureCache::get takes it.
    explicit Sprite(std::string_view name);
    explicit Sprite(Picture picture);

    const Picture& picture() const { return _picture; }
    void setPicture(std::string_view name);
    void setPicture(Picture picture);
    // The name that the picture was set by, if any.
    const std::string& pictureName() const { return _pictureName; }

    void setInsets(const Insets& insets);
    // Where the picture's ink shows, in this node's space.
    Rect inkBox() const { return inkOver(_picture, bounds(), _insets, _flipX, _flipY); }
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    void setGrey(bool grey);
    void setAdditive(bool additive);

protected:
    void draw(Canvas& canvas) override;

private:
    Picture _picture;
    std::string _pictureName;
    Insets _insets;
    bool _flipX = false;
    bool _flipY = false;
    bool _grey = false;
    bool _additive = false;
};

class ClippingNode : public Node {
public:
    // The stencil is placed like a child, and may run actions, but is not seen itself.
    explicit ClippingNode(Node* stencil = nullptr);

    Node* stencil() const { return _stencil; }
    void setStencil(Node* stencil);
    void setInverted(bool inverted);

protected:
    void drawTree(Canvas& canvas) override;
    bool drawsChildrenPlainly() const override { return false; }

private:
    Weak<Node> _stencil;
    bool _inverted = false;
};

}  // namespace qx
