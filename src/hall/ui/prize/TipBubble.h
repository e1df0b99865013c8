// The explanation bubble of the prize screens: while it is shown, a touch that ends outside it only hides it.
#pragma once

#include "engine/Node.h"
#include "engine/Touch.h"

namespace qx {

// Whether the bubble took the touch. The button that shows and hides it keeps its touch.
inline bool hideTipBubble(Node* bubble, const Node* button, const Touch& touch) {
    if (!bubble->isVisible() || (button->isVisible() && button->worldBox().contains(touch.location))) return false;
    if (!bubble->worldBox().contains(touch.location)) bubble->setVisible(false);
    return true;
}

}  // namespace qx
