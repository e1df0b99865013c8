#include "WidgetFixture.h"
#include "engine/Desktop.h"
#include "engine/Input.h"
#include "engine/Layer.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace qx {

using WidgetTest = WidgetFixture;

TEST_F(WidgetTest, AClickNeedsAnEnabledButtonAndAFingerLiftedOnIt) {
    show(R"(<panel name="holder" fill="0"><button name="button" size="100 50"/></panel>)");
    int clicks = 0;
    TouchPhase last = TouchPhase::Began;
    get<Button>("button")->onClick({this, [&] { ++clicks; }});
    get<Button>("button")->onTouch({this, [&](const Touch& touch) { last = touch.phase; }});

    click("button");
    EXPECT_EQ(last, TouchPhase::Ended);
    drag(boxOf("button").center(), {10, 10});
    EXPECT_EQ(last, TouchPhase::Cancelled);
    for (const char* name : {"button", "holder"}) {
        get<Widget>(name)->setEnabled(false);
        click("button");
        get<Widget>(name)->setEnabled(true);
    }
    EXPECT_EQ(clicks, 1);

    get<Button>("button")->onTouch({this, [&] { root->removeFromParent(); }});
    click("button");
    EXPECT_EQ(clicks, 1);
}

// The press that was aimed at a control which has just gone, by hiding or by leaving, lands on nothing, not on the
// control that stands in its place; what stood over the control that went takes it, and so does a press elsewhere
// or a moment later. What goes in the frame it came in was never seen, and keeps nothing from a press.
TEST_F(WidgetTest, APressJustAfterAControlVanishedThereReachesNothing) {
    show(R"(<button name="beneath" size="100 50" pos="200 200"/><button name="double" size="100 50" pos="200 200"/>
            <button name="over" size="40 50" pos="240 200"/><button name="aside" size="100 50" pos="500 200"/>)");
    std::vector<std::string> pressed;
    for (const char* name : {"beneath", "double", "over", "aside"})
        get<Button>(name)->onClick({this, [&pressed, name] { pressed.emplace_back(name); }});
    const Vec2 onBoth = boxOf("over").intersection(boxOf("beneath")).center();
    const Vec2 beneathOnly = {boxOf("beneath").x + 5, boxOf("beneath").center().y};
    frame();

    for (const bool removed : {false, true}) {
        pressed.clear();
        Node* gone = get("double");
        removed ? gone->removeFromParent() : gone->setVisible(false);
        tap(beneathOnly);
        tap(onBoth);
        click("aside");
        EXPECT_EQ(pressed, (std::vector<std::string>{"over", "aside"}));
        wait(Input::VANISH_GUARD);
        tap(beneathOnly);
        EXPECT_EQ(pressed, (std::vector<std::string>{"over", "aside", "beneath"}));
        if (!removed) gone->setVisible(true);
        frame();
    }

    auto* flash = scene()->add<Layer>();
    flash->setTouchEnabled(true);
    flash->removeFromParent();
    click("aside");
    EXPECT_EQ(pressed.back(), "aside");
    EXPECT_EQ(pressed.size(), 4u);
}

TEST_F(WidgetTest, AButtonGrowsWhilePressedAndGreysWhenDisabled) {
    constexpr Color RED = Color::hex(0xFF0000);
    writePicture("red.png", 100, 100, RED);
    show(R"(<button name="button" src="red.png" pos="200 200" zoom="0.2"/>)");
    theInput->touchDown({200, 200});
    wait(0.1);
    EXPECT_GT(pixelAt({145, 200}).r, 200);
    theInput->touchUp({200, 200});
    wait(0.1);
    EXPECT_LT(pixelAt({145, 200}).r, 100);
    EXPECT_EQ(pixelAt({200, 200}), RED);

    get<Button>("button")->setEnabled(false);
    EXPECT_EQ(pixelAt({200, 200}).r, pixelAt({200, 200}).g);
}

TEST_F(WidgetTest, AnImageFollowsItsPictureOnlyUntilItHasASize) {
    writePicture("small.png", 20, 10, WHITE);
    writePicture("large.png", 80, 80, WHITE);
    show(R"(<image name="free" src="small.png"/><image name="boxed" src="small.png"/>
            <image name="wide" src="small.png" width="60"/>)");
    EXPECT_EQ(get("wide")->contentSize(), Size(60, 30));
    get<ImageView>("boxed")->setContentSize({20, 10});
    for (const char* name : {"free", "boxed"}) get<ImageView>(name)->setPicture("large.png");
    EXPECT_EQ(get("free")->contentSize(), Size(80, 80));
    EXPECT_EQ(get("boxed")->contentSize(), Size(20, 10));
}

TEST_F(WidgetTest, TextWrapsShrinksOrTellsThatItIsCutOff) {
    const struct {
        const char* attributes;
        int lines;
        bool cutOff;
    } cases[] = {
        {"", 1, false},
        {R"(width="85")", 3, false},
        {R"(size="85 26")", 3, true},
        {R"(width="150" overflow="shrink")", 1, false},
        {R"(width="40" overflow="shrink")", 1, true},
        {R"(width="85" overflow="ellipsis")", 1, false},
        {R"(size="85 52" overflow="ellipsis")", 2, false},
    };
    for (const auto& [attributes, lines, cutOff] : cases) {
        show(format(R"(<text name="text" font-size="20" text="一二三四五六七八九十" {}/>)", attributes));
        EXPECT_EQ(std::ceil(get<Text>("text")->textSize().height / 26.5), lines) << attributes;
        EXPECT_EQ(get("text")->isTextCutOff(), cutOff) << attributes;
    }
}

// The title font's own times sign reads as a letter x.
TEST_F(WidgetTest, ATitleWritesItsTimesSignAsTheTextFontDoes) {
    const auto width = [&](FontFace face, const char* words) {
        return scene()->add<Text>(words, TextStyle{.face = face, .size = 40})->textSize().width;
    };
    EXPECT_EQ(width(FontFace::Title, "×"), width(FontFace::Bold, "×"));
    EXPECT_NE(width(FontFace::Title, "2"), width(FontFace::Bold, "2"));
}

TEST_F(WidgetTest, RichTextWrapsAcrossRunsAndSurvivesBadMarkup) {
    auto* rich = scene()->add<RichText>("一二三<font color='#FF0000' size = '20'>四五六</font><br/>&lt;b&gt;",
                                        TextStyle{.size = 20});
    EXPECT_EQ(rich->displayedText(), "一二三四五六\n<b>");
    EXPECT_NEAR(rich->contentSize().width, 120, 1);
    EXPECT_NEAR(rich->contentSize().height, 2 * 26, 0.1);
    rich->setFixedSize(85, {});
    EXPECT_NEAR(rich->contentSize().height, 3 * 26, 0.1);
    rich->setFixedSize(5, 30);
    EXPECT_TRUE(rich->isTextCutOff());

    rich->setMarkup("1 < 2 <font>");
    EXPECT_EQ(rich->displayedText(), "1 < 2 <font>");
}

// Each cell is a box of 20 with a gutter of 10 on either side. The nine's outline reaches a unit into its gutters and
// is drawn whole, though the nines stand their boxes apart; "万" reaches far into its gutters and takes its ink and a
// unit of air on either side, so that no nine shows a speck of it nor cuts it.
TEST_F(WidgetTest, DigitsDrawTheirWholeInkFromTheirOwnCellsAndSkipOtherCharacters) {
    constexpr Color GREEN = Color::hex(0x00FF00);
    Image atlas(80, 10);
    atlas.paste(Image(22, 10, WHITE), 9, 0);
    atlas.paste(Image(36, 10, GREEN), 42, 0);
    atlas.savePng(folder.path() / "digits.png");
    show(R"(<digits name="digits" src="digits.png" chars="9万" text="9-万9" left="0" bottom="0"/>)");
    // 22 of the first nine's ink, 36 of "万" with its air, and the last nine's 22, overlapping by their air.
    EXPECT_EQ(boxOf("digits"), Rect(0, 0, 80, 10));
    for (const auto& [x, colour] : {std::pair{0.5f, WHITE}, {21.5f, WHITE}, {22.5f, GREEN}, {57.5f, GREEN},
                                    {58.5f, WHITE}, {79.5f, WHITE}})
        EXPECT_EQ(pixelAt({x, 5}), colour) << x;
}

// An atlas with the units of an amount has boxes as wide as "万"; a point drawn in a whole box gapes in "1.2万".
TEST_F(WidgetTest, APointInDigitsTakesOnlyItsInkAndALittleAir) {
    constexpr Color GREEN = Color::hex(0x00FF00);
    Image atlas(80, 10);
    atlas.paste(Image(20, 10, WHITE), 10, 0);
    atlas.paste(Image(4, 10, GREEN), 58, 0);
    atlas.savePng(folder.path() / "digits.png");
    show(R"(<digits name="digits" src="digits.png" chars="0." text="0.0" left="0" bottom="0"/>)");
    // 20 for each zero, and the point's 4 with 3 on each side.
    EXPECT_EQ(boxOf("digits"), Rect(0, 0, 50, 10));
    EXPECT_EQ(pixelAt({24, 5}), GREEN);
    EXPECT_EQ(pixelAt({32, 5}), WHITE);

    // A unit in the point's cell, as "秒" after a count, is wider than a box: its 36 take a unit of air on each side.
    atlas.paste(Image(36, 10, GREEN), 42, 0);
    atlas.savePng(folder.path() / "unit.png");
    show(R"(<digits name="unit" src="unit.png" chars="0." text="0." left="0" bottom="0"/>)");
    EXPECT_EQ(boxOf("unit"), Rect(0, 0, 58, 10));
}

TEST_F(WidgetTest, BarsFillFromTheirSide) {
    writePicture("bar.png", 100, 100, WHITE);
    const struct {
        const char* direction;
        Vec2 filled;
        Vec2 empty;
    } cases[] = {{"right", {20, 50}, {40, 50}},
                 {"left", {80, 50}, {60, 50}},
                 {"down", {50, 80}, {50, 60}},
                 {"radial", {95, 95}, {60, 10}},
                 {"radial-reverse", {5, 95}, {95, 95}}};
    for (const auto& [direction, filled, empty] : cases) {
        scene()->removeAllChildren();
        show(format(R"(<progress src="bar.png" pos="50 50" percent="30" direction="{}"/>)", direction));
        EXPECT_EQ(pixelAt(filled), WHITE) << direction;
        EXPECT_NE(pixelAt(empty), WHITE) << direction;
    }
}

TEST_F(WidgetTest, CheckBoxesAndSlidersReportOnlyThePlayersChanges) {
    show(R"(<checkbox name="box" size="40 40"/><slider name="slider" size="200 20" left="100" y="100"/>)");
    std::vector<bool> states;
    get<CheckBox>("box")->onChange({this, [&](bool selected) { states.push_back(selected); }});
    get<CheckBox>("box")->setSelected(true);
    click("box");
    click("box");
    EXPECT_EQ(states, (std::vector{false, true}));

    float changed = -1;
    float released = -1;
    get<Slider>("slider")->onChange({this, [&](float percent) { changed = percent; }});
    get<Slider>("slider")->onRelease({this, [&](float percent) { released = percent; }});
    get<Slider>("slider")->setPercent(70);
    EXPECT_EQ(changed, -1);
    tap({150, 100});
    EXPECT_FLOAT_EQ(changed, 25);
    drag({150, 100}, {900, 400});
    EXPECT_EQ(released, 100);
}

TEST_F(WidgetTest, AnEditBoxEditsByCharactersWithinItsLimit) {
    show(R"(<edit name="edit" size="300 50" max-length="4" placeholder="昵称"/>)");
    auto* edit = get<EditBox>("edit");
    using enum EditBox::EditEvent;
    std::vector<EditBox::EditEvent> events;
    edit->onEdit({this, [&](EditBox::EditEvent event) { events.push_back(event); }});

    click("edit");
    theInput->composition("ni");
    theInput->key(Key::Backspace);
    EXPECT_EQ(edit->displayedText(), "ni");
    EXPECT_EQ(edit->text(), "");
    theInput->text("你好");
    theInput->key(Key::Left);
    theDesktop->setClipboard("a\nbcd");
    theInput->key(Key::Paste);
    EXPECT_EQ(edit->text(), "你ab好");
    tap(boxOf("edit").origin() + Vec2{26, 25});
    theInput->key(Key::Backspace);
    EXPECT_EQ(edit->text(), "ab好");

    tap({5, 5});
    theInput->text("x");
    EXPECT_EQ(edit->text(), "ab好");
    EXPECT_EQ(events, (std::vector{Began, Changed, Changed, Changed, Ended, Return}));
}

TEST_F(WidgetTest, EditBoxesFilterAndMask) {
    show(R"(<edit name="pin" size="300 50" y="100" input="digits" password="true"/>
            <edit name="note" size="300 90" input="multiline"/>)");
    for (const char* name : {"pin", "note"}) {
        click(name);
        theInput->text("1a２3");
        theInput->key(Key::Return);
    }
    EXPECT_EQ(get<EditBox>("pin")->text(), "13");
    EXPECT_EQ(get("pin")->displayedText(), "●●");
    EXPECT_EQ(get<EditBox>("note")->text(), "1a２3\n");
    EXPECT_TRUE(get<EditBox>("note")->isEditing());
}

}  // namespace qx
