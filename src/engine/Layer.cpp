/*
 * Keeps layers at the screen's size and tells dims from backdrops; a colour layer asks the
 * director at each drawing whether to leave its fill out.
 */
#include "engine/Layer.h"

#include "engine/Canvas.h"
#include "engine/Director.h"

namespace qx {

namespace {

// A shade darker than this is a page's backdrop, which nothing should read through.
constexpr int MOST_DIM_ALPHA = 200;
constexpr int DARKEST_LIGHT = 80;

}  // namespace

// Black at alpha 150 is a dim; at 201 it is a backdrop, and at 0 it paints nothing.
bool isDimming(Color paint) {
    return paint.a > 0 && paint.a <= MOST_DIM_ALPHA && std::max({paint.r, paint.g, paint.b}) <= DARKEST_LIGHT;
}

Layer::Layer() : _screenSize(theDirector->visibleSize()) { setContentSize(_screenSize); }

void Layer::onScreenResized() {
    const Size before = std::exchange(_screenSize, theDirector->visibleSize());
    // A layer whose size differs from the old screen's was given its own and keeps it.
    if (contentSize() == before) setContentSize(_screenSize);
}

LayerColor::LayerColor(Color color) {
    setColor(color);
    // setColor() keeps the node's present alpha, so the colour's own has to be set apart.
    setOpacity(color.a);
    setCascadeOpacityEnabled(false);
    theDirector->noteDimmer(*this);
}

LayerColor::LayerColor(Color color, Size size) : LayerColor(color) { setContentSize(size); }

void LayerColor::draw(Canvas& canvas) {
    if (!theDirector->yieldsDim(*this)) canvas.fillRect(bounds(), WHITE);
}

}  // namespace qx
