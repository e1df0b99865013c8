#include "hall/ui/common/ToastLayer.h"

#include "base/Text.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "hall/config/HallUIDefine.h"
#include "hall/mgrs/HallDataMgr.h"

namespace qx {

namespace {

constexpr const char* BACKGROUND = "images/Common3/img_exit_hosting.png";
// The stretchable middle of the background: x 80, y 10 from its top left, 10 by 5.
constexpr Rect BACKGROUND_CENTRE{80, 10, 10, 5};
constexpr float FONT_SIZE = 28;
constexpr float CODE_FONT_SIZE = 27;
constexpr float LINE_HEIGHT = 30;
constexpr float WIDTH_SHARE = 0.6f;
constexpr float SIDE_ROOM = 100;      // the box is this much wider than a text of one line
constexpr float FRAME_ROOM = 45;      // the box is this much taller than the text
constexpr float TEXT_RAISE = 20;      // the text's middle stands this much above the middle of its height
constexpr float CODE_SIDE_ROOM = 20;  // the coded text's box is this much wider than its one line
constexpr float DROP = 1.6f;          // the toast comes down this many times its text's height
constexpr double SLIDE_IN_SECONDS = 0.5;
constexpr double SLIDE_OUT_SECONDS = 0.6;
constexpr std::size_t SHORTEST_CODE = 4;

// The text of the toast started last, so that the same text is not shown twice at once.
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

Insets insetsOf(Size picture) {
    return {BACKGROUND_CENTRE.x, BACKGROUND_CENTRE.y, picture.width - BACKGROUND_CENTRE.right(),
            picture.height - BACKGROUND_CENTRE.y - BACKGROUND_CENTRE.height};
}

// On a scene that is about to be replaced nobody would see it.
Scene* toastScene() { return theDirector->nextScene() ? theDirector->nextScene() : theDirector->runningScene(); }

}  // namespace

void ToastLayer::show(std::string_view text, double seconds) {
    if (text.empty() || toastMsg() == text) return;
    toastMsg() = text;
    toastScene()->addChild(create<ToastLayer>(text, seconds), HallUIDefine::ZORDER_TOPEST);
}

// It starts just above the top edge, comes down, rests and goes back up; its end lets any text be shown again.
void ToastLayer::onCreate() {
    setName("ToastLayer");
    build();
    const Size screen = theDirector->visibleSize();
    setPosition(screen.width / 2, screen.height + _textHeight);
    const Vec2 drop{0, -DROP * _textHeight};
    runAction(act::sequence({act::moveBy(SLIDE_IN_SECONDS, drop), act::delay(_seconds),
                             act::moveBy(SLIDE_OUT_SECONDS, -drop), act::call(this, [] { toastMsg().reset(); }),
                             act::removeSelf()}));
}

void ToastLayer::build() {
    TextStyle style{.size = FONT_SIZE, .color = HallUIDefine::Color::BROWN_COLOR_3};
    const float limit = WIDTH_SHARE * theDirector->visibleSize().width;
    const Size line = TextBlock(_text, style).size();
    const bool wraps = line.width >= limit;
    const float boxWidth = wraps ? limit : line.width + SIDE_ROOM;
    _textHeight = wraps ? std::ceil(line.width / limit) * LINE_HEIGHT : line.height;
    if (wraps) style.lineSpacing = LINE_HEIGHT / FONT_SIZE;

    auto* label = create<Text>(_text, style);
    label->setName("toast_text");
    label->setContentSize({boxWidth, _textHeight});
    const Vec2 textCentre{boxWidth / 2, _textHeight / 2 + TEXT_RAISE};
    label->setPosition(textCentre);

    auto* background = add<Sprite>(BACKGROUND);
    background->setName("toast_bg");
    background->setInsets(insetsOf(background->picture().size()));
    background->setContentSize({boxWidth, _textHeight + FRAME_ROOM});
    background->addChild(label);

    const auto markup = markCode(_text);
    if (!markup) return;
    style.size = CODE_FONT_SIZE;
    style.lineSpacing = TextStyle{}.lineSpacing;
    auto* coded = create<RichText>(*markup, style);
    coded->setName("toast_text");
    coded->setAlign(TextAlign::Center);
    // A line wider than the box wraps within it, rather than run past the frame and out of the window.
    coded->setContentSize({std::min(line.width + CODE_SIDE_ROOM, boxWidth), _textHeight + FRAME_ROOM});
    coded->setPosition(textCentre);
    label->setName("toast_label");
    label->setVisible(false);
    background->addChild(coded);
}

// Also reached when the toast goes with its scene, before its end, which must not keep its text from being shown
// again; a newer toast's text stays remembered.
void ToastLayer::onCleanup() {
    if (theHallDataMgr && toastMsg() == _text) toastMsg().reset();
}

void ToastLayer::onScreenResized() { setPositionX(theDirector->center().x); }

}  // namespace qx
