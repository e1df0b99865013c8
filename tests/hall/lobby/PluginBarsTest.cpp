// The bottom bar past its slot limit: the last slot becomes "more", which opens the rest in a strip that closes on a
// second press, on its own after a while, and when a button in it opens a screen.
#include "support/AppTest.h"

#include "base/Files.h"
#include "base/Text.h"
#include "engine/Layer.h"
#include "engine/Route.h"
#include "hall/common/Plugins.h"
#include "hall/mgrs/HallEventMgr.h"
#include "hall/mgrs/HallEventType.h"
#include "hall/ui/hall/HallMajorLayer.h"
#include "hall/ui/hall/PluginBars.h"
#include "hall/ui/hall/PluginBtnLayer.h"

#include <set>
#include <tuple>

namespace qx {

namespace {

constexpr int PROBES = 8;
// Enough to overflow a narrow screen's strip.
constexpr int MANY_PROBES = 16;

class ProbeButton : public Layer, public PluginBtnLayer {
public:
    explicit ProbeButton(int number) {
        setName(format("probe_{}", number));
        setContentSize({92, 96});
    }
    bool isShowBtn() override { return true; }
};

std::string probeList(int probes) {
    std::vector<std::string> entries;
    for (int i = 1; i <= probes; ++i)
        entries.push_back(format(R"({{"pluginName": "Probe{}", "pluginPositionId": {}, "pluginScene": 0}})", i, i));
    return text::join(entries, ", ");
}

std::string bottomList(int probes = PROBES) {
    return format(R"({{"top": [], "bottom": [{}], "left": [], "right": []}})", probeList(probes));
}

std::string leftList(int probes) {
    return format(R"({{"top": [], "bottom": [], "left": [{}], "right": []}})", probeList(probes));
}

std::string rightList(int probes) {
    return format(R"({{"top": [], "bottom": [], "left": [], "right": [{}]}})", probeList(probes));
}

}  // namespace

class BottomOverflowTest : public AppTest {
protected:
    BottomOverflowTest() {
        thePaths->resourceRoots.insert(thePaths->resourceRoots.begin(), lists.path());
        EXPECT_TRUE(writeFile(lists.path() / "plugin" / "pluginlistEx.json", bottomList()));
        for (int i = 1; i <= MANY_PROBES; ++i)
            theModules->add<Route<>::Factory>(pluginModuleName(format("Probe{}", i), format("Probe{}BtnLayer", i)),
                                              [i] { return static_cast<Node*>(create<ProbeButton>(i)); });
    }

    void openLobby(int width = static_cast<int>(DESIGN_SIZE.width)) {
        app.run(format("resize {}", width));
        app.login();
    }
    ~BottomOverflowTest() override { std::erase(thePaths->resourceRoots, lists.path()); }

    static bool stripOpen() { return shown("PluginBottomMoreLayer"); }

    TempFolder lists;
};

// At the design width the bar has seven slots, so eight buttons give six and a "more" with the last two.
TEST_F(BottomOverflowTest, theSlotAtTheLimitHoldsTheRestBehindMore) {
    openLobby();
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(shown(format("PluginBottomLayer/probe_{}", i))) << i;
    EXPECT_FALSE(shown("probe_7"));
    EXPECT_FALSE(shown("probe_8"));
    app.tap("PluginMoreLayer/btn");
    ASSERT_TRUE(stripOpen());
    EXPECT_TRUE(shown("PluginBottomMoreLayer/probe_7"));
    EXPECT_TRUE(shown("PluginBottomMoreLayer/probe_8"));
    // Its corner stands 460 left of the corner of the button that opened it, which a short strip leaves beside it.
    const Vec2 corner = Driver::find("PluginMoreLayer")->convertToWorldSpace({0, 0});
    const Rect strip = Driver::find("PluginBottomMoreLayer/bg_img")->worldBox();
    EXPECT_FLOAT_EQ(strip.x, corner.x - PluginMoreLayer::STRIP_LEFT);
    EXPECT_LT(strip.right(), Driver::find("PluginMoreLayer/btn")->worldBox().x);
    // The strip lies on a dim of its own: the lobby's buttons under it take no touch, and a tap beside the strip, on
    // the "more" button too, only closes it.
    EXPECT_FALSE(app.tryTap("HallMajorLayer/btn_fast_start"));
    app.tap(Driver::find("PluginMoreLayer/btn")->worldBox().center());
    EXPECT_FALSE(stripOpen());
    app.tap("PluginMoreLayer/btn");
    app.back();
    EXPECT_FALSE(stripOpen()) << "the back key closes it";
}

// The first slot is 250 wide and the others keep the template's width; one margin between each two spreads them over
// the bar short of its right border of 310.
TEST_F(BottomOverflowTest, theSlotsStandFromTheLeftEdgeWithOneMarginBetweenEachTwo) {
    openLobby();
    const Node* bar = Driver::find("PluginBottomLayer");
    const std::vector<Node*> slots = Driver::find("PluginBottomLayer/slot_panel")->children();
    ASSERT_EQ(slots.size(), 7u);
    const float width = slots[1]->contentSize().width;
    EXPECT_EQ(slots[0]->contentSize().width, 250);
    const float margin = (bar->contentSize().width - 310 - 250 - width * 6) / 6;
    ASSERT_GT(margin, 0);
    EXPECT_FLOAT_EQ(slots[0]->position().x, 125);
    for (std::size_t k = 1; k < slots.size(); ++k)
        EXPECT_FLOAT_EQ(slots[k]->position().x, 250 + margin + (static_cast<float>(k) - 1) * (width + margin) + width / 2)
            << k;
}

// On a narrow screen no more slots are made than stand side by side, clear of the quick start.
TEST_F(BottomOverflowTest, aNarrowScreenHasFewerSlotsThatStayClearOfTheQuickStart) {
    openLobby(1024);
    EXPECT_TRUE(shown("PluginBottomLayer/probe_3"));
    EXPECT_FALSE(shown("PluginBottomLayer/probe_4"));
    const Rect more = Driver::find("PluginMoreLayer/btn")->worldBox();
    EXPECT_LT(more.x + more.width, Driver::find("HallMajorLayer/btn_fast_start")->worldBox().x);
    // The five others make a strip longer than its layout, which grows to the left and stays on the screen.
    app.tap("PluginMoreLayer/btn");
    const Rect strip = Driver::find("PluginBottomMoreLayer/bg_img")->worldBox();
    EXPECT_GE(strip.x, 0);
    EXPECT_LE(strip.right(), 1024);
    EXPECT_TRUE(shown("PluginBottomMoreLayer/probe_8"));
}

// More than one row holds go on in a second row, so that every button is in sight without a drag.
TEST_F(BottomOverflowTest, aStripWiderThanTheScreenWrapsIntoRowsThatAllStandInSight) {
    ASSERT_TRUE(writeFile(lists.path() / "plugin" / "pluginlistEx.json", bottomList(MANY_PROBES)));
    openLobby(1024);
    app.tap("PluginMoreLayer/btn");
    const Rect view = Driver::find("PluginBottomMoreLayer/btn_scroll")->worldBox();
    const Rect screen{{}, {1024, DESIGN_SIZE.height}};
    std::set<float> rows;
    for (int i = 4; i <= MANY_PROBES; ++i) {
        const std::string probe = format("PluginBottomMoreLayer/probe_{}", i);
        ASSERT_TRUE(shown(probe)) << probe;
        const Rect box = Driver::find(probe)->worldBox();
        EXPECT_TRUE(view.contains(box.origin()) && view.contains({box.right(), box.top()})) << probe;
        EXPECT_TRUE(screen.contains(box.origin()) && screen.contains({box.right(), box.top()})) << probe;
        rows.insert(box.y);
    }
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_TRUE(Driver::find("PluginBottomMoreLayer/probe_4")->worldBox().y >
                Driver::find("PluginBottomMoreLayer/probe_16")->worldBox().y)
        << "the first buttons stand in the upper row";
}

TEST_F(BottomOverflowTest, theStripClosesByItselfAndWithAButtonThatOpensAScreen) {
    openLobby();
    app.tap("PluginMoreLayer/btn");
    app.wait(PluginMoreLayer::CLOSE_SECONDS - 0.5);
    EXPECT_TRUE(stripOpen());
    app.wait(1);
    EXPECT_FALSE(stripOpen());

    app.tap("PluginMoreLayer/btn");
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_MORE_BOTTOM_BTN_CLICK);
    app.wait(0.1);
    EXPECT_FALSE(stripOpen());
    app.tap("PluginMoreLayer/btn");
    EXPECT_TRUE(stripOpen()) << "the next press opens a new strip";
}

// Slot k from 1 stands in column (k - 1) / 4 and row (k - 1) mod 4, its centre half a slot into them from the panel's
// top left. A button that hides itself moves every later visible one up one place, the ninth visible starting the
// third column, and its own slot keeps its place.
TEST_F(BottomOverflowTest, theLeftBarPlacesSlotKInColumnAndRowOfFour) {
    ASSERT_TRUE(writeFile(lists.path() / "plugin" / "pluginlistEx.json", leftList(10)));
    openLobby(1364);
    const Node* panel = Driver::find("PluginLeftLayer/slot_panel");
    ASSERT_NE(panel, nullptr);
    const Size slot = panel->children().front()->contentSize();
    const float height = panel->contentSize().height;
    const auto expectAt = [&](int probe, int k) {
        const Node* holder = Driver::find(format("PluginLeftLayer/slot_panel/Probe{}", probe));
        ASSERT_NE(holder, nullptr) << probe;
        EXPECT_FLOAT_EQ(holder->position().x, slot.width * (0.5F + static_cast<float>((k - 1) / 4))) << probe;
        EXPECT_FLOAT_EQ(holder->position().y, height - slot.height * (0.5F + static_cast<float>((k - 1) % 4))) << probe;
    };
    for (int k = 1; k <= 10; ++k) expectAt(k, k);

    Driver::find("PluginLeftLayer/probe_2")->setVisible(false);
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_PLUGIN_RESORT, std::string_view("Probe2"));
    app.wait(0.1);
    expectAt(1, 1);
    expectAt(2, 2);
    for (int probe = 3; probe <= 10; ++probe) expectAt(probe, probe - 1);
}

// Sixteen buttons in the left bar take four columns where the room beside the game panels holds them at a readable
// size. At 4:3 the game panels grow smaller for them, no further than they still read, and the columns past that room
// wait behind "more" in the last slot, which opens them beside the bar. None lies on another or on the game panels,
// and each button is there once.
TEST_F(BottomOverflowTest, aCrowdedLeftBarTakesTheColumnsThatTheRoomBesideThePanelsHolds) {
    ASSERT_TRUE(writeFile(lists.path() / "plugin" / "pluginlistEx.json", leftList(MANY_PROBES)));
    openLobby(1364);
    for (const auto& [width, behindMore] : {std::pair{1364, false}, {1664, false}, {1024, true}}) {
        SCOPED_TRACE(width);
        app.run(format("resize {}\nwait 1\n", width));
        const float panels = Driver::find("panel_1")->worldBox().x;
        EXPECT_GE(Driver::find("panel_1")->scale(), 0.8F);
        std::vector<Rect> boxes;
        std::vector<int> inBar;
        for (int i = 1; i <= MANY_PROBES; ++i) {
            const std::string probe = format("PluginLeftLayer/probe_{}", i);
            if (!shown(probe)) continue;
            inBar.push_back(i);
            boxes.push_back(Driver::find(probe)->worldBox());
        }
        const Node* more = Driver::find("PluginLeftLayer/PluginMoreLayer/btn");
        ASSERT_EQ(more != nullptr && more->isShown(), behindMore);
        if (more) boxes.push_back(more->worldBox());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_GE(boxes[i].width, 92 * PluginSideLayer::READABLE_SCALE) << i;
            EXPECT_LE(boxes[i].right(), panels) << i;
            for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " and " << j;
        }
        if (!behindMore) {
            EXPECT_EQ(inBar.size(), std::size_t{MANY_PROBES});
            continue;
        }
        // The bar keeps the first ones in their order, whole columns with "more" last; the strip beside it holds the
        // rest, each once.
        EXPECT_EQ((inBar.size() + 1) % PluginSideLayer::SLOTS_PER_COLUMN, 0u);
        EXPECT_EQ(inBar.back(), static_cast<int>(inBar.size()));
        app.tap("PluginLeftLayer/PluginMoreLayer/btn");
        ASSERT_TRUE(stripOpen());
        const Rect strip = Driver::find("PluginBottomMoreLayer/bg_img")->worldBox();
        EXPECT_GE(strip.x, more->worldBox().right()) << "the strip opens beside the button";
        EXPECT_TRUE(strip.y <= more->worldBox().center().y && more->worldBox().center().y <= strip.top());
        EXPECT_GE(strip.y, Driver::find("PluginBottomLayer")->worldBox().top())
            << "the strip keeps off the bottom bar's buttons";
        EXPECT_LE(strip.right(), static_cast<float>(width));
        for (int i = 1; i <= MANY_PROBES; ++i)
            EXPECT_EQ(shown(format("PluginBottomMoreLayer/probe_{}", i)), i > static_cast<int>(inBar.size())) << i;
        app.back();
        EXPECT_FALSE(stripOpen());
    }
}

// Seven buttons in the right bar stand in two columns of four from the top down, the first column left of the
// second, which ends at the bar's own place: every one inside the window and clear of the game panels, which stand
// left of them. A button that hides itself gives its column back to the panels.
TEST_F(BottomOverflowTest, aCrowdedRightBarKeepsItsColumnsInsideTheWindowAndClearOfThePanels) {
    constexpr int BUTTONS = 7;
    ASSERT_TRUE(writeFile(lists.path() / "plugin" / "pluginlistEx.json", rightList(BUTTONS)));
    openLobby(1364);
    const float alone = Driver::find("panel_3")->worldBox().right();
    for (const int width : {1364, 1024, 1820}) {
        SCOPED_TRACE(width);
        app.run(format("resize {}\nwait 1\n", width));
        std::vector<Rect> boxes;
        for (int i = 1; i <= BUTTONS; ++i)
            boxes.push_back(Driver::find(format("PluginRightLayer/probe_{}", i))->worldBox());
        for (const char* panel : HallMajorLayer::PANELS) {
            const Rect box = Driver::find(panel)->worldBox();
            for (const Rect& button : boxes) EXPECT_FALSE(box.intersects(button)) << panel;
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_LE(boxes[i].right(), static_cast<float>(width)) << i;
            EXPECT_GE(boxes[i].x, 0) << i;
            for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " and " << j;
            if (i % 4 != 0) {
                EXPECT_LT(boxes[i].y, boxes[i - 1].y) << "from the top down";
            }
        }
        EXPECT_LT(boxes[0].right(), boxes[4].x + 0.5F) << "the first column stands left of the second";
        EXPECT_NEAR(boxes[0].y, boxes[4].y, 0.5F);
    }
    app.run("resize 1364\nwait 1\n");
    for (int i = 5; i <= BUTTONS; ++i) Driver::find(format("PluginRightLayer/probe_{}", i))->setVisible(false);
    theHallEventMgr->sendUiHandler(HallEventType::EVENT_PLUGIN_RESORT, std::string_view("Probe5"));
    app.wait(0.1);
    const Rect last = Driver::find("PluginRightLayer/probe_1")->worldBox();
    EXPECT_LE(Driver::find("panel_3")->worldBox().right(), last.x);
    EXPECT_GT(Driver::find("panel_3")->worldBox().right(), alone - 4 * 100) << "one column takes less room than two";
}

}  // namespace qx
