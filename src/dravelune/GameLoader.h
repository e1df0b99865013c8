// The game's way to build a part from a layout file, and one that plays the file's animation at once; both log
// what they did, and give null for a path that names no layout.
#pragma once

#include "engine/ui/Layout.h"

#include <optional>
#include <string_view>

namespace qx::game {

Layout* createNode(std::optional<std::string_view> path);
// The node with its animation already running; null also when the file has no animation.
Layout* createAni(std::optional<std::string_view> path);

}  // namespace qx::game
