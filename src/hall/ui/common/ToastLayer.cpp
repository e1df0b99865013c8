#include "hall/ui/common/ToastLayer.h"

#include "base/Text.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "hall/config/HallUIDefine.h"
#include "hall/mgrs/HallDataMgr.h"
#include "hall/ui/base/DialogBase.h"

namespace qx {

namespace {

constexpr const char* HOLDER = "ui/toast_layer.csb";
constexpr const char* CARD = "toast_card";
constexpr const char* CARD_ON_PAPER = "toast_card_on_paper";
constexpr const char* BACKGROUND = "images/Common3/img_exit_hosting.png";
constexpr Insets BACKGROUND_INSETS{30, 26, 30, 26};
constexpr float FONT_SIZE = 28;
constexpr float CODE_FONT_SIZE = 27;
constexpr float LINE_HEIGHT = 30;
constexpr float WIDTH_SHARE = 0.6f;
constexpr Size MARGIN{100, 45};
constexpr float WRAP_MARGIN = 48;
constexpr float TOP_CLEARANCE = 122;  // under the top bar of the lobby and the table
constexpr float PANEL_GAP = 8;
constexpr float TITLE_BAND = 82;  // a dialog's paper begins this far under its top
constexpr float SLIDE_IN = 40;
constexpr float TOUCHING_GAP = 12;  // a picture this near the panel belongs to it
constexpr float TOUCHING = 2;       // boxes that share no more than this only touch
constexpr float GLIDE_RATE = 10;    // a share of the way to a new resting place a second
constexpr double SLIDE_IN_SECONDS = 0.5;
constexpr double SLIDE_OUT_SECONDS = 0.6;
constexpr double HURRIED_FADE_SECONDS = 0.15;
constexpr std::size_t SHORTEST_CODE = 4;

// The text of the toast on screen, so that the same text is not shown twice at once.
struct ShownToast {
    std::optional<std::string> toastMsg;
};

std::optional<std::string>& toastMsg() { return theHallDataMgr->perLogin<ShownToast>().toastMsg; }

// The message with its first error code, such as "(80510)", in grey as the message writes it; nothing when it has
// none.
std::optional<std::string> markCode(std::string_view message) {
    for (auto open = message.find('('); open != message.npos; open = message.find('(', open + 1)) {
        const auto close = message.find_first_not_of("0123456789", open + 1);
        if (close == message.npos || message[close] != ')' || close - open <= SHORTEST_CODE) continue;
        return format("{}<font color='#B7B7B7'>{}</font>{}", text::escapeMarkup(message.substr(0, open)),
                      message.substr(open, close - open + 1), text::escapeMarkup(message.substr(close + 1)));
    }
    return {};
}

Widget* makeLabel(std::string_view message, TextStyle style) {
    const auto markup = markCode(message);
    if (!markup) return create<Text>(message, style);
    style.size = CODE_FONT_SIZE;
    auto* label = create<RichText>(*markup, style);
    label->setAlign(TextAlign::Center);
    return label;
}

// On a scene that is about to be replaced nobody would see it.
Scene* toastScene() { return theDirector->nextScene() ? theDirector->nextScene() : theDirector->runningScene(); }

// What a toast on a dialog's paper must leave readable: what the player types, which the toast often speaks of, and
// the faces of the people that the page shows.
bool keptReadable(const Node* node) {
    if (dynamic_cast<const EditBox*>(node)) return true;
    const std::string* picture = nullptr;
    if (const auto* image = dynamic_cast<const ImageView*>(node)) picture = &image->pictureName();
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) picture = &sprite->pictureName();
    return picture && (picture->find("images/Face/") != std::string::npos ||
                       picture->find("/faces/") != std::string::npos);
}

// A button that the player may press: one that is on, in a holder that is on too. A toast lying on it would hide
// what the player is about to press, such as a card's 领取 or its price.
bool isLiveButton(const Node* node, bool inert) {
    const auto* button = dynamic_cast<const Button*>(node);
    return button && !inert && button->isEnabled();
}

// A title, a heading or the line under it, a bar's label or a banner's words: a text of the paper that no list holds.
// What a list holds scrolls under the toast and may be covered a moment.
bool isFixedText(const Node* node, bool inList) {
    return !inList && (dynamic_cast<const Text*>(node) || dynamic_cast<const RichText*>(node)) &&
           !node->displayedText().empty() && node->displayedText() != " ";
}

// What the dialog shows short of the whole screen in the column of the middle that the toast takes: its largest
// picture, its panel, with every picture that touches it, such as a reward's ribbon standing on its band or a title
// hanging over its frame. A close button on a corner stands beside the toast, not under it. The room above and below
// the panel ends at the dialog's other pictures there, such as a page's title bar. What must stay readable in that
// column is taken where it shows, inside the lists that clip it; the titles, bars and banners of the paper too, where
// the paper leaves room clear of them.
struct PanelRoom {
    Rect panel;
    float ceiling = 0;
    float floor = 0;
    std::vector<Rect> readable;
    std::vector<Rect> fixed;
    std::vector<Rect> buttons;
};

std::optional<PanelRoom> panelExtent(const Node* dialog, float toastWidth) {
    const Size screen = theDirector->visibleSize();
    const float left = (screen.width - toastWidth) / 2, right = (screen.width + toastWidth) / 2;
    std::vector<Rect> pictures;
    std::vector<Rect> readable;
    std::vector<Rect> fixed;
    std::vector<Rect> buttons;
    const std::function<void(const Node*, Rect, bool, bool)> visit = [&](const Node* node, Rect clip, bool inList,
                                                                         bool inert) {
        for (const Node* child : node->children()) {
            if (!child->isVisible()) continue;
            const auto* widget = dynamic_cast<const Widget*>(child);
            const bool childInert = inert || (widget && !widget->isEnabled());
            const Rect box = child->worldBox();
            const bool inColumn = box.x < right && box.right() > left;
            // A backdrop or the rays behind a celebration stand as high as the screen; a panel never does.
            if (dynamic_cast<const ImageView*>(child) && box.width > 0 && box.height > 0 &&
                box.height < screen.height && inColumn)
                pictures.push_back(box);
            if (inColumn && keptReadable(child))
                if (const Rect seen = box.intersection(clip); !seen.empty()) readable.push_back(seen);
            // The card's soft rim may reach over the end of a column's heading beside it.
            const bool underCard =
                box.x < right - BACKGROUND_INSETS.right && box.right() > left + BACKGROUND_INSETS.left;
            if (underCard && isFixedText(child, inList))
                if (const Rect seen = box.intersection(clip); !seen.empty()) fixed.push_back(seen);
            if (inColumn && isLiveButton(child, childInert))
                if (const Rect seen = box.intersection(clip); !seen.empty()) buttons.push_back(seen);
            visit(child, child->clipsChildren() ? clip.intersection(box) : clip,
                  inList || dynamic_cast<const ScrollView*>(child), childInert);
        }
    };
    visit(dialog, Rect{{}, screen}, false, false);
    const auto largest = std::ranges::max_element(pictures, {}, [](const Rect& box) { return box.width * box.height; });
    if (largest == pictures.end()) return {};
    Rect extent = *largest;
    for (bool grew = true; grew;) {
        grew = false;
        for (const Rect& box : pictures) {
            if (!extent.grown(TOUCHING_GAP).intersects(box)) continue;
            const float x = std::min(extent.x, box.x), y = std::min(extent.y, box.y);
            const Rect both{x, y, std::max(extent.right(), box.right()) - x, std::max(extent.top(), box.top()) - y};
            grew = grew || both != extent;
            extent = both;
        }
    }
    PanelRoom room{extent, screen.height, 0, std::move(readable), std::move(fixed), std::move(buttons)};
    for (const Rect& box : pictures) {
        if (box.y >= extent.top()) room.ceiling = std::min(room.ceiling, box.y);
        if (box.top() <= extent.y) room.floor = std::max(room.floor, box.top());
    }
    return room;
}

// From the top of the paper down, the first place where the card covers nothing that must stay readable, no button
// that may be pressed, nor a title, a bar or a banner; failing that, the first clear of what must stay readable and of
// the buttons; then the first clear of what must stay readable; the top when there is none above the paper's foot. What must stay readable keeps a gap from the card; a title only may not lie under it, and the card
// may touch its box, as a heading's line beside the top of the paper.
struct Obstacle {
    Rect box;
    float gap;
};

std::optional<float> paperTop(const PanelRoom& room, const std::vector<Obstacle>& obstacles, float top,
                              float cardHeight) {
    float card = top;
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& [box, gap] : obstacles) {
            if (box.y < room.panel.y || box.top() > room.panel.top()) continue;
            if (box.y >= card + gap || box.top() <= card - cardHeight - gap) continue;
            card = box.y - PANEL_GAP;
            moved = true;
        }
    }
    if (card - cardHeight >= room.panel.y + PANEL_GAP) return card;
    return {};
}

float paperTop(const PanelRoom& room, float top, float cardHeight) {
    std::vector<Obstacle> readable;
    for (const Rect& box : room.readable) readable.push_back({box, PANEL_GAP});
    std::vector<Obstacle> pressable = readable;
    for (const Rect& box : room.buttons) pressable.push_back({box, PANEL_GAP});
    std::vector<Obstacle> all = pressable;
    for (const Rect& box : room.fixed) all.push_back({box, -TOUCHING});
    for (const auto* obstacles : {&all, &pressable})
        if (const auto clear = paperTop(room, *obstacles, top, cardHeight)) return *clear;
    return paperTop(room, readable, top, cardHeight).value_or(top);
}

// The topmost dialog on the scene, whose panel and title a toast must keep clear of: a dialog opened within another,
// as the rewards that a sign-in or a quest pays, lies over the one that holds it.
const ModalLayer* topDialog(const Node* holder) {
    const auto& children = holder->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto* dialog = dynamic_cast<const ModalLayer*>(*it);
        if (!dialog || !dialog->isVisible() || dialog->isClosing()) continue;
        const ModalLayer* within = topDialog(dialog);
        return within ? within : dialog;
    }
    return nullptr;
}

// Under the top bar; over a dialog, in the room above or below its panel, or else on its paper under its title, over
// what the paper holds but clear of what the player types and of faces. A page's paper has its title in the bar above
// it, so there the toast lies from the paper's top down.
ToastLayer::Rest restOver(const std::optional<PanelRoom>& room, float cardHeight) {
    const float top = theDirector->visibleSize().height;
    const float underBar = top - TOP_CLEARANCE - cardHeight / 2;
    if (!room || underBar - cardHeight / 2 >= room->panel.top()) return {underBar};
    const Rect& panel = room->panel;
    const float needed = cardHeight + 2 * PANEL_GAP;
    if (room->ceiling - panel.top() >= needed) return {(room->ceiling + panel.top()) / 2};
    if (panel.y - room->floor >= needed) return {(panel.y + room->floor) / 2};
    const float title = room->ceiling < top ? 0 : TITLE_BAND;
    return {paperTop(*room, panel.top() - title - PANEL_GAP, cardHeight) - cardHeight / 2, true};
}

}  // namespace

void ToastLayer::show(std::string_view text, double seconds) {
    if (text.empty() || toastMsg() == text) return;
    toastMsg() = text;
    Scene* scene = toastScene();
    // Toasts rest in one place: a new one sends the one still shown away, so that two never lie on one another.
    for (Node* shown : scene->children())
        if (auto* toast = dynamic_cast<ToastLayer*>(shown)) toast->hurry();
    scene->addChild(create<ToastLayer>(text, seconds), HallUIDefine::ZORDER_TOPEST);
}

void ToastLayer::onCreate() {
    setName("ToastLayer");
    _holder = loadLayout(HOLDER);
    addChild(_holder);
    buildCard(false);
    const Rest rest = restingPlace();
    if (rest.onPaper) buildCard(true);
    setPosition(theDirector->center().x, rest.y);
    slide();
}

// On a dialog's paper the card says that it lies over what the paper holds; elsewhere it keeps clear of it.
void ToastLayer::buildCard(bool onPaper) {
    _onPaper = onPaper;
    for (const char* name : {CARD, CARD_ON_PAPER}) seek(_holder, name)->removeAllChildren();
    TextStyle style{.size = FONT_SIZE, .color = HallUIDefine::Color::BROWN_COLOR_3};
    const float limit = WIDTH_SHARE * theDirector->visibleSize().width;
    const float lineWidth = TextBlock(_text, style).size().width;
    const bool wraps = lineWidth >= limit;
    if (wraps) style.lineSpacing = LINE_HEIGHT / FONT_SIZE;

    Widget* label = makeLabel(_text, style);
    if (wraps) label->setFixedSize(limit - WRAP_MARGIN, {});
    const Size area{wraps ? limit : lineWidth + MARGIN.width, label->contentSize().height};
    label->setName("toast_text");
    _card = {area.width, area.height + MARGIN.height};
    label->setPosition(_card.width / 2, _card.height / 2);

    auto* background = seek(_holder, onPaper ? CARD_ON_PAPER : CARD)->add<Sprite>(BACKGROUND);
    background->setName("toast_bg");
    background->setInsets(BACKGROUND_INSETS);
    background->setContentSize(_card);
    background->addChild(label);
}

// Down from a little higher while it fades in, and back up as it fades out; it stays whole on the screen. While it
// rests it stands still, clear of the panel of the dialog on top, which may open or close meanwhile: a reward that
// follows a payment's toast brings its ribbon up to where the toast stands.
void ToastLayer::slide() {
    setOpacity(0);
    const Vec2 way{0, SLIDE_IN};
    _holder->setPosition(way);
    _holder->runAction(act::moveBy(SLIDE_IN_SECONDS, -way));
    runAction(act::fadeIn(SLIDE_IN_SECONDS));
    every(0, [this](double seconds) { keepClear(seconds); });
    after(SLIDE_IN_SECONDS + _seconds, [this, way] {
        _holder->runAction(act::moveBy(SLIDE_OUT_SECONDS, way));
        runAction(act::sequence({act::fadeOut(SLIDE_OUT_SECONDS), act::removeSelf()}));
    });
}

ToastLayer::Rest ToastLayer::restingPlace() const {
    const ModalLayer* dialog = topDialog(toastScene());
    return restOver(dialog ? panelExtent(dialog, _card.width) : std::nullopt, _card.height);
}

void ToastLayer::keepClear(double seconds) {
    const ModalLayer* dialog = topDialog(toastScene());
    if (dialog && dialog->isPoppingIn()) return;  // its panel has not grown to its size yet
    const Rest rest = restingPlace();
    if (rest.onPaper != _onPaper) buildCard(rest.onPaper);
    const float y = position().y;
    if (y == rest.y) return;
    const float step = (rest.y - y) * static_cast<float>(std::min(1.0, seconds * GLIDE_RATE));
    setPositionY(std::abs(rest.y - y) < 1 ? rest.y : y + step);
}

void ToastLayer::hurry() {
    cancelTimers();
    stopAllActions();
    _holder->stopAllActions();
    runAction(act::sequence({act::fadeOut(HURRIED_FADE_SECONDS), act::removeSelf()}));
}

// Also reached when the toast goes with its scene, which must not keep its text from being shown again; a toast sent
// away by a newer one leaves the newer one's text in place.
void ToastLayer::onCleanup() {
    if (theHallDataMgr && toastMsg() == _text) toastMsg().reset();
}

void ToastLayer::onScreenResized() { setPositionX(theDirector->center().x); }

}  // namespace qx
