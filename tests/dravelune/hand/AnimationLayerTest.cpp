/*
 * Plays the table's effects by posting requests as events, then moves time on in small waits and
 * looks at what stands on the animation layer. Effects are recognised by the names of their
 * pictures, so a test follows a bomb from its launch picture to its blast picture. The waits are
 * chosen to fall just before and just after a change, which makes them depend on the lengths of
 * the animations. Positions come from anchors that the fixture sets itself, so the expected
 * coordinates can be read from its constructor.
 */
#include "dravelune/views/animation/AnimationLayer.h"
#include "base/Files.h"
#include "dravelune/hand/HandFixture.h"
#include "dravelune/views/ConstDef.h"
#include "dravelune/views/GameEvents.h"
#include "dravelune/views/GameSoundMgr.h"
#include "engine/Audio.h"
#include "engine/anim/Particles.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/ImageView.h"
#include "engine/sdl/Renderer.h"
#include "engine/ui/Layout.h"

namespace qx::game {
namespace {

class AnimationLayerTest : public HandFixture {
protected:
    AnimationLayerTest() {
        // The files hold no real audio; the tests compare only the path that lastEffect() reports.
        for (const char* sound : {"bomb_1.mp3", "bomb_2.mp3", "bomb_4.mp3", "straight.mp3", "ship.mp3", "plane.mp3"})
            writeFile(folder.path() / GameSoundMgr::getEffect(sound), "sound");
        anchors->POS_FACE_IMG[PARTNER_VIEW] = {682, 640};
        anchors->POS_OUT_CARD[MY_VIEW] = {682, 330};
        anchors->POS_FACE_IMG[MY_VIEW] = {120, 120};
        layer = scene()->add<AnimationLayer>();
    }

    void ask(PlayAniRequest request) { postEvent(GameEvents::EVENT_PLAY_ANI, request); }
    // The effect whose pictures include one of that name, and where it stands.
    Node* effectShowing(std::string_view picture) const {
        // Walks each effect's tree with its own stack and returns the layer's direct child, not
        // the picture found, so position and scale are those of the whole effect. The match is on
        // part of the name and ignores visibility. An effect leaves the layer when it ends, so
        // search again after a wait and do not keep the pointer.
        for (Node* effect : layer->children()) {
            std::vector<Node*> pending{effect};
            while (!pending.empty()) {
                Node* node = pending.back();
                pending.pop_back();
                if (const auto* image = dynamic_cast<ImageView*>(node);
                    image && image->pictureName().find(picture) != std::string::npos)
                    return effect;
                pending.insert(pending.end(), node->children().begin(), node->children().end());
            }
        }
        return nullptr;
    }
    static Vec2 centre() { return theDirector->center(); }

    // Initialised before the constructor body, which writes the seat positions through it.
    Installed<ConstDef> anchors{theConstDef};
    AnimationLayer* layer = nullptr;
};

TEST_F(AnimationLayerTest, AFirecrackerIsThrownFromTheFaceToTheCentre) {
    ask(ZhadanAni{PARTNER_VIEW, 4});
    EXPECT_EQ(theAudio->lastEffect(), GameSoundMgr::getEffect("bomb_1.mp3"));
    Node* launch = effectShowing("firecracker");
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->position(), (Vec2{682, 640}));
    // The blast replaces the launch between 0.35 and 0.45 seconds after the request.
    wait(0.35);
    EXPECT_FALSE(effectShowing("title_4"));
    wait(0.1);
    EXPECT_FALSE(effectShowing("firecracker"));
    Node* blast = effectShowing("title_4");
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->position(), centre());
    wait(1.2);
    EXPECT_FALSE(effectShowing("title_4"));
    EXPECT_EQ(scene()->position(), (Vec2{0, 0}));
    EXPECT_FALSE(scene()->hasAction(AnimationLayer::SHAKE_TAG));
}

// A thrown bomb lands in the middle of the screen, grown and turned, just before its blast bursts there.
TEST_F(AnimationLayerTest, AThrownBombLandsAtTheCentre) {
    ask(ZhadanAni{MY_VIEW, 5});
    Node* launch = effectShowing("black_ball");
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->position(), (Vec2{120, 120}));
    EXPECT_FLOAT_EQ(launch->scale(), 0.6f);
    wait(0.25);
    EXPECT_GT(launch->position().y, centre().y) << "it flies over its line";
    // At 0.52 seconds the launch has reached its final pose but is still on the layer; at 0.57 it
    // is gone. The pose can be read only inside that short window.
    wait(0.27);
    EXPECT_EQ(launch->position(), centre());
    EXPECT_FLOAT_EQ(launch->scale(), 1.3f);
    EXPECT_FLOAT_EQ(launch->rotation(), -120);
    wait(0.05);
    EXPECT_FALSE(effectShowing("black_ball"));
    Node* blast = effectShowing("title_5");
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->position(), centre());
}

// The effects' pictures are made ready while the table waits for its hand, so that no frame of a bomb decodes a
// picture or hands one to the renderer.
TEST_F(AnimationLayerTest, EffectsAreReadyBeforeTheyPlay) {
    theDirector->render();
    ASSERT_TRUE(until([&] { return layer->effectsPrepared(); }, 10));
    for (const auto& request : std::vector<PlayAniRequest>{ZhadanAni{MY_VIEW, 9}, ZhadanAni{PARTNER_VIEW, 5}}) {
        // Counted before the request, so a picture handed over at launch is noticed as well as one
        // during the blast. The frames below are painted too, as advancing time alone would not
        // draw anything.
        const std::uint64_t uploads = theRenderer->uploads();
        ask(request);
        for (int painted = 0; painted < 150; ++painted) {
            frame();
            theDirector->render();
        }
        EXPECT_EQ(theRenderer->uploads(), uploads);
    }
}

TEST_F(AnimationLayerTest, BigBombsLaunchFromThePlayedCardsAndShakeTheTable) {
    ask(ZhadanAni{MY_VIEW, 9});
    Node* launch = effectShowing("rocket");
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->position(), (Vec2{682, 330}));
    EXPECT_FLOAT_EQ(launch->scale(), 0.78f);
    wait(0.62);
    Node* blast = effectShowing("title_9");
    ASSERT_TRUE(blast);
    EXPECT_EQ(blast->position(), centre());
    // The shake follows the blast instead of starting with it: none at 0.62 seconds, running at
    // 1.12, and over by 2.32 with the table back at its origin.
    EXPECT_FALSE(scene()->hasAction(AnimationLayer::SHAKE_TAG));
    wait(0.5);
    EXPECT_TRUE(scene()->hasAction(AnimationLayer::SHAKE_TAG));
    wait(1.2);
    EXPECT_EQ(scene()->position(), (Vec2{0, 0}));
    EXPECT_FALSE(effectShowing("title_9"));
    EXPECT_STREQ(AnimationLayer::bombFiles(21).bomb, "01wangzha.csb");
}

TEST_F(AnimationLayerTest, MeteorsOnlyForLinesOfEightAndUp) {
    ask(FallingStoneAni{MY_VIEW, 7});
    EXPECT_TRUE(effectShowing("rocket"));
    wait(3);
    ask(FallingStoneAni{MY_VIEW, 13});
    EXPECT_TRUE(effectShowing("ani_meteoricSwarm/title"));
    EXPECT_FALSE(effectShowing("rocket"));
    EXPECT_EQ(theAudio->lastEffect(), GameSoundMgr::getEffect("bomb_4.mp3")) << "from the line-7 bomb only";
    wait(0.55);
    EXPECT_TRUE(scene()->hasAction(AnimationLayer::SHAKE_TAG));
}

TEST_F(AnimationLayerTest, ANewShakeLeavesTheTableInPlace) {
    AnimationLayer::shakeEffect();
    wait(0.2);
    AnimationLayer::shakeEffect();
    // The second shake began while the first had the table in motion. Had it taken that moment's
    // position as home, the table would end up displaced. This check shows that the shake is still
    // running, so the final one is not met by a table that never moved.
    wait(0.3);
    EXPECT_NE(scene()->position(), (Vec2{0, 0}));
    wait(1);
    EXPECT_EQ(scene()->position(), (Vec2{0, 0}));
}

TEST_F(AnimationLayerTest, OnlyTheLastMultiplierFlightIsReported) {
    auto* figure = scene()->add<Node>();
    figure->setPosition(300, 700);
    int reported = 0;
    addEvent(GameEvents::E_EVENT_CHANGE_BOMB_TIMES, scene(), [&] { ++reported; });
    ask(DoubleAni{ViewSeat{2}, figure, 2, true});
    // The second flight starts at 0.5 and ends between 1.4 and 1.7 seconds. A first flight of the
    // same length would have ended before the last check, so a report from it would make the count
    // two.
    wait(0.5);
    ask(DoubleAni{ViewSeat{2}, figure, 4, true});
    auto* label = seek<AtlasText>(layer, "win_label");
    EXPECT_EQ(label->text(), "/4");
    wait(0.9);
    EXPECT_TRUE(label->isVisible());
    wait(0.3);
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(reported, 1);
}

TEST_F(AnimationLayerTest, FinishingPlaceSparkArrivesAndQuietRequestsDrawNothing) {
    int arrived = 0;
    ask(LiziAni{{100, 100}, {600, 500}, {this, [&] { ++arrived; }}});
    // The spark needs between 0.5 and 0.7 seconds, and its callback runs on arrival, not at the
    // start.
    wait(0.5);
    EXPECT_EQ(arrived, 0);
    wait(0.2);
    EXPECT_EQ(arrived, 1);
    ask(LiziAni{{100, 100}, {600, 500}, {}});
    const auto before = layer->children().size();
    ask(ConnectAni{{100, 100}});
    EXPECT_EQ(layer->children().size(), before);
    // Gives the spark without a callback time to arrive, so that the empty callback is met within
    // the test.
    wait(1);
}

TEST_F(AnimationLayerTest, EveryEffectLoadsAndEnds) {
    std::vector<std::string> files{"dravelune/animation/shunzi/shunzi.csb", "dravelune/animation/liandui/01liandui.csb",
                                   "dravelune/animation/sanshun/02feiji.csb",
                                   "dravelune/animation/ani_meteoricSwarm/02YunShiQun.csb",
                                   "dravelune/animation/lizi/bombeffect.csb"};
    for (int line = 4; line <= 21; ++line) {
        files.push_back(std::string("dravelune/animation/cardType/") + AnimationLayer::bombFiles(line).bomb);
        files.push_back(std::string("dravelune/animation/cardType/") + AnimationLayer::bombFiles(line).launch);
    }
    for (const std::string& file : files) {
        Layout* effect = AnimationLayer::loadAniRes(file);
        layer->addChild(effect);
        effect->play();
        EXPECT_GT(effect->duration(), 0.3) << file;
    }
    // Nothing here removes the effects, so the count falls only if each one leaves the layer by
    // itself when it ends.
    wait(2.6);
    EXPECT_TRUE(layer->children().size() <= 2) << "only the layout and the firm parts stay";
}

}  // namespace
}  // namespace qx::game
