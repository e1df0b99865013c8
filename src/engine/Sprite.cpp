/*
 * Draws a picture stretched over a node's bounds, and a node's children through the shape of
 * another node. Sprite's setters ask for a repaint only on a real change, and draw() hands the
 * kept state to the canvas. ClippingNode keeps its stencil among its children and takes over
 * drawTree() to use it as a mask.
 */
#include "engine/Sprite.h"

#include "engine/Canvas.h"

namespace qx {

Sprite::Sprite() { setAnchorPoint(ANCHOR_CENTER); }
Sprite::Sprite(std::string_view name) : Sprite() { setPicture(name); }
Sprite::Sprite(Picture picture) : Sprite() { setPicture(std::move(picture)); }

void Sprite::setPicture(std::string_view name) {
    // Copied first, as `name` may view _pictureName, which the call below clears. For the same
    // reason the name is stored after that call.
    std::string kept(name);
    setPicture(thePictures->get(kept));
    _pictureName = std::move(kept);
}

void Sprite::setPicture(Picture picture) {
    _pictureName.clear();
    if (picture == _picture) return;
    // Compared with the old picture before it is replaced. A node of 64 by 64 showing a 64 by 64
    // picture takes the new one's size; one set to 80 by 80 keeps its own.
    const bool followsPicture = contentSize() == _picture.size();
    _picture = std::move(picture);
    if (followsPicture) setContentSize(_picture.size());
    invalidate();
}

void Sprite::setInsets(const Insets& insets) {
    if (std::exchange(_insets, insets) != insets) invalidate();
}

void Sprite::setFlippedX(bool flipped) {
    if (std::exchange(_flipX, flipped) != flipped) invalidate();
}

void Sprite::setFlippedY(bool flipped) {
    if (std::exchange(_flipY, flipped) != flipped) invalidate();
}

void Sprite::setGrey(bool grey) {
    if (std::exchange(_grey, grey) != grey) invalidate();
}

void Sprite::setAdditive(bool additive) {
    if (std::exchange(_additive, additive) != additive) invalidate();
}

void Sprite::draw(Canvas& canvas) {
    canvas.drawNineSlice(_grey ? _picture.greyed() : _picture, bounds(), _insets,
                         {.additive = _additive, .flipX = _flipX, .flipY = _flipY});
}

ClippingNode::ClippingNode(Node* stencil) { setStencil(stencil); }

void ClippingNode::setStencil(Node* stencil) {
    if (_stencil && _stencil != stencil) _stencil->removeFromParent();
    _stencil = stencil;
    addChild(stencil);
}

void ClippingNode::setInverted(bool inverted) {
    if (std::exchange(_inverted, inverted) != inverted) invalidate();
}

void ClippingNode::drawTree(Canvas& canvas) {
    Node* stencil = _stencil;
    // Without a stencil, or once it is gone, the children are drawn unmasked.
    if (!stencil) return Node::drawTree(canvas);
    const auto drawContent = [&] {
        for (Node* child : children())
            if (child != stencil) canvas.drawNode(*child);
    };
    // Masking costs by the area, so it is kept to the stencil's box where that is known. A lone upright picture,
    // shown, fills that box.
    const bool boxed = !_inverted && stencil->children().empty();
    const auto* sprite = dynamic_cast<const Sprite*>(stencil);
    const bool fills =
        boxed && sprite && sprite->picture() && sprite->isVisible() && canvas.isUpright(stencil->transform());
    const auto paint = [&] { canvas.masked([&] { canvas.drawNode(*stencil); }, _inverted, drawContent, fills); };
    // Children of the stencil could reach beyond its box, and an inverted mask shows what lies
    // outside it, so in both cases the box must not clip.
    if (boxed)
        canvas.clipped(stencil->boundingBox(), paint);
    else
        paint();
}

}  // namespace qx
