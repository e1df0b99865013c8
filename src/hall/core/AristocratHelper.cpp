/*
 * Combines the host's VIP record, the trial item and the hall configuration into one status, from
 * which the other answers are derived. Nothing is cached: each question reads the record again and
 * compares times with the server's clock. Level tables start at level 1, and a level outside them
 * yields 0.
 */
#include "hall/core/AristocratHelper.h"

#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "hall/config/HallConstants.h"
#include "hall/core/MicroServiceApi.h"
#include "host/Myself.h"

namespace qx::AristocratHelper {

namespace {

// What a yuan paid for a VC package adds to the user's VIP points.
constexpr int POINTS_PER_YUAN = 10;

int entryOfLevel(const std::vector<int>& byLevel, int level) {
    return level >= 1 && level <= std::ssize(byLevel) ? byLevel[level - 1] : 0;
}

}  // namespace

int getAristocratSchemlId() { return theConfigMgr->getHallCfg().AristocratSchemeId; }

// A user without a record keeps the defaults, level 0 and frozen, so only a trial can give him
// privileges.
AristocratStatus getAristocratInfo(std::optional<int> schemeId) {
    AristocratStatus status;
    if (const AristocratInfo* info = theMyself->GetAristocratInfoById(schemeId.value_or(getAristocratSchemlId())))
        status = {info->point, info->level, info->isFrozen, info->expirdate};
    status.isOnTrail = (status.isFrozen || status.level == 0) && getAristocratOnTrialTime() > 0;
    return status;
}

UnixTime getAristocratOnTrialTime() {
    const OwnedItem* trial = theMyself->GetItemByID(HallConstants::ITEM_TRIAL_ARISTORCART_HOUR);
    return trial ? std::max<UnixTime>(trial->timeExpired - thePUtil->getServerTime(), 0) : 0;
}

bool isAristorcratTimeExpired() {
    // A record without an end date never expires.
    const auto end = getAristocratInfo().expirdate;
    return end && *end <= thePUtil->getServerTime();
}

bool isAristorcratFrozen() { return getAristocratInfo().isFrozen || isAristorcratTimeExpired(); }

bool isAristorcratEffecting() {
    const AristocratStatus status = getAristocratInfo();
    return (status.level > 0 && !isAristorcratFrozen()) || status.isOnTrail;
}

int getAristocratReliefRuleId() {
    const HallCfg& cfg = theConfigMgr->getHallCfg();
    const bool beans = theConfigMgr->playsWithHappyBeans();
    const AristocratStatus status = getAristocratInfo();
    // A paid level takes precedence over a trial, and each has separate rules for happy beans.
    if (status.level > 0 && !isAristorcratFrozen())
        return entryOfLevel(beans ? cfg.ReliefHbRuleIdAristocratGroup : cfg.ReliefRuleIdAristocratGroup, status.level);
    if (status.isOnTrail) return beans ? cfg.ReliefAristocratTrailHbRuleId : cfg.ReliefAristocratTrailRuleId;
    return 0;
}

int getAristocratLevelPoint(int level) { return entryOfLevel(theConfigMgr->getHallCfg().AristocratLevelPoint, level); }

int getAristocratMissingYuan(int level) {
    const int missingPoints = getAristocratLevelPoint(level) - getAristocratInfo().point;
    // Rounds up to whole yuan: 25 missing points give (25 + 9) / 10 = 3.
    return missingPoints > 0 ? (missingPoints + POINTS_PER_YUAN - 1) / POINTS_PER_YUAN : 0;
}

void aristocratUpdate(int schemeId, const AristocratInfo& lastMyAristocratInfo) {
    if (schemeId != getAristocratSchemlId()) return;
    const AristocratStatus status = getAristocratInfo();
    // Compares the status as it is now with the record from before the update. A change in points
    // alone asks for nothing.
    if (status.isFrozen != lastMyAristocratInfo.isFrozen || status.level != lastMyAristocratInfo.level)
        theMicroServiceApi->requestReliefInfo();
}

}  // namespace qx::AristocratHelper
