#include "engine/Director.h"
#include "harness/Driver.h"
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
#include "host/Myself.h"
#include "host/ObjectMgr.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace qx {
namespace {

using Opener = Node* (*)();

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
    layer->showWithFirstPage();
    return addToScene(layer);
}
Node* todayRecord() {
    theGameClientLibUtil->setTodayRecordData(
        TodayRecord{.uid = static_cast<int>(theMyself->GetId()), .gameId = GAME_ID, .round = 4, .winRound = 3,
                    .winRate = 0.75, .winMoney = 1200});
    return ROUTE_TODAY_RECORD.open();
}
Node* pictureGuide() { return ROUTE_GUIDE.open(); }
Node* quitPrompt() { return ROUTE_CLOSE_LAYER.open(); }
Node* versionCheck() { return ROUTE_CHECK_VER.open(); }
Node* download() { return ROUTE_DOWNLOAD_PROGRESS.open(230, {}); }
Node* scoreGate() { return ROUTE_SCORE_ROOM_ENTER.open(); }
Node* welfare() { return addToScene(requirePlugin("WelfareCentre", "WelfareCentreLayer")); }

// Building a screen: its layout, its widgets and its entry, timed by hand so that the set-up of each run and the
// frames in between stay out. The first opening in a run reads the layout; the later ones find it ready.
void openScreen(benchmark::State& state, Opener open, bool again) {
    for (auto _ : state) {
        Driver driver;
        driver.run("login\n");
        if (again) {
            open()->removeFromParent();
            driver.frame();
        }
        const auto start = std::chrono::steady_clock::now();
        Node* screen = open();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        screen->removeFromParent();
        driver.frame();
    }
}

#define LOBBY_SCREEN(name, opener)                                                                                     \
    BENCHMARK_CAPTURE(openScreen, name##First, opener, false)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5); \
    BENCHMARK_CAPTURE(openScreen, name##Again, opener, true)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5)

LOBBY_SCREEN(HallMajorLayer, majorPage);
LOBBY_SCREEN(HallMinorLayer, minorFrame);
LOBBY_SCREEN(HallRoomLayer, roomList);
LOBBY_SCREEN(HallGameListLayer, gameList);
LOBBY_SCREEN(HallLoginRewardsLayer, gift);
LOBBY_SCREEN(NoviceBootLayer, guide);
LOBBY_SCREEN(TodayRecordLayer, todayRecord);
LOBBY_SCREEN(GuideLayer, pictureGuide);
LOBBY_SCREEN(CloseLayer, quitPrompt);
LOBBY_SCREEN(CheckVerLayer, versionCheck);
LOBBY_SCREEN(DownloadProgressLayer, download);
LOBBY_SCREEN(ScoreRoomEnterLayer, scoreGate);
LOBBY_SCREEN(WelfareCentreLayer, welfare);

}  // namespace
}  // namespace qx
