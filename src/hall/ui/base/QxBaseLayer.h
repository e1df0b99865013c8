// Pages that are built through the loader's chain of hooks. They take neither touches nor the back key by themselves.
#pragma once

#include "engine/Layer.h"
#include "hall/ui/base/BaseNodeLoader.h"

namespace qx {

using QxBaseLayer = BaseNodeLoader<Screen<Layer>>;

namespace detail {
struct ClearLayerColor : LayerColor {
    ClearLayerColor() : LayerColor(BLACK.withAlpha(0)) {}
};
}  // namespace detail

// Transparent black until onInit sets a colour and an opacity.
using QxBaseLayerColor = BaseNodeLoader<Screen<detail::ClearLayerColor>>;

}  // namespace qx
