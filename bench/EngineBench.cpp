#include "base/Basics.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/sdl/Renderer.h"
#include "engine/ui/ImageView.h"

#include <cmath>
#include <numbers>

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

// Sixteen rays fading outwards, as light turns behind a page of rewards.
Image rays(int size) {
    Image image(size, size);
    const float middle = static_cast<float>(size) / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float across = static_cast<float>(x) + 0.5f - middle, down = static_cast<float>(y) + 0.5f - middle;
            const float turn = std::atan2(down, across) / (2 * std::numbers::pi_v<float>) + 0.5f;
            const float fade = 1 - std::hypot(across, down) / middle;
            if (fade <= 0 || static_cast<int>(turn * 32) % 2 == 1) continue;
            const auto share = [&](int channel) { return static_cast<std::uint8_t>(channel * fade * 0.8f); };
            image.at(x, y) = {share(255), share(230), share(150), share(255)};
        }
    return image;
}

// A frame of light turning over the whole screen behind an opaque band with round ends, drawn in memory as it is
// without a graphics card: the page of rewards' own painting, without the display's share.
void FrameOfLightTurningBehindABand(benchmark::State& state) {
    const TempFolder folder;
    const Basics basics({.dataFolder = folder.path()});
    const Engine engine({.headless = true, .width = 1364, .height = 768, .drawing = Drawing::Memory});
    Scene* scene = theDirector->runningScene();
    scene->add<LayerColor>(Color{20, 32, 80, 255});
    auto* light = scene->add<Sprite>(Picture(rays(640)));
    light->setPosition(682, 394);
    light->setScale(2.9f);
    Image body(1300, 290, {90, 40, 160, 255});
    for (const int x : {0, 1, 2, 1297, 1298, 1299})
        for (const int y : {0, 1, 2, 287, 288, 289}) body.at(x, y) = {0, 0, 0, 0};
    auto* band = scene->add<ImageView>();
    band->setPicture(Picture(std::move(body)));
    band->setPosition(682, 354);
    theDirector->render();
    float angle = 0;
    for (auto _ : state) {
        light->setRotation(angle += 0.5f);
        theDirector->tick(1.0 / 60);
        theDirector->render();
    }
}
BENCHMARK(FrameOfLightTurningBehindABand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qx
