/*
 * Paints one of three looks, disabled, pressed or normal, and centres the title over it. measure
 * fits the title into _titleBlock and draw uses that block, so the setters that affect the fitting
 * call refresh, while those that only affect painting call invalidate.
 */
#include "engine/ui/Button.h"

#include "base/Text.h"
#include "engine/ui/Text.h"

namespace qx {

namespace {

constexpr Color PRESSED_TINT = Color::hex(0xDCDCDC);
constexpr Color DISABLED_OUTLINE = Color::hex(0x5C6270);
constexpr float TITLE_SHARE = 0.88f;  // of the button's width

}  // namespace

Button::Button(std::string_view picture) : ImageView(picture) { setTouchEnabled(true); }

void Button::setPressedPicture(std::string_view name) {
    _pressedPicture = thePictures->get(name);
    invalidate();
}

void Button::setDisabledPicture(std::string_view name) {
    _disabledPicture = thePictures->get(name);
    invalidate();
}

void Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    setPicture(normal);
    setPressedPicture(pressed);
    setDisabledPicture(disabled);
}

void Button::setTitle(std::string_view title) {
    _title = title;
    refresh();
}

void Button::setTitleStyle(const TextStyle& style) {
    _titleStyle = style;
    refresh();
}

void Button::setTitleOffset(Vec2 offset) {
    _titleOffset = offset;
    invalidate();
}

void Button::setDisabledTitleColors(std::optional<Color> color, std::optional<Color> outline) {
    _disabledColor = color;
    _disabledOutline = outline;
    invalidate();
}

// A button without a picture is as large as its title.
Size Button::measure() {
    const Size natural = ImageView::measure();
    std::optional<float> room = fixedWidth();
    // On a picture 200 wide the title gets 176. Without a picture only a fixed width limits it,
    // and with neither it has no limit.
    if (picture()) room = room.value_or(natural.width) * TITLE_SHARE;
    _titleBlock = _title.empty() ? TextBlock() : fitText(_title, _titleStyle, room, {}, Overflow::Shrink);
    return picture() ? natural : _titleBlock.size();
}

TextStyle Button::disabledTitleStyle() const {
    constexpr float ADDED_OUTLINE_WIDTH = 2;
    // Starts from the fitted block's style and not from _titleStyle, so that what the fitting
    // settled on is kept.
    TextStyle style = _titleBlock.style();
    if (_disabledColor) {
        style.color = *_disabledColor;
        style.bottomColor.reset();
    }
    // A colour alone would not show on a title without an outline, so the outline gets a width
    // too.
    if (_disabledOutline && style.outlineWidth == 0) style.outlineWidth = ADDED_OUTLINE_WIDTH;
    style.outlineColor = _disabledOutline.value_or(_disabledPicture ? style.outlineColor : DISABLED_OUTLINE);
    return style;
}

void Button::draw(Canvas& canvas) {
    // Being disabled wins over being pressed. With neither picture set, the empty one goes to
    // paint, which then draws nothing.
    if (!isBright())
        paint(canvas, _disabledPicture || !picture() ? _disabledPicture : picture().greyed());
    else if (isPressed() && _pressedPicture)
        paint(canvas, _pressedPicture);
    else
        paint(canvas, picture(), isPressed() ? PRESSED_TINT : WHITE);

    if (_title.empty()) return;
    // Measured from the normal title's block, so the title keeps its place when the button is
    // disabled.
    const Rect box{contentSize().center() - _titleBlock.size().center() + _titleOffset, _titleBlock.size()};
    if (isBright())
        canvas.drawText(_titleBlock, box, TextAlign::Center);
    else
        canvas.drawText(TextBlock(_title, disabledTitleStyle()), box, TextAlign::Center);
}

}  // namespace qx
