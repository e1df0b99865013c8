/*
 * Holds two copies of a player's data, the current one and the one before the latest update, and
 * works out from them what changed. Each update shifts the current copy back, so a field counts as
 * changed only until the next update, even one that touches something else.
 */
#include "host/room/GameUser.h"

#include "host/room/GameRoom.h"

namespace qx {

namespace {
constexpr int WHOLE = 10000;
}

GameUser::GameUser(RoomUserInfo info, const GameRoom* room) : _room(room), _info(std::move(info)), _before(_info) {}

int GameUser::shareOfRounds(int rounds) const {
    const std::int64_t total = _info.winRound + _info.lostRound + _info.drawRound + _info.fleeRound;
    // Truncates: 3 wins in 8 rounds give 3 * 10000 / 8 = 3750, or 37.50%. Broken rounds are not in
    // the total, and no rounds at all give 0.
    return total > 0 ? static_cast<int>(std::int64_t{rounds} * WHOLE / total) : 0;
}

MatchInstance* GameUser::GetMatchInstance() const {
    return _room && _room->GetMatch() ? _room->GetMatch()->GetInstance(_info.matchInstIndex) : nullptr;
}

bool GameUser::IsFieldUpdate(UserGameFields field) const {
    switch (field) {
    case UserGameFields::WEALTH: return _info.wealth != _before.wealth;
    case UserGameFields::SCORE: return _info.score != _before.score;
    case UserGameFields::CHARM: return _info.charm != _before.charm;
    case UserGameFields::FACE_ID: return _info.faceId != _before.faceId;
    case UserGameFields::CUSTOMFACE: return _info.customFace != _before.customFace;
    case UserGameFields::MATCH_INST_INDEX: return _info.matchInstIndex != _before.matchInstIndex;
    case UserGameFields::TICKET: return _info.ticket != _before.ticket;
    }
    return false;
}

GameUser::Change GameUser::update(const RoomUserInfo& info) {
    _before = std::exchange(_info, info);
    // A copy of the old data with only the new seat and status splits the change in two: where it
    // differs from the new data, other fields changed; where it differs from the old, the seat
    // did. Moving from chair 0 to 2 with the same score gives seat alone.
    RoomUserInfo moved = _before;
    moved.tableId = _info.tableId;
    moved.chairId = _info.chairId;
    moved.status = _info.status;

    const Change change{.fields = moved != _info, .seat = moved != _before};
    if (change.seat) _last = {_before.tableId, _before.chairId, _before.status};
    return change;
}

}  // namespace qx
