/*
 * Keeps a room's state and answers lookups on it. A load replaces the room info, adds missing
 * tables and match instances, and updates users in place, so pointers handed out earlier stay
 * good: no table, user or instance is dropped while its room or match lives. Tables store no
 * players; a seat is found by searching the room's users for a matching table and chair.
 */
#include "host/room/GameRoom.h"

#include "base/Loop.h"

#include <algorithm>
#include <cmath>

namespace qx {

int MatchInstance::GetMatchStageRemainSeconds() const {
    // Rounds up, so 0.2 seconds left still shows as 1, and a stage past its end gives 0 rather
    // than a negative number.
    return std::max(0, static_cast<int>(std::ceil(_stageEnd - theLoop->now())));
}

void MatchInstance::update(const MatchInstanceInfo& info) {
    _info = info;
    // The server sends a remaining time; keeping the end in loop time lets the countdown run on
    // without further updates.
    _stageEnd = theLoop->now() + info.remainSeconds;
}

MatchInstance* Match::GetInstance(int index) {
    const auto found = _instances.find(index);
    return found == _instances.end() ? nullptr : &found->second;
}

MatchInstance* Match::GetPrepareInstance() {
    for (auto& [index, instance] : _instances)
        if (instance.GetMatchStage() == MATCH_STATUS_STAGE_ACCEPTSIGN) return &instance;
    return nullptr;
}

MatchInstance* Match::GetFirstInstance() { return _instances.empty() ? nullptr : &_instances.begin()->second; }

void Match::update(const MatchInfo& info) {
    _minSignStageEndingMins = info.minSignStageEndingMins;
    for (const MatchInstanceInfo& instance : info.instances) update(instance);
}

MatchInstance& Match::update(const MatchInstanceInfo& info) {
    // Creates the instance on first sight of its index; instances that an update doesn't mention
    // stay as they were.
    MatchInstance& instance = _instances[info.index];
    instance.update(info);
    return instance;
}

GameUser* GameTable::GetChair(int chair) const { return _room.userAt(_id, chair); }

bool GameTable::InPlaying() const {
    for (int chair = 0; chair < CHAIR_COUNT; ++chair)
        if (const GameUser* user = GetChair(chair); user && user->InPlay()) return true;
    return false;
}

int GameTable::GetOwnerChairId() const { return _room.box() ? _room.box()->ownerChair : INVALID_CHAIR_ID; }

int GameTable::GetMinRound() const { return _room.box() ? _room.box()->rounds : 0; }

GameTable* GameRoom::GetTable(int tableId) const {
    return tableId >= 0 && tableId < GetTableCount() ? _tables[tableId].get() : nullptr;
}

GameUser* GameRoom::GetUser(UserId userId) const {
    const auto found = _users.find(userId);
    return found == _users.end() ? nullptr : found->second.get();
}

GameUser* GameRoom::userAt(int tableId, int chair) const {
    // Standing players all carry NO_SEAT as their table, so without this check they could match as
    // seated.
    if (tableId == NO_SEAT) return nullptr;
    for (const auto& [id, user] : _users)
        if (user->GetTableId() == tableId && user->GetChairId() == chair && !user->InLookon()) return user.get();
    return nullptr;
}

GameUser& GameRoom::user(UserId userId) {
    auto& user = _users[userId];
    if (!user) user = std::make_unique<GameUser>(RoomUserInfo{.id = userId, .status = UserStatus::Away}, this);
    return *user;
}

void GameRoom::load(const GameRoomInfo& info, const std::vector<RoomUserInfo>& users) {
    _info = info;
    while (std::ssize(_tables) < info.tableCount)
        _tables.push_back(std::make_unique<GameTable>(*this, static_cast<int>(_tables.size())));
    if (info.match) {
        if (!_match) _match = std::make_unique<Match>();
        _match->update(*info.match);
    }
    // Everyone is first marked away and unseated, then those present are filled in; reversing the
    // two steps would unseat the whole room.
    for (const auto& [id, user] : _users) {
        RoomUserInfo away = user->info();
        away.status = UserStatus::Away;
        away.tableId = away.chairId = NO_SEAT;
        user->update(away);
    }
    for (const RoomUserInfo& present : users) user(present.id).update(present);
}

}  // namespace qx
