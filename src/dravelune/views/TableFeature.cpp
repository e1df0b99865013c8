/*
 * Binds the table scene, settings and rules routes to their classes. This must run before they are
 * opened, since an unfilled route makes no screen.
 */
#include "dravelune/views/TableFeature.h"

#include "dravelune/GameApp.h"
#include "dravelune/views/GameScene.h"
#include "dravelune/views/TableRoutes.h"
#include "dravelune/views/dialogs/GameRuleLayer.h"
#include "dravelune/views/dialogs/SettingLayer.h"

namespace qx::game {

void registerTable() {
    ROUTE_GAME_SCENE.fill<GameScene>();
    ROUTE_TABLE_SETTING_LAYER.fill<SettingLayer>();
    ROUTE_GAME_RULE_LAYER.fill<GameRuleLayer>();
}

}  // namespace qx::game
