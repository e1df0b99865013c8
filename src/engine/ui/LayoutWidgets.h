// The kinds of element that a layout may hold, and how each becomes a node.
#pragma once

#include "engine/anim/Particles.h"
#include "engine/ui/LayoutElement.h"

namespace qx {

// The node for an element, with the attributes of its own kind applied; it is always Placeable. Texts are aligned to
// the side of the anchor unless the element says otherwise. Includes are the loader's business.
Node* makeLayoutWidget(const LayoutElement& element, Vec2 anchor);

// Whether elements of this kind change size with their content.
bool growsWithContent(std::string_view tag);

}  // namespace qx
