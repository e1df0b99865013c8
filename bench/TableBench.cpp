#include "dravelune/views/GameEvents.h"
#include "engine/sdl/Renderer.h"
#include "harness/Driver.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace qx {
namespace {

using namespace game;

constexpr const char* TO_TABLE = "login\nserver wealth 20000\nurl rodive://goto_room?roomid=1011\nuntil GameScene 10\n";

// One frame of the table while a bomb goes off over a dealt hand, without the graphics driver's share.
void TableFrameDuringBomb(benchmark::State& state) {
    Driver driver;
    driver.run(TO_TABLE);
    driver.run("server table ready\nuntil sort_btn 30\nwait 2\n");
    const auto bomb = [] { postEvent(GameEvents::EVENT_PLAY_ANI, ZhadanAni{ViewSeat{2}, 7}); };
    bomb();
    driver.frame();
    theRenderer->discardBatches();
    int frames = 0;
    for (auto _ : state) {
        // A blast lasts about two seconds; a new one keeps the effect on screen.
        if (++frames % 90 == 0) bomb();
        theDirector->tick(1.0 / 60);
        theDirector->render();
    }
}
BENCHMARK(TableFrameDuringBomb)->Unit(benchmark::kMillisecond);

// A whole hand under drive, from getting ready to the hand's end, with the player's turns running out.
void WholeHandUnderDrive(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Driver driver;
        driver.run(TO_TABLE);
        state.ResumeTiming();
        driver.run("server table ready\nuntil sort_btn 30\ngone sort_btn 600\n");
    }
}
BENCHMARK(WholeHandUnderDrive)->Unit(benchmark::kMillisecond)->Iterations(3);

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096 / (1024 * 1024);
}

// Two hundred hands at one table, one after another: the resident memory after the first ten and after the last.
void MemoryOverHands(benchmark::State& state) {
    const int hands = static_cast<int>(state.range(0));
    for (auto _ : state) {
        Driver driver;
        driver.run(TO_TABLE);
        double afterTen = 0;
        for (int hand = 1; hand <= hands; ++hand) {
            driver.run("server table ready\nuntil sort_btn 30\ngone sort_btn 600\n");
            if (hand == 10) afterTen = residentMegabytes();
        }
        state.counters["MB_after_10"] = afterTen;
        state.counters["MB_after_all"] = residentMegabytes();
    }
}
BENCHMARK(MemoryOverHands)->Arg(200)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace qx
