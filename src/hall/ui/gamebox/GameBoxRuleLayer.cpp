/*
 * Looks a game's rule page up in the module registry under two names built from its id. The first
 * name with a factory wins, so a page under `new` hides the other.
 */
#include "hall/ui/gamebox/GameBoxRuleLayer.h"

#include "base/Text.h"
#include "engine/Route.h"

namespace qx {

std::string GameBoxRuleLayer::newModuleName(int gameId) {
    return format("rules.uibehave_3.new.GameBoxRuleLayer{}", gameId);
}

std::string GameBoxRuleLayer::moduleName(int gameId) { return format("rules.uibehave_3.GameBoxRuleLayer{}", gameId); }

GameBoxRuleLayer* GameBoxRuleLayer::create(int gameId) {
    for (const std::string& name : {newModuleName(gameId), moduleName(gameId)})
        if (const Factory* factory = theModules->find<Factory>(name)) return (*factory)();
    return nullptr;
}

}  // namespace qx
