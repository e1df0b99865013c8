// One launch of the card game: a fresh set of the game's managers, its pictures, and then the table scene.
// The launch before is released when the next one begins, not when its game ends.
#pragma once

#include "dravelune/models/GameCore.h"
#include "dravelune/models/core/rules/GameLogic.h"
#include "dravelune/views/ConstDef.h"
#include "dravelune/views/GameConfigMgr.h"
#include "dravelune/views/hand/CardClearUpManage.h"
#include "dravelune/views/models/GameCache.h"
#include "dravelune/views/task/MApiModule.h"
#include "dravelune/views/task/QuestManager.h"
#include "dravelune/views/utils/FileUtil.h"
#include "engine/Route.h"

namespace qx::game {

// The table scene, which the table feature fills in.
inline constexpr Route<> ROUTE_GAME_SCENE{"dravelune.GameScene"};

class GameApp {
public:
    static constexpr const char* GAME_NAME = "dravelune";
    static constexpr double FRAME_INTERVAL = 1.0 / 60;

    GameApp();

    // The six lowest decimal digits of the time, lowest first.
    static std::uint64_t seedOf(std::int64_t unixSeconds);
    // The game's sheets that this build ships, in the order they are added.
    static std::vector<std::string> preloadedSheets();

    // Makes the table the running scene; false when there is none.
    bool showScene();

private:
    Installed<GameLogic> _logic{theGameLogic};
    Installed<GameConfigMgr> _config;
    // What the table's views share for the launch.
    Installed<GameCore> _core{theGameCore};
    Installed<ConstDef> _positions{theConstDef};
    Installed<GameCache> _cache{theGameCache};
    Installed<FileUtil> _fileUtil{theFileUtil};
    Installed<CardClearUpManage> _clearUp{theCardClearUpManage};
    // The quests and their service client, fresh for each launch.
    Installed<MApiModule> _api{theMApiModule};
    Installed<QuestManager> _quests{theQuestManager};
    Alias<TableQuests> _tableQuests{theTableQuests, *_quests};
};

// Makes the card game a program of the host's runtime.
void registerGameApp();

}  // namespace qx::game
