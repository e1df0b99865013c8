// What the message box announces on the engine's bus.
#pragma once

#include "engine/Director.h"

namespace qx {

inline constexpr EngineEvent<> MessageBoxLayerEnter{"MessageBoxLayerEnter"};
inline constexpr EngineEvent<> MessageBoxLayerClosed{"MessageBoxLayerClosed"};

}  // namespace qx
