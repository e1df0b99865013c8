// What the player does: the mouse is the finger, and a few keys serve the edit boxes.
#pragma once

#include "engine/Geometry.h"

namespace qx {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Positions are on the screen, in design units.
struct Touch {
    Vec2 delta() const { return location - previous; }

    TouchPhase phase = TouchPhase::Began;
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Return, Tab, Paste };

}  // namespace qx
