#include "base/Basics.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/sdl/Renderer.h"

#include <benchmark/benchmark.h>

namespace qx {
namespace {

// Updating and submitting one frame, without the graphics driver's share.
void FrameOf500MovingNodes(benchmark::State& state) {
    const TempFolder folder;
    const Basics basics({.dataFolder = folder.path()});
    const Engine engine;
    const Picture picture(Image(64, 64, WHITE));
    for (int count = 0; count < 500; ++count) {
        Node* sprite = theDirector->runningScene()->add<Sprite>(picture);
        sprite->setPosition(theRandom->real(100, 1200), theRandom->real(100, 600));
        const Action sway = act::spawn({act::moveBy(theRandom->real(0.5, 2), {60, 40}), act::rotateBy(1, 90)});
        sprite->runAction(act::forever(act::sequence({sway, sway.reversed()})));
    }
    theDirector->render();
    theRenderer->discardBatches();
    for (auto _ : state) {
        theDirector->tick(1.0 / 60);
        theDirector->render();
    }
}
BENCHMARK(FrameOf500MovingNodes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qx
