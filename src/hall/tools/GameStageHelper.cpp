/*
 * Joins the user's stage record from the host with the stage list in config/gameStage.json to tell
 * which stage is being played, how many are passed and which comes next. The last passed play
 * method is kept apart from these, as a short text in the user configuration.
 */
#include "hall/tools/GameStageHelper.h"

#include "base/Text.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/config/ConfigMgr.h"
#include "host/Myself.h"

namespace qx::GameStageHelper {

bool isInited() { return getGameStageInfo() != nullptr; }

const UserGameStageInfo* getGameStageInfo(std::optional<int> gameId) {
    return theMyself->FindUserGameStageInfo(gameId.value_or(theConfigMgr->GetGameId()));
}

std::optional<GameStageConfig> getGameStageJson(std::optional<int> gameId) {
    const Json games = thePUtil->readJsonToTable("config/gameStage.json");
    const Json& game = games[std::to_string(gameId.value_or(theConfigMgr->GetGameId()))];
    if (!game.isObject()) return {};
    return GameStageConfig{game["stageIds"].map([](const Json& id) { return id.asInt(); })};
}

int getCurrentStageId(std::optional<int> gameId) {
    const UserGameStageInfo* info = getGameStageInfo(gameId);
    return info ? info->GetStageId() : 0;
}

int getPassStageCount(std::optional<int> gameId) {
    const UserGameStageInfo* info = getGameStageInfo(gameId);
    const auto config = getGameStageJson(gameId);
    if (!info || !config) return 0;
    // Results of stages that the configuration doesn't list are left out of the count.
    return static_cast<int>(std::ranges::count_if(info->GetStageResultMap(), [&](const auto& result) {
        return std::ranges::count(config->stageIds, result.second.stageId) > 0;
    }));
}

std::optional<int> getAppropriateStageId(std::optional<int> gameId) {
    const auto config = getGameStageJson(gameId);
    if (!config || config->stageIds.empty()) return {};
    if (const int current = getCurrentStageId(gameId)) return current;
    // The count of passed stages serves as the index of the next: of {11, 12, 13}, one pass gives
    // 12, and three passes stay at 13. The empty list was turned away above, so size() - 1 cannot
    // wrap.
    return config->stageIds[std::min<std::size_t>(getPassStageCount(gameId), config->stageIds.size() - 1)];
}

StageRate getStageRate(std::optional<int> gameId) {
    // Steps are shown from 1, so a stored progress of 0 reads as 1 of 13. A stage id above 0
    // implies that the record exists.
    return {.progress = getCurrentStageId(gameId) > 0 ? getGameStageInfo(gameId)->GetStageProgress() + 1 : 0};
}

std::optional<int> getLastPassPlayMethod() {
    return text::toInt(thePUtil->parseKeyValueString(theConfigMgr->_lastPassRecord)["PlayMethod"]);
}

void saveLastPassPlayMethod(int playMethod) {
    theConfigMgr->writeStringUserConfig(CONFIG_STRING_LAST_PASS_RECORD, format("PlayMethod={}", playMethod));
}

}  // namespace qx::GameStageHelper
