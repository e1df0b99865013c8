/*
 * Supplies the defaults for purchase values that were not set and merges the score ranges of rooms
 * into one range per game.
 */
#include "hall/mgrs/HallCacheMgr.h"

#include "hall/config/AnalyticsEventDefine.h"
#include "hall/config/ConfigMgr.h"

namespace qx {

std::string HallCacheMgr::getTriggerType() const {
    return _rechargeInfo.triggerType.empty() ? AnalyticsEventDefine::TRIGGER_BY_USER : _rechargeInfo.triggerType;
}

std::string HallCacheMgr::getPurchasePlatform() const {
    return _rechargeInfo.rechargePlatform.empty() ? "unknown" : _rechargeInfo.rechargePlatform;
}

void HallCacheMgr::resetPurchaseCache() { _rechargeInfo = {.rechargePlatform = _rechargeInfo.rechargePlatform}; }

void HallCacheMgr::updateRoomScore(int gameId, int roomId, std::int64_t maxScore, std::int64_t minScore) {
    const ScoreRange room = _roomCache[roomId] = {minScore, maxScore};
    // The game's range starts as that of its first room, since a default range of 0 to 0 would
    // hold the minimum at 0. Rooms of 100 to 500 and 50 to 300 then give 50 to 500.
    ScoreRange& game = _gameCache.try_emplace(gameId, room).first->second;
    game = {std::min(game.minScore, minScore), std::max(game.maxScore, maxScore)};
}

std::optional<ScoreRange> HallCacheMgr::getRoomLimitScore(std::optional<int> gameId) const {
    const auto found = _gameCache.find(gameId ? *gameId : theConfigMgr->GetGameId());
    // No room of this game has been seen yet, which differs from a range of 0 to 0.
    if (found == _gameCache.end()) return {};
    return found->second;
}

}  // namespace qx
