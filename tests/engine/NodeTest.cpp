/*
 * Exercises the node tree through a running scene: lifecycle hooks, ownership, actions, touches,
 * redraws and clipping, then text wrapping and the key-value store. Most tests add nodes to
 * scene(), pass time with frame() or wait(), and compare a trace, a counter or a captured picture
 * with what is expected. Probe supplies the trace for the lifecycle tests by writing down its
 * hooks and, if told to, leaving its parent in one of them. Nodes nobody holds are gone after a
 * frame, so the tests keep Weak or Held handles across one.
 */
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/KeyValueStore.h"
#include "engine/Sprite.h"
#include "support/EngineTest.h"

namespace qx {
namespace {

using NodeTest = EngineTest;

// Writes down its hooks, and removes itself in one of them.
class Probe : public Node {
public:
    // The trace is kept by reference and written to as late as cleanup, so the string must outlive
    // the probe.
    Probe(std::string& trace, std::string label, std::string quitIn = "")
        : _trace(trace), _label(std::move(label)), _quitIn(std::move(quitIn)) {}

private:
    // The hook is written down before the removal, because removing a node in the scene runs its
    // exit and cleanup hooks at once; the other way round they would come first in the trace. The
    // removal is the last step, so nothing of the probe is used after it.
    void note(const std::string& hook) {
        _trace += _label + "." + hook + " ";
        if (hook == _quitIn) removeFromParent();
    }
    void onCreate() override { note("create"); }
    void onEnter() override { note("enter"); }
    void onExit() override { note("exit"); }
    void onCleanup() override { note("cleanup"); }

    std::string& _trace;
    std::string _label, _quitIn;
};

TEST_F(NodeTest, ChildrenHearOfTheirLifeBeforeTheirParent) {
    std::string trace;
    Node* parent = create<Probe>(trace, "p");
    parent->add<Probe>(trace, "c");
    scene()->addChild(parent);
    parent->removeFromParent();
    // Only creation runs from parent to child. No frame has passed, so all these hooks must run
    // within the calls themselves.
    EXPECT_EQ(trace, "p.create c.create c.enter p.enter c.exit p.exit c.cleanup p.cleanup ");
}

TEST_F(NodeTest, ANodeMayRemoveItselfInAnyHook) {
    const std::size_t before = theDirector->nodeCount();
    for (const char* hook : {"create", "enter", "exit", "cleanup"}) {
        std::string trace;
        const Weak<Node> node = scene()->add<Probe>(trace, "n", hook);
        // This brings on exit and cleanup for probes still in the scene. Each round swaps one
        // scene for another, so the count below returns to its start only if the old scene is let
        // go too.
        theDirector->replaceScene(create<Scene>());
        frame();
        EXPECT_FALSE(node) << hook;
        // A probe that leaves while being created never enters, and so never exits. In the other
        // cases each hook still runs exactly once.
        EXPECT_EQ(trace, hook == std::string("create") ? "n.create n.cleanup " : "n.create n.enter n.exit n.cleanup ");
        EXPECT_EQ(theDirector->nodeCount(), before);
    }
}

TEST_F(NodeTest, OnlyAHeldNodeOutlivesItsRemoval) {
    const Held<Node> kept = scene()->add();
    // Nothing holds this node and it has no parent, so the next frame ends it.
    const Weak<Node> stray = create<Node>();
    kept->removeFromParent();
    frame();
    EXPECT_FALSE(stray);
    scene()->addChild(kept);
    EXPECT_TRUE(kept->isShown());
}

TEST_F(NodeTest, ActionsCarryTimeOverReverseAndStop) {
    Node* node = scene()->add();
    int calls = 0;
    // At 0.105 seconds a step lasts 6.3 frames. Ten rounds there and back take 10 * 4 * 0.105 =
    // 4.2 seconds, and fit the wait only if the time left over from one step goes into the next.
    const Action there = act::sequence(
        {act::moveBy(0.105, {100, 0}), act::jumpBy(0.105, {0, 50}, 30), act::call(this, [&] { ++calls; })});
    node->runAction(act::repeat(act::sequence({there, there.reversed()}), 10));
    wait(4.2);
    EXPECT_FALSE(node->hasActions());
    // The call runs on the way back as well, hence 2 * 10.
    EXPECT_EQ(calls, 20);
    EXPECT_LT(node->position().length(), 0.01);

    // An endless action that takes no time must run once a frame rather than hold the frame up:
    // three frames bring the count to 23. Neither the stopped action nor the second call in the
    // sequence below may add to it.
    node->runAction(act::forever(act::call(this, [&] { ++calls; })).tagged(1));
    wait(3 * FRAME);
    node->stopActionByTag(1);
    node->runAction(
        act::sequence({act::call(this, [&] { node->stopAllActions(); }), act::call(this, [&] { ++calls; })}));
    wait(1);
    EXPECT_EQ(calls, 23);
}

TEST_F(NodeTest, TouchesGoTopmostFirstAndStopAtCoversAndClips) {
    std::string seen;
    const auto target = [&](Node* parent, const char* label) {
        Node* node = parent->add<Layer>();
        node->setTouchHandler({this, [&seen, label](const Touch& touch) {
                                   if (touch.phase == TouchPhase::Ended) seen += label;
                                   return true;
                               }});
        return node;
    };
    // The first tap reaches "a", which lets it through to "b", where it stops before "covered".
    // The second lies outside the clipping window and reaches only "b", which makes "abb".
    target(scene(), "covered");
    target(scene(), "b");
    Node* window = scene()->add();
    window->setContentSize({100, 100});
    window->setClipsChildren(true);
    target(window, "a")->setSwallowTouches(false);
    target(scene(), "hidden")->setVisible(false);
    tap({50, 50});
    tap({150, 50});
    EXPECT_EQ(seen, "abb");
}

TEST_F(NodeTest, OnlyVisibleChangesAskForARedraw) {
    Node* hidden = scene()->add<LayerColor>(WHITE, Size{10, 10});
    hidden->setVisible(false);
    // The endless turn keeps working under a hidden parent, so the second render shows that such
    // changes alone cause no drawing.
    hidden->add()->runAction(act::forever(act::rotateBy(1, 360)));
    EXPECT_TRUE(theDirector->render());
    wait(1);
    EXPECT_FALSE(theDirector->render());
    hidden->setVisible(true);
    EXPECT_TRUE(theDirector->render());
}

TEST_F(NodeTest, OpacityCascadesAndStencilsCut) {
    auto* clip = scene()->add<ClippingNode>(create<LayerColor>(WHITE, Size{10, 10}));
    clip->add<LayerColor>(Color::hex(0xFF0000));
    clip->setOpacity(128);
    const Image plain = theDirector->capture();
    // Captured rows count from the top, so height - 5 is near the bottom, inside the 10 by 10
    // stencil. Full red at an opacity of 128 gives 128; fading the stencil as well would give
    // about 64.
    EXPECT_NEAR(plain.at(5, plain.height - 5).r, 128, 2);
    EXPECT_EQ(plain.at(15, plain.height - 5), BLACK);
    clip->setInverted(true);
    const Image inverted = theDirector->capture();
    EXPECT_EQ(inverted.at(5, plain.height - 5), BLACK);
    EXPECT_NEAR(inverted.at(15, plain.height - 5).r, 128, 2);
}

TEST_F(NodeTest, TextWrapsBetweenWordsAndNotBeforeClosingPunctuation) {
    std::vector<std::u32string> lines;
    const TextBlock block("一二三四，五 hello\n\n六", {.size = 20}, 80);
    for (const auto& line : block.lines()) lines.push_back(line.text);
    // Four characters of 20 would fill the width of 80, but the comma may not begin a line, so the
    // fourth moves down with it. A blank line is kept.
    EXPECT_EQ(lines, (std::vector<std::u32string>{U"一二三", U"四，五 ", U"hello", U"", U"六"}));
}

TEST_F(NodeTest, AWrappedParagraphDoesNotEndOnALoneChineseCharacter) {
    const struct {
        const char* text;
        float width;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"天地玄黄宇宙", 100, {U"天地玄黄", U"宇宙"}},
        {"天地玄黄宇宙。\n日月", 100, {U"天地玄黄", U"宇宙。", U"日月"}},
        // A line that has no character to spare, or a Latin word, keeps its break.
        {"天地", 20, {U"天", U"地"}},
        {"天地玄黄 hello x", 100, {U"天地玄黄 ", U"hello x"}},
    };
    // Five characters fit in 100, which would leave the sixth alone, so the fifth joins it.
    // Closing punctuation does not count as company, and each paragraph is judged by itself.
    for (const auto& [text, width, expected] : cases) {
        const TextBlock block(text, {.size = 20}, width);
        std::vector<std::u32string> lines;
        for (const auto& line : block.lines()) lines.push_back(line.text);
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST_F(NodeTest, AListBreaksBetweenItemsThatEachKeepWhole) {
    const struct {
        const char* text;
        float width;
        const char* broken;
    } cases[] = {
        // Wrapped by the character, the second line would end inside "专属头像框".
        {"特权：标识、道具、专属头像框、救济金。", 120, "特权：标识、\n道具、\n专属头像框、\n救济金。"},
        {"特权：标识、道具、专属头像框、救济金。", 400, "特权：标识、道具、专属头像框、救济金。"},
        // An item wider than a line stands alone, to wrap inside itself; line feeds stay.
        {"一、二三四五六七八、九\n十", 60, "一、\n二三四五六七八、\n九\n十"},
    };
    // At 120 six characters fit: the first item fills a line exactly, and the second and third
    // together would need nine. The whole text is 19 characters, 380 wide, and so stays unbroken
    // at 400.
    for (const auto& [text, width, broken] : cases)
        EXPECT_EQ(breakBetweenItems(text, {.size = 20}, width), broken) << text;
}

TEST_F(NodeTest, StoresSurviveARestartAndAGarbledFile) {
    const Path file = folder.path() / "sealed", key = folder.path() / "key";
    // Each store lives for one statement, so the next one can know the value only from the files.
    KeyValueStore(file, key).set("token", "hunter2");
    EXPECT_EQ(KeyValueStore(file, key).get("token").asString(), "hunter2");
    EXPECT_FALSE(text::contains(*readFile(file), "hunter2"));
    writeFile(file, "garbled");
    // Content that cannot be read must open as a store without the entry, not as a failure.
    EXPECT_FALSE(KeyValueStore(file, key).has("token"));
}

}  // namespace
}  // namespace qx
