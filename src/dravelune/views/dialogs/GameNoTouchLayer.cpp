#include "dravelune/views/dialogs/GameNoTouchLayer.h"

namespace qx::game {

void GameNoTouchLayer::onCreate() {
    auto* mask = create<LayerColor>(MASK);
    // Claims every touch that begins, so that nothing below hears it; moves and ends then do nothing.
    mask->setTouchHandler({this, [](const Touch& touch) { return touch.phase == TouchPhase::Began; }});
    addChild(mask, MASK_Z);
}

}  // namespace qx::game
