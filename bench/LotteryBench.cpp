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

// One frame of the wheel while its pointer turns and lights the slots, without the graphics driver's share. The draw's
// answer is never served, so the pointer keeps its top speed for as long as the benchmark runs.
void NewLotterySpinFrame(benchmark::State& state) {
    Driver driver;
    driver.run("login\ntap NewLotteryBtnLayer/btn\nuntil NewLotteryLayer\nwait 1\ntap lottery_btn\n");
    auto* wheel = dynamic_cast<NewLotteryLayer*>(Driver::find("NewLotteryLayer"));
    if (!wheel || !wheel->isOnTheWay()) return state.SkipWithError("no draw under way");
    theRenderer->discardBatches();
    for (auto _ : state) {
        theDirector->tick(1.0 / 60);
        theDirector->render();
    }
    if (!wheel->isOnTheWay()) state.SkipWithError("the draw ended while it was timed");
}
BENCHMARK(NewLotterySpinFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qx
