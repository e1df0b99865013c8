// A part of a screen that is built through the loader's chain of hooks.
#pragma once

#include "hall/ui/base/BaseNodeLoader.h"

namespace qx {

using QxBaseNode = BaseNodeLoader<Screen<Node>>;

}  // namespace qx
