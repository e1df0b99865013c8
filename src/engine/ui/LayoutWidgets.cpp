/*
 * Makes the node for one element and sets what is particular to its kind. The table of kinds ties
 * a tag to its maker, and the makers share readers for text styles, pictures, backgrounds and
 * scrolling. An attribute is read only by the kinds that know it; left unread, it is reported
 * later as unknown. Names, placement and children are not handled here but by the caller, once the
 * node exists. Particles can also be loaded from a file of their own, by the same recipe reader.
 */
#include "engine/ui/LayoutWidgets.h"

#include "base/Text.h"
#include "engine/Sprite.h"
#include "engine/ui/AtlasText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WebView.h"

namespace qx {

namespace {

using Element = const LayoutElement&;

// What the element does not say keeps the value that a fresh TextStyle has.
TextStyle readTextStyle(Element element) {
    constexpr float USUAL_OUTLINE_WIDTH = 2;
    TextStyle style;
    style.face = element.choice<FontFace>("font", {"text", "bold", "title"}).value_or(style.face);
    style.size = element.number("font-size").value_or(style.size);
    style.lineSpacing = element.number("line-spacing").value_or(style.lineSpacing);
    const auto colors = element.colors("color");
    if (!colors.empty()) style.color = colors.front();
    // A second colour is for the bottom of the letters. With a single one bottomColor stays as it
    // was.
    if (colors.size() > 1) style.bottomColor = colors.back();
    if (const auto outline = element.color("outline")) {
        // The width is the last word of the attribute. When the colour stands alone, that word is
        // the colour itself, which is no number, and the usual width of 2 applies.
        const auto width = text::toDouble(splitWords(element.string("outline")).back());
        style.outlineColor = *outline;
        style.outlineWidth = static_cast<float>(width.value_or(USUAL_OUTLINE_WIDTH));
    }
    return style;
}

// Without an "align" the text leans to the side that it is anchored at: x 0 gives left, 1 gives
// right, and anything between gives the centre. A text pinned only by its right edge is thus
// aligned right, since readAnchor gives it 1.
TextAlign readTextAlign(Element element, Vec2 anchor) {
    const TextAlign side = anchor.x == 0 ? TextAlign::Left : anchor.x == 1 ? TextAlign::Right : TextAlign::Center;
    return element.choice<TextAlign>("align", {"left", "center", "right"}).value_or(side);
}

Align readAlign(Element element) {
    return element.choice<Align>("align", {"start", "center", "end"}).value_or(Align::Center);
}

bool isAdditive(Element element) { return element.choice<bool>("blend", {"normal", "add"}).value_or(false); }

// Serves every kind that shows a picture with the same set of attributes.
template <class Shows>
Shows* withPicture(Shows* node, Element element) {
    node->setPicture(element.string("src"));
    node->setInsets(element.insets("slice"));
    // Only looks for the letter, so "xy" flips both ways.
    node->setFlippedX(text::contains(element.string("flip"), "x"));
    node->setFlippedY(text::contains(element.string("flip"), "y"));
    node->setAdditive(isAdditive(element));
    // Tested at compile time, because a class that is not an ImageView need not have setFit. On
    // such a kind "fit" is not read.
    if constexpr (std::is_base_of_v<ImageView, Shows>) node->setFit(element.flag("fit").value_or(false));
    return node;
}

template <class Holder>
Holder* withBackground(Holder* panel, Element element) {
    // The radius belongs to the colour and is not read without one.
    if (const auto color = element.color("color"))
        panel->setBackgroundColor(*color, element.number("radius").value_or(0));
    panel->setBackgroundPicture(element.string("src"), element.insets("slice"));
    // Without a "clip" the kind keeps the clipping it was created with.
    panel->setClipsChildren(element.flag("clip").value_or(panel->clipsChildren()));
    return panel;
}

// Shared by all the kinds that scroll. Direction, bounce and bar fall back to the view's own
// defaults, so each class decides what is usual for it.
template <class View>
View* makeScrolling(Element element) {
    View* view = withBackground(create<View>(), element);
    const auto direction = element.choice<ScrollView::Direction>("direction", {"vertical", "horizontal"});
    view->setDirection(direction.value_or(view->direction()));
    // Set only when given. Otherwise the inner size is left to the view, which buildChildren asks
    // to arrange itself once its children are there.
    if (const auto inner = element.pair("inner")) view->setInnerSize({inner->x, inner->y});
    if (const auto bounce = element.flag("bounce")) view->setBounceEnabled(*bounce);
    if (const auto bar = element.flag("bar")) view->setScrollBarEnabled(*bar);
    return view;
}

Node* makeList(Element element, Vec2) {
    auto* list = makeScrolling<ListView>(element);
    list->setGap(element.number("gap").value_or(0));
    list->setPadding(element.number("padding").value_or(0));
    list->setCentred(element.flag("centred").value_or(false));
    list->setAlign(readAlign(element));
    return list;
}

// The flow is a template argument and not a parameter, so that each instance has the plain
// signature that the table of kinds needs.
template <Stack::Flow FLOW>
Node* makeStack(Element element, Vec2) {
    auto* stack = withBackground(create<Stack>(FLOW), element);
    // A stack takes a pair, so gap="4 8" gives x 4 and y 8, and one number serves for both. A list
    // takes a single number.
    stack->setGap(element.pair("gap").value_or(Vec2{}));
    stack->setAlign(readAlign(element));
    // Only a grid reads "columns", with 1 as the default.
    if (FLOW == Stack::Flow::Grid) stack->setColumns(static_cast<int>(element.number("columns").value_or(1)));
    return stack;
}

Node* makeText(Element element, Vec2 anchor) {
    auto* text = create<Text>(element.words("text"), readTextStyle(element));
    text->setAlign(readTextAlign(element, anchor));
    // Top, center and bottom stand at the places of Align's start, center and end, so the same
    // enumeration serves the vertical direction.
    text->setVerticalAlign(element.choice<Align>("valign", {"top", "center", "bottom"}).value_or(Align::Center));
    // Without the attribute the text keeps its own way of handling overflow.
    if (const auto overflow = element.choice<Overflow>("overflow", {"wrap", "shrink", "ellipsis"}))
        text->setOverflow(*overflow);
    return text;
}

Node* makeRichText(Element element, Vec2 anchor) {
    auto* text = create<RichText>(element.words("text"), readTextStyle(element));
    text->setAlign(readTextAlign(element, anchor));
    return text;
}

Node* makeDigits(Element element, Vec2) {
    const auto characters = element.string("chars");
    // "chars" names the characters that the atlas holds; without it they are AtlasText::DIGITS.
    auto* digits = create<AtlasText>(element.string("text"), element.string("src"),
                                     characters.empty() ? AtlasText::DIGITS : characters);
    digits->setSpacing(element.number("spacing").value_or(0));
    return digits;
}

Node* makeButton(Element element, Vec2) {
    auto* button = withPicture(create<Button>(), element);
    button->setPressedPicture(element.string("pressed"));
    button->setDisabledPicture(element.string("disabled"));
    button->setTitleStyle(readTextStyle(element));
    button->setTitleOffset(element.pair("text-offset").value_or(Vec2{}));
    // Either colour may be absent and is then passed on as an empty optional, so the button can
    // tell that none was given.
    button->setDisabledTitleColors(element.color("disabled-color"), element.color("disabled-outline"));
    button->setTitle(element.words("text"));
    return button;
}

Node* makeCheckBox(Element element, Vec2) {
    auto* box = withPicture(create<CheckBox>(), element);
    box->setMarkPicture(element.string("mark"));
    box->setSelectedPicture(element.string("on"));
    box->setSelected(element.flag("checked").value_or(false));
    return box;
}

// Makes both a progress bar and a slider, which share the track, the percentage and the direction.
// What is absent stays as the class set it.
template <class Bar>
Bar* makeBar(Element element) {
    Bar* bar = withPicture(create<Bar>(), element);
    bar->setTrackPicture(element.string("track"));
    bar->setPercent(element.number("percent").value_or(bar->percent()));
    const auto direction = element.choice<ProgressBar::Direction>(
        "direction", {"right", "left", "up", "down", "radial", "radial-reverse"});
    if (direction) bar->setDirection(*direction);
    return bar;
}

Node* makeSlider(Element element, Vec2) {
    auto* slider = makeBar<Slider>(element);
    slider->setThumbPicture(element.string("thumb"));
    return slider;
}

Node* makeEditBox(Element element, Vec2) {
    auto* box = create<EditBox>();
    box->setBackgroundPicture(element.string("src"), element.insets("slice"));
    box->setStyle(readTextStyle(element));
    // The anchor of the element is not used here: a zero anchor makes the text start at the left
    // unless "align" says otherwise.
    box->setAlign(readTextAlign(element, {}));
    box->setPadding(element.number("padding").value_or(0));
    box->setPlaceholder(element.words("placeholder"));
    if (const auto color = element.color("placeholder-color")) box->setPlaceholderColor(*color);
    if (const auto mode = element.choice<EditBox::InputMode>("input", {"any", "digits", "phone", "multiline"}))
        box->setInputMode(*mode);
    // The number is read as a float and cut to a whole one; 0 is passed when the attribute is
    // absent.
    box->setMaxLength(static_cast<int>(element.number("max-length").value_or(0)));
    box->setPassword(element.flag("password").value_or(false));
    box->setText(element.words("text"));
    return box;
}

// The picture's attributes go to the stencil, not to the clip, and the element's children are
// later added to the clip.
Node* makeClip(Element element, Vec2) {
    auto* stencil = withPicture(create<Placed<Sprite>>(), element);
    auto* clip = create<Placed<ClippingNode>>();
    // The clip starts with the size of the picture. The placement that build sets afterwards may
    // give it another.
    clip->setContentSize(stencil->contentSize());
    clip->setStencil(stencil);
    // Both edges are pinned with no distance on each axis, so that the stencil covers the clip
    // whatever size that has.
    const AxisPlacement whole{.start = Length{}, .end = Length{}};
    stencil->setPlacement({whole, whole});
    return clip;
}

ParticleRecipe readRecipe(Element element) {
    ParticleRecipe recipe;
    // One number gives both ends, so life="2" means from 2 to 2. An absent attribute leaves the
    // range as the recipe has it.
    const auto range = [&](std::string_view name, ParticleRecipe::Range& target) {
        if (const auto ends = element.pair(name)) target = {ends->x, ends->y};
    };
    const auto keys = [&](std::string_view name, std::optional<Keyframes>& target) {
        target = Keyframes::parse(element.string(name));
        // Parsing fails for an absent attribute too, so only one that is really there is
        // complained of.
        if (!target && element.find(name)) element.complainOf(name);
    };
    recipe.picture = thePictures->get(element.string("picture"));
    recipe.rate = element.number("rate").value_or(0);
    recipe.burst = static_cast<int>(element.number("burst").value_or(0));
    // Stays empty when absent, which keeps "no duration given" apart from a duration of 0.
    recipe.duration = element.number("duration");
    range("life", recipe.life);
    range("angle", recipe.angle);
    range("speed", recipe.speed);
    range("spin", recipe.spin);
    range("start-size", recipe.size);
    const Vec2 area = element.pair("area").value_or(Vec2{});
    recipe.area = {area.x, area.y};
    recipe.gravity = element.pair("gravity").value_or(Vec2{});
    keys("grow", recipe.grow);
    keys("fade", recipe.fade);
    recipe.colors = element.colors("colors");
    recipe.additive = isAdditive(element);
    recipe.trail = element.flag("trail").value_or(false);
    return recipe;
}

// With a "src" the recipe comes wholly from that file, and recipe attributes on the element itself
// are not read. Without one the element is the recipe.
Node* makeParticles(Element element, Vec2) {
    const auto path = element.string("src");
    return path.empty() ? create<Particles>(readRecipe(element)) : loadParticles(path);
}

// A maker gets the anchor because texts take their alignment from it; the others ignore it.
struct Kind {
    std::string_view tag;
    Node* (*make)(Element, Vec2 anchor);
    // Whether the size comes from the content. readAnchor then anchors the node at its pinned
    // edge, and a copy keeps the size it works out for itself.
    bool grows = false;
};

// A new tag needs a row here, and also a place in linesUpChildren in Layout.cpp if it arranges its
// children. "include" has no row because build handles it before it asks for a widget. The lambdas
// capture nothing, so they convert to plain function pointers.
constexpr Kind KINDS[] = {
    {"node", [](Element, Vec2) -> Node* { return create<Placed<Node>>(); }},
    {"panel", [](Element element, Vec2) -> Node* { return withBackground(create<Panel>(), element); }},
    {"image", [](Element element, Vec2) -> Node* { return withPicture(create<ImageView>(), element); }},
    {"sprite", [](Element element, Vec2) -> Node* { return withPicture(create<Placed<Sprite>>(), element); }},
    {"text", makeText, true},
    {"rich", makeRichText, true},
    {"digits", makeDigits, true},
    {"row", makeStack<Stack::Flow::Row>, true},
    {"column", makeStack<Stack::Flow::Column>, true},
    {"grid", makeStack<Stack::Flow::Grid>, true},
    {"button", makeButton},
    {"checkbox", makeCheckBox},
    {"progress", [](Element element, Vec2) -> Node* { return makeBar<ProgressBar>(element); }},
    {"slider", makeSlider},
    {"edit", makeEditBox},
    {"scroll", [](Element element, Vec2) -> Node* { return makeScrolling<ScrollView>(element); }},
    {"list", makeList},
    {"pages", [](Element element, Vec2) -> Node* { return makeScrolling<PageView>(element); }},
    {"table", [](Element element, Vec2) -> Node* { return makeScrolling<TableView>(element); }},
    {"web", [](Element element, Vec2) -> Node* { return makeScrolling<WebView>(element); }},
    {"clip", makeClip},
    {"particles", makeParticles},
};

const Kind* kindOf(std::string_view tag) {
    const auto* kind = std::ranges::find(KINDS, tag, &Kind::tag);
    // Points into the constant table, so the result may be kept. Null means an unknown tag.
    return kind == std::end(KINDS) ? nullptr : kind;
}

}  // namespace

Node* makeLayoutWidget(const LayoutElement& element, Vec2 anchor) {
    const Kind* kind = kindOf(element.tag);
    if (!kind) {
        element.complain("unknown element");
        // A plain node takes the place of the unknown element, so its children are still built and
        // placed.
        return create<Placed<Node>>();
    }
    Node* node = kind->make(element, anchor);
    // Touch, zoom and the like are read only for a Widget. On any other node they stay unread and
    // are reported if the element itself gave them.
    if (auto* widget = dynamic_cast<Widget*>(node)) {
        // The default is the kind's own setting, so a button and a panel may differ. The three
        // below have the same default for every widget.
        widget->setTouchEnabled(element.flag("touch").value_or(widget->isTouchEnabled()));
        widget->setEnabled(element.flag("enabled").value_or(true));
        widget->setZoomScale(element.number("zoom").value_or(0));
        widget->setClickSound(element.flag("sound").value_or(false));
    }
    return node;
}

// False for an unknown tag and for "include", which has no row in the table.
bool growsWithContent(std::string_view tag) {
    const Kind* kind = kindOf(tag);
    return kind && kind->grows;
}

// The root of the file is itself the recipe. Never null: a file that cannot be had gives particles
// with a default recipe.
Particles* loadParticles(std::string_view path) {
    const auto file = theLayouts->get(path);
    if (!file) return create<Particles>();
    auto* particles = create<Particles>(readRecipe(file->root));
    // No node is built from this root by buildChildren, so its unread attributes are reported
    // here, after readRecipe has taken its own.
    file->root.complainOfUnknown();
    return particles;
}

}  // namespace qx
