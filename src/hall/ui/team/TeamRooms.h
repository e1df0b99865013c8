// Which of a team page's rooms the team may enter, and which one it is offered: rooms whose recommended wealth range
// holds the team's poorest member come first, and within each group the dearest room.
#pragma once

#include "hall/config/ConfigRecords.h"
#include "host/Codes.h"

#include <optional>
#include <vector>

namespace qx::team {

struct RoomChoice {
    Money minimum = 0;                        // the room's least wealth
    const RoomRecommendRule* rule = nullptr;  // its recommendation, if it has one
};

enum class RoomCheck { Enter = 0, ERROR_ROOM_SCORE = 1, ERROR_ROOM_WEALTH = 2 };

// The team's lowest game score and lowest wealth decide.
RoomCheck checkRoomValidate(const RoomChoice& room, Money minScore, Money minWealth);
// The index of the room offered; none when no room is open to the team.
std::optional<std::size_t> recommendedRoom(const std::vector<RoomChoice>& rooms, Money minScore, Money minWealth);

}  // namespace qx::team
