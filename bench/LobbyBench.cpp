/*
 * Times the opening of the lobby's pages, dialogs and pop-ups, each both fresh and after an
 * earlier opening in the same login. An opener hands back the node of its screen, which openScreen
 * then takes out of its parent. Openers run after the login, so they can use the game tree and the
 * user's id, and whatever data they prepare for a screen counts in its time.
 */
#include "engine/Director.h"
#include "hall/common/GameClientLibUtil.h"
#include "hall/common/Plugins.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/routes/OfferRoutes.h"
#include "hall/routes/PopUpRoutes.h"
#include "hall/tools/GameTreeHelper.h"
#include "hall/ui/hall/HallGameListLayer.h"
#include "hall/ui/hall/HallLoginRewardsLayer.h"
#include "hall/ui/hall/HallMajorLayer.h"
#include "hall/ui/hall/HallMinorLayer.h"
#include "hall/ui/hall/HallRoomLayer.h"
#include "hall/ui/hall/NoviceBootLayer.h"
#include "harness/Driver.h"
#include "host/Myself.h"
#include "host/ObjectMgr.h"

#include "ScreenBench.h"

#include <benchmark/benchmark.h>

namespace qx {
namespace {

using bench::Opener;
using bench::openScreen;

constexpr int GAME_ID = 202;

Node* addToScene(Node* node) {
    theDirector->runningScene()->addChild(node);
    return node;
}

Node* majorPage() { return addToScene(create<HallMajorLayer>()); }
Node* minorFrame() { return addToScene(create<HallMinorLayer>()); }
Node* roomList() {
    auto* page = create<HallRoomLayer>();
    addToScene(page);
    // The page joins the scene before it gets its node, the first child of the tree's root, so the
    // root needs at least one child by then.
    page->setGameTreeNodeInfo(GAME_ID, theObjectMgr->GetGameTreeRoot()->GetChild(0));
    return page;
}
Node* gameList() {
    auto* page = create<HallGameListLayer>();
    addToScene(page);
    page->updateGameLsit({GameTreeHelper::countMainAndSubGame(theObjectMgr->GetGameTreeRoot()), false, nullptr});
    return page;
}
Node* gift() { return addToScene(create<HallLoginRewardsLayer>()); }
Node* guide() {
    auto* layer = create<NoviceBootLayer>();
    // Here the first page is shown before the layer joins the scene.
    layer->showWithFirstPage();
    return addToScene(layer);
}
Node* todayRecord() {
    // The route takes no record, so it is stored beforehand. Its numbers agree: 3 wins in 4 rounds
    // give 0.75.
    theGameClientLibUtil->setTodayRecordData(TodayRecord{.uid = static_cast<int>(theMyself->GetId()),
                                                         .gameId = GAME_ID,
                                                         .round = 4,
                                                         .winRound = 3,
                                                         .winRate = 0.75,
                                                         .winMoney = 1200});
    return ROUTE_TODAY_RECORD.open();
}
Node* pictureGuide() { return ROUTE_GUIDE.open(); }
Node* quitPrompt() { return ROUTE_CLOSE_LAYER.open(); }
Node* versionCheck() { return ROUTE_CHECK_VER.open(); }
Node* download() { return ROUTE_DOWNLOAD_PROGRESS.open(230, {}); }
Node* scoreGate() { return ROUTE_SCORE_ROOM_ENTER.open(); }
Node* welfare() { return addToScene(requirePlugin("WelfareCentre", "WelfareCentreLayer")); }

// The first argument is only pasted into the label: HallMajorLayer gives HallMajorLayerFirst and
// HallMajorLayerAgain, five iterations each.
SCREEN_BENCH(HallMajorLayer, majorPage);
SCREEN_BENCH(HallMinorLayer, minorFrame);
SCREEN_BENCH(HallRoomLayer, roomList);
SCREEN_BENCH(HallGameListLayer, gameList);
SCREEN_BENCH(HallLoginRewardsLayer, gift);
SCREEN_BENCH(NoviceBootLayer, guide);
SCREEN_BENCH(TodayRecordLayer, todayRecord);
SCREEN_BENCH(GuideLayer, pictureGuide);
SCREEN_BENCH(CloseLayer, quitPrompt);
SCREEN_BENCH(CheckVerLayer, versionCheck);
SCREEN_BENCH(DownloadProgressLayer, download);
SCREEN_BENCH(ScoreRoomEnterLayer, scoreGate);
SCREEN_BENCH(WelfareCentreLayer, welfare);

}  // namespace
}  // namespace qx
