#include "engine/Director.h"
#include "engine/Route.h"
#include "hall/common/Plugins.h"
#include "plugin/qxPluginAdvertising/AdvertisingLayer.h"
#include "plugin/qxPluginGuideFlow/GuideFlowLayer.h"
#include "plugin/qxPluginNewRank/NewRankLayer.h"

#include "ScreenBench.h"

namespace qx {
namespace {

using bench::openScreen;

Node* invitation() {
    static const std::string module = pluginModuleName("Invitation", "InvitationLayer");
    return Route<>{module.c_str()}.open();
}

// A full month: fifty places shown, the user's own place looked for among all.
Node* monthRanking() {
    std::vector<RankRow> rows;
    constexpr int PLACES = 60;
    for (int place = 1; place <= PLACES; ++place)
        rows.push_back({.userId = 2'000'000 + place, .score = 100'000.0 - place, .nickname = "牌友",
                        .headerImg = "images/Face/2-1.png"});
    auto* list = create<NewRankLayer>(std::move(rows));
    theDirector->runningScene()->addChild(list);
    return list;
}

Node* adverts() {
    auto* dialog = create<AdvertisingLayer>();
    theDirector->runningScene()->addChild(dialog);
    return dialog;
}

Node* apps() {
    auto* dialog = create<GuideFlowLayer>();
    theDirector->runningScene()->addChild(dialog);
    return dialog;
}

// The invitation asks for the user's code and whether he may still bind a friend's as it opens.
SCREEN_BENCH(InvitationLayer, invitation);
SCREEN_BENCH(NewRankLayer, monthRanking);
// The ladder reads its quests and their prototypes, and draws its balls and rewards.
SCREEN_BENCH(AdvertisingLayer, adverts);
SCREEN_BENCH(GuideFlowLayer, apps);

}  // namespace
}  // namespace qx
