// How nodes stack, turn, flip, tint and pause, and what a change of scene tells them, as seen on the screen.
#include "engine/Action.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "support/EngineTest.h"

namespace qx {
namespace {

constexpr Color RED = Color::hex(0xFF0000), GREEN = Color::hex(0x00FF00), BLUE = Color::hex(0x0000FF);

class SceneGraphTest : public EngineTest {
protected:
    // The colour on the screen at a point, in design units from the bottom left.
    static Color at(float x, float y) {
        const Image screen = theDirector->capture();
        return screen.at(static_cast<int>(x), screen.height - 1 - static_cast<int>(y));
    }
    // A picture red on its left half and green on its right.
    static Picture halves() {
        Image image(40, 20, RED);
        for (int y = 0; y < 20; ++y)
            for (int x = 20; x < 40; ++x) image.at(x, y) = GREEN;
        return Picture(std::move(image));
    }
};

TEST_F(SceneGraphTest, TheHigherZOrderIsDrawnAndTouchedFirstWhateverTheOrderOfAdding) {
    std::string touched;
    auto* red = scene()->add<LayerColor>(RED, Size{100, 100});
    auto* blue = scene()->add<LayerColor>(BLUE, Size{100, 100});
    red->setZOrder(2);
    blue->setZOrder(1);
    const auto note = [&](std::string name) {
        return [&touched, name](const Touch& touch) {
            if (touch.phase == TouchPhase::Began) touched += name + " ";
            return true;
        };
    };
    red->setTouchHandler({red, note("red")});
    blue->setTouchHandler({blue, note("blue")});
    EXPECT_EQ(at(50, 50), RED);
    tap({50, 50});
    blue->setZOrder(3);
    EXPECT_EQ(at(50, 50), BLUE);
    tap({50, 50});
    EXPECT_EQ(touched, "red blue ");
}

TEST_F(SceneGraphTest, FlipsTurnsScalesAndAnchorsPlaceThePicture) {
    auto* sprite = scene()->add<Sprite>(halves());
    sprite->setPosition({100, 100});  // the centre: the picture spans 80 to 120 across
    EXPECT_EQ((std::pair{at(85, 100), at(115, 100)}), (std::pair{RED, GREEN}));
    sprite->setFlippedX(true);
    EXPECT_EQ((std::pair{at(85, 100), at(115, 100)}), (std::pair{GREEN, RED}));
    sprite->setFlippedX(false);
    sprite->setRotation(180);
    EXPECT_EQ((std::pair{at(85, 100), at(115, 100)}), (std::pair{GREEN, RED}));
    sprite->setRotation(90);  // clockwise: the left half is now on top
    EXPECT_EQ((std::pair{at(100, 115), at(100, 85)}), (std::pair{RED, GREEN}));
    EXPECT_EQ(at(85, 100), BLACK);
    sprite->setRotation(0);
    sprite->setAnchorPoint({0, 0});
    sprite->setScale(2);
    EXPECT_EQ((std::pair{at(105, 135), at(165, 135)}), (std::pair{RED, GREEN}));
    EXPECT_EQ(at(185, 100), BLACK);
}

TEST_F(SceneGraphTest, ASkewLeansTheTopOverAndLeavesTheBottomInPlace) {
    auto* layer = scene()->add<LayerColor>(RED, Size{100, 100});
    layer->setPosition({100, 100});
    EXPECT_EQ((std::pair{at(105, 195), at(200, 195)}), (std::pair{RED, BLACK}));
    layer->setSkew({45, 0});
    EXPECT_EQ((std::pair{at(105, 195), at(200, 195)}), (std::pair{BLACK, RED}));
    EXPECT_EQ(at(105, 102), RED);
}

TEST_F(SceneGraphTest, ANineSlicedPictureStretchesOnlyItsMiddle) {
    // A frame 10 units wide in red round a green middle.
    Image framed(30, 30, RED);
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x) framed.at(x, y) = GREEN;
    auto* sprite = scene()->add<Sprite>(Picture(std::move(framed)));
    sprite->setAnchorPoint({0, 0});
    sprite->setContentSize({300, 100});
    EXPECT_EQ((std::pair{at(5, 50), at(50, 50)}), (std::pair{RED, RED}));  // stretched whole
    sprite->setInsets({10, 10, 10, 10});
    const std::vector<std::tuple<float, float, Color>> points{
        {5, 50, RED},   {40, 50, GREEN},  {260, 50, GREEN}, {295, 50, RED},   {150, 5, RED},
        {150, 95, RED}, {150, 40, GREEN}, {5, 5, RED},      {305, 50, BLACK},
    };
    for (const auto& [x, y, color] : points) EXPECT_EQ(at(x, y), color) << x << "," << y;
}

TEST_F(SceneGraphTest, TintAndOpacityReachChildrenOnlyWhileTheirCascadeIsOn) {
    auto* parent = scene()->add<Node>();
    auto* child = parent->add<LayerColor>(WHITE, Size{10, 10});
    parent->setCascadeColorEnabled(true);
    parent->setCascadeOpacityEnabled(true);
    parent->setColor(Color::hex(0x808080));
    parent->setOpacity(255);
    EXPECT_NEAR(at(5, 5).r, 128, 2);
    parent->setOpacity(128);
    EXPECT_NEAR(at(5, 5).r, 64, 3);
    parent->setCascadeColorEnabled(false);
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(at(5, 5), WHITE);
    child->setColor(Color::hex(0x00FF00));
    EXPECT_EQ(at(5, 5), GREEN);
}

TEST_F(SceneGraphTest, APausedNodeHoldsItsActionsAndTimersUntilItGoesOn) {
    auto* node = scene()->add<Node>();
    int ticks = 0;
    node->runAction(act::moveBy(1, {100, 0}));
    node->every(0.1, [&](double) { ++ticks; });
    wait(0.5);
    node->setPaused(true);
    const Vec2 held = node->position();
    const int heldTicks = ticks;
    wait(1);
    EXPECT_EQ(node->position(), held);
    EXPECT_EQ(ticks, heldTicks);
    node->setPaused(false);
    wait(1);
    EXPECT_NEAR(node->position().x, 100, 0.01);
    EXPECT_GT(ticks, heldTicks);
}

// The frame loop waits, with nothing drawn, as long as the stage says: until a timer's turn, not at all while an
// action moves its node, and never for what waits anyway, paused or under a page over the whole screen.
TEST_F(SceneGraphTest, TheStageTellsHowLongItsNodesHaveNoWork) {
    frame();
    const double upkeep = theDirector->untilDue();
    EXPECT_GT(upkeep, 0);
    EXPECT_LE(upkeep, 5);
    auto* node = scene()->add<Node>();
    const TimerId timer = node->after(0.5, [] {});
    frame();
    EXPECT_NEAR(theDirector->untilDue(), 0.5 - FRAME, 1e-9);
    wait(0.2);
    EXPECT_NEAR(theDirector->untilDue(), 0.5 - 13 * FRAME, 1e-9);
    node->setPaused(true);
    EXPECT_NEAR(theDirector->untilDue(), upkeep - 13 * FRAME, 1e-9);
    node->setPaused(false);
    node->runAction(act::moveBy(1, {100, 0}));
    EXPECT_EQ(theDirector->untilDue(), 0);

    auto* page = scene()->add<LayerColor>(BLUE);
    frame();
    EXPECT_GT(theDirector->untilDue(), 0) << "what the page hides waits";
    page->removeFromParent();
    node->stopAllActions();
    node->cancel(timer);
    frame();
    EXPECT_GT(theDirector->untilDue(), 0.5);
}

// A still screen whose clock changes once a second, with a countdown and a delay running, wakes the frame loop only
// when one of them is due, each at its time; a step on the beat wakes it at the next beat, and a move at every frame.
TEST_F(SceneGraphTest, TheLoopWakesOnlyWhenAnActionOrTimerIsDue) {
    frame();
    auto* table = scene()->add<Node>();
    std::vector<double> clock, countdown, delayed;
    double now = 0;
    table->every(1, [&] { clock.push_back(now); });
    table->runAction(act::forever(act::sequence({act::delay(1), act::call(table, [&] { countdown.push_back(now); })})));
    table->runAction(act::sequence({act::delay(2.5), act::call(table, [&] { delayed.push_back(now); })}));
    // The frame that adds them.
    frame();
    now = FRAME;
    int passes = 0;
    // As the frame loop does when it draws nothing: it waits as long as the stage says, then ticks.
    while (now < 5 - 1e-6) {
        const double wait = idleWait();
        now += wait;
        theDirector->tick(wait);
        ++passes;
    }
    EXPECT_LE(passes, 8) << "the clock's and the countdown's seconds, the delay and the stage's upkeep";
    const std::vector<double> seconds{1, 2, 3, 4, 5};
    for (const auto& [name, times] : {std::pair{"clock", clock}, {"countdown", countdown}}) {
        ASSERT_EQ(times.size(), seconds.size()) << name;
        for (std::size_t index = 0; index < seconds.size(); ++index) EXPECT_NEAR(times[index], seconds[index], 1e-6);
    }
    ASSERT_EQ(delayed.size(), 1U);
    EXPECT_NEAR(delayed[0], 2.5, 1e-6);

    table->runAction(act::repeat(act::scaleTo(2, 1.5).onBeat(), 1));
    frame();
    EXPECT_GT(theDirector->untilDue(), 0);
    EXPECT_LE(theDirector->untilDue(), 1.0 / 30 + 1e-9) << "a step on the beat wakes the loop at the next beat";
    table->runAction(act::sequence({act::delay(0.5), act::moveBy(1, {100, 0})}));
    frame();
    EXPECT_LE(theDirector->untilDue(), 1.0 / 30 + 1e-9);
    wait(0.5);
    EXPECT_EQ(theDirector->untilDue(), 0) << "a move changes its node at every frame";
}

// Counts the times it is painted.
class Painted : public Node {
public:
    explicit Painted(int& count) : _count(count) { setContentSize({50, 50}); }

private:
    void draw(Canvas&) override { ++_count; }
    int& _count;
};

// A page that fills the screen opaquely hides what lies below it, which is then not painted at all; translucent, too
// small or turned, it hides nothing.
TEST_F(SceneGraphTest, WhatAnOpaquePageCoversIsNotPainted) {
    int below = 0, above = 0;
    scene()->add<Painted>(below);
    auto* page = scene()->add<LayerColor>(BLUE);
    page->add<Painted>(above);
    const auto paints = [&] {
        below = above = 0;
        theDirector->capture();
        return std::pair{below, above};
    };
    EXPECT_EQ(paints(), std::pair(0, 1));
    EXPECT_EQ(at(600, 400), BLUE);
    page->setOpacity(200);
    EXPECT_EQ(paints(), std::pair(1, 1));
    page->setOpacity(255);
    page->setRotation(3);
    EXPECT_EQ(paints(), std::pair(1, 1));
    page->setRotation(0);
    page->setContentSize({600, 768});
    EXPECT_EQ(paints(), std::pair(1, 1));
}

// A translucent dialog whose first drawing is an opaque picture over the whole screen hides what lies below it, and
// its own dim too; a picture with one clear pixel, or one drawn after something else of the dialog's, hides nothing
// below the dialog.
TEST_F(SceneGraphTest, WhatADialogsOpaqueBackdropPictureCoversIsNotPainted) {
    int below = 0, above = 0;
    scene()->add<Painted>(below);
    auto* dialog = scene()->add<LayerColor>(BLACK.withAlpha(191));
    auto* root = dialog->add<Node>();
    const Size screen = theDirector->visibleSize();
    auto* backdrop = root->add<ImageView>();
    backdrop->setAnchorPoint({});
    backdrop->setPicture(Picture(Image(static_cast<int>(screen.width), static_cast<int>(screen.height), BLUE)));
    root->add<Painted>(above);
    const auto paints = [&] {
        below = above = 0;
        theDirector->capture();
        return std::pair{below, above};
    };
    paints();  // the picture's pixels are handed to the renderer
    EXPECT_EQ(paints(), std::pair(0, 1));
    EXPECT_EQ(at(600, 400), BLUE);

    Image holed(static_cast<int>(screen.width), static_cast<int>(screen.height), BLUE);
    holed.at(5, 5) = BLUE.withAlpha(0);
    backdrop->setPicture(Picture(std::move(holed)));
    paints();
    EXPECT_EQ(paints(), std::pair(1, 1));

    backdrop->setPicture(Picture(Image(static_cast<int>(screen.width), static_cast<int>(screen.height), BLUE)));
    paints();
    root->add<Painted>(above)->setZOrder(-1);
    // The scene below shows; within the dialog the backdrop still hides what is drawn before it.
    EXPECT_EQ(paints(), std::pair(1, 1));
}

// What a page over the whole screen hides, in the scene or in a dialog's backdrop, waits with its actions and timers,
// while the page's own content and what holds it go on; a page that lets something through hides nothing.
TEST_F(SceneGraphTest, WhatAPageOverTheWholeScreenHidesWaitsUntilItGoes) {
    auto* below = scene()->add<Node>();
    int ticks = 0;
    below->runAction(act::moveBy(2, {100, 0}));
    below->every(0.1, [&](double) { ++ticks; });
    auto* dialog = scene()->add<Node>();
    auto* page = dialog->add<LayerColor>(BLUE);
    auto* content = page->add<Node>();
    content->runAction(act::moveBy(2, {100, 0}));
    int dialogTicks = 0;
    dialog->every(0.1, [&](double) { ++dialogTicks; });
    wait(0.5);
    EXPECT_EQ(below->position(), Vec2{});
    EXPECT_EQ(ticks, 0);
    EXPECT_GT(content->position().x, 20);
    EXPECT_GT(dialogTicks, 3);

    page->setOpacity(200);
    wait(0.5);
    EXPECT_GT(below->position().x, 20);
    EXPECT_GT(ticks, 3);
    page->setOpacity(255);
    page->setContentSize({600, 768});
    const Vec2 moved = below->position();
    wait(0.5);
    EXPECT_GT(below->position().x, moved.x) << "a narrower page hides only part of the screen";

    // The page is looked for again whenever the screen changes: filling it again, hidden, shown and gone.
    page->setContentSize(theDirector->visibleSize());
    wait(0.1);
    const auto movesOn = [&] {
        const Vec2 before = below->position();
        wait(0.3);
        return below->position() != before;
    };
    EXPECT_FALSE(movesOn());
    dialog->setVisible(false);
    EXPECT_TRUE(movesOn()) << "hidden";
    dialog->setVisible(true);
    EXPECT_FALSE(movesOn()) << "shown again";
    dialog->removeFromParent();
    EXPECT_TRUE(movesOn()) << "gone";
}

// Writes down what it hears of its life.
class Probe : public Node {
public:
    Probe(std::string& trace, std::string label) : _trace(trace), _label(std::move(label)) {}

private:
    void onEnter() override { _trace += _label + ".enter "; }
    void onEnterTransitionFinish() override { _trace += _label + ".finished "; }
    void onExit() override { _trace += _label + ".exit "; }
    void onCleanup() override { _trace += _label + ".cleanup "; }

    std::string& _trace;
    std::string _label;
};

TEST_F(SceneGraphTest, ANewSceneTakesOverAtTheEndOfTheFrameAndTheOldOneEnds) {
    std::string trace;
    auto* first = create<Scene>();
    first->add<Probe>(trace, "a");
    theDirector->replaceScene(first);
    frame();
    auto* second = create<Scene>();
    second->add<Probe>(trace, "b");
    theDirector->replaceScene(second);
    EXPECT_EQ(scene(), first);
    EXPECT_EQ(theDirector->nextScene(), second);
    frame();
    EXPECT_EQ(scene(), second);
    EXPECT_EQ(trace, "a.enter a.finished a.exit a.cleanup b.enter b.finished ");
    theDirector->replaceScene(create<Scene>());
    frame();
    EXPECT_TRUE(trace.ends_with("b.exit b.cleanup "));
}

}  // namespace
}  // namespace qx
