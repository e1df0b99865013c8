// Actions end where they say, take the paths they say on the way, and combine; eases keep their ends.
#include "engine/Action.h"
#include "support/EngineTest.h"

namespace qx {
namespace {

class ActionTest : public EngineTest {
protected:
    Node* node = scene()->add<Node>();
};

void expectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.5) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.5) << what;
}

TEST_F(ActionTest, MovesEndAtTheirTargetsAlongTheirOwnPaths) {
    struct Case {
        std::string name;
        Action action;
        Vec2 halfway, end;
    };
    for (const auto& [name, action, halfway, end] : std::vector<Case>{
             {"moveTo", act::moveTo(1, {200, 100}), {150, 100}, {200, 100}},
             {"moveBy", act::moveBy(1, {-100, 50}), {50, 125}, {0, 150}},
             {"jumpTo", act::jumpTo(1, {200, 100}, 80), {150, 180}, {200, 100}},
             {"jumpBy twice", act::jumpBy(1, {100, 0}, 80, 2), {150, 100}, {200, 100}},
             // The middle of a cubic curve is an eighth of each end and three eighths of each control point.
             {"bezierTo", act::bezierTo(1, {100, 300}, {200, 300}, {200, 100}), {150, 250}, {200, 100}},
             {"bezierBy", act::bezierBy(1, {0, 200}, {100, 200}, {100, 0}), {150, 250}, {200, 100}},
         }) {
        node->stopAllActions();
        node->setPosition({100, 100});
        node->runAction(action);
        wait(0.5);
        expectNear(node->position(), halfway, name + " halfway");
        wait(0.6);
        expectNear(node->position(), end, name + " at the end");
        EXPECT_FALSE(node->hasActions()) << name;
    }
}

TEST_F(ActionTest, ScalesTurnsAndFadesEndExactly) {
    node->setRotation(350);
    node->runAction(act::spawn({act::scaleTo(0.5, 2, 3), act::rotateTo(1, 10), act::fadeTo(1, 51)}));
    wait(0.5);
    // rotateTo takes the shorter way round, through 360.
    EXPECT_NEAR(std::fmod(node->rotation() + 360, 360), 0, 1);
    wait(0.6);
    EXPECT_EQ((std::pair{node->scaleX(), node->scaleY()}), (std::pair{2.f, 3.f}));
    EXPECT_NEAR(std::fmod(node->rotation() + 360, 360), 10, 0.01);
    EXPECT_EQ(node->opacity(), 51);

    node->runAction(act::sequence({act::scaleBy(0.2, 0.5), act::rotateBy(0.2, -30), act::fadeOut(0.2), act::hide()}));
    wait(0.7);
    EXPECT_EQ((std::pair{node->scaleX(), node->scaleY()}), (std::pair{1.f, 1.5f}));
    EXPECT_NEAR(std::fmod(node->rotation() + 360, 360), 340, 0.01);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_FALSE(node->isVisible());
    node->runAction(act::sequence({act::show(), act::fadeIn(0.2)}));
    wait(0.3);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->opacity(), 255);
}

TEST_F(ActionTest, ASpawnLastsAsLongAsItsLongestMemberAndARepeatAddsUp) {
    std::string heard;
    node->runAction(act::sequence({act::spawn({act::moveBy(0.2, {10, 0}), act::delay(0.6)}),
                                   act::call(node, [&] { heard += "after the spawn "; })}));
    wait(0.4);
    EXPECT_EQ(heard, "");
    wait(0.3);
    EXPECT_EQ(heard, "after the spawn ");
    node->setPosition({});
    node->runAction(act::repeat(act::moveBy(0.1, {5, 1}), 4));
    wait(0.6);
    expectNear(node->position(), {20, 4}, "repeat");
}

TEST_F(ActionTest, EveryEaseStartsAtNothingAndEndsAtTheWhole) {
    for (int ease = static_cast<int>(Ease::Linear); ease <= static_cast<int>(Ease::CircOut); ++ease) {
        EXPECT_NEAR(applyEase(Ease(ease), 0), 0, 1e-4) << ease;
        EXPECT_NEAR(applyEase(Ease(ease), 1), 1, 1e-4) << ease;
    }
    EXPECT_LT(applyEase(Ease::SineIn, 0.5), 0.5);
    EXPECT_GT(applyEase(Ease::SineOut, 0.5), 0.5);
    EXPECT_NEAR(applyEase(Ease::InOut, 0.5, 3), 0.5, 1e-4);
    EXPECT_LT(applyEase(Ease::BackIn, 0.2), 0);
    EXPECT_GT(applyEase(Ease::BackOut, 0.8), 1);
    EXPECT_EQ(parseEase("backOut"), Ease::BackOut);
    EXPECT_EQ(parseEase("sineInOut"), Ease::SineInOut);
    EXPECT_EQ(parseEase("wobbly"), std::nullopt);

    // An eased move still ends at its target, and has come further than halfway by the middle of an out-ease.
    node->setPosition({});
    node->runAction(act::moveTo(1, {100, 0}).eased(Ease::CubicOut));
    wait(0.5);
    EXPECT_GT(node->position().x, 60);
    wait(0.6);
    expectNear(node->position(), {100, 0}, "eased move");
}

}  // namespace
}  // namespace qx

namespace qx {
namespace {

// A slow decoration's step moves only in the first frame of each beat of slow animations, and in its last frame, where
// it ends as it would.
TEST_F(ActionTest, StepsOnTheBeatMoveOncePerBeatAndEndOnTime) {
    node->runAction(act::sequence({act::rotateBy(0.5, 30), act::rotateBy(0.5, -30)}).onBeat());
    int moves = 0;
    float turned = node->rotation();
    for (int frames = 0; frames < 30; ++frames) {
        frame();
        moves += node->rotation() != turned;
        turned = node->rotation();
    }
    EXPECT_NEAR(node->rotation(), 30, 1e-3);
    EXPECT_LE(moves, 16) << "about one a beat of the thirty frames of 1/60 s";
    EXPECT_GE(moves, 14);
    wait(0.6);
    EXPECT_NEAR(node->rotation(), 0, 1e-3);
    EXPECT_FALSE(node->hasActions());
}

}  // namespace
}  // namespace qx
