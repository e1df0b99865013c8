// Times the opening of a screen after a login, the first time in a run and again, for the lobby's and the login's
// benchmarks alike.
#pragma once

#include "engine/Director.h"
#include "engine/Node.h"
#include "engine/sdl/Renderer.h"
#include "engine/ui/ScrollView.h"
#include "harness/Driver.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace qx::bench {

using Opener = Node* (*)();

// Building a screen: its layout, its widgets and its entry, timed by hand so that the set-up of each run and the
// frames in between stay out. The first opening in a run reads the layout; the later ones find it ready.
inline void openScreen(benchmark::State& state, Opener open, bool again) {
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

// Frames of the view while it scrolls up and down by a few units a frame, without the graphics driver's share.
inline void scrollFrames(benchmark::State& state, ScrollView* view) {
    theRenderer->discardBatches();
    constexpr float STEP = 9;
    float offset = 0;
    float direction = 1;
    for (auto _ : state) {
        offset += direction * STEP;
        if (offset <= 0 || offset >= view->maxOffset()) direction = -direction;
        view->scrollTo(offset);
        theDirector->tick(1.0 / 60);
        theDirector->render();
    }
}

}  // namespace qx::bench

// Used where `openScreen` is in scope (the benchmark macro pastes the name).
#define SCREEN_BENCH(name, opener)                                                                                     \
    BENCHMARK_CAPTURE(openScreen, name##First, opener, false)                                                          \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->UseManualTime()                                                                                              \
        ->Iterations(5);                                                                                               \
    BENCHMARK_CAPTURE(openScreen, name##Again, opener, true)                                                           \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->UseManualTime()                                                                                              \
        ->Iterations(5)
