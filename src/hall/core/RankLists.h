// The rank lists of this login, each answer kept whole until the time that it may be reused.
#pragma once

#include "hall/core/QxApiResult.h"

#include <optional>

namespace qx {

struct RankLists {
    std::optional<QxApiResult> rankActiveList;
    std::optional<QxApiResult> rankScoreList;

    // Not empty, and good until a time later than now; an answer without a time is spent.
    static bool isValid(const std::optional<QxApiResult>& list);
};

}  // namespace qx
