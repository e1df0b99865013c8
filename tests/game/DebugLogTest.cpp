// The developer's log file: a day's entries are kept, an older file is started afresh, and lines split at "[".
#include "base/Clock.h"
#include "dravelune/views/Debug.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Input.h"
#include "support/EngineTest.h"

namespace qx::game {
namespace {

class DebugLogTest : public BaseTest {
protected:
    // Needs theFileUtils, so it can be called once the fixture has been built.
    Path file() const { return Path(theFileUtils->writablePath()) / DebugLog::FILE_NAME; }

    Installed<FileUtils> files{theFileUtils};
};

TEST_F(DebugLogTest, ADayOldFileIsStartedAfreshAndAYoungerOneKept) {
    const std::int64_t now = theClock->now();
    // One unit short of MAX_AGE, the oldest stamp that is still kept. Six ampersands part the
    // entries, and the stamp stands at the end of the first.
    const std::string young = fmt::format("time:x {}&&&&&&a[b]c&&&&&&d", now - DebugLog::MAX_AGE + 1);
    writeFile(file(), young);
    DebugLog log;
    log.initFile();
    EXPECT_EQ(log.getLog(), (std::vector<std::string>{young.substr(0, young.find('&')), "a", "      [b]c", "d"}));

    // Exactly MAX_AGE old is already too old. The same log reads it, so the single line left also
    // shows that its earlier lines were dropped.
    writeFile(file(), fmt::format("time:x {}&&&&&&old", now - DebugLog::MAX_AGE));
    log.initFile();
    ASSERT_EQ(log.getLog().size(), 1u);
    EXPECT_TRUE(log.getLog()[0].ends_with(" " + std::to_string(now)));
    EXPECT_EQ(readFile(file()), log.getLog()[0]);

    writeFile(file(), "no header");
    DebugLog undated;
    undated.record("read nothing before initFile");
    undated.initFile();
    EXPECT_TRUE(undated.getLog()[0].starts_with("time:"));
    // The file is changed behind the log's back. The log then ends with "more", so record() reads
    // the file again, and an empty text adds no line after it.
    writeFile(file(), undated.getLog()[0] + "&&&&&&more");
    undated.record("");
    EXPECT_EQ(undated.getLog().back(), "more");
}

}  // namespace
}  // namespace qx::game

namespace qx::game {
namespace {

class ColorLayerTest : public EngineTest {
protected:
    ColorLayer* open() {
        auto* layer = scene()->add<ColorLayer>();
        frame();
        return layer;
    }
    // Relies on the panel being the layer's first child.
    Node* panel(ColorLayer* layer) { return layer->children()[0]; }
};

TEST_F(ColorLayerTest, TheButtonHidesThePanelWhichTheFingerDrags) {
    // Held weakly because the last tap removes the layer, and the test then asks whether it is
    // gone.
    Weak<Node> layer = open();
    Node* logPanel = panel(static_cast<ColorLayer*>(layer.get()));
    const Vec2 toggle{100, theDirector->visibleSize().height * 0.8f};
    const Vec2 before = logPanel->position();

    // A frame runs after each touch event, so press, move and release are handled one by one. The
    // panel has to move by just what the finger did.
    const Vec2 grip = logPanel->worldBox().center();
    theInput->touchDown(grip);
    frame();
    theInput->touchMove(grip + Vec2{40, -30});
    frame();
    theInput->touchUp(grip + Vec2{40, -30});
    frame();
    EXPECT_EQ(logPanel->position(), (before + Vec2{40, -30}));

    tap(toggle);
    EXPECT_FALSE(logPanel->isVisible());
    tap(toggle);
    EXPECT_TRUE(logPanel->isVisible());
    // Its buttons went with it a moment ago: a press at once would count as aimed at them.
    wait(Input::VANISH_GUARD);
    tap(seek<Node>(layer.get(), "btn_end")->worldBox().center());
    // The layer is gone after this frame, so logPanel must not be used from here on.
    frame();
    EXPECT_FALSE(layer);
}

}  // namespace
}  // namespace qx::game
