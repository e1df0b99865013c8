#include "dravelune/views/GameEvents.h"
#include "engine/Director.h"
#include "engine/sdl/Renderer.h"
#include "harness/Driver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <optional>

namespace qx {
namespace {

using namespace game;

constexpr const char* TO_TABLE = "login\nserver wealth 20000\nurl rodive://goto_room?roomid=1011\nuntil GameScene 10\n";

// The frames of a hand as the window shows them, drawn in memory as on a machine without a graphics card: from the
// player's getting ready, through the seats filling and the deal, to bombs going off over the dealt hand, their logic
// and their drawing. Besides the mean: the 99th percentile, the longest, and the frames that miss 60 a second, by the
// clock on the wall and by the frame's busy time (its processor time), which bench/frames measures from outside the
// window; and the same of the frames before the hand was dealt.
void TableFrameDuringBomb(benchmark::State& state) {
    constexpr double FRAME_MS = 1000.0 / 60;
    // A blast lasts about two seconds; a new one keeps the effect on screen.
    constexpr std::size_t FRAMES_A_BOMB = 90;
    AppOptions options = Driver::defaults();
    options.settings.emplace_back("device.renderer=memory");
    Driver driver(options);
    driver.run(TO_TABLE);
    // Painted as in a window from the table's opening, so that its first picture, and what it loads after that, come
    // before the player asks for a match.
    driver.run("paints 1\nserver table ready\n");
    const auto bomb = [] { postEvent(GameEvents::EVENT_PLAY_ANI, ZhadanAni{ViewSeat{2}, 7}); };
    std::vector<double> times, busy;
    std::optional<std::size_t> dealtAt;
    double paintedShare = 0;
    // The processor time of this thread, which leaves out the time that other programs on a loaded machine took.
    const auto busyMilliseconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
    };
    for (auto _ : state) {
        if (!dealtAt && Driver::find("sort_btn")) dealtAt = times.size();
        if (dealtAt && (times.size() - *dealtAt) % FRAMES_A_BOMB == 0) bomb();
        const auto start = std::chrono::steady_clock::now();
        const double busyStart = busyMilliseconds();
        const bool painted = driver.paintFrame();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        busy.push_back(busyMilliseconds() - busyStart);
        if (!painted) continue;
        for (const Rect& box : theDirector->paintedBoxes())
            paintedShare += box.width * box.height / (DESIGN_SIZE.width * DESIGN_SIZE.height);
    }
    if (!dealtAt) return state.SkipWithError("the hand was not dealt");
    state.counters["painted_screens"] = paintedShare / static_cast<double>(times.size());
    state.counters["frames_to_the_deal"] = static_cast<double>(*dealtAt);
    const std::vector<double> beforeDeal(busy.begin(), busy.begin() + static_cast<std::ptrdiff_t>(*dealtAt));
    for (auto [values, prefix] :
         {std::pair{times, ""}, std::pair{busy, "busy_"}, std::pair{beforeDeal, "busy_before_deal_"}}) {
        if (values.empty()) continue;
        std::ranges::sort(values);
        const std::string name(prefix);
        state.counters[name + "p99_ms"] = values[values.size() * 99 / 100];
        state.counters[name + "longest_ms"] = values.back();
        state.counters[name + "over_16.7ms"] =
            static_cast<double>(std::ranges::count_if(values, [](double ms) { return ms > FRAME_MS; }));
    }
}
BENCHMARK(TableFrameDuringBomb)->Unit(benchmark::kMillisecond)->Iterations(1000);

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

double megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024 * 1024); }

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096 / (1024 * 1024);
}

// What the effects' pictures, made ready at every size they are shown at, add to the resident memory at a table: just
// after its first picture, before the effects are made ready; once they are; and after 1,000 frames of bombs over a
// dealt hand, drawn in memory.
void TableMemoryOfEffects(benchmark::State& state) {
    for (auto _ : state) {
        AppOptions options = Driver::defaults();
        options.settings.emplace_back("device.renderer=memory");
        Driver driver(options);
        driver.run(TO_TABLE);
        driver.run("paints 0.1\n");
        state.counters["MB_first_picture"] = residentMegabytes();
        const auto uploads = static_cast<double>(theRenderer->uploads());
        driver.run("paints 1\n");
        state.counters["MB_effects_ready"] = residentMegabytes();
        state.counters["pictures_made_ready"] = static_cast<double>(theRenderer->uploads()) - uploads;
        const RendererHoldings ready = theRenderer->holdings();
        state.counters["MB_held_pictures"] = megabytes(ready.pictures);
        state.counters["MB_held_premultiplied"] = megabytes(ready.premultiplied);
        driver.run("server table ready\nuntil sort_btn 30\npaints 1\n");
        state.counters["MB_hand_dealt"] = residentMegabytes();
        const auto dealt = static_cast<double>(theRenderer->uploads());
        for (int frame = 0; frame < 1000; ++frame) {
            if (frame % 90 == 0) postEvent(GameEvents::EVENT_PLAY_ANI, ZhadanAni{ViewSeat{2}, 7});
            theDirector->tick(1.0 / 60);
            theDirector->render();
        }
        state.counters["MB_after_bombs"] = residentMegabytes();
        state.counters["pictures_handed_in_bombs"] = static_cast<double>(theRenderer->uploads()) - dealt;
        const RendererHoldings after = theRenderer->holdings();
        state.counters["MB_held_made_after_bombs"] = megabytes(after.made());
        state.counters["MB_premultiplied_in_place_after_bombs"] = megabytes(after.premultipliedInPlace);
    }
}
BENCHMARK(TableMemoryOfEffects)->Unit(benchmark::kSecond)->Iterations(1);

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
