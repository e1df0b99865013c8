// Answers every question about the user's VIP status, from the host's record and the trial item.
#pragma once

#include "base/Clock.h"

namespace qx {

struct AristocratInfo;

struct AristocratStatus {
    std::int64_t point = 0;
    int level = 0;
    bool isFrozen = true;
    std::optional<UnixTime> expirdate = 0;  // absent: the period has no end
    bool isOnTrail = false;
};

namespace AristocratHelper {

int getAristocratSchemlId();
AristocratStatus getAristocratInfo(std::optional<int> schemeId = {});
// Seconds of trial left, or 0.
UnixTime getAristocratOnTrialTime();

// The privileges apply: an active VIP or a trial.
bool isAristorcratEffecting();
// An expired VIP counts as frozen.
bool isAristorcratFrozen();
bool isAristorcratTimeExpired();
constexpr bool isAristorcratEnabled() { return true; }

// 0: the ordinary relief rule applies.
int getAristocratReliefRuleId();
int getAristocratLevelPoint(int level);
// The money still to pay before the user reaches the level, in whole yuan of the VC packages' prices; 0 once he has
// the points.
int getAristocratMissingYuan(int level);

// Asks for the relief information again when the update changed the rule that applies.
void aristocratUpdate(int schemeId, const AristocratInfo& lastMyAristocratInfo);

}  // namespace AristocratHelper

}  // namespace qx
