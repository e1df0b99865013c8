#include "engine/Director.h"
#include "hall/common/PromotionGames.h"
#include "plugin/qxPluginPromotionGame/PromotionGameLayers.h"

#include "ScreenBench.h"

namespace qx {
namespace {

using bench::openScreen;

Node* promotedGame() { return openPromotionGameLayer(readPromotionGames().front(), false); }

Node* promotedList() {
    auto* list = create<PromotionGameListLayer>(readPromotionGames());
    theDirector->runningScene()->addChild(list);
    return list;
}

// A game's dialog reads its quest and draws its banner and rewards; the list, an icon for each game.
SCREEN_BENCH(PromotionGameMerrowickLayer, promotedGame);
SCREEN_BENCH(PromotionGameListLayer, promotedList);

}  // namespace
}  // namespace qx
