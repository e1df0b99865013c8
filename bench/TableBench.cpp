#include "dravelune/views/GameEvents.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/sdl/Renderer.h"
#include "harness/Driver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qx {
namespace {

using namespace game;

// An X server of the run's own (Xvfb, where it is installed), so that a hand's frames go to a real display as the
// game's window sends them, and its events are read from there; DISPLAY names it while it runs. Without one, or with
// TABLE_FRAMES_HEADLESS=1, the run stays headless.
class OwnDisplay {
public:
    OwnDisplay() {
        if (const char* headless = std::getenv("TABLE_FRAMES_HEADLESS"); headless && std::string_view(headless) == "1")
            return;
        std::array<int, 2> answer{};
        if (::pipe(answer.data()) != 0) return;
        const std::string written = std::to_string(answer[1]);
        _server = ::fork();
        if (_server == 0) {
            ::close(answer[0]);
            if (const int quiet = ::open("/dev/null", O_WRONLY); quiet >= 0) {
                ::dup2(quiet, STDOUT_FILENO);
                ::dup2(quiet, STDERR_FILENO);
            }
            ::execlp("Xvfb", "Xvfb", "-displayfd", written.c_str(), "-nolisten", "tcp", "-screen", "0", "1920x1080x24",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(answer[1]);
        // Xvfb writes its display's number once it listens; one that cannot start closes the pipe unwritten.
        std::string number;
        for (char letter = 0; _server > 0 && ::read(answer[0], &letter, 1) == 1 && letter != '\n';) number += letter;
        ::close(answer[0]);
        if (number.empty()) {
            stop();
            return;
        }
        for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER", "WAYLAND_DISPLAY", "SDL_AUDIODRIVER"})
            if (const char* value = std::getenv(name))
                _before.emplace_back(name, value);
            else
                _before.emplace_back(name, std::nullopt);
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    OwnDisplay(const OwnDisplay&) = delete;
    ~OwnDisplay() {
        for (const auto& [name, value] : _before)
            if (value)
                ::setenv(name, value->c_str(), 1);
            else
                ::unsetenv(name);
        stop();
    }
    bool open() const { return !_before.empty(); }

private:
    void stop() {
        if (_server <= 0) return;
        ::kill(_server, SIGTERM);
        ::waitpid(_server, nullptr, 0);
        _server = -1;
    }

    pid_t _server = -1;
    std::vector<std::pair<const char*, std::optional<std::string>>> _before;
};

// The table's deal and its bots' play, the same as bench/frames gives the window's.
constexpr const char* DEAL_SEED = "server.deal_seed=1";

constexpr const char* TO_TABLE = "login\nserver wealth 20000\nurl rodive://goto_room?roomid=1011\nuntil GameScene 10\n";

// A whole hand as bench/frames plays it in a window, on the same renderer and painted the same way, in a real window on
// an X server of its own where one can be started (else headless): from the lobby's quick start, through the table's
// opening and its daily quest's reward, to the match's start (开始匹配), the seats filling, the deal, auto-play chosen
// in the table's menu, the hand played out at the bots' pace, and the result with its opening. The passes are the
// window's frame loop's own, its events read and its pictures sent to the display as there, and follow its pace: after
// a frame drawn the next comes a sixtieth of a second later, and after one that drew nothing, when the loop would wake
// for what falls due. In a window they keep that pace on the wall clock, the loop sleeping after a frame drawn and
// waiting for the window's events after one that drew nothing, as the game's loop does, so that each frame's work
// starts, as there, from a thread and caches gone idle (done back to back, the same frames cost the main thread less
// than half as much); headless, they follow each other at once. As in a window, the processor time of passes that show
// nothing adds up into the next frame shown, and a pass that works without drawing is shown as a frame of its own. For
// the frames from the match's start to the result's opening's end, and apart for those before it: their count, the 99th
// percentile, the longest and those over 16.7 ms of the main thread's processor time, which bench/frames reads from
// outside the window.
void TableFramesOfAWholeHand(benchmark::State& state) {
    constexpr double FRAME_MS = 1000.0 / 60;
    // When bench/frames clicks, in seconds after the quick start, and where, in design units of its window.
    struct Click {
        double at;
        Vec2 point;
    };
    constexpr double MATCH_STARTS = 8;
    constexpr std::array CLICKS{
        Click{0, {1169, 70}},                  // quick start
        Click{4, {1059, 629}},                 // the daily quest's reward, which glows until taken
        Click{MATCH_STARTS, {682, 334}},       // 开始匹配
        Click{MATCH_STARTS + 8, {1314, 718}},  // the table's menu, once the hand is dealt
        Click{MATCH_STARTS + 9, {1262, 429}},  // its auto-play
    };
    constexpr double RESULT_OPENING = 2.5;
    constexpr std::string_view SHOWN = "The hand's result is shown";
    constexpr double LONGEST_HAND = 300;
    const auto busyMilliseconds = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
    };
    std::vector<double> before, hand;
    const OwnDisplay display;
    for (auto _ : state) {
        AppOptions options = Driver::defaults();
        options.settings.emplace_back("device.renderer=memory");
        options.settings.emplace_back(DEAL_SEED);
        options.engine.headless = !display.open();
        Driver driver(options);
        // A new player, as in bench/frames: the first login's gift opened and closed, and the welcome gone by.
        driver.run("login first\nwait 3\ntap 682 110\nwait 3\ntap 100 700\nwait 3\ntap 542 254\npaints 5\n");
        // With TABLE_FRAMES_OUT naming a file, a line a frame shown: its end in seconds after the quick start, its
        // processor time in milliseconds and the passes of the loop that it took.
        const char* notesPath = std::getenv("TABLE_FRAMES_OUT");
        const std::unique_ptr<std::FILE, decltype(&std::fclose)> notes(notesPath ? std::fopen(notesPath, "w") : nullptr,
                                                                       &std::fclose);
        int passes = 0;
        std::size_t clicked = 0, searched = 0;
        // The lobby shows in the window for a while before the quick start, as in bench/frames, so that its first
        // frame sent to the display, which sends all of it, is not counted with the click's.
        constexpr double LOBBY_SHOWN = 1;
        double elapsed = -LOBBY_SHOWN, step = 1.0 / 60, pending = 0;
        const bool paced = display.open();
        std::optional<double> resultShown;
        while (!resultShown || elapsed < *resultShown + RESULT_OPENING) {
            if (elapsed > MATCH_STARTS + LONGEST_HAND) return state.SkipWithError("the hand did not reach its result");
            const auto passStarted = std::chrono::steady_clock::now();
            const double start = busyMilliseconds();
            if (clicked < CLICKS.size() && elapsed >= CLICKS[clicked].at) {
                theInput->touchDown(CLICKS[clicked].point);
                theInput->touchUp(CLICKS[clicked].point);
                ++clicked;
            }
            const bool drew = driver.loopPass(step);
            elapsed += step;
            const double spent = busyMilliseconds() - start;
            pending += spent;
            ++passes;
            if (clicked == 0) {
                pending = 0;
                passes = 0;
            } else if (drew || spent > WORKED_FRAME * 1000) {
                if (notes) std::fprintf(notes.get(), "%.3f %.3f %d\n", elapsed, pending, std::exchange(passes, 0));
                (clicked > 2 ? hand : before).push_back(std::exchange(pending, 0));
            }
            // As in the frame loop, a pass whose new scene draws its first frame in the next goes on as one drawn.
            const bool drawing = drew || theDirector->firstFrameNext();
            step = drawing ? 1.0 / 60 : idleWait();
            // The wait's work, reading the window's events, counts towards the next frame shown, as in the window.
            const double waiting = busyMilliseconds();
            if (!drawing)
                driver.loopWait(paced ? step : 0);
            else if (paced)
                std::this_thread::sleep_until(passStarted +
                                              std::chrono::duration<double>(theDirector->animationInterval()));
            pending += busyMilliseconds() - waiting;
            if (!resultShown &&
                driver.logText().find(SHOWN, std::max(searched, SHOWN.size()) - SHOWN.size()) != std::string::npos)
                resultShown = elapsed;
            searched = driver.logText().size();
        }
        if (driver.logText().find("Showing GameScene") == std::string::npos)
            return state.SkipWithError("the clicks reached no table");
    }
    state.counters["in_window"] = display.open() ? 1 : 0;
    for (auto [values, prefix] : {std::pair{hand, ""}, std::pair{before, "before_match_"}}) {
        if (values.empty()) continue;
        std::ranges::sort(values);
        const std::string name(prefix);
        state.counters[name + "frames"] = static_cast<double>(values.size());
        state.counters[name + "p99_ms"] = values[values.size() * 99 / 100];
        state.counters[name + "longest_ms"] = values.back();
        state.counters[name + "over_16.7ms"] =
            static_cast<double>(std::ranges::count_if(values, [](double ms) { return ms > FRAME_MS; }));
    }
}
BENCHMARK(TableFramesOfAWholeHand)->Unit(benchmark::kSecond)->Iterations(1);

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
