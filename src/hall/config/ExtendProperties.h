// The room kinds of the card game, and the special numbers found in the extend properties of game-tree nodes.
#pragma once

#include <string_view>

namespace qx::ExtendProperties {

inline constexpr int ROOM_TYPE_SCORE = 100;   // RoomType of the score room
inline constexpr int PLAY_METHOD_PASS = 100;  // PlayMethod of the stage game
inline constexpr int PLAY_ONLY_MATCH = 101;   // PlayMethod of a category that holds only matches
inline constexpr int PLAY_METHOD_2V2 = 110;   // PlayMethod of the two-player team game
inline constexpr int ROOM_TAG_DARK_ROOM = 1;

struct RoomKind {
    std::string_view key;
    std::string_view properties;  // as the nodes of such rooms carry them
    std::string_view analyticsName;
};

inline constexpr RoomKind ROOM_KINDS[] = {
    {"ANALYTICS_EVENT_ID_NOVICE_ROOM", "RoomType=1&PlayMethod=1", "plinvar2_hall_novice"},
    {"ANALYTICS_EVENT_ID_PRIMARY_ROOM", "RoomType=2&PlayMethod=1", "plinvar2_hall_primary"},
    {"ANALYTICS_EVENT_ID_INTERMEDIATE_ROOM", "RoomType=3&PlayMethod=1", "plinvar2_hall_intermediate"},
    {"ANALYTICS_EVENT_ID_ADVANCE_ROOM", "RoomType=4&PlayMethod=1", "plinvar2_hall_advance"},
    {"ANALYTICS_EVENT_ID_NOSHUFFLE_ROOM", "RoomType=3&PlayMethod=3", "plinvar2_hall_noshuffle"},
    {"ANALYTICS_EVENT_ID_NOSHUFFLE_MASTER_ROOM", "RoomType=4&PlayMethod=3", "plinvar2_hall_noshuffle_master"},
    {"ANALYTICS_EVENT_ID_CONTINUITY_NOVICE_ROOM", "RoomType=1&PlayMethod=4", "plinvar2_hall_continuity_novice"},
    {"ANALYTICS_EVENT_ID_CONTINUITY_PRIMARY_ROOM", "RoomType=2&PlayMethod=4", "plinvar2_hall_continuity_primary"},
    {"ANALYTICS_EVENT_ID_510K_ROOM", "RoomType=2&PlayMethod=5", "plinvar2_hall_510k"},
    {"ANALYTICS_EVENT_ID_RANDOM_ROOM", "RoomType=2&PlayMethod=6", "plinvar2_hall_random"},
    {"ANALYTICS_EVENT_ID_FRIED_NOVICE_ROOM", "RoomType=1&PlayMethod=2", "plinvar2_hall_fried_novice"},
    {"ANALYTICS_EVENT_ID_FRIED_PRIMARY_ROOM", "RoomType=2&PlayMethod=2", "plinvar2_hall_fried_primary"},
    {"ANALYTICS_EVENT_ID_FRIED_INTERMEDIATE_ROOM", "RoomType=3&PlayMethod=2", "plinvar2_hall_fried_intermediate"},
    {"ANALYTICS_EVENT_ID_3V1_NOVICE_ROOM", "RoomType=1&PlayMethod=7", "plinvar2_hall_3v1_novice"},
    {"ANALYTICS_EVENT_ID_3V1_PRIMARY_ROOM", "RoomType=2&PlayMethod=7", "plinvar2_hall_3v1_primary"},
    {"ANALYTICS_EVENT_ID_3V1_INTERMEDIATE_ROOM", "RoomType=3&PlayMethod=7", "plinvar2_hall_3v1_intermediate"},
    {"ANALYTICS_EVENT_ID_3V1_ADVANCE_ROOM", "RoomType=4&PlayMethod=7", "plinvar2_hall_3v1_advance"},
};

// The kind whose rooms carry exactly this property text, or null.
constexpr const RoomKind* findRoomKind(std::string_view properties) {
    for (const RoomKind& kind : ROOM_KINDS) {
        if (kind.properties == properties) {
            return &kind;
        }
    }
    return nullptr;
}

}  // namespace qx::ExtendProperties
