// This product's additions to the lobby's tables. Runs once, after the lobby has started and before its first scene.
#pragma once

namespace qx {

void registerHallExConfig();

}  // namespace qx
