// The games that are offered for private rooms.
#pragma once

namespace qx::GameBoxGameList {

inline constexpr int vaildGame[] = {225};  // in display order

}  // namespace qx::GameBoxGameList
