/*
 * Filters a team's rooms by its lowest score and wealth, then ranks those left by one number, the
 * smallest winning.
 */
#include "hall/ui/team/TeamRooms.h"

#include <algorithm>

namespace qx::team {

namespace {

constexpr Money IN_RANGE_BONUS = 1000000;

bool rangeHolds(const RoomRecommendRule* rule, Money wealth) {
    if (!rule || rule->minRequest > wealth) return false;
    // A maximum of zero or less sets no upper limit, so 5000 to 0 holds 8000, while 0 to 0 holds
    // only a wealth of zero.
    const bool openEnded = rule->maxRequest <= 0 && rule->minRequest != rule->maxRequest;
    return openEnded || wealth <= rule->maxRequest;
}

}  // namespace

RoomCheck checkRoomValidate(const RoomChoice& room, Money minScore, Money minWealth) {
    if (room.rule && room.rule->minScore && *room.rule->minScore > minScore) return RoomCheck::ERROR_ROOM_SCORE;
    if (room.minimum > minWealth) return RoomCheck::ERROR_ROOM_WEALTH;
    return RoomCheck::Enter;
}

std::optional<std::size_t> recommendedRoom(const std::vector<RoomChoice>& rooms, Money minScore, Money minWealth) {
    std::vector<std::pair<Money, std::size_t>> candidates;
    for (std::size_t at = 0; at < rooms.size(); ++at) {
        const RoomChoice& room = rooms[at];
        if (checkRoomValidate(room, minScore, minWealth) != RoomCheck::Enter) continue;
        // A room of minimum 2000 in range gets -1002000 and so beats one of 50000 out of range, at
        // -50000.
        const Money key = -room.minimum - (rangeHolds(room.rule, minWealth) ? IN_RANGE_BONUS : 0);
        candidates.emplace_back(key, at);
    }
    if (candidates.empty()) return std::nullopt;
    // Equal keys are decided by the index, so the earlier room wins.
    return std::ranges::min(candidates).second;
}

}  // namespace qx::team
