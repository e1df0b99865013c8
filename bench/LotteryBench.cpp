#include "engine/Route.h"
#include "hall/common/Plugins.h"
#include "plugin/qxPluginNewLottery/NewLotteryLayer.h"

#include "ScreenBench.h"

namespace qx {
namespace {

using bench::openScreen;

Node* prizeWheel() {
    static const std::string module = pluginModuleName(NewLotteryModule::PLUGIN, "NewLotteryLayer");
    return Route<>{module.c_str()}.open();
}

// The wheel asks for its records, its price and its chances as it opens.
SCREEN_BENCH(NewLotteryLayer, prizeWheel);

// The reward of a finished draw, and the guide that may follow it.
void closeWhatCovers(Driver& driver) {
    constexpr int MOST_LAYERS = 3;
    for (int layer = 0; layer < MOST_LAYERS; ++layer) {
        if (Driver::find("ReceiveRewardsLayer"))
            driver.run("back\ngone ReceiveRewardsLayer\nwait 0.5\n");
        else if (Driver::find("PropGuideLayer"))
            driver.run("tap 40 40\ngone PropGuideLayer\nwait 0.5\n");
    }
}

// One frame of the wheel while its pointer turns and lights the slots, without the graphics driver's share. The draw's
// frames run through whole draws: the turn, the slow-down, the stop and its flash; between two draws, untimed, the
// reward is closed and the next draw started. The collection wheel has no daily cap to stop that.
void NewLotterySpinFrame(benchmark::State& state) {
    Driver driver;
    driver.run("login\nserver wealth 2000000000\nwait 1\n");
    theDirector->runningScene()->addChild(create<NewLotteryLayer>(LotteryType::Collection));
    driver.run("until NewLotteryLayer\nwait 1\ntap lottery_btn\n");
    auto* wheel = dynamic_cast<NewLotteryLayer*>(Driver::find("NewLotteryLayer"));
    if (!wheel || !wheel->isOnTheWay()) return state.SkipWithError("no draw under way");
    // The first frames read the wheel's pictures; the timed ones find them ready.
    constexpr int WARM_UP_FRAMES = 10;
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        theDirector->tick(1.0 / 60);
        theDirector->render();
    }
    theRenderer->discardBatches();
    for (auto _ : state) {
        if (!wheel->isOnTheWay()) {
            state.PauseTiming();
            driver.run("wait 1\n");
            closeWhatCovers(driver);
            driver.run("tap lottery_btn\n");
            theDirector->render();
            state.ResumeTiming();
        }
        theDirector->tick(1.0 / 60);
        theDirector->render();
    }
}
BENCHMARK(NewLotterySpinFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qx
