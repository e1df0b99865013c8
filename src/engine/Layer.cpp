#include "engine/Layer.h"

#include "engine/Canvas.h"
#include "engine/Director.h"

namespace qx {

Layer::Layer() : _screenSize(theDirector->visibleSize()) { setContentSize(_screenSize); }

void Layer::onScreenResized() {
    const Size before = std::exchange(_screenSize, theDirector->visibleSize());
    if (contentSize() == before) setContentSize(_screenSize);
}

LayerColor::LayerColor(Color color) {
    setColor(color);
    setOpacity(color.a);
    setCascadeOpacityEnabled(false);
}

LayerColor::LayerColor(Color color, Size size) : LayerColor(color) { setContentSize(size); }

void LayerColor::draw(Canvas& canvas) { canvas.fillRect(bounds(), WHITE); }

}  // namespace qx
