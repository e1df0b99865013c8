/*
 * Builds small layouts from markup and checks where their nodes land, what styles and includes
 * bring in, how mistakes are logged, and how animations and particles run over time. show() loads
 * the elements under root; the tests then find nodes by name and pass time with frame() or wait()
 * before reading what depends on it. TimelineTest starts from one animated layout and gathers
 * events and completions in a single string, so that a wrong order or a repeat shows in one
 * comparison. Files a test needs are written before the call that loads them.
 */
#include "WidgetFixture.h"
#include "engine/Picture.h"
#include "engine/anim/Particles.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/Text.h"

namespace qx {

using LayoutTest = WidgetFixture;

// The boxes are worked out for a parent of 400 by 200. With no position a node is centred: (400 -
// 100) / 2 = 150 and (200 - 40) / 2 = 80. A pos places the anchor, so "100%-60 25%" is the point
// 340, 50 and the corner lies half a size back, at 290, 30. Edges measure inwards: right="10" with
// a width of 200 gives 400 - 10 - 200 = 190. Two opposite edges set the size, here 400 - 10 - 30 =
// 360.
TEST_F(LayoutTest, PlacesByPointEdgeAndShare) {
    const struct {
        const char* attributes;
        Rect box;
    } cases[] = {
        {R"(size="100 40")", {150, 80, 100, 40}},
        {R"(size="100 40" pos="100%-60 25%")", {290, 30, 100, 40}},
        {R"(size="100 40" pos="10 20" anchor="0 1")", {10, -20, 100, 40}},
        {R"(size="50% 40" right="10" top="20")", {190, 140, 200, 40}},
        {R"(size="100 40" left="10" bottom="0" scale="0.5")", {10, 0, 50, 20}},
        {R"(left="10" right="30" height="100%-20")", {10, 10, 360, 180}},
        {R"(fill="5")", {5, 5, 390, 190}},
        {R"(style="corner" size="100 40" x="200")", {150, 0, 100, 40}},
    };
    // The name "it" comes back in every round, so show() has to put the new layout in place of the
    // last for boxOf() to find the right one.
    for (const auto& [attributes, box] : cases) {
        // The style serves the last case alone: the element's size beats the style's height of 9,
        // and its x="200" beats the style's left edge, while the style's bottom edge still holds.
        show(format(R"(<style name="corner" left="0" bottom="0" height="9"/>
                       <panel size="400 200" left="0" bottom="0"><panel name="it" {}/></panel>)",
                    attributes));
        EXPECT_EQ(boxOf("it"), box) << attributes;
    }
}

TEST_F(LayoutTest, FollowsTheWindowAndKeepsWhatCodeMoved) {
    show(
        R"(<panel name="bar" left="10" right="10" top="0" height="50"><panel name="end" size="20 20" right="0"/></panel>
            <panel name="middle" size="100 100"/>
            <list name="list" left="0" right="0" height="100"><panel name="row" size="100%-24 30"/></list>)");
    // The row leaves the layout as a template and returns as a list item, so its width of
    // "100%-24" must now follow the list: 1024 - 24 = 1000 after the resize.
    get<ListView>("list")->addItem(takeTemplate(get("row")).make());
    get("middle")->setPositionY(100);
    // Code places root by its centre for the old window size. The boxes below hold only if root
    // covers the new window from its lower left corner all the same.
    root->setAnchorPoint(ANCHOR_CENTER);
    root->setPosition(theDirector->center());

    theDirector->setVisibleSize({1024, 768});
    frame();
    // The top edge gives 768 - 50 = 718 and the two sides 1024 - 20 = 1004. The nested "end" ends
    // where the bar does, at 10 + 1004, so a change of size has to reach children of children.
    EXPECT_EQ(boxOf("bar"), Rect(10, 718, 1004, 50));
    EXPECT_EQ(boxOf("end").right(), 1014);
    // Code moved only the height of "middle", so x is centred anew at 512 while y stays at 100.
    EXPECT_EQ(boxOf("middle").center(), Vec2(512, 100));
    EXPECT_EQ(boxOf("row").width, 1000);
}

// The third of three panels stands at 2 * (50 + 10) = 120. In the grid it wraps to a second line,
// whose bottom is 768 - 20 - 4 - 20 = 724; the gap's first number is between columns, its second
// between lines.
TEST_F(LayoutTest, StacksCloseUpAroundHiddenChildren) {
    show(R"(<row name="row" left="0" bottom="0" gap="10"><panel name="a{i}" repeat="3" size="50 20"/></row>
            <grid left="0" top="0" columns="2" gap="10 4"><panel name="g{i}" repeat="3" size="50 20"/></grid>)");
    EXPECT_EQ(boxOf("a3"), Rect(120, 0, 50, 20));
    EXPECT_EQ(boxOf("g2"), Rect(60, 748, 50, 20));
    EXPECT_EQ(boxOf("g3"), Rect(0, 724, 50, 20));

    get("a2")->setVisible(false);
    frame();
    EXPECT_EQ(boxOf("a3").x, 60);
    // The row takes its own size from the children that show: 50 + 10 + 50 = 110.
    EXPECT_EQ(boxOf("row"), Rect(0, 0, 110, 20));
}

// Attributes pass down a chain of styles: "wide" builds on "card" and changes only the width, so
// "one" is 300 by 100. They also fill the braces in the style's children, which is how
// button="yes" names the button of "two". That panel gives no label, and the child whose "if" asks
// for one is not made.
TEST_F(LayoutTest, StylesBringAttributesAndChildren) {
    show(R"(<style name="card" size="200 100" label="" button="ok">
              <text name="label" if="{label}" text="{label}"/><button name="{button}" text="好"/>
            </style>
            <style name="wide" style="card" width="300"/>
            <panel name="one" style="wide" label="标题" data="a=1"/><panel name="two" style="card" button="yes"/>)");
    EXPECT_EQ(get("one")->contentSize(), Size(300, 100));
    EXPECT_EQ(get<Text>("one/label")->text(), "标题");
    EXPECT_EQ(customProperty(get("one")), "a=1");
    EXPECT_FALSE(tryFind(root, "two/label"));
    EXPECT_TRUE(tryFind<Button>(root, "two/yes"));
}

// The count must be exactly one: a mistake that is logged again at a later step fails here just as
// a silent one does.
TEST_F(LayoutTest, EachMistakeLogsOneErrorAndNothingCrashes) {
    for (const char* elements :
         {"<nonsense/>", R"(<panel colour="#FFF"/>)", R"(<panel style="none"/>)", R"(<panel x="ten"/>)",
          R"(<image src="absent.png"/>)", R"(<include src="absent.csb" play="loop"/>)",
          R"(<node><animate x="1:0 0:5"/></node>)", "<unclosed>"}) {
        show(elements);
        EXPECT_EQ(logged.takeErrors().size(), 1u) << elements;
    }

    show(R"(<panel name="panel"/>)");
    for (const char* name : {"absent", "panel"}) {
        // One name has no node and the other has a node of another type. Both times get() must
        // return a Text that can be used without a null check, stays unseen, and adds no further
        // error when it is changed.
        Text* standIn = get<Text>(name);
        frame();
        standIn->setText("看不见");
        EXPECT_FALSE(standIn->isShown());
        EXPECT_EQ(logged.takeErrors().size(), 1u) << name;
    }
}

TEST_F(LayoutTest, TemplatesOutliveTheirNodeAndMakeIndependentCopies) {
    show(R"(<panel name="row" size="200 50" visible="false"><text name="word" right="0" text="原文"/></panel>)");
    get("row")->setContentSize({300, 50});
    // The template is taken after the resize and so keeps the width of 300, not the 200 of the
    // markup.
    const LayoutTemplate row = takeTemplate(get("row"));
    frame();
    EXPECT_FALSE(tryFind(root, "row"));

    Node* first = row.make();
    seek<Text>(first, "word")->setText("改过的文字");
    auto* second = row.make<Panel>();
    // The row was hidden in the markup, yet its copies start out visible.
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(seek<Text>(second, "word")->text(), "原文");
    // The copy has no parent and no frame has run since it was made, so its children must already
    // be placed: right="0" in a width of 300 ends at 300.
    EXPECT_FLOAT_EQ(seek(first, "word")->boundingBox().right(), 300);
}

// The left half of the mask is painted and the clip covers 0 to 100 both ways, so the stretched
// picture lets the panel through up to x = 50. The mask is black but white shows, so its colour
// plays no part. The last point lies over the panel, which is larger than the clip, but above the
// clip's edge.
TEST_F(LayoutTest, AClipShowsItsChildrenThroughItsStretchedPicture) {
    Image mask(20, 20);
    mask.paste(Image(10, 20, BLACK), 0, 0);
    mask.savePng(folder.path() / "mask.png");
    show(R"(<clip src="mask.png" size="100 100" pos="50 50"><panel size="300 300" color="#FFFFFF"/></clip>)");
    EXPECT_EQ(pixelAt({10, 90}), WHITE);
    EXPECT_NE(pixelAt({80, 50}), WHITE);
    EXPECT_NE(pixelAt({10, 120}), WHITE);
}

// Events are written as "name " and completions as "(name) ". The "spin" animation exists only
// through the <animate> that names it, and runs as long as its last key, 2 seconds.
class TimelineTest : public WidgetFixture {
protected:
    TimelineTest() {
        show(R"(<animation name="open" events="0:begin 0.5:hit 1:end"/>
                <node name="box" pos="100 100">
                  <animate in="open" x="0:0 1:60" opacity="0.5:255 1:55" visible="0:1 0.9:0"/>
                  <animate in="spin" rotation="0:0 2:360"/>
                </node>)");
        root->onFrameEvent({this, [this](const std::string& event) { heard += event + ' '; }});
        root->onComplete({this, [this](const std::string& animation) { heard += '(' + animation + ") "; }});
    }

    std::string heard;
};

// Keys of x are offsets from the laid out place: at 0.75 the node is at 100 + 0.75 * 60 = 145.
// Opacity is halfway from 255 to 55, at 155, but visibility does not blend and holds until its key
// at 0.9. As "spin" has no x, playing it must return the node to 100. Jumping to a pose sends no
// events.
TEST_F(TimelineTest, PosesNodesAndGivesBackOffsets) {
    Node* box = get("box");
    root->showAt(0.75, "open");
    EXPECT_EQ(box->position(), Vec2(145, 100));
    EXPECT_EQ(box->opacity(), 155);
    EXPECT_TRUE(box->isVisible());
    root->showEnd();
    EXPECT_FALSE(box->isVisible());

    root->play("spin");
    wait(0.5);
    EXPECT_NEAR(box->rotation(), 90, 0.1);
    EXPECT_EQ(box->position(), Vec2(100, 100));
    EXPECT_EQ(heard, "");
}

TEST_F(TimelineTest, SendsEachEventOnceARound) {
    root->play("open");
    wait(2);
    // The exchange empties the string, so the loop below is judged by itself.
    EXPECT_EQ(std::exchange(heard, {}), "begin hit end (open) ");
    EXPECT_FALSE(root->isPlaying());

    root->loop("open");
    wait(1.7);
    // After 1.7 seconds the second round is past its key at 0.5 but not at its end.
    EXPECT_EQ(heard, "begin hit end (open) begin hit ");
}

// The fixture's handler for all events stays in place and hears "hit" before the named one.
// Stopping inside "end" also holds back the completion, so no "(open)" follows.
TEST_F(TimelineTest, ANamedHandlerHearsOnlyItsEventAndTheLastOneGivenForItWins) {
    root->onFrameEvent("hit", {this, [this] { heard += "first "; }});
    root->onFrameEvent("hit", {this, [this] { heard += "HIT "; }});
    root->onFrameEvent("end", {this, [this] { root->stop(); }});
    root->loop("open");
    wait(3);
    EXPECT_EQ(heard, "begin hit HIT end ");
    EXPECT_FALSE(root->isPlaying());
}

// Both handlers replace the fixture's. Starting "spin" at the end of "open" must drop the
// completion of "open", or root would be removed too early and the string would begin with "open".
// The spin then ends at 1 + 2 = 3 seconds, within the wait.
TEST_F(TimelineTest, HandlersMayRestartOrRemoveIt) {
    root->onFrameEvent({this, [this](const std::string& event) {
                            if (event == "end") root->play("spin");
                        }});
    root->onComplete({this, [this](const std::string& animation) {
                          heard += animation;
                          root->removeFromParent();
                      }});
    root->loop("open");
    wait(4);
    EXPECT_EQ(heard, "spin");
    EXPECT_TRUE(scene()->children().empty());
}

// At sixty frames a second, a slow turn and a slow drift move together on every other frame, each time by a unit
// or more; a fast move follows every frame.
TEST_F(LayoutTest, SlowDecorationsMoveTogetherOnTheBeatAndFastOnesEveryFrame) {
    // In one frame the sun turns 0.6 degrees and the cloud drifts 0.67 units, while the bird moves
    // 15. The bird's round lasts a second, longer than the wait and the 30 frames together, so it
    // never jumps back while watched.
    show(R"(<node name="sun" size="200 200"><animate rotation="0:0 10:360"/></node>
            <node name="cloud" size="100 40"><animate x="0:0 10:400"/></node>
            <node name="bird" size="20 20"><animate x="0:0 1:900"/></node>)");
    root->loop();
    wait(0.1);
    std::map<std::string, std::vector<int>> moved;
    for (int index = 0; index < 30; ++index) {
        const std::vector<Node*> nodes{get("sun"), get("cloud"), get("bird")};
        std::vector<std::pair<float, Vec2>> before;
        for (const Node* node : nodes) before.emplace_back(node->rotation(), node->position());
        frame();
        for (std::size_t which = 0; which < nodes.size(); ++which)
            if (before[which] != std::pair(nodes[which]->rotation(), nodes[which]->position()))
                moved[nodes[which]->name()].push_back(index);
    }
    EXPECT_EQ(moved["bird"].size(), 30u);
    // Enough moves are required first, so that the loop over the gaps below has something to
    // compare.
    ASSERT_GE(moved["sun"].size(), 10u);
    EXPECT_LE(moved["sun"].size(), 15u);
    EXPECT_EQ(moved["cloud"], moved["sun"]) << "on the same frames";
    for (std::size_t index = 1; index < moved["sun"].size(); ++index)
        EXPECT_EQ(moved["sun"][index] - moved["sun"][index - 1], 2);
}

// With decorations off, what would loop stands at its start, while an animation played once still runs to its end.
TEST_F(TimelineTest, WithDecorationsOffALoopStandsAtItsStartAndAPlayRuns) {
    theDirector->setDecorationsShown(false);
    root->loop("spin");
    wait(0.5);
    EXPECT_EQ(get("box")->rotation(), 0);
    root->play("open");
    wait(2);
    EXPECT_EQ(heard, "begin hit end (open) ");
    // The loop asked for while decorations were off is not relied on to resume; it is started
    // anew, and 0.5 of 2 seconds gives 90 degrees.
    theDirector->setDecorationsShown(true);
    root->loop("spin");
    wait(0.5);
    EXPECT_NEAR(get("box")->rotation(), 90, 0.1);
}

// The file is written as .xml and asked for as .json, so the ending in src does not decide which
// file is read. At 1.5 seconds the looping include is halfway through its second round, at 30
// degrees; the one without play stays at its start.
TEST_F(LayoutTest, IncludesPlayTheirOwnAnimations) {
    write("bone.xml", R"(<layout size="0 0"><node name="arm"><animate rotation="0:0 1:60"/></node></layout>)");
    show(R"(<include name="moving" src="bone.json" play="loop" pos="10 20"/><include name="still" src="bone.json"/>)");
    wait(1.5);
    EXPECT_NEAR(get("moving/arm")->rotation(), 30, 0.1);
    EXPECT_EQ(get("moving/arm")->convertToWorldSpace({}), Vec2(10, 20));
    EXPECT_EQ(get("still/arm")->rotation(), 0);
}

TEST_F(LayoutTest, ParticlesAreDrawnAndEndWithTheirLastOne) {
    writePicture("dot.png", 4, 4, WHITE);
    write("puff.xml", R"(<particles picture="dot.png" burst="5" rate="10" duration="1" life="2" colors="#FF0000"/>)");
    // The particles remove themselves when done, so only a weak handle can be asked afterwards
    // whether they are gone.
    const Weak<Particles> puff = loadParticles("puff.plist");
    scene()->addChild(puff);
    puff->setPosition(100, 100);
    puff->setAutoRemoveOnFinish(true);
    wait(1.5);
    // A burst of 5 and 10 a second for one second make 15, and none has reached its life of 2
    // seconds yet. The last is born at about 1 second and gone at about 3, before the check at
    // 3.5.
    EXPECT_NEAR(puff->particleCount(), 15, 1);
    EXPECT_EQ(pixelAt({100, 100}), Color::hex(0xFF0000));
    wait(2);
    EXPECT_FALSE(puff);
}

TEST_F(LayoutTest, TheFirstScreensPicturesAreDecodedAheadAsTheCacheWouldShowThem) {
    writePicture("sky@2x.png", 8, 6, Color{20, 40, 90, 255});
    writePicture("frame.png", 4, 4, Color{200, 160, 40, 255});
    writePicture("button.png", 4, 2, Color{40, 160, 60, 255});
    write("first.xml", R"(<layout>
        <style name="framed" src="frame.png" slice="1"/>
        <image name="sky" src="sky.png"/>
        <panel name="box" style="framed" size="40 40">
          <button name="ok" style="framed" src="button.png"/>
          <text name="label" text="好"/>
        </panel>
      </layout>)");
    // Each element's own source stands over its style's; the style's counts where it has none.
    const std::vector<std::string> pictures = theLayouts->picturesOf("first.csb");
    EXPECT_EQ(pictures, (std::vector<std::string>{"sky.png", "frame.png", "button.png"}));

    std::vector<std::string> asked = pictures;
    // A missing file and a name asked for twice must not upset the others.
    asked.insert(asked.end(), {"absent.png", "sky.png"});
    PictureCache cache{PicturesAhead(asked)};
    const Picture sky = cache.find("sky.png");
    ASSERT_TRUE(sky);
    // The file holds 8 by 6 pixels but is marked @2x, so it measures 4 by 3.
    EXPECT_EQ(sky.size(), Size(4, 3)) << "a picture of twice the density keeps its density";
    EXPECT_EQ(cache.find("sky.png"), sky) << "the picture decoded ahead is the one handed out";
    EXPECT_EQ(cache.find("button.png").size(), Size(4, 2));
    EXPECT_FALSE(cache.find("absent.png"));
}

}  // namespace qx
