#include "dravelune/views/TableFeature.h"

#include "dravelune/GameApp.h"
#include "dravelune/views/GameScene.h"

namespace qx::game {

void registerTable() { ROUTE_GAME_SCENE.fill<GameScene>(); }

}  // namespace qx::game
