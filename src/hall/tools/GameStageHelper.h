// The user's progress in the stage play of a game. An absent game id stands for the app's own game.
#pragma once

#include <optional>
#include <vector>

namespace qx {

struct UserGameStageInfo;

namespace GameStageHelper {

inline constexpr int STEPS_PER_STAGE = 13;

// A game's entry of config/gameStage.json.
struct GameStageConfig {
    std::vector<int> stageIds;
};

struct StageRate {
    int progress = 0;
    int maximum = STEPS_PER_STAGE;
};

bool isInited();
const UserGameStageInfo* getGameStageInfo(std::optional<int> gameId = {});
std::optional<GameStageConfig> getGameStageJson(std::optional<int> gameId = {});

// 0 when no stage is being played.
int getCurrentStageId(std::optional<int> gameId = {});
int getPassStageCount(std::optional<int> gameId = {});
// The stage to play next; nothing for a game without stages.
std::optional<int> getAppropriateStageId(std::optional<int> gameId = {});
StageRate getStageRate(std::optional<int> gameId = {});

std::optional<int> getLastPassPlayMethod();
void saveLastPassPlayMethod(int playMethod);

}  // namespace GameStageHelper

}  // namespace qx
