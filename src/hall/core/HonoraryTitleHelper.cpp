/*
 * Finds the title level whose score range, both ends included, holds a score, and looks that score
 * up for a user in the app's own game.
 */
#include "hall/core/HonoraryTitleHelper.h"

#include "hall/config/ConfigMgr.h"
#include "hall/config/ConfigRecords.h"
#include "host/Myself.h"

namespace qx::HonoraryTitleHelper {

const HonoraryTitleLevel* getUserHonoraryTitleByScore(std::optional<Money> score) {
    const std::vector<HonoraryTitleLevel>& levels = theConfigMgr->getHonoraryTitleJson();
    if (!score || levels.empty()) return nullptr;
    // Scores beyond either end take the nearest level, which needs the levels in ascending order.
    // With 0 to 99 and 100 to 199, a score of 250 earns the second.
    if (*score < levels.front().minScore) return &levels.front();
    if (*score > levels.back().maxScore) return &levels.back();
    for (const HonoraryTitleLevel& level : levels)
        if (level.minScore <= *score && *score <= level.maxScore) return &level;
    return nullptr;
}

const HonoraryTitleLevel* getUserHonoraryTitleById(UserId userId) {
    const UserGameInfo* game = theUserGameInfoMgr->FindUserGameInfo(userId, theConfigMgr->GetGameId());
    return game ? getUserHonoraryTitleByScore(game->GetScore()) : nullptr;
}

const HonoraryTitleLevel* getMySelfHonoraryTitleInfo() { return getUserHonoraryTitleById(theMyself->GetId()); }

}  // namespace qx::HonoraryTitleHelper
