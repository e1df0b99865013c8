// The private rooms: the openings of their entry page, a game's small menu, the create dialog, the keypad of codes
// and the list of the user's rooms; a replayed hand's frame during a bomb, and the records dialog opening on a hundred
// finished rooms.
#include "dravelune/views/GameEvents.h"
#include "engine/Director.h"
#include "engine/sdl/Renderer.h"
#include "hall/core/WebEvents.h"
#include "hall/mgrs/HallEvent.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/routes/GameBoxRoutes.h"
#include "hall/routes/LobbyRoutes.h"
#include "hall/ui/gamebox/GameBoxLayer.h"
#include "hall/ui/gamebox/GameBoxLayerJoin.h"
#include "hall/ui/gamebox/GameBoxRecord.h"
#include "harness/Driver.h"
#include "host/AppDelegateBase.h"
#include "host/GameAppRuntime.h"
#include "host/Myself.h"
#include "host/PlazaController.h"
#include "local/rooms/GameBoxes.h"

#include "ScreenBench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

namespace qx {
namespace {

using namespace game;
using bench::openScreen;

Node* addToScene(Node* node) {
    theDirector->runningScene()->addChild(node);
    return node;
}

Node* entryPage() { return ROUTE_HALL_GAME_BOX.open(); }
Node* gameMenu() { return ROUTE_GAME_BOX_MINI_HALL.open(230); }
// The create dialog builds the first game's rule page with it.
Node* createDialog() { return addToScene(create<GameBoxLayer>(0)); }
Node* codeKeypad() { return addToScene(create<GameBoxLayerJoin>(1)); }
// The list asks the service for the user's rooms as it opens.
Node* roomList() { return ROUTE_GAME_BOX_LIST.open(0); }

SCREEN_BENCH(HallGameBoxLayer, entryPage);
SCREEN_BENCH(GameBoxMiniHallLayer, gameMenu);
SCREEN_BENCH(GameBoxLayer, createDialog);
SCREEN_BENCH(GameBoxLayerJoin, codeKeypad);
SCREEN_BENCH(GameBoxListLayer, roomList);

// A bot's one-round room played to its end by the player's auto-play.
constexpr const char* PLAYED_ROOM = "login\nserver box create 3 225 1 1 555555\n"
                                    "url rodive://entergamebox?boxid=555555\nuntil FriendAchLayer 20\n"
                                    "tap FriendAchLayer/btn_close\ngone btn_invite 20\ntap FriendReadyLayer/btn_ready\n"
                                    "until sort_btn 30\ngone sort_btn 900\ntap result_layer/btn_ready\n"
                                    "until FriendAchLayer 10\ntap btn_again\ngone GameScene 20\n";

void startLastReplay(Driver& driver) {
    const auto rooms = local::theGameBoxes->finishedOf(theMyself->GetId(), {225}, 0);
    const std::string saveId = rooms.at(0).rounds.at(0).saveId;
    theAppDelegateBase->loadGameReplay(225, saveId);
    const std::string path = AppDelegateBase::replayFile(225, saveId);
    driver.until([&] { return std::filesystem::exists(path); }, "the replay's download");
    theGameAppRuntime->StartReplay(thePlazaController->getGameAppInfo(225), path);
    driver.run("until ReplayBar 20\nuntil sort_btn 30\nwait 2\n");
}

// A frame of the replayed table while bombs go off, without the graphics driver's share, as the live table's bench
// measures it.
void ReplayFrameDuringBomb(benchmark::State& state) {
    AppOptions options = Driver::defaults();
    options.settings.emplace_back("device.renderer=memory");
    Driver driver(options);
    driver.run(PLAYED_ROOM);
    startLastReplay(driver);
    const auto bomb = [] { postEvent(GameEvents::EVENT_PLAY_ANI, ZhadanAni{ViewSeat{2}, 7}); };
    bomb();
    driver.frame();
    theRenderer->discardBatches();
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 90 == 0) bomb();
        theDirector->tick(1.0 / 60);
        theDirector->render();
    }
}
BENCHMARK(ReplayFrameDuringBomb)->Unit(benchmark::kMillisecond)->Iterations(1000);

// From the dialog's making to its first page drawn from a store of a hundred rooms, the answer's travel left out.
void RecordsOfAHundredRooms(benchmark::State& state) {
    Driver driver;
    driver.run("login\nserver box history 100 225 1\n");
    theDirector->runningScene()->add<GameBoxRecord>(1);
    driver.until([] { return Driver::find("record_list/record_item") != nullptr; }, "the first records");
    for (auto _ : state) {
        theDirector->runningScene()->removeAllChildren();
        driver.frame();
        const auto start = std::chrono::steady_clock::now();
        auto* dialog = theDirector->runningScene()->add<GameBoxRecord>(1);
        hallEventBus().send(HallEventType::EVENT_BOX_RECORD_LIST, true);
        theDirector->tick(1.0 / 60);
        theDirector->render();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (dialog->shownCodes().size() != GameBoxRecord::PAGE_SIZE) state.SkipWithError("the first page is not drawn");
    }
}
BENCHMARK(RecordsOfAHundredRooms)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

}  // namespace
}  // namespace qx
