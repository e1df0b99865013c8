#include "engine/ui/ImageView.h"

#include "engine/Texture.h"

namespace qx {

void ImageView::setPicture(std::string_view name) {
    std::string kept(name);  // it may be a view of our own name
    Picture picture = thePictures->get(kept);
    if (picture && picture == _picture && kept == _pictureName) return;  // unchanged: nothing to paint again
    setPicture(std::move(picture));
    _pictureName = std::move(kept);
}

void ImageView::setPicture(Picture picture) {
    _picture = std::move(picture);
    _pictureName.clear();
    refresh();
}

void ImageView::setInsets(const Insets& insets) {
    _insets = insets;
    refresh();
}

Rect ImageView::inkBox() const {
    Rect box = bounds();
    if (_fit && _picture) {
        const Size size =
            _picture.size() * std::min(box.width / _picture.size().width, box.height / _picture.size().height);
        box = {box.center() - size.center(), size};
    }
    return inkOver(_picture, box, _insets, _paint.flipX, _paint.flipY);
}

void ImageView::setFit(bool fit) {
    _fit = fit;
    invalidate();
}

void ImageView::setFlippedX(bool flipped) {
    _paint.flipX = flipped;
    invalidate();
}

void ImageView::setFlippedY(bool flipped) {
    _paint.flipY = flipped;
    invalidate();
}

void ImageView::setAdditive(bool additive) {
    _paint.additive = additive;
    invalidate();
}

void ImageView::setGrey(bool grey) {
    _grey = grey;
    invalidate();
}

// With one side fixed, a picture that is not sliced keeps its shape.
Size ImageView::measure() {
    const Size size = _picture.size();
    if (size.empty() || _insets != Insets{}) return size;
    if (fixedWidth()) return size * (*fixedWidth() / size.width);
    if (fixedHeight()) return size * (*fixedHeight() / size.height);
    return size;
}

void ImageView::draw(Canvas& canvas) { paint(canvas, _picture); }

// Known once the picture has been drawn: until then it hides nothing.
bool ImageView::hidesBounds() const { return _picture && !_fit && !_paint.additive && _picture.texture().isOpaque(); }

// Stretched over the bounds, the picture's opaque body less a pixel at its edges, where smoothing mixes in the softer
// pixels beside it.
Rect ImageView::opaqueBox() const {
    if (hidesBounds()) return bounds();
    if (!_picture || _fit || _paint.additive || _insets != Insets{}) return {};
    const Rect& part = _picture.pixels();
    const Rect core = _picture.texture().opaqueCore().intersection(part).grown(-1);
    if (core.empty() || part.empty()) return {};
    const Rect box = bounds();
    const float across = box.width / part.width, up = box.height / part.height;
    // From the part's left and bottom edges, as the bounds go.
    float left = core.x - part.x, bottom = part.top() - core.top();
    if (_paint.flipX) left = part.width - (left + core.width);
    if (_paint.flipY) bottom = part.height - (bottom + core.height);
    return {box.x + left * across, box.y + bottom * up, core.width * across, core.height * up};
}

void ImageView::paint(Canvas& canvas, const Picture& picture, Color tint) const {
    if (!picture) return;
    const Picture shown = _grey ? picture.greyed() : picture;
    Paint paint = _paint;
    paint.tint = tint;
    Rect box = bounds();
    if (_fit) {
        const Size size =
            picture.size() * std::min(box.width / picture.size().width, box.height / picture.size().height);
        box = {box.center() - size.center(), size};
    }
    if (_insets == Insets{})
        canvas.drawPicture(shown, box, paint);
    else
        canvas.drawNineSlice(shown, box, _insets, paint);
}

}  // namespace qx
