#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "engine/WidgetFixture.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WebView.h"
#include "harness/Flaws.h"

namespace qx {

namespace {

// Each case is a small screen, with a finished twin that must pass.
struct Case {
    const char* what;
    const char* bad;
    const char* good;
    const char* flaw;
};

std::string joined(const std::vector<std::string>& flaws) { return text::join(flaws, "\n"); }

}  // namespace

class ScreenFlawsTest : public WidgetFixture {
protected:
    ScreenFlawsTest() {
        writePicture("curtain.png", 8, 8, Color{40, 20, 60, 255});
        writePicture("plus.png", 8, 8, Color{240, 180, 40, 255});
    }

    std::vector<std::string> flawsOf(std::string_view elements) {
        if (root) root->removeFromParent();
        show(elements);
        frame();
        return findScreenFlaws();
    }

    void check(const Case& example) {
        const auto bad = flawsOf(example.bad);
        EXPECT_TRUE(text::contains(joined(bad), example.flaw)) << example.what << ":\n" << joined(bad);
        const auto good = flawsOf(example.good);
        EXPECT_TRUE(good.empty()) << example.what << ", finished:\n" << joined(good);
    }
};

TEST_F(ScreenFlawsTest, TextsAndControlsOfDifferentWidgetsMayNotMeetUnlessTheLayoutSaysOneLiesOnTheOther) {
    for (const Case& example : std::initializer_list<Case>{
             {"two texts", R"(<text name="a" text="金币" pos="300 300"/><text name="b" text="钻石" pos="310 305"/>)",
              R"(<text name="a" text="金币" pos="300 300"/><text name="b" text="钻石" pos="400 300"/>)",
              "b \"钻石\" lies on a \"金币\""},
             {"a text on a control",
              R"(<button name="buy_btn" src="plus.png" size="120 50" pos="300 300"/>
                 <text name="badge_text" text="新" pos="350 320"/>)",
              R"(<button name="buy_btn" src="plus.png" size="120 50" pos="300 300"/>
                 <text name="badge_text" text="新" pos="350 320" over="buy_btn"/>)",
              "badge_text \"新\" lies on buy_btn"},
             {"two controls",
              R"(<button name="one_btn" src="plus.png" size="120 50" pos="300 300"/>
                 <button name="two_btn" src="plus.png" size="120 50" pos="380 300"/>)",
              R"(<button name="one_btn" src="plus.png" size="120 50" pos="300 300"/>
                 <button name="two_btn" src="plus.png" size="120 50" pos="440 300"/>)",
              "two_btn lies on one_btn"},
             {"a label on its own plate, said by what holds it",
              R"(<button name="plate_btn" src="plus.png" size="200 60" pos="300 300"/>
                 <node name="label" pos="300 300" size="0 0"><text name="label_text" text="领取"/></node>)",
              R"(<button name="plate_btn" src="plus.png" size="200 60" pos="300 300"/>
                 <node name="label" pos="300 300" size="0 0" over="plate_btn"><text name="label_text" text="领取"/></node>)",
              "lies on plate_btn"},
             {"a tip over two controls, said for one of them only",
              R"(<button name="one_btn" src="plus.png" size="120 50" pos="300 300"/>
                 <button name="two_btn" src="plus.png" size="120 50" pos="300 360"/>
                 <text name="tip_text" text="到账" pos="300 330" over="one_btn"/>)",
              R"(<button name="one_btn" src="plus.png" size="120 50" pos="300 300"/>
                 <button name="two_btn" src="plus.png" size="120 50" pos="300 360"/>
                 <text name="tip_text" text="到账" pos="300 330" over="one_btn two_btn"/>)",
              "tip_text \"到账\" lies on two_btn"},
         })
        check(example);
}

// A picture with a clear margin around its ink, as a soft shadow leaves.
void writeMarginedPicture(const Path& file, int across, int down, int margin) {
    Image image(across, down);
    for (int y = margin; y < down - margin; ++y)
        for (int x = margin; x < across - margin; ++x) image.at(x, y) = Color{220, 60, 60, 255};
    image.savePng(file);
}

TEST_F(ScreenFlawsTest, PicturesOfDifferentLayersMayNotLieOnOneAnother) {
    writeMarginedPicture(folder.path() / "mark.png", 100, 40, 10);
    // The table's layers: the seats with their counts, and the play area with its marks, clock and tips.
    const auto flawsOfLayers = [&](std::string_view seats, std::string_view plays) {
        for (Node* layer : std::vector<Node*>(scene()->children())) layer->removeFromParent();
        show(seats);
        show(plays);
        frame();
        return joined(findScreenFlaws());
    };
    constexpr const char* COUNT = R"(<image name="count_img" src="plus.png" size="50 70" pos="400 600"/>)";
    struct Layers {
        const char* what;
        const char* plays;
        const char* flaw;  // none for a table that passes
    };
    for (const Layers& example : std::initializer_list<Layers>{
             {"a mark across a count", R"(<image name="mark_img" src="mark.png" pos="440 600"/>)",
              "mark_img lies on count_img"},
             {"a clock wholly on a count", R"(<image name="clock_img" src="curtain.png" size="30 30" pos="400 610"/>)",
              "clock_img lies on count_img"},
             {"a mark beside the count", R"(<image name="mark_img" src="mark.png" pos="485 600"/>)", nullptr},
             {"a mark whose clear margin only reaches the count",
              R"(<image name="mark_img" src="mark.png" pos="470 600"/>)", nullptr},
             {"a mark that says it lies on the count",
              R"(<image name="mark_img" src="mark.png" pos="440 600" over="count_img"/>)", nullptr},
             {"a backdrop under everything",
              R"(<image name="felt_img" src="curtain.png" size="1000 600" pos="50% 50%"/>)", nullptr},
             {"a burst of another name across a count",
              R"(<node name="reward_node" fill="0"><image name="ani_img" src="mark.png" pos="440 600"/></node>)",
              "ani_img lies on count_img"},
             {"the result's ticket burst, which stands where it is stated",
              R"(<node name="ResultNewLayer" fill="0"><node name="reward_node" fill="0">
                   <image name="ani_img" src="mark.png" pos="440 600"/></node></node>)",
              nullptr},
         }) {
        const std::string flaws = flawsOfLayers(COUNT, example.plays);
        if (example.flaw)
            EXPECT_TRUE(text::contains(flaws, example.flaw)) << example.what << ":\n" << flaws;
        else
            EXPECT_EQ(flaws, "") << example.what;
    }
}

// Within one layer, pictures that one layout file places together pass, as a hand fans its cards; pictures of
// separate widgets, each placed by a file of its own, may not cross, as a clock over the tips' band or a bubble over
// the goods beside it.
TEST_F(ScreenFlawsTest, SeparateWidgetsOfOneLayerMayNotCrossEachOther) {
    int files = 0;
    const auto flawsOfLayer = [&](std::string_view tips, std::string_view clock) {
        if (root) root->removeFromParent();
        show(tips);
        // The clock is a widget of its own file, which the layer adds as the table adds its clock.
        const std::string file = format("clock{}", ++files);
        write(file + ".xml", format("<layout>{}</layout>", clock));
        Layout* widget = loadLayout(file + ".csb");
        widget->setName("clock_node");
        root->addChild(widget);
        frame();
        return joined(findScreenFlaws());
    };
    constexpr const char* TIPS = R"(<image name="band_img" src="plus.png" size="400 60" pos="500 430"/>)";
    struct Layer {
        const char* what;
        const char* clock;
        const char* flaw;  // none for a layer that passes
    };
    for (const Layer& example : std::initializer_list<Layer>{
             {"a clock across the tips' band",
              R"(<image name="clock_img" src="curtain.png" size="60 60" pos="500 470"/>)",
              "clock_node/clock_img lies on band_img"},
             {"a clock clear of the band", R"(<image name="clock_img" src="curtain.png" size="60 60" pos="500 520"/>)",
              nullptr},
             {"an icon wholly on the band", R"(<image name="icon_img" src="curtain.png" size="40 40" pos="500 430"/>)",
              nullptr},
             {"a clock that says it lies on the band",
              R"(<image name="clock_img" src="curtain.png" size="60 60" pos="500 470" over="band_img"/>)", nullptr},
             {"a button on the band", R"(<button name="close_btn" src="curtain.png" size="60 60" pos="500 470"/>)",
              nullptr},
         }) {
        const std::string flaws = flawsOfLayer(TIPS, example.clock);
        if (example.flaw)
            EXPECT_TRUE(text::contains(flaws, example.flaw)) << example.what << ":\n" << flaws;
        else
            EXPECT_EQ(flaws, "") << example.what;
    }
    // A file that the layout includes is placed by it, as a dialog's rays behind its rows.
    write("rays.xml", R"(<layout><image name="rays_img" src="curtain.png" size="60 60" pos="500 470"/></layout>)");
    EXPECT_EQ(joined(flawsOf(std::string(TIPS) + R"(<include name="rays_node" src="rays.csb"/>)")), "");
    // The cards of one file, fanned across one another, and a hand of cards that are files of their own.
    EXPECT_EQ(flawsOfLayer(R"(<image name="card_1" src="plus.png" size="50 70" pos="400 300"/>
                              <image name="card_2" src="plus.png" size="50 70" pos="430 300"/>)",
                           ""),
              "");
    const std::string card = R"(<image name="card_img" src="plus.png" size="50 70" pos="400 300"/>)";
    flawsOfLayer("", card);
    Layout* second = loadLayout(format("clock{}.csb", files));
    second->setPositionX(30);
    root->addChild(second);
    frame();
    EXPECT_EQ(joined(findScreenFlaws()), "");
}

// The cards that a seat's view lays out in code are a widget of their own: another seat's mark may not cross them,
// though one layout file places both seats, while the cards of one play lie on one another.
TEST_F(ScreenFlawsTest, SpritesThatCodeLaysOutAreAWidgetOfTheirOwn) {
    writeMarginedPicture(folder.path() / "mark.png", 100, 40, 10);
    writePicture("card.png", 50, 70, Color{250, 250, 250, 255});
    const auto flawsOfTable = [&](std::string_view mark) {
        flawsOf(format(R"(<node name="player_2_node" fill="0"><node name="outcard_layout" pos="600 500" size="0 0"/></node>
                          <node name="player_3_node" fill="0">{}</node>)",
                       mark));
        auto* play = get("outcard_layout")->add<Node>();
        for (int i = 0; i < 4; ++i) play->add<Sprite>("card.png")->setPosition(30.0f * static_cast<float>(i), 0);
        frame();
        return joined(findScreenFlaws());
    };
    const std::string across = flawsOfTable(R"(<image name="pass_img" src="mark.png" pos="560 525"/>)");
    EXPECT_TRUE(text::contains(across, "player_3_node/pass_img lies on player_2_node/outcard_layout")) << across;
    EXPECT_EQ(flawsOfTable(R"(<image name="pass_img" src="mark.png" pos="450 560"/>)"), "");
}

// What plays is judged too: where it stands as it fades or glows, by the room its swing takes as it swells or shakes in
// place, and where it comes to rest when it moves.
TEST_F(ScreenFlawsTest, WhatPlaysIsJudgedInPlaceAndWhereItComesToRest) {
    const auto flawsWhilePlaying = [&](const char* mark, const std::function<void(Node&)>& play) {
        for (Node* layer : std::vector<Node*>(scene()->children())) layer->removeFromParent();
        show(R"(<image name="count_img" src="plus.png" size="50 70" pos="400 600"/>)");
        show(mark);
        play(*get("mark_img"));
        frame();
        return joined(findScreenFlaws([&] { frame(); }));
    };
    constexpr const char* BESIDE = R"(<image name="mark_img" src="curtain.png" size="60 30" pos="200 600"/>)";
    constexpr const char* ACROSS = R"(<image name="mark_img" src="curtain.png" size="60 30" pos="420 600"/>)";
    constexpr const char* NEAR = R"(<image name="mark_img" src="curtain.png" size="60 30" pos="320 600"/>)";
    struct Playing {
        const char* what;
        const char* mark;
        std::function<void(Node&)> play;
        const char* flaw;  // none for a table that passes
    };
    for (const Playing& example : std::initializer_list<Playing>{
             {"a mark that glows for ever across the count", ACROSS,
              [](Node& mark) {
                  mark.runAction(act::forever(act::sequence({act::fadeTo(0.5, 120), act::fadeTo(0.5, 255)})));
              },
              "mark_img lies on count_img"},
             {"a mark that slides in and comes to rest on the count", BESIDE,
              [](Node& mark) {
                  mark.runAction(act::moveTo(0.4, {420, 600}));
              },
              "mark_img lies on count_img (as it plays or once at rest"},
             {"a mark that slides in and comes to rest beside the count", BESIDE,
              [](Node& mark) {
                  mark.runAction(act::moveTo(0.4, {300, 600}));
              },
              nullptr},
             // As a clock's alarm of the last seconds: a swell once a second, at rest in between.
             {"a mark beside the count whose swell reaches it", NEAR,
              [](Node& mark) {
                  mark.runAction(
                      act::forever(act::sequence({act::scaleTo(0.2, 2), act::scaleTo(0.2, 1), act::delay(0.6)})));
              },
              "mark_img lies on count_img (as it plays"},
             {"a mark beside the count whose swell keeps clear", NEAR,
              [](Node& mark) {
                  mark.runAction(
                      act::forever(act::sequence({act::scaleTo(0.2, 1.2), act::scaleTo(0.2, 1), act::delay(0.6)})));
              },
              nullptr},
         }) {
        const std::string flaws = flawsWhilePlaying(example.mark, example.play);
        if (example.flaw)
            EXPECT_TRUE(text::contains(flaws, example.flaw)) << example.what << ":\n" << flaws;
        else
            EXPECT_EQ(flaws, "") << example.what;
    }
}

// A seat at the table: its face, and its name and balance on a plate under it.
constexpr const char* SEAT = R"(<node name="player_3_layout" size="170 196" pos="600 560">
    <image name="face_img" src="plus.png" size="86 86" pos="85 134"/>
    <image name="plate_img" src="curtain.png" size="150 54" pos="85 29">
      <text name="name_text" text="牌桌老张" font-size="20" pos="50% 38"/>
      <text name="wealth_text" text="5万" font-size="20" pos="50% 14"/>
    </image>
    {}
  </node>)";

// Who sits where stays readable: no number or effect of another widget lies on a seat's face or its name's plate, nor
// a number of the seat's own on its face, whatever its layout says, unless a stated placement puts it there.
TEST_F(ScreenFlawsTest, NoNumberOrEffectLiesOverASeatsFaceOrName) {
    for (const Case& example : std::initializer_list<Case>{
             {"a blast across the name",
              R"(<image name="burst_img" src="plus.png" size="300 200" pos="600 400"/>)",
              R"(<image name="burst_img" src="plus.png" size="300 120" pos="600 380"/>)",
              "burst_img lies over the name of player_3_layout"},
             {"a number of the table on the face",
              R"(<text name="score_text" text="+400" font-size="30" pos="600 600"/>)",
              R"(<text name="score_text" text="+400" font-size="30" pos="760 600"/>)",
              "score_text \"+400\" lies over the face of player_3_layout"},
         })
        check({example.what, format("{}{}", format(SEAT, ""), example.bad).c_str(),
               format("{}{}", format(SEAT, ""), example.good).c_str(), example.flaw});
    // The seat's own number on its face, where a stated pop-up may stand.
    check({"the seat's own number on its face",
           format(SEAT, R"(<text name="score_text" text="-80" font-size="30" pos="85 134"/>)").c_str(),
           format(SEAT, R"(<text name="lose_atlas" text="-80" font-size="30" pos="85 134"/>)").c_str(),
           "player_3_layout/score_text \"-80\" lies over the face of player_3_layout"});
}

// An effect that spins in place over a face is judged by where it stands; one that flies across the seat is not.
TEST_F(ScreenFlawsTest, AnEffectSpinningOnAFaceLiesOverItWhileAFlightPasses) {
    const auto flawsWhilePlaying = [&](const std::function<void(Node&)>& play) {
        for (Node* layer : std::vector<Node*>(scene()->children())) layer->removeFromParent();
        show(format(SEAT, ""));
        show(R"(<image name="burst_img" src="plus.png" size="60 60" pos="600 600"/>)");
        play(*get("burst_img"));
        frame();
        return joined(findScreenFlaws([&] { frame(); }));
    };
    const std::string spinning =
        flawsWhilePlaying([](Node& burst) { burst.runAction(act::forever(act::rotateBy(1, 90))); });
    EXPECT_TRUE(text::contains(spinning, "burst_img lies over the face of player_3_layout")) << spinning;
    EXPECT_EQ(flawsWhilePlaying([](Node& burst) { burst.runAction(act::moveTo(5, {1200, 600})); }), "");
}

// A widget that says it lies over a whole dialog lies over the rows of its lists, but
// not over its titles, bars and banners.
TEST_F(ScreenFlawsTest, AWidgetOverAWholeDialogKeepsClearOfItsTitles) {
    const auto dialogWithToastAt = [](const char* place) {
        return format(R"(<node name="TaskLayer" fill="0">
                           <text name="subtitle_text" text="和好友组队做任务" pos="500 500"/>
                           <list name="quest_list" size="400 50" pos="500 250" bar="false">
                             <text name="quest_text" text="与好友组队完成三局" width="380"/>
                           </list>
                         </node>
                         <node name="toast_card" pos="0 0" size="0 0" over="TaskLayer">
                           <text name="toast_text" text="正在为您匹配队友" pos="{}"/>
                         </node>)",
                      place);
    };
    const std::string onTitle = dialogWithToastAt("500 500"), onRows = dialogWithToastAt("500 250");
    check({"a toast on a dialog's subtitle", onTitle.c_str(), onRows.c_str(), "lies on TaskLayer/subtitle_text"});
    // The toast does lie on the row there, which without the dialog's name it may not.
    const std::string unsaid = joined(flawsOf(text::replaceAll(onRows, R"( over="TaskLayer")", "")));
    EXPECT_TRUE(text::contains(unsaid, "lies on quest_list/quest_text")) << unsaid;
}

// A tab drawn as a picture that slides a list in is pressed as a button is, and may not lie on one.
TEST_F(ScreenFlawsTest, APictureThatAnswersAClickCountsAsAControl) {
    const auto withTab = [&](const char* left) {
        flawsOf(format(R"(<button name="mail_btn" src="plus.png" size="90 90" left="2" bottom="300"/>
                          <image name="rank_tab" src="plus.png" size="34 96" left="{}" bottom="300"/>)",
                       left));
        get<ImageView>("rank_tab")->onClick({root, [] {}});
        frame();
        return joined(findScreenFlaws());
    };
    EXPECT_TRUE(text::contains(withTab("0"), "lies on mail_btn")) << withTab("0");
    EXPECT_EQ(withTab("120"), "");
}

// The way out of a dialog: a close button on the top left of its frame, clear of what the cases place.
constexpr const char* WAY_OUT = R"(<button name="shut_btn" src="plus.png" size="50 50" pos="30 100%-40" on-frame="true"/>)";

TEST_F(ScreenFlawsTest, AModalPanelMayNotLetWhatLiesBehindItShowThrough) {
    constexpr const char* BEHIND =
        R"(<panel fill="0" color="#E03030"/><text text="大厅" pos="50% 50%" font-size="60"/>)";
    check(
        {"a see-through panel",
         format(
             R"({}<panel fill="0" color="#00000080" touch="true"><panel name="plate" size="500 300" color="#1A2A5090" paper="0">{}</panel></panel>)",
             BEHIND, WAY_OUT)
             .c_str(),
         format(
             R"({}<panel fill="0" color="#00000080" touch="true"><panel name="plate" size="500 300" color="#1A2A50" paper="0">{}</panel></panel>)",
             BEHIND, WAY_OUT)
             .c_str(),
         "plate lets"});
}

// A dialog over the lobby: its frame's paper begins 82 below its top and 18 inside its other edges.
std::string dialogWith(std::string_view inside, std::string_view cover = R"(color="#000000BF")") {
    return format(R"(<panel fill="0" color="#E03030"/>
        <panel fill="0" touch="true" {}>
          <image name="bg_img" src="plus.png" size="600 400" paper="18 82 18 18">{}{}</image>
        </panel>)",
                  cover, WAY_OUT, inside);
}

TEST_F(ScreenFlawsTest, ABandKeepsItsEndsInsideTheWindow) {
    const float wide = theDirector->visibleSize().width + 100;
    check({"a band wider than the window",
           format(R"(<image name="band_img" src="curtain.png" size="{} 200" pos="50% 50%"/>)", wide).c_str(),
           format(R"(<image name="band_img" src="curtain.png" size="{} 200" pos="50% 50%"/>
                     <image name="sky_img" src="curtain.png" size="{} 600" pos="50% 50%"/>)",
                  wide - 200, wide)
               .c_str(),
           "band_img is cut by both sides of the screen"});
}

// Art that one edge cuts reads as broken; scenery may run past the edge, as a hill or a wall of the room does.
TEST_F(ScreenFlawsTest, ArtIsNotCutByOneEdgeOfTheWindow) {
    const float right = theDirector->visibleSize().width;
    check({"a ribbon on a face's corner past the left edge",
           R"(<image name="ribbon_img" src="plus.png" size="56 56" pos="20 300"/>)",
           format(R"(<image name="ribbon_img" src="plus.png" size="56 56" pos="32 300"/>
                     <image name="hill_img" src="curtain.png" size="300 500" pos="{} 300"/>)",
                  right)
               .c_str(),
           "ribbon_img is cut by the left edge of the screen"});
    check({"a badge past the top edge",
           format(R"(<image name="badge_img" src="plus.png" size="80 80" pos="300 {}"/>)",
                  theDirector->visibleSize().height - 20)
               .c_str(),
           // A banner that drops from the top hangs from the edge along its length.
           format(R"(<image name="badge_img" src="plus.png" size="80 80" pos="300 600"/>
                     <image name="banner_img" src="curtain.png" size="700 140" pos="50% {}"/>)",
                  theDirector->visibleSize().height - 60)
               .c_str(),
           "badge_img is cut by the top edge of the screen"});
    // Only a toast's frame hangs from the top edge over what lies there, its words whole below the edge.
    const auto hanging = [](const char* holder) {
        const float top = theDirector->visibleSize().height;
        return format(R"(<text name="num_text" text="1.000万" pos="300 {}"/>
                         <node name="{}" pos="0 0" size="0 0"><image name="toast_bg" src="curtain.png" size="200 80" pos="300 {}"/>
                           <rich name="toast_text" text="领取成功" size="160 80" pos="300 {}"/></node>)",
                      top - 40, holder, top - 20, top - 20);
    };
    const std::string elsewhere = hanging("tip_node"), toast = hanging("ToastLayer");
    check({"a frame hanging from the top edge over the top bar", elsewhere.c_str(), toast.c_str(),
           "toast_bg is cut by the top edge of the screen"});
    EXPECT_TRUE(text::contains(joined(flawsOf(elsewhere)), "lies on num_text")) << joined(flawsOf(elsewhere));
}

// The disabled style's grey says that a control cannot be pressed; one that can wears a colour of its own.
TEST_F(ScreenFlawsTest, ALiveControlDoesNotWearTheDisabledGrey) {
    writePicture("grey.png", 8, 8, Color{0xB0, 0xB5, 0xC0, 255});
    check({"a live button in grey", R"(<button name="replay_btn" src="grey.png" size="160 60" pos="300 300"/>)",
           R"(<button name="replay_btn" src="grey.png" size="160 60" pos="300 300" enabled="false"/>
              <button name="share_btn" src="plus.png" size="160 60" pos="600 300"/>)",
           "replay_btn answers a press but wears the disabled grey"});
}

// A drop-down over the fields below it needs a rim of its own, or its choices read as more of the fields.
TEST_F(ScreenFlawsTest, ADropDownOverOtherFieldsWearsAFrameOfItsOwn) {
    writePicture("cream.png", 8, 8, Color{0xFF, 0xF8, 0xE8, 255});
    writePicture("white.png", 8, 8, Color{0xFF, 0xFF, 0xFF, 255});
    const auto form = [](const char* list) {
        return format(R"(<image name="paper_img" src="cream.png" size="700 500" pos="50% 50%">
                           <edit name="id_field" src="white.png" size="400 60" pos="400 330"/>
                           <edit name="phone_field" src="white.png" size="400 60" pos="400 240"/>
                           <image name="list_img" src="{}" size="300 220" anchor="0 1" pos="220 380" touch="true"
                                  over="id_field phone_field">
                             <column gap="20"><button name="item_{{i}}" repeat="2" src="plus.png" size="260 60"/></column>
                           </image>
                         </image>)",
                      list);
    };
    check({"a list of the paper's own colour", form("cream.png").c_str(), form("curtain.png").c_str(),
           "list_img lies over other fields without a frame of its own"});
}

TEST_F(ScreenFlawsTest, ADialogHasAWayOut) {
    check({"a dialog of words alone",
           R"(<panel fill="0" color="#E03030"/><panel fill="0" touch="true" color="#000000BF">
                <image name="bg_img" src="plus.png" size="600 400" paper="18 82 18 18">
                  <text name="tip_text" text="正在下载" pos="50% 50%"/></image></panel>)",
           dialogWith(R"(<text name="tip_text" text="正在下载" pos="50% 50%"/>)").c_str(), "bg_img offers no way out"});
    // A close button that answers no press is no way out either.
    flawsOf(dialogWith(""));
    get<Button>("shut_btn")->setEnabled(false);
    frame();
    EXPECT_TRUE(text::contains(joined(findScreenFlaws()), "bg_img offers no way out")) << joined(findScreenFlaws());
}

// A page of rules laid over the dialog that opened it, nearly as large, shows two frames, two titles and two closes;
// a well on the dialog's paper, or a page that hides the dialog whole, shows one of each.
TEST_F(ScreenFlawsTest, ADialogMayNotLieOverAnotherOfNearlyItsSize) {
    const auto page = [](const char* size) {
        return dialogWith(format(R"(<image name="rule_img" src="curtain.png" size="{}" pos="300 190" paper="18 82 18 18">
                                      <button name="back_btn" src="plus.png" size="50 50" pos="100%-30 100%-40" on-frame="true"/>
                                    </image>)",
                                 size));
    };
    check({"rules nearly the dialog's size", page("560 380").c_str(), page("640 440").c_str(),
           "rule_img lies over bg_img, a dialog of nearly its size"});
    const auto well = flawsOf(dialogWith(
        R"(<image name="well_img" src="curtain.png" size="540 280" pos="300 168" paper="2"/>)"));
    EXPECT_TRUE(well.empty()) << joined(well);
    // A celebration's sky between the two hides the dialog below whole.
    const auto screened = joined(flawsOf(dialogWith(
        R"(<image name="sky_img" src="curtain.png" size="4000 3000" pos="50% 50%"/>
           <image name="band_img" src="curtain.png" size="560 380" pos="300 190" paper="4"/>)")));
    EXPECT_FALSE(text::contains(screened, "a dialog of nearly its size")) << screened;
}

// A question nearly as wide as the box that asked it, though lower, leaves the box's title band and close standing over
// its own title: the box's close gives way meanwhile, or the question is no wider than a card.
TEST_F(ScreenFlawsTest, ADialogNearlyAsWideAsTheOneBelowLeavesNoSecondCloseAboveIt) {
    const auto question = [](const char* size) {
        return format(R"(<panel fill="0" color="#E03030"/>
            <panel fill="0" touch="true" color="#000000BF">
              <image name="bg_img" src="plus.png" size="600 400" pos="50% 50%" paper="18 82 18 18">{}</image>
            </panel>
            <panel fill="0" touch="true" color="#000000A0">
              <image name="ask_img" src="curtain.png" size="{}" pos="50% 50%" paper="18 82 18 18">
                <button name="ok_btn" src="plus.png" size="120 50" pos="50% 60"/>
              </image>
            </panel>)",
                      WAY_OUT, size);
    };
    check({"a question nearly as wide", question("480 240").c_str(), question("300 240").c_str(),
           "ask_img lies over bg_img, a dialog nearly as wide (80% across), whose title and bg_img/shut_btn show"});
    flawsOf(question("480 240"));
    get<Button>("shut_btn")->setVisible(false);
    frame();
    EXPECT_TRUE(findScreenFlaws().empty()) << joined(findScreenFlaws());
}

// A player's card opened over the ranking that lists him dims the ranking, as the ranking dims the lobby.
TEST_F(ScreenFlawsTest, ASmallerDialogOverADialogDimsTheOneBelow) {
    const auto card = [](const char* cover) {
        return dialogWith(format(R"(<panel fill="0" touch="true" {}>
                                      <image name="card_img" src="curtain.png" size="300 200" pos="500 250" paper="18 82 18 18">
                                        <button name="add_btn" src="plus.png" size="120 50" pos="50% 60"/>
                                      </image>
                                    </panel>)",
                                 cover));
    };
    check({"a card with nothing between it and the dialog", card("").c_str(), card(R"(color="#000000A0")").c_str(),
           "card_img lies over bg_img and leaves"});
}

// Within the dialog, whose paper runs from 18 to 582 across and from 18 to 318 up.
TEST_F(ScreenFlawsTest, APanelsTextsAndControlsKeepClearOfItsPapersEdgeUnlessTheyStandOnItsFrame) {
    for (const Case& example : std::initializer_list<Case>{
             {"a button two units above the paper's lower edge",
              R"(<button name="ok_btn" src="plus.png" size="220 82" pos="50% 61"/>)",
              R"(<button name="ok_btn" src="plus.png" size="220 82" pos="50% 70"/>)",
              "ok_btn stands 2 from the edge of"},
             {"a text across the paper's left edge",
              R"(<text name="tip_text" text="今日签到" left="10" bottom="200"/>)",
              R"(<text name="tip_text" text="今日签到" left="30" bottom="200"/>)",
              "tip_text \"今日签到\" crosses the edge"},
             {"a close button on the corner, and a title in the band",
              R"(<button name="close_btn" src="plus.png" size="60 60" pos="100%-20 100%-70"/>)",
              R"(<button name="close_btn" src="plus.png" size="60 60" pos="100%-20 100%-70" on-frame="true"/>
                 <text name="title_text" text="设置" pos="50% 100%-43"/>)",
              "close_btn crosses the edge"},
         })
        check({example.what, dialogWith(example.bad).c_str(), dialogWith(example.good).c_str(), example.flaw});
}

TEST_F(ScreenFlawsTest, AModalPanelSaysWhereItsPaperLies) {
    constexpr const char* PLATE = R"(<panel fill="0" color="#E03030"/>
        <panel fill="0" touch="true" color="#000000BF"><panel name="plate" size="500 300" color="#1A2A50"{}>
          <text name="tip_text" text="今日签到" pos="50% 50%"/>{}</panel></panel>)";
    check({"a dark plate", format(PLATE, "", WAY_OUT).c_str(), format(PLATE, R"( paper="0")", WAY_OUT).c_str(),
           "plate gives no paper"});
}

// A preview: over its shade, a picture as large as the screen, the thing shown and its button. The shade gives the
// whole screen as the layer's paper, though the picture hides it.
TEST_F(ScreenFlawsTest, APaperMayBeGivenByAShadeThatThePanelsOwnPictureCovers) {
    constexpr const char* PREVIEW = R"(<panel fill="0" color="#E03030"/>
        <panel fill="0">
          <panel name="shade" fill="0" color="#0A1430" touch="true"{}/>
          <image name="look_img" src="curtain.png" fill="0"/>
          <image name="scene_img" src="plus.png" size="300 200" pos="50% 50%"/>
          <button name="buy_btn" src="plus.png" size="220 82" pos="50% {}"/>
        </panel>)";
    check({"a button on the screen's edge, off the shade's paper", format(PREVIEW, R"( paper="0")", 42).c_str(),
           format(PREVIEW, R"( paper="0")", 90).c_str(), "buy_btn stands 1 from the edge of shade's paper"});
    EXPECT_TRUE(text::contains(joined(flawsOf(format(PREVIEW, "", 90))), "scene_img gives no paper"));
}

TEST_F(ScreenFlawsTest, ATipThatAPanelOpensLiesOnItsPaper) {
    check({"a bubble over the title band",
           dialogWith(R"(<image name="tip_bubble" src="curtain.png" size="200 120" pos="300 300" callout="true"/>)")
               .c_str(),
           dialogWith(R"(<image name="tip_bubble" src="curtain.png" size="200 120" pos="300 220" callout="true"/>)")
               .c_str(),
           "tip_bubble opens outside bg_img's paper"});
}

TEST_F(ScreenFlawsTest, AModalPanelDimsTheScreenBehindItUnlessItsLayoutSaysItDoesNot) {
    check({"a clear cover", dialogWith("", R"(color="#00000000")").c_str(), dialogWith("").c_str(),
           "bg_img leaves 100% of the screen behind it undimmed"});
    EXPECT_EQ(joined(flawsOf(dialogWith("", R"(color="#00000000" dim="false")"))), "");
}

// A tip opened over a dialog, each on a cover of its own: the screen under both is dimmed once, as under one dialog.
// Shades as dark as a backdrop are no dims that give way, and two of them leave the screen near black.
TEST_F(ScreenFlawsTest, DialogsOverDialogsLeaveTheScreenUnderThemDimmedOnce) {
    const auto stacked = [](const char* cover) {
        return format(R"(<panel fill="0" color="#E03030"/>
            <panel fill="0" touch="true" color="{0}">
              <image name="bg_img" src="plus.png" size="600 400" paper="18 82 18 18">{1}</image>
            </panel>
            <panel fill="0" touch="true" color="{0}">
              <image name="tip_img" src="plus.png" size="360 240" paper="18 82 18 18">
                <button name="ok_btn" src="plus.png" size="50 50" pos="30 100%-40" on-frame="true"/>
              </image>
            </panel>)",
                      cover, WAY_OUT);
    };
    check({"two dims", stacked("#000000D8").c_str(), stacked("#000000BF").c_str(),
           "the screen under tip_img and the dialogs below it keeps 2% of its light: a dim lies over a dim"});
}

TEST_F(ScreenFlawsTest, TextsAndControlsMayNotBeCutByTheScreensEdgeOrByACurtainDrawnOverThem) {
    for (const Case& example : std::initializer_list<Case>{
             {"a text over the edge", R"(<text name="tip_text" text="今日签到" left="-30" bottom="300"/>)",
              R"(<text name="tip_text" text="今日签到" left="10" bottom="300"/>)",
              "tip_text \"今日签到\" is cut by the screen's edge"},
             {"a tile under the curtain",
              R"(<button name="tile_btn" src="plus.png" size="160 100" left="30" bottom="300"/>
                 <image name="curtain_img" src="curtain.png" size="80 768" left="0" bottom="0"/>)",
              R"(<button name="tile_btn" src="plus.png" size="160 100" left="90" bottom="300"/>
                 <image name="curtain_img" src="curtain.png" size="80 768" left="0" bottom="0"/>)",
              "tile_btn is cut by curtain_img"},
             {"a text cut short, which only a name may be",
              R"(<text name="desc_text" text="每日分享可得金蛋，在任务栏领取" width="200" overflow="ellipsis"/>)",
              R"(<text name="desc_text" text="每日分享可得金蛋，在任务栏领取" size="200 64" overflow="ellipsis"/>
                 <text name="nick_text" text="游客一二三四五六七八九" width="100" overflow="ellipsis" pos="300 300"/>)",
              "desc_text \"每日分享可得金蛋，在任务栏领取\" is cut short"},
         })
        check(example);
}

// A list whose edge cuts its last row reads as clipped, unless its bar shows that it scrolls.
TEST_F(ScreenFlawsTest, TextsAndControlsMayNotBeCutByTheEdgeOfTheViewThatHoldsThem) {
    const auto rows = [&](const char* attributes) {
        flawsOf(format(R"(<list name="mail_list" size="400 250" gap="10" pos="50% 50%" {}/>
                          <button name="row_btn" src="plus.png" size="380 70" text="领取"/>)",
                       attributes));
        auto* list = get<ListView>("mail_list");
        const LayoutTemplate row = takeTemplate(get("row_btn"));
        for (int i = 0; i < 4; ++i) list->addItem(row.make());
        frame();
        return joined(findScreenFlaws());
    };
    const auto cut = rows(R"(bar="false")");
    EXPECT_TRUE(text::contains(cut, "is cut by the edge of mail_list")) << cut;
    // A page of rules longer than its view, as one text.
    const auto rules = joined(flawsOf(R"(<list name="rule_list" size="400 120" pos="50% 50%" bar="false">
          <text name="rule_text" style="body" width="380" text="一、每天第一次打开转盘，送您一次免费抽奖机会。\n二、每天完成五局对局，都能再得抽奖机会。\n三、抽奖机会当天有效，次日零点清零。\n四、抽中的奖券即时发放到您的账户。"/>
        </list>)"));
    EXPECT_TRUE(text::contains(rules, "rule_text")) << rules;
    EXPECT_EQ(rows(R"(bar="true")"), "");
    EXPECT_EQ(rows(R"(bar="false" height="320")"), "");
}

// A close button on a dialog's corner over the top of a list's scroll bar, which then seems to hang from it.
TEST_F(ScreenFlawsTest, AControlMayNotStandOnAListsScrollBar) {
    const auto screen = [&](const char* button) {
        flawsOf(format(R"(<list name="page_list" size="400 200" gap="10" pos="50% 50%" bar="true"/>
                          <image name="row_img" src="curtain.png" size="380 70"/>{})",
                       button));
        auto* list = get<ListView>("page_list");
        const LayoutTemplate row = takeTemplate(get("row_img"));
        for (int i = 0; i < 5; ++i) list->addItem(row.make());
        frame();
        return joined(findScreenFlaws());
    };
    const Size window = theDirector->visibleSize();
    const float right = window.width / 2 + 200, top = window.height / 2 + 100;
    const auto cornered = screen(format(R"(<button name="close_btn" src="plus.png" size="50 50" pos="{} {}"/>)",
                                        right - 10, top - 10)
                                     .c_str());
    EXPECT_TRUE(text::contains(cornered, "close_btn lies on the scroll bar of page_list")) << cornered;
    const auto clear = screen(format(R"(<button name="close_btn" src="plus.png" size="50 50" pos="{} {}"/>)",
                                     right + 30, top + 30)
                                  .c_str());
    EXPECT_EQ(clear, "");
}

// A row's side post at the list's right edge, on whose rim the list's scroll bar runs; the row's plate, which the bar
// crosses whole, is what the bar lies on.
TEST_F(ScreenFlawsTest, AListsScrollBarDoesNotRunAlongAPictureOfItsRows) {
    const auto screen = [&](int postInset) {
        flawsOf(format(R"(<list name="table_list" size="400 200" pos="50% 50%" bar="true"/>
                          <panel name="row" size="400 70">
                            <image name="plate_img" src="curtain.png" size="400 70" pos="50% 50%"/>
                            <image name="post_img" src="plus.png" size="14 70" anchor="1 0.5" pos="100%-{} 50%"/>
                          </panel>)",
                       postInset));
        auto* list = get<ListView>("table_list");
        const LayoutTemplate row = takeTemplate(get("row"));
        for (int i = 0; i < 5; ++i) list->addItem(row.make());
        frame();
        return joined(findScreenFlaws());
    };
    const auto onRim = screen(6);
    EXPECT_TRUE(text::contains(onRim, "post_img lies under the scroll bar of table_list")) << onRim;
    EXPECT_FALSE(text::contains(onRim, "plate_img")) << onRim;
    EXPECT_EQ(screen(18), "");
}

// A row's card cut by its list reads as clipped too, though no text or control of the row is; a bar's filling that
// a clipping node cuts on purpose does not.
TEST_F(ScreenFlawsTest, ARowsPictureMayNotBeCutByTheListThatHoldsIt) {
    const auto rows = [&](const char* height) {
        flawsOf(format(R"(<list name="friend_list" size="400 {}" gap="10" pos="50% 50%" bar="false"/>
                          <image name="card_img" src="plus.png" size="380 120"/>
                          <panel name="bar_clip" size="100 20" pos="100 100" clip="true">
                            <image name="fill_img" src="curtain.png" size="200 20" anchor="0 0" pos="0 0"/>
                          </panel>)",
                       height));
        auto* list = get<ListView>("friend_list");
        const LayoutTemplate row = takeTemplate(get("card_img"));
        list->addItem(row.make());
        frame();
        return joined(findScreenFlaws());
    };
    const auto cut = rows("90");
    EXPECT_TRUE(text::contains(cut, "card_img is cut by the edge of friend_list")) << cut;
    EXPECT_EQ(rows("130"), "");
}

TEST_F(ScreenFlawsTest, ChineseTextHasNoLoneLastCharacterNoAsciiTimesOrPunctuationAndNoStrayLatin) {
    for (
        const Case& example : std::initializer_list<Case>{
            // A plain text wraps so that it keeps none; a rich one may still.
            {"a lone last character", R"(<rich name="tip_text" text="天地玄黄宇宙" width="130" font-size="24"/>)",
             R"(<text name="tip_text" text="天地玄黄宇宙" width="100" font-size="24"/>)", "leaves one character"},
            {"a lone last character in a paragraph before the last",
             R"(<rich name="tip_text" text="天地玄黄宇宙。\n日月盈昃" width="130" font-size="24"/>)",
             R"(<rich name="tip_text" text="天地玄黄宇宙。\n日月盈昃" width="100" font-size="24"/>)",
             "leaves one character"},
            {"a list broken inside an item",
             R"(<text name="tip_text" text="特权：标识、道具、专属头像框、救济金。" width="130" font-size="20"/>)",
             R"(<text name="tip_text" text="特权：标识、\n道具、\n专属头像框、\n救济金。" width="130" font-size="20"/>)",
             "breaks an item of its list across lines (\"…、专属头|像框\")"},
            {"an ASCII times", R"(<text name="count_text" text="金币x100"/>)",
             R"(<text name="count_text" text="金币×100"/>)", "writes \"x\""},
            {"a Latin unit", R"(<text name="left_text" text="还剩 5 s"/>)",
             R"(<text name="left_text" text="还剩5秒"/>)", "the Latin \"s\""},
            {"ASCII punctuation", R"(<text name="tip_text" text="您确定离开么?"/>)",
             R"(<text name="tip_text" text="您确定离开么？"/><text name="time_text" text="牌局 12:00" pos="300 300"/>)",
             "the ASCII \"?\""},
            {"an ASCII tilde", R"(<text name="tip_text" text="明天再来哦~"/>)",
             R"(<text name="tip_text" text="明天再来哦～"/><text name="time_text" text="10:00~12:00" pos="300 300"/>)",
             "the ASCII \"~\""},
            {"ASCII punctuation beside a text that its screen states so",
             R"(<text name="tip_text" text="&quot;小明&quot;和&quot;小红&quot;抓到亮牌,即将成为对家了!"/>)",
             R"(<text name="tip_text" text="&quot;小明&quot;和&quot;小红&quot;抓到亮牌,即将成为对家"/>)",
             "the ASCII \"!\""},
            {"ASCII brackets", R"x(<text name="item_text" text="记牌器(一天)"/>)x",
             R"x(<text name="item_text" text="记牌器（一天）"/><text name="page_text" text="(1/3)" pos="300 300"/>)x",
             "the ASCII \"(\""},
            {"a server's error code in brackets, which only a toast writes as the server does",
             R"x(<node name="tip_node"><text name="toast_text" text="登录失败(80510)"/></node>)x",
             R"x(<node name="ToastLayer"><text name="toast_text" text="登录失败(80510)"/></node>)x",
             "the ASCII \"(\""},
            {"ASCII punctuation that only the seated player's card states",
             R"(<node name="info_node"><text name="win_rate_text" text="胜率: 52%"/></node>)",
             R"(<node name="TableChairInfoLayer"><text name="win_rate_text" text="胜率: 52%"/></node>)",
             "the ASCII \":\""},
            {"a name and a unit that belong", R"(<text name="level_text" text="App版本"/>)",
             R"(<text name="nick_text" text="游客Tom"/><text name="level_text" text="VIP 3" pos="300 300"/>
                 <text name="line_text" text="[error] 出牌失败" pos="300 500"/>)",
             "the Latin \"App\""},
        })
        check(example);
}

// A web page's text is read as a whole, paragraph by paragraph, as it wrapped at the view's width; it keeps a
// paragraph's last character beside the one before it where the characters are one run.
TEST_F(ScreenFlawsTest, AWebPagesTextIsReadAsItIsLaidOut) {
    constexpr const char* LINE = "天地玄黄宇宙洪荒日月盈昃辰宿列张寒来暑往秋收冬藏闰余成岁律吕调阳云腾致雨露结为霜";
    const auto flawsOfPage = [&](const std::string& html) {
        flawsOf(R"(<web name="help_web" size="610 400" pos="50% 50%"/>)");
        get<WebView>("help_web")->loadHtml(html);
        wait(0.2);
        return joined(findScreenFlaws());
    };
    const std::string lone =
        format("<p>{}</p><p>{}<b>金</b></p>", utf8::substr(LINE, 0, 10), utf8::substr(LINE, 0, 23));
    EXPECT_TRUE(text::contains(flawsOfPage(lone), "leaves one character on its last line (\"…往秋收冬|金\")"))
        << flawsOfPage(lone);
    EXPECT_EQ(flawsOfPage(format("<p>{}</p><p>{}</p>", utf8::substr(LINE, 0, 10), utf8::substr(LINE, 0, 24))), "");
    for (const auto& [page, flaw] : std::initializer_list<std::pair<const char*, const char*>>{
             {"<h1>规则</h1><p>每局结束后,按名次发奖</p>", "the ASCII \",\""},
             {"<table><tr><td>客服</td><td>在线 service</td></tr></table>", "the Latin \"service\""},
             {"<p>牌点J、Q、K、A，邮箱 service@site.example</p><p>金币x100</p>", "writes \"x\""},
         }) {
        const std::string flaws = flawsOfPage(page);
        EXPECT_TRUE(text::contains(flaws, flaw)) << page << ":\n" << flaws;
        EXPECT_FALSE(text::contains(flaws, "Latin \"J\"") || text::contains(flaws, "\"site\"")) << flaws;
    }
}

// A picture drawn over another widget's text hides part of it, as a badge over a name's last digit; a plate drawn
// under its text, and a badge that says it lies on the text, pass.
TEST_F(ScreenFlawsTest, APictureMayNotLieOnAnotherWidgetsText) {
    for (const Case& example : std::initializer_list<Case>{
             {"a badge over a name",
              R"(<text name="nick_text" text="游客10086" pos="300 300" font-size="24"/>
                 <image name="vip_img" src="plus.png" size="40 24" pos="345 300"/>)",
              R"(<text name="nick_text" text="游客10086" pos="300 300" font-size="24"/>
                 <image name="vip_img" src="plus.png" size="40 24" pos="390 300"/>)",
              "vip_img lies on the text nick_text"},
             {"a plate under its text, and a badge said to lie on it",
              R"(<image name="plate_img" src="curtain.png" size="200 40" pos="300 300"/>
                 <text name="title_text" text="新人福利" pos="300 300" font-size="24"/>
                 <image name="new_img" src="plus.png" size="20 20" pos="340 310"/>)",
              R"(<image name="plate_img" src="curtain.png" size="200 40" pos="300 300"/>
                 <text name="title_text" text="新人福利" pos="300 300" font-size="24"/>
                 <image name="new_img" src="plus.png" size="20 20" pos="340 310" over="title_text"/>)",
              "new_img lies on the text title_text"},
         })
        check(example);
}

// A title's plate, crossed by a picture of another widget drawn over it, as eggs that rise over the title of their
// gift; the plate's own icon, a picture under it and the cards of one hand, each on the one before, pass.
TEST_F(ScreenFlawsTest, ATextsPlateMayNotBeCrossedByAnotherWidgetsPicture) {
    constexpr const char* TITLE = R"(<image name="title_img" src="curtain.png" size="240 60" pos="500 600">
                                       <text name="title_text" text="新人福利" pos="50% 50%" font-size="30"/></image>)";
    const std::string eggs = format(
        R"({}<node name="bag" pos="0 0" size="0 0"><image name="egg_img" src="plus.png" size="80 60" pos="500 560"/></node>)",
        TITLE);
    const std::string eggsBelow = format(
        R"(<node name="bag" pos="0 0" size="0 0"><image name="egg_img" src="plus.png" size="80 60" pos="500 520"/></node>{})",
        TITLE);
    for (
        const Case& example : std::initializer_list<Case>{
            {"eggs over the title", eggs.c_str(), eggsBelow.c_str(), "bag/egg_img crosses title_img"},
            {"a hand's cards with their ranks",
             R"(<image name="card_1" src="plus.png" size="60 90" pos="400 300"><text text="7" pos="16 60" font-size="40"/></image>
                 <image name="card_2" src="plus.png" size="60 90" pos="430 300"><text text="8" pos="16 60" font-size="40"/></image>
                 <node name="bag" pos="0 0" size="0 0"><image name="egg_img" src="curtain.png" size="80 60" pos="440 300"/></node>)",
             R"(<image name="card_1" src="plus.png" size="60 90" pos="400 300"><text text="7" pos="16 60" font-size="40"/></image>
                 <image name="card_2" src="plus.png" size="60 90" pos="430 300"><text text="8" pos="16 60" font-size="40"/></image>)",
             "bag/egg_img crosses card_1"},
        })
        check(example);
}

// A count across its cell's lower rim, the rim running through its digits; under the cell, on its own badge over the
// cell's corner, on its cell over its icon's foot, or over a bar thinner than itself, it passes.
TEST_F(ScreenFlawsTest, ATextDoesNotStandAcrossTheRimOfThePictureUnderIt) {
    constexpr const char* CELL = R"(<image name="cell_img" src="plus.png" size="120 120" pos="400 400"/>)";
    const std::string across = format(R"({}<text name="count_text" text="×2500" pos="400 340" font-size="30"/>)", CELL);
    const std::string under = format(R"({}<text name="count_text" text="×2500" pos="400 310" font-size="30"/>)", CELL);
    const std::string badge = format(R"({}<image name="badge_img" src="curtain.png" size="110 44" pos="470 460">
                                           <text name="badge_text" text="加赠" pos="50% 50%" font-size="26"/></image>)",
                                     CELL);
    const std::string onIcon = format(R"({}<image name="icon_img" src="curtain.png" size="90 90" pos="400 410"/>
                                            <text name="count_text" text="×25" pos="400 362" font-size="26"/>)",
                                      CELL);
    const std::string bar = R"(<image name="bar_img" src="curtain.png" size="300 16" pos="400 400"/>
                               <text name="ratio_text" text="3/5" pos="400 400" font-size="30"/>)";
    check({"a count across its cell's rim", across.c_str(), under.c_str(),
           "stands across the rim of cell_img"});
    for (const std::string& passing : {badge, onIcon, bar}) EXPECT_EQ(joined(flawsOf(passing)), "") << passing;
}

// Digits cut into cells wider than their ink stand apart, so that "−70" reads as two numbers; a narrow one keeps the
// air of its cell.
TEST_F(ScreenFlawsTest, ANumberFromADigitAtlasKeepsItsDigitsTogether) {
    // Each character's box of 30 stands in the middle of its cell, with the atlas's gutter on either side.
    const auto atlas = [&](const char* file, int ink) {
        constexpr int BOX = 30, HEIGHT = 40;
        constexpr int CELL = static_cast<int>(BOX * (1 + 2 * AtlasText::GUTTER));
        Image image(CELL * 10, HEIGHT);
        for (int digit = 0; digit < 10; ++digit) {
            const int width = digit == 1 ? ink / 3 : ink;
            for (int y = 4; y < HEIGHT - 4; ++y)
                for (int x = 0; x < width; ++x) image.at(digit * CELL + (CELL - width) / 2 + x, y) = WHITE;
        }
        image.savePng(folder.path() / file);
    };
    atlas("wide_cells.png", 16);
    atlas("snug_cells.png", 26);
    check({"digits in cells wider than they are",
           R"(<digits name="score_atlas" src="wide_cells.png" chars="0123456789" text="70" pos="300 300"/>)",
           R"(<digits name="score_atlas" src="snug_cells.png" chars="0123456789" text="70" pos="300 300"/>
              <digits name="day_atlas" src="snug_cells.png" chars="0123456789" text="11" pos="300 400"/>)",
           "score_atlas \"70\" stands its digits apart"});
    check({"digits drawn closer than they are wide",
           R"(<digits name="score_atlas" src="snug_cells.png" chars="0123456789" text="400" spacing="-12" pos="300 300"/>)",
           R"(<digits name="score_atlas" src="snug_cells.png" chars="0123456789" text="400" pos="300 300"/>)",
           "score_atlas \"400\" lays its digits on one another"});
}

// A dialog's clear cover draws nothing, and what it holds is drawn whole, so that is judged as anything else.
TEST_F(ScreenFlawsTest, WhatADialogsClearCoverHoldsIsJudged) {
    auto* cover = create<LayerColor>(BLACK.withAlpha(0));
    auto* words = create<Text>("您确定离开么?", TextStyle{});
    words->setName("tip_text");
    words->setPosition({300, 300});
    cover->addChild(words);
    scene()->addChild(cover);
    frame();
    EXPECT_TRUE(text::contains(joined(findScreenFlaws()), "the ASCII \"?\"")) << joined(findScreenFlaws());
}

TEST_F(ScreenFlawsTest, TilesAreCentredAsAGroupInWhatHoldsThem) {
    constexpr const char* TILES = R"(<panel name="tile" size="100 100" color="#2C7BE0"/>)";
    const auto rooms = [&](const char* attributes) {
        flawsOf(format(R"(<list name="rooms" direction="horizontal" size="800 200" gap="10" {}>{}</list>)", attributes,
                       TILES));
        auto* list = get<ListView>("rooms");
        const LayoutTemplate tile = takeTemplate(get("tile"));
        for (int i = 0; i < 2; ++i) list->addItem(tile.make());
        frame();
        return joined(findScreenFlaws());
    };
    const auto packed = rooms(R"(pos="50% 50%")");
    EXPECT_TRUE(text::contains(packed, "rooms holds 2 tiles off centre")) << packed;
    const auto centred = rooms(R"(pos="50% 50%" centred="true")");
    EXPECT_EQ(centred, "");
    // A bar that grows from the screen's side, as the lobby's corner buttons do, keeps to that side.
    const auto fromEdge = rooms(R"(left="20" bottom="300")");
    EXPECT_EQ(fromEdge, "");
    // The rooms' page lines its rooms up from the start of its view beside the switcher, and only from there.
    const auto besideSwitcher = [&](int gap) {
        flawsOf(format(R"(<node name="HallRoomLayer" fill="0"><scroll name="scrollview" direction="horizontal"
                           size="800 200" pos="50% 50%" bar="false"><panel name="column" size="100 200" pos="{} 100"/>
                           <panel name="column" size="100 200" pos="{} 100"/></scroll></node>)",
                       50 + gap, 150 + gap));
        return joined(findScreenFlaws());
    };
    EXPECT_EQ(besideSwitcher(0), "");
    EXPECT_TRUE(text::contains(besideSwitcher(100), "scrollview holds 2 tiles off centre"));
    const auto row = flawsOf(format(R"(<row name="rooms" size="800 200" gap="10">{}{}</row>)", TILES, TILES));
    EXPECT_TRUE(row.empty()) << joined(row);
    // Two columns of figures, each in the middle of its column, whatever the widest of them.
    const auto columns = flawsOf(R"(<grid name="stats" columns="2" gap="40 20" pos="50% 50%">
        <text text="12" font-size="40"/><text text="+2.34万" font-size="40"/>
        <text text="8" font-size="40"/><text text="66%" font-size="40"/></grid>)");
    EXPECT_TRUE(columns.empty()) << joined(columns);
}

// At 21:9 a board that spans the window holds its page's tiles across most of its width, or fits them.
TEST_F(ScreenFlawsTest, AtTwentyOneByNineABoardIsNotMostlyEmptyAroundItsTiles) {
    theDirector->setVisibleSize({1820, 768});
    const auto board = [](int width) {
        return format(R"(<image name="board_img" src="curtain.png" size="{} 560" pos="50% 45%"/>
                         <row name="rooms" gap="20" pos="50% 45%">
                           <button name="room_1" src="plus.png" size="300 480"/>
                           <button name="room_2" src="plus.png" size="300 480"/></row>)",
                      width);
    };
    check({"two rooms on a board across the window", board(1720).c_str(), board(760).c_str(),
           "rooms fills 36% of the width of board_img with its 2 tiles"});
    // A board kept as wide as in a 4:3 window is as empty: the eye sees the cells' buttons, not their clear margins.
    const auto cells = [](int width) {
        return format(R"(<image name="board_img" src="curtain.png" size="{} 560" pos="50% 45%"/>
                         <scroll name="games" direction="horizontal" size="1620 500" pos="50% 45%" bar="false">
                           <panel name="cell" size="300 488" pos="660 250">
                             <button name="game_1" src="plus.png" size="275 480" pos="50% 50%"/></panel>
                           <panel name="cell" size="300 488" pos="985 250">
                             <button name="game_2" src="plus.png" size="275 480" pos="50% 50%"/></panel></scroll>)",
                      width);
    };
    check({"two cells on a board as wide as at 4:3", cells(924).c_str(), cells(745).c_str(),
           "games fills 65% of the width of board_img with its 2 tiles"});
    // One column of two rooms is judged by its rooms, and the switcher beside them fills the board with them.
    const auto column = [](int width) {
        return format(R"(<image name="board_img" src="curtain.png" size="{} 560" left="50" y="45%"/>
                         <button name="switch_1" src="plus.png" size="160 60" left="80" y="45%+40"/>
                         <button name="switch_2" src="plus.png" size="160 60" left="80" y="45%-40"/>
                         <scroll name="rooms" direction="horizontal" size="1400 500" left="290" y="45%" bar="false">
                           <panel name="column" size="290 500" pos="145 250">
                             <button name="room_1" src="plus.png" size="280 230" pos="50% 375"/>
                             <button name="room_2" src="plus.png" size="280 230" pos="50% 125"/></panel></scroll>)",
                      width);
    };
    check({"a column of rooms beside a switcher on a wide board", column(924).c_str(), column(600).c_str(),
           "rooms fills 54% of the width of board_img with its 2 tiles"});
    // A bar along the board's top, and a dialog's own paper, are no board of tiles.
    const auto bar = flawsOf(R"(<image name="band_img" src="curtain.png" size="1720 120" pos="50% 90%">
        <row name="tabs" gap="20" pos="50% 50%"><button name="tab_1" src="plus.png" size="160 80"/>
        <button name="tab_2" src="plus.png" size="160 80"/></row></image>)");
    EXPECT_TRUE(bar.empty()) << joined(bar);
    // In a 16:9 window the same board passes.
    theDirector->setVisibleSize({1364, 768});
    const auto narrower = flawsOf(board(1264));
    EXPECT_TRUE(narrower.empty()) << joined(narrower);
}

// Tiles read left to right and then line by line down in the order they come, unless a stated order puts them so.
TEST_F(ScreenFlawsTest, ListTilesReadInTheOrderTheyCome) {
    const auto columns = [](const char* list, const char* page) {
        return format(R"(<node name="{}" fill="0"><scroll name="{}" direction="horizontal" size="600 500" pos="50% 50%"
                           bar="false">{}</scroll></node>)",
                      page, list, R"(<panel name="column" size="300 500" pos="150 250">
                             <button name="room_a" src="plus.png" size="280 200" pos="50% 380"/>
                             <button name="room_b" src="plus.png" size="280 200" pos="50% 120"/></panel>
                           <panel name="column" size="300 500" pos="450 250">
                             <button name="room_c" src="plus.png" size="280 200" pos="50% 380"/>
                             <button name="room_d" src="plus.png" size="280 200" pos="50% 120"/></panel>)");
    };
    const auto rows = format(R"(<scroll name="goods" direction="vertical" size="600 500" pos="50% 50%" bar="false">
        <button name="good_a" src="plus.png" size="280 200" pos="150 380"/><button name="good_b" src="plus.png" size="280 200" pos="450 380"/>
        <button name="good_c" src="plus.png" size="280 200" pos="150 120"/><button name="good_d" src="plus.png" size="280 200" pos="450 120"/>
        </scroll>)");
    check({"two to a column", columns("goods", "ShopLayer").c_str(), rows.c_str(),
           "ShopLayer/goods reads column/room_c before column/room_b"});
    // The rooms' page lays them two to a column as it is meant to.
    const auto stated = flawsOf(columns("scrollview", "HallRoomLayer"));
    EXPECT_TRUE(stated.empty()) << joined(stated);
}

}  // namespace qx
