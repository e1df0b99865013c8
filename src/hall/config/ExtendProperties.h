// The special numbers found in the extend properties of game-tree nodes.
#pragma once

namespace qx::ExtendProperties {

inline constexpr int ROOM_TYPE_SCORE = 100;   // RoomType of the score room
inline constexpr int PLAY_METHOD_PASS = 100;  // PlayMethod of the stage game
inline constexpr int PLAY_ONLY_MATCH = 101;   // PlayMethod of a category that holds only matches
inline constexpr int PLAY_METHOD_2V2 = 110;   // PlayMethod of the two-player team game
inline constexpr int ROOM_TAG_DARK_ROOM = 1;

}  // namespace qx::ExtendProperties
