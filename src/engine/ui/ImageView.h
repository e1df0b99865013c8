// A picture as a widget. It has the picture's size until it is given one; then the picture is stretched, sliced
// (setInsets) or fitted (setFit) to that size.
#pragma once

#include "engine/Canvas.h"
#include "engine/ui/Widget.h"

namespace qx {

class ImageView : public Widget {
public:
    ImageView() = default;
    explicit ImageView(std::string_view name) { setPicture(name); }

    const Picture& picture() const { return _picture; }
    // A frame name or a path, as PictureCache::get takes it.
    void setPicture(std::string_view name);
    void setPicture(Picture picture);
    // The name that the picture was set by, if any.
    const std::string& pictureName() const { return _pictureName; }

    void setInsets(const Insets& insets);
    // Where the picture's ink shows, in this view's space: what the eye takes for its edges.
    Rect inkBox() const;
    // Keeps the picture's shape, as large as the size allows.
    void setFit(bool fit);
    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    void setAdditive(bool additive);
    void setGrey(bool grey);

protected:
    Size measure() override;
    void draw(Canvas& canvas) override;
    bool hidesBounds() const override;
    Rect opaqueBox() const override;
    // Paints any picture the way that this view paints its own.
    void paint(Canvas& canvas, const Picture& picture, Color tint = WHITE) const;
    const Insets& insets() const { return _insets; }

private:
    Picture _picture;
    std::string _pictureName;
    Insets _insets;
    Paint _paint;
    bool _fit = false;
    bool _grey = false;
};

}  // namespace qx
