// Fills the routes and the module registry: the one place that knows every feature.
#pragma once

namespace qx {

void registerFeatures();

}  // namespace qx
