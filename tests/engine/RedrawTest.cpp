#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/PixelArea.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/sdl/Renderer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace qx {
namespace {

TEST(PixelAreaTest, KeepsFarBoxesApartAndJoinsThoseThatTouch) {
    PixelArea damage;
    damage.add({10.2, 10.7, 5, 5});
    EXPECT_EQ(damage.boxes(), std::vector<Rect>{Rect(9, 9, 8, 8)}) << "whole pixels and one more";
    damage.add({300, 300, 5, 5});
    EXPECT_EQ(damage.boxes().size(), 2u);
    damage.add({14, 10, 20, 5});
    EXPECT_EQ(damage.boxes().size(), 2u);
    EXPECT_EQ(damage.boxes()[1], Rect(9, 9, 26, 8));
    damage.add(Rect{});
    damage.add({0, 0, std::numeric_limits<float>::infinity(), 4});
    EXPECT_EQ(damage.boxes().size(), 2u);
    EXPECT_EQ(damage.boxes({0, 0, 100, 100}), std::vector<Rect>{Rect(9, 9, 26, 8)});
}

TEST(PixelAreaTest, PastTheMostBoxesJoinsTheNearest) {
    PixelArea damage(3);
    for (const float x : {0.f, 100.f, 400.f, 120.f}) damage.add({x, 0, 8, 8});
    ASSERT_EQ(damage.boxes().size(), 3u);
    EXPECT_TRUE(std::ranges::count(damage.boxes(), Rect(99, -1, 30, 10)) == 1) << "the two near 100 as one";
}

// A backdrop, a few plain boxes, a picture and a text, painted once whole before each test.
// The window, painted by parts, against the same painted whole in the same window.
void expectShownIsWhole() {
    const Image byParts = theRenderer->shownFrame();
    theDirector->invalidate();
    theDirector->render();
    const Image whole = theRenderer->shownFrame();
    ASSERT_EQ(byParts.pixels.size(), whole.pixels.size());
    int differing = 0;
    for (std::size_t index = 0; index < whole.pixels.size(); ++index)
        differing += byParts.pixels[index] != whole.pixels[index];
    EXPECT_EQ(differing, 0);
}

class RedrawTest : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    RedrawTest() {
        if (GetParam()) theRenderer->keepFrameApart();
        scene()->add<LayerColor>(Color{20, 32, 80, 255});
        group = scene()->add();
        group->setPosition(400, 300);
        for (int index = 0; index < 3; ++index) {
            boxes[index] =
                group->add<LayerColor>(Color{230, 120, static_cast<std::uint8_t>(60 * index), 255}, Size{40, 30});
            boxes[index]->setPosition(60 * index, 0);
        }
        Image pixels(24, 24, {0, 160, 90, 255});
        for (int x = 0; x < 24; ++x) pixels.at(x, x) = WHITE;
        sprite = scene()->add<Sprite>(Picture(pixels));
        sprite->setPosition(200, 600);
        text = scene()->add<Text>("甲乙丙 123", TextStyle{.size = 24, .color = WHITE});
        text->setPosition(900, 100);
        frame();
        EXPECT_TRUE(theDirector->render());
    }


    static float paintedShare() {
        float area = 0;
        for (const Rect& box : theDirector->paintedBoxes()) area += box.width * box.height;
        return area / (DESIGN_SIZE.width * DESIGN_SIZE.height);
    }

    Node* group = nullptr;
    Node* grid = nullptr;
    std::array<Node*, 3> boxes{};
    Sprite* sprite = nullptr;
    Text* text = nullptr;
};

TEST_P(RedrawTest, PaintsNothingWhenNothingChanged) {
    frame();
    EXPECT_FALSE(theDirector->render());
    boxes[0]->setPosition(boxes[0]->position());
    boxes[1]->setOpacity(255);
    EXPECT_FALSE(theDirector->render());
}

TEST_P(RedrawTest, PaintsOnlyAroundWhatChangedAndShowsWhatPaintingWholeWould) {
    Image other(24, 24, {200, 40, 40, 255});
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"moved", [&] { boxes[0]->setPosition(10, 45); }},
        {"moved far", [&] { boxes[1]->setPosition(-300, 200); }},
        {"hidden", [&] { boxes[2]->setVisible(false); }},
        {"shown again", [&] { boxes[2]->setVisible(true); }},
        {"faded", [&] { boxes[0]->setOpacity(90); }},
        {"tinted",
         [&] {
             sprite->setColor({255, 200, 0});
         }},
        {"turned", [&] { sprite->setRotation(30); }},
        {"scaled", [&] { sprite->setScale(2.5); }},
        {"new picture", [&] { sprite->setPicture(Picture(other)); }},
        {"new words", [&] { text->setText("丁戊 45678"); }},
        {"raised", [&] { boxes[0]->setZOrder(5); }},
        {"parent moved", [&] { group->setPosition(430, 260); }},
        {"parent faded", [&] { group->setOpacity(0); }},
        {"child added",
         [&] {
             scene()->add<LayerColor>(Color{255, 255, 255, 255}, Size{10, 10})->setPosition(5, 5);
         }},
        {"removed", [&] { sprite->removeFromParent(); }},
        // More children than a node's boxes, as the cells of a grid that scrolls.
        {"grid added",
         [&] {
             grid = scene()->add<Node>();
             grid->setPosition(700, 400);
             for (int index = 0; index < 12; ++index)
                 grid->add<LayerColor>(Color{90, 200, 255, 255}, Size{16, 16})
                     ->setPosition(20 * (index % 6), 20 * (index / 6));
         }},
        {"grid moved", [&] { grid->setPosition(700, 430); }},
        {"grid moved, and a cell with it",
         [&] {
             grid->setPosition(690, 420);
             grid->children()[3]->setPosition(0, 0);
         }},
        {"two far apart",
         [&] {
             text->setPosition(1000, 700);
             boxes[0]->setPosition(0, -250);
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        change();
        frame();
        ASSERT_TRUE(theDirector->render());
        EXPECT_LT(paintedShare(), 0.1);
        expectShownIsWhole();
    }
}

// A countdown's seconds and the words after them in a row: a timer that shortens the seconds after the row was
// arranged for the frame moves the words only as the frame is measured, and their old place is painted too.
TEST_P(RedrawTest, PaintsWhereARowMovedItsItemsAsItWasDrawn) {
    auto* row = scene()->add<Stack>();
    row->setPosition(600, 500);
    auto* seconds = row->add<Text>("22", TextStyle{.size = 30, .color = WHITE});
    row->add<Text>("秒后重发", TextStyle{.size = 26, .color = WHITE});
    frame();
    theDirector->render();
    for (const char* shown : {"21", "9", "10"}) {
        SCOPED_TRACE(shown);
        seconds->setText(shown);
        ASSERT_TRUE(theDirector->render());
        expectShownIsWhole();
    }
}

// A long list scrolled by less than a pixel at a time: its bar moves by still less, within the whole pixels that it
// paints, and is painted again wherever it goes.
TEST_P(RedrawTest, PaintsAListsBarWhereverItsListScrolls) {
    auto* list = scene()->add<ScrollView>();
    list->setContentSize({300, 400});
    list->setPosition(500, 200);
    list->setScrollBarEnabled(true);
    list->setInnerSize({300, 4000});
    for (int row = 0; row < 40; ++row)
        list->addItem(create<LayerColor>(Color{90, static_cast<std::uint8_t>(6 * row), 200, 255}, Size{280, 90}))
            ->setPosition(0, 100 * row);
    frame();
    theDirector->render();
    for (int step = 1; step <= 12; ++step) {
        SCOPED_TRACE(step);
        list->scrollTo(0.61f * static_cast<float>(step) * static_cast<float>(step));
        frame();
        theDirector->render();
        expectShownIsWhole();
    }
}

// Dialogs opened over one another, beside each other or one within the other, dim the screen under them once: only the
// topmost dim paints, and the one below paints again when it goes. A shade as dark as a page's backdrop is no dim.
TEST_P(RedrawTest, DialogsOverDialogsDimTheScreenOnce) {
    constexpr Color DIM = BLACK.withAlpha(191);
    const auto corner = [] { return theRenderer->shownFrame().at(4, 4); };
    const Color undimmed = corner();
    Node* first = scene()->add<LayerColor>(DIM);
    first->add<LayerColor>(WHITE, Size{300, 200})->setPosition(500, 300);
    frame();
    theDirector->render();
    const Color dimmed = corner();
    ASSERT_LT(dimmed.b, undimmed.b / 2);
    Node* within = first->add<LayerColor>(DIM);
    Node* beside = scene()->add<LayerColor>(DIM);
    beside->add<LayerColor>(WHITE, Size{100, 100})->setPosition(600, 350);
    for (const std::function<void()>& change : std::initializer_list<std::function<void()>>{
             [] {}, [&] { beside->setVisible(false); }, [&] { within->removeFromParent(); },
             [&] { beside->setVisible(true); }, [&] { beside->removeFromParent(); }}) {
        change();
        frame();
        theDirector->render();
        EXPECT_EQ(corner(), dimmed);
        expectShownIsWhole();
    }
    scene()->add<LayerColor>(BLACK.withAlpha(230));
    frame();
    theDirector->render();
    EXPECT_LT(corner().b, dimmed.b / 2) << "a backdrop over a dimmed screen";
}

TEST_P(RedrawTest, PaintsWholeAfterTheScreenChangedSize) {
    theDirector->setVisibleSize({1200, 768});
    ASSERT_TRUE(theDirector->render());
    EXPECT_EQ(theDirector->paintedBoxes(), std::vector{theRenderer->screenBox({1200, 768})});
}

// A title growing into place, or a box that wobbles, while a ship sails across a part of it: the picture, at a new
// size or angle at every frame, is painted both in its own box and in the ship's, which cuts it. SDL's drawing in
// memory scales and turns such a part from a pixel off.
class ScaledPartTest : public BaseTest, public testing::WithParamInterface<Drawing> {
protected:
    Engine engine{{.headless = true, .width = 1364, .height = 768, .drawing = GetParam()}};
};

TEST_P(ScaledPartTest, PaintsAPartOfAScaledOrTurnedPictureAsPaintingWholeWould) {
    const std::vector<std::pair<const char*, std::function<void(Node&, float)>>> changes{
        {"scaled", [](Node& node, float step) { node.setScale(1.07f + 0.06f * step); }},
        {"turned", [](Node& node, float step) { node.setRotation(3 - 1.7f * step); }},
    };
    // Large, painted in our code when turned, and small, as SDL turns it.
    for (const Size size : {Size{300, 120}, Size{60, 40}})
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(testing::Message() << name << " " << size.width << "x" << size.height);
        Image title(static_cast<int>(size.width), static_cast<int>(size.height), {0, 0, 0, 0});
        for (int y = 0; y < title.height; ++y)
            for (int x = 0; x < title.width; ++x)
                if ((x / 6 + y / 6) % 2 == 0) title.at(x, y) = {250, 210, 60, 255};
        Scene* scene = theDirector->runningScene();
        scene->removeAllChildren();
        scene->add<LayerColor>(Color{20, 32, 80, 255});
        auto* picture = scene->add<Sprite>(Picture(title));
        picture->setPosition(600, 420);
        auto* ship = scene->add<LayerColor>(Color{40, 40, 60, 255}, Size{24, 300});
        theDirector->tick(FRAME);
        theDirector->render();
        for (int step = 0; step < 5; ++step) {
            SCOPED_TRACE(step);
            change(*picture, static_cast<float>(step));
            ship->setPosition(520 + 37 * static_cast<float>(step), 300);
            theDirector->tick(FRAME);
            ASSERT_TRUE(theDirector->render());
            ASSERT_GT(theDirector->paintedBoxes().size(), 1u) << "the picture and the ship apart";
            expectShownIsWhole();
        }
    }
}

// A row of chests of one picture, of which one wobbles: the whole window draws the row together, a part painted again
// only the one; in memory each must be painted the same way in both, however large the row is together.
TEST_P(ScaledPartTest, PaintsOneOfARowOfTurnedPicturesAsPaintingTheRowWhole) {
    Image chest(72, 72, {0, 0, 0, 0});
    for (int y = 0; y < 72; ++y)
        for (int x = 0; x < 72; ++x) {
            const float edge = std::min({x + 0.5f, 71.5f - x, y + 0.5f, 71.5f - y}) / 4;
            const auto alpha = static_cast<std::uint8_t>(255 * std::clamp(edge, 0.f, 1.f));
            chest.at(x, y) = Color{60, static_cast<std::uint8_t>(100 + x), 230, 255} * Color{alpha, alpha, alpha, alpha};
        }
    const Picture picture{std::move(chest)};
    Scene* scene = theDirector->runningScene();
    scene->add<LayerColor>(Color{243, 227, 191, 255});
    std::vector<Sprite*> row;
    for (int index = 0; index < 4; ++index) row.push_back(scene->add<Sprite>(picture));
    for (int index = 0; index < 4; ++index) row[index]->setPosition(653 + 112.f * index, 580.5f);
    theDirector->tick(FRAME);
    theDirector->render();
    for (int step = 1; step <= 6; ++step) {
        SCOPED_TRACE(step);
        row[0]->setRotation(step == 6 ? 0 : 1.9f * static_cast<float>(step));
        theDirector->tick(FRAME);
        ASSERT_TRUE(theDirector->render());
        expectShownIsWhole();
    }
}

INSTANTIATE_TEST_SUITE_P(Drawings, ScaledPartTest, testing::Values(Drawing::Memory, Drawing::Card),
                         [](const auto& info) { return info.param == Drawing::Memory ? "InMemory" : "ThroughTheCard"; });

// A shaken table: in memory, what the window shows of the scene is moved along with it, and only what that uncovers,
// what changed within the scene and what the overlay shows are painted; through the card it is painted whole. Either
// way the window must show what painting it whole would.
class SceneMoveTest : public BaseTest, public testing::WithParamInterface<Drawing> {
protected:
    SceneMoveTest() {
        Scene* scene = theDirector->runningScene();
        scene->add<LayerColor>(Color{20, 32, 80, 255});
        Image pixels(64, 48, {0, 160, 90, 255});
        for (int x = 0; x < 48; ++x) pixels.at(x, x) = WHITE;
        scene->add<Sprite>(Picture(pixels))->setPosition(200, 600);
        auto* turned = scene->add<Sprite>(Picture(pixels));
        turned->setPosition(500, 200);
        turned->setRotation(25);
        scene->add<Text>("甲乙丙 123", TextStyle{.size = 24, .color = WHITE})->setPosition(900, 100);
        moving = scene->add<LayerColor>(Color{230, 120, 60, 255}, Size{40, 30});
        moving->setPosition(600, 400);
        // Stays in place above the scene, as a toast does.
        theDirector->overlay()->add<LayerColor>(Color{250, 250, 250, 200}, Size{300, 40})->setPosition(530, 700);
        theDirector->tick(FRAME);
        theDirector->render();
    }

    Engine engine{{.headless = true, .width = 1364, .height = 768, .drawing = GetParam()}};
    Node* moving = nullptr;
};

TEST_P(SceneMoveTest, PaintsWhatTheMoveUncoversAndShowsWhatPaintingWholeWould) {
    Scene* scene = theDirector->runningScene();
    const std::vector<Vec2> places{{2, -3}, {4.4f, 3.2f}, {0, 0}, {-5.6f, -4}, {10, 6}, {10, 6}, {-9, 6}, {0, 0}};
    for (std::size_t step = 0; step < places.size(); ++step) {
        SCOPED_TRACE(step);
        scene->setPosition(places[step]);
        if (step % 3 == 1) moving->setPosition(600 + 20 * static_cast<float>(step), 400);
        theDirector->tick(FRAME);
        if (!theDirector->render()) continue;
        float painted = 0;
        for (const Rect& box : theDirector->paintedBoxes()) painted += box.width * box.height;
        if (GetParam() == Drawing::Memory) {
            EXPECT_LT(painted / (DESIGN_SIZE.width * DESIGN_SIZE.height), 0.12);
        }
        expectShownIsWhole();
    }
}

INSTANTIATE_TEST_SUITE_P(Drawings, SceneMoveTest, testing::Values(Drawing::Memory, Drawing::Card),
                         [](const auto& info) { return info.param == Drawing::Memory ? "InMemory" : "ThroughTheCard"; });

// A band with round ends, as many screens wear: opaque but for its corners.
Image roundEndedBand(int width, int height, int radius) {
    Image band(width, height, {90, 40, 160, 255});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int across = std::max({radius - x, x - (width - 1 - radius), 0});
            const int up = std::max({radius - y, y - (height - 1 - radius), 0});
            if (across * across + up * up > radius * radius) band.at(x, y) = {0, 0, 0, 0};
            else if (across > 0 && up > 0) band.at(x, y).a = 200;  // a soft edge round the corners
        }
    return band;
}

class OpaqueCoreTest : public EngineTest {};

TEST_F(OpaqueCoreTest, IsTheLargestOpaqueBoxThroughTheMiddle) {
    Image holed(200, 100, WHITE);
    holed.at(100, 50).a = 0;
    Image wide = roundEndedBand(400, 100, 30);
    const std::vector<std::tuple<const char*, Image, Rect>> cases{
        {"opaque", Image(200, 100, WHITE), Rect(0, 0, 200, 100)},
        {"round ends, wide: the body between them", std::move(wide), Rect(30, 0, 340, 100)},
        {"round ends, tall", roundEndedBand(100, 400, 30), Rect(0, 30, 100, 340)},
        {"a clear middle", std::move(holed), Rect()},
        {"too small to matter", Image(40, 40, WHITE), Rect(0, 0, 40, 40)},
        {"small and soft", roundEndedBand(40, 40, 8), Rect()},
    };
    for (const auto& [name, image, core] : cases) {
        SCOPED_TRACE(name);
        Texture texture(image);
        texture.surface(*theRenderer, 1);
        EXPECT_EQ(texture.opaqueCore(), core);
    }
}

// Light that turns behind an opaque band, as behind a page of rewards: the part of each frame within the band's
// opaque body is painted apart, without the light, and the window shows what painting it whole would.
class OpaqueBandTest : public BaseTest, public testing::WithParamInterface<Drawing> {
protected:
    class Counted : public Sprite {
    public:
        using Sprite::Sprite;
        int draws = 0;

    private:
        void draw(Canvas& canvas) override {
            ++draws;
            Sprite::draw(canvas);
        }
    };

    Engine engine{{.headless = true, .width = 1364, .height = 768, .drawing = GetParam()}};

    // A checkered light of 500 by 500 over a navy backdrop, with an opaque round-ended band of 900 by 220 over both,
    // all centred on the window.
    template <class Light>
    Light* lightUnderABand() {
        Scene* scene = theDirector->runningScene();
        scene->add<LayerColor>(Color{20, 32, 80, 255});
        Image rays(500, 500, {0, 0, 0, 0});
        for (int y = 0; y < 500; ++y)
            for (int x = 0; x < 500; ++x)
                if ((x / 25 + y / 25) % 2 == 0) rays.at(x, y) = {200, 170, 60, 160};
        auto* light = scene->add<Light>(Picture(rays));
        light->setPosition(682, 384);
        auto* band = scene->add<ImageView>();
        band->setPicture(Picture(roundEndedBand(900, 220, 40)));
        band->setPosition(682, 384);
        return light;
    }
};

TEST_P(OpaqueBandTest, WhatTheBandHidesIsNotPaintedAndTheWindowShowsWhatPaintingWholeWould) {
    auto* light = lightUnderABand<Counted>();
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        light->setRotation(7.f * static_cast<float>(step));
        light->draws = 0;
        theDirector->tick(FRAME);
        ASSERT_TRUE(theDirector->render());
        if (step < 2) continue;  // the band's pixels reach the renderer, and then it is known to be opaque
        const auto& painted = theDirector->paintedBoxes();
        ASSERT_GT(painted.size(), 1u);
        // The band's body, a pixel within its edges, across what the light painted.
        EXPECT_TRUE(std::ranges::any_of(painted, [](const Rect& box) { return box.height == 220 - 2; }));
        // Once measured, then in every part but the band's.
        EXPECT_EQ(light->draws, 1 + static_cast<int>(painted.size()) - 1);
        expectShownIsWhole();
    }
    // Its body as it is, its clear corner showing what lies behind, and its soft edge blended over that.
    const Image shown = theRenderer->shownFrame();
    const auto near = [](Color one, Color other) {
        return std::abs(one.r - other.r) <= 2 && std::abs(one.g - other.g) <= 2 && std::abs(one.b - other.b) <= 2;
    };
    EXPECT_EQ(shown.at(682, 384).withAlpha(255), (Color{90, 40, 160, 255}));
    EXPECT_EQ(shown.at(232, 274).withAlpha(255), (Color{20, 32, 80, 255}));
    EXPECT_TRUE(near(shown.at(252, 294), Color{94, 47, 177, 255})) << "the soft edge";
}

// A masked drawing that reaches past the band's body would be painted once in each part around it, each time through
// layers of its own: the frame is not split by the band then, and the mask is painted once.
TEST_P(OpaqueBandTest, AMaskReachingPastTheBandsBodyKeepsTheFrameWhole) {
    Scene* scene = theDirector->runningScene();
    auto* light = lightUnderABand<Sprite>();
    // A shape of 120 by 300 across the band's top edge, with a sweep inside it.
    auto* clip = scene->add<ClippingNode>(create<Sprite>(Picture(Image(120, 300, WHITE))));
    clip->setPosition(682, 494);
    auto* sweep = clip->add<Counted>(Picture(Image(30, 300, {240, 120, 30, 255})));
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        light->setRotation(7.f * static_cast<float>(step));
        sweep->setPosition(-40 + 15 * static_cast<float>(step), 0);
        sweep->draws = 0;
        theDirector->tick(FRAME);
        ASSERT_TRUE(theDirector->render());
        if (step < 2) continue;
        EXPECT_FALSE(std::ranges::any_of(theDirector->paintedBoxes(), [](const Rect& box) {
            return box.height == 220 - 2;
        })) << "no part of the band's body alone";
        EXPECT_EQ(sweep->draws, 2) << "measured, then painted once";
        expectShownIsWhole();
    }
}

// In memory a mask that stays as it is, as a button's shape under a sweep of light, is painted once and kept: the
// window shows what painting it whole would while the sweep moves, and the mask's new place or new pixels show at once.
using KeptMaskTest = BaseTest;

TEST_F(KeptMaskTest, ShowsTheMaskAsItIsNow) {
    const Engine engine{{.headless = true, .width = 1364, .height = 768, .drawing = Drawing::Memory}};
    constexpr Color BACKDROP{20, 32, 80, 255}, SWEEP{240, 120, 30, 255};
    Scene* scene = theDirector->runningScene();
    scene->add<LayerColor>(BACKDROP);
    Image shape(120, 80, WHITE);
    const Picture picture(shape);
    auto* stencil = create<Sprite>(picture);
    auto* clip = scene->add<ClippingNode>(stencil);
    clip->setPosition(400, 300);
    auto* sweep = clip->add<LayerColor>(SWEEP, Size{30, 200});
    // From the top left of the window.
    const auto shownAt = [](int x, int y) { return theRenderer->shownFrame().at(x, y).withAlpha(255); };
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        sweep->setPosition(-60 + 20 * static_cast<float>(step), -100);
        theDirector->tick(FRAME);
        ASSERT_TRUE(theDirector->render());
        expectShownIsWhole();
    }
    EXPECT_EQ(shownAt(400 + 55, 768 - 300), SWEEP);
    stencil->setPosition(200, 0);
    theDirector->tick(FRAME);
    theDirector->render();
    EXPECT_EQ(shownAt(400 + 55, 768 - 300), BACKDROP) << "the mask moved away from the sweep";
    stencil->setPosition(0, 0);
    theDirector->tick(FRAME);
    theDirector->render();
    shape.pixels.assign(shape.pixels.size(), Color{0, 0, 0, 0});
    theRenderer->update(*picture.texture().surface(*theRenderer, 1), shape, 0, 0);
    theDirector->invalidate();
    theDirector->render();
    EXPECT_EQ(shownAt(400 + 55, 768 - 300), BACKDROP) << "the mask's pixels were cleared";
}

INSTANTIATE_TEST_SUITE_P(Drawings, OpaqueBandTest, testing::Values(Drawing::Memory, Drawing::Card),
                         [](const auto& info) { return info.param == Drawing::Memory ? "InMemory" : "ThroughTheCard"; });

INSTANTIATE_TEST_SUITE_P(Windows, RedrawTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "PictureKeptApart" : "AsTheWindowKeepsIt"; });

}  // namespace
}  // namespace qx
