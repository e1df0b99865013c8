// Per-login caches of the shop and the offers: the purchase funnel that ties a payment to the screen that started
// it, where the relief dialog was opened from, and the score ranges of the rooms seen so far.
#pragma once

#include "base/Singleton.h"
#include "hall/config/RechargeItem.h"

#include <map>

namespace qx {

// An empty text is a value that has not been set.
struct PurchaseInfo {
    std::optional<RechargeItem> rechargeItem;
    std::string enterType;
    std::string openType;
    std::string triggerType;
    std::string rechargePlatform;

    // Whether the funnel knows enough for the purchase analytics.
    bool isComplete() const { return rechargeItem && !enterType.empty() && !openType.empty(); }
};

struct ScoreRange {
    std::int64_t minScore = 0;
    std::int64_t maxScore = 0;
};

class HallCacheMgr {
public:
    // The data store calls this at every login.
    void clean() { *this = {}; }

    void setPurchaseItem(std::optional<RechargeItem> item) { _rechargeInfo.rechargeItem = std::move(item); }
    void setPurchaseEnterType(std::string type) { _rechargeInfo.enterType = std::move(type); }
    const std::string& getPurchaseEnterType() const { return _rechargeInfo.enterType; }
    void setPurchaseOpenType(std::string type) { _rechargeInfo.openType = std::move(type); }
    const std::string& getPurchaseOpenType() const { return _rechargeInfo.openType; }
    void setRechargeTriggerType(std::string type) { _rechargeInfo.triggerType = std::move(type); }
    std::string getTriggerType() const;
    void setPurchasePlatform(std::string name) { _rechargeInfo.rechargePlatform = std::move(name); }
    std::string getPurchasePlatform() const;
    const PurchaseInfo& getPurchaseInfo() const { return _rechargeInfo; }
    // Forgets all of the funnel but the platform.
    void resetPurchaseCache();

    void setReliefEnter(std::string where) { _reliefEnter = std::move(where); }
    const std::string& getReliefEnter() const { return _reliefEnter; }

    void updateRoomScore(int gameId, int roomId, std::int64_t maxScore, std::int64_t minScore);
    // The widest range over the game's rooms seen so far; by default of the app's own game.
    std::optional<ScoreRange> getRoomLimitScore(std::optional<int> gameId = {}) const;

private:
    PurchaseInfo _rechargeInfo;
    std::string _reliefEnter;
    std::map<int, ScoreRange> _roomCache;
    std::map<int, ScoreRange> _gameCache;
};

inline Singleton<HallCacheMgr> theHallCacheMgr;

}  // namespace qx
