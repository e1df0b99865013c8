// What the sign-in plug-ins' bar buttons share: the wobble that asks for a tap, three turns and a pause, for ever.
#pragma once

#include "engine/Node.h"

namespace qx {

void wobble(Node* button);

}  // namespace qx
