// The games that are offered for private rooms.
#pragma once

#include <utility>

namespace qx::GameBoxGameList {

inline constexpr int vaildGame[] = {225};  // in display order
// A game named here shows its name on its button; any other shows its button picture.
inline constexpr std::pair<int, const char*> gameName[] = {{225, "休闲双王"}};

}  // namespace qx::GameBoxGameList
