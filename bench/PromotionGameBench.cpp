#include "base/Json.h"
#include "engine/Director.h"
#include "hall/common/GameClientLibUtil.h"
#include "plugin/qxPluginPromotionGame/PromotionGameLayers.h"

#include "ScreenBench.h"

namespace qx {
namespace {

using bench::openScreen;

std::vector<PromotionGameInfo> shippedGames() {
    return GameClientLibUtil::readJsonToTable(PromotionGameModule::CONFIG)["games"].map(&PromotionGameInfo::fromJson);
}

Node* promotedGame() { return openPromotionGameLayer(shippedGames().front(), false); }

Node* promotedList() {
    auto* list = create<PromotionGameListLayer>(shippedGames());
    theDirector->runningScene()->addChild(list);
    return list;
}

// A game's dialog reads its quest and draws its banner and rewards; the list, an icon for each game.
SCREEN_BENCH(PromotionGameMerrowickLayer, promotedGame);
SCREEN_BENCH(PromotionGameListLayer, promotedList);

}  // namespace
}  // namespace qx
