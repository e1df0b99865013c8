// A mask gives the same picture whichever way the renderer draws it: a lone upright picture straight over the
// content, anything else through a layer of its own. With a display the test draws in a real window.
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "support/BaseTest.h"

#include <cstdlib>

namespace qx {
namespace {

constexpr int MASK_PIXELS = 40;
constexpr float APART = 200;

// Opaque in the middle and fading to nothing at the rim, so that the edges of the mask weigh.
Picture softDisc() {
    Image image(MASK_PIXELS, MASK_PIXELS);
    const Vec2 middle{MASK_PIXELS / 2.f, MASK_PIXELS / 2.f};
    for (int y = 0; y < MASK_PIXELS; ++y)
        for (int x = 0; x < MASK_PIXELS; ++x) {
            const float fromRim = MASK_PIXELS / 2.f - (Vec2(x + 0.5f, y + 0.5f) - middle).length();
            image.at(x, y) = WHITE.withAlpha(static_cast<std::uint8_t>(std::clamp(fromRim * 25, 0.f, 255.f)));
        }
    return Picture(std::move(image));
}

class MaskTest : public BaseTest {
protected:
    Engine engine{{.headless = std::getenv("DISPLAY") == nullptr, .width = 400, .height = 200}};
};

TEST_F(MaskTest, AnUprightPictureMasksAsALayerDoes) {
    Scene* scene = theDirector->runningScene();
    scene->add<LayerColor>(Color{20, 32, 80, 255});
    const Picture disc = softDisc();
    const auto masked = [&](Node* stencil, float x) {
        stencil->setAnchorPoint({0.5f, 0.5f});
        stencil->setContentSize(disc.size());
        stencil->setOpacity(200);
        auto* clip = scene->add<ClippingNode>(stencil);
        clip->setPosition(x, 100);
        // Spills past the mask on every side, turned, over the backdrop.
        auto* content = clip->add<LayerColor>(Color{240, 120, 30, 220}, Size{30, 70});
        content->setPosition(-15, -35);
        content->setRotation(10);
    };
    masked(create<Sprite>(disc), 100);
    auto* widget = create<ImageView>();
    widget->setPicture(disc);
    masked(widget, 100 + APART);

    const Image shot = theDirector->capture();
    const auto pixel = [&](int x, int y) { return shot.at(x, shot.height - y); };  // from the bottom left
    int differing = 0, largest = 0;
    for (int y = 50; y < 150; ++y)
        for (int x = 40; x < 160; ++x) {
            const Color a = pixel(x, y), b = pixel(x + static_cast<int>(APART), y);
            const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            differing += most > 2;
            largest = std::max(largest, most);
        }
    EXPECT_EQ(differing, 0) << "most apart by " << largest;
    EXPECT_NE(pixel(100, 100), pixel(100, 140)) << "the content shows within the mask";
    EXPECT_EQ(pixel(100, 130), pixel(100, 190)) << "and not outside it";
}

}  // namespace
}  // namespace qx
