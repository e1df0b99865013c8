/*
 * Lays a string out into a block by its overflow mode and keeps that block for drawing and for
 * questions about it. measure() builds the block from the fixed width and height, where there are
 * any, and draw(), textBox() and isTextCutOff() read it. New text, style or overflow needs a
 * refresh, while alignment only moves the finished block and needs no more than a repaint.
 */
#include "engine/ui/Text.h"

#include "base/Text.h"
#include "engine/Canvas.h"

namespace qx {

namespace {

constexpr float SMALLEST_SHRINK = 0.5f;
constexpr float ROUNDING = 0.5f;

// The blank above and below the glyphs may stick out of a box.
float leading(const TextStyle& style) { return style.lineHeight() - style.size; }

bool fits(const TextBlock& block, std::optional<float> width, std::optional<float> height) {
    // A limit that is not given is met. With size 20 and line height 26, one line fits a box 20
    // high, as 26 is within 20 + 6 + 0.5.
    return (!width || block.size().width <= *width + ROUNDING) &&
           (!height || block.size().height <= *height + leading(block.style()) + ROUNDING);
}

TextBlock shrunk(std::string_view text, TextStyle style, std::optional<float> width, std::optional<float> height) {
    // Sizes go down by 1 to no less than half: from 20 the last one tried is 10, and its block is
    // returned even if it does not fit.
    const float smallest = style.size * SMALLEST_SHRINK;
    for (;; --style.size) {
        // A box too low for two lines is laid out unwrapped, so that text shrinks to its width
        // instead of breaking. This is asked for each size: a height of 30 means one line at size
        // 20 but allows wrapping from 15 down.
        const bool oneLine = !height || *height < 2 * style.size;
        TextBlock block(text, style, oneLine ? 0 : width.value_or(0));
        if (fits(block, width, height) || style.size - 1 < smallest) return block;
    }
}

TextBlock elided(std::string_view text, const TextStyle& style, float width, std::optional<float> height) {
    const TextBlock whole(text, style, width);
    // A height of 60 with size 20 and line height 26 has room for 66 / 26, so 2 lines; without a
    // height there is one.
    const auto room =
        static_cast<std::size_t>(std::max((height.value_or(0) + leading(style)) / style.lineHeight(), 1.f));
    if (whole.lines().size() <= room) return whole;

    std::u32string kept;
    // Lines before the last are kept with the breaks that wrapping gave them, so the result is
    // laid out without a width.
    for (std::size_t i = 0; i + 1 < room; ++i) kept += whole.lines()[i].text + U'\n';
    // Characters are dropped until the ellipsis fits too; in a very narrow box it stands alone.
    std::u32string last = whole.lines()[room - 1].text;
    while (!last.empty() && textWidth(last + U'…', style) > width) last.pop_back();
    return {utf8::encode(kept + last + U'…'), style};
}

}  // namespace

TextBlock fitText(std::string_view text, const TextStyle& style, std::optional<float> width,
                  std::optional<float> height, Overflow overflow) {
    if (overflow == Overflow::Shrink) return shrunk(text, style, width, height);
    // An ellipsis needs a width to be cut at; without one the text is laid out plainly.
    if (overflow == Overflow::Ellipsis && width) return elided(text, style, *width, height);
    return {text, style, width.value_or(0)};
}

Text::Text(std::string_view text, const TextStyle& style) : _text(text), _style(style) { refresh(); }

void Text::setText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    refresh();
}

void Text::setStyle(const TextStyle& style) {
    _style = style;
    refresh();
}

void Text::setTextColor(Color color) {
    _style.color = color;
    // A bottom colour from the former style would otherwise stay beside the new colour.
    _style.bottomColor.reset();
    refresh();
}

void Text::setAlign(TextAlign align) {
    _align = align;
    invalidate();
}

void Text::setVerticalAlign(Align align) {
    _verticalAlign = align;
    invalidate();
}

void Text::setOverflow(Overflow overflow) {
    _overflow = overflow;
    refresh();
}

bool Text::isTextCutOff() const { return !_text.empty() && !fits(_block, fixedWidth(), fixedHeight()); }

// Of the glyphs, without the line spacing above the first line and below the last.
Rect Text::textBox() const {
    const Size size = contentSize();
    const Size words = _block.size();
    const float spacing = (_style.lineHeight() - _style.size) / 2;
    const float left = (size.width - words.width) * static_cast<float>(_align) / 2;
    const float bottom = (size.height - words.height) * (1 - alignShare(_verticalAlign));
    // Half the line spacing is taken off at the top and the bottom, and the cut with the bounds
    // leaves out glyphs that overflow the widget.
    return Rect{left, bottom + spacing, words.width, std::max(words.height - 2 * spacing, 0.0f)}.intersection(bounds());
}

std::vector<std::u32string> Text::textLines() const {
    std::vector<std::u32string> lines;
    for (const auto& line : _block.lines()) lines.push_back(line.text);
    return lines;
}

Size Text::measure() {
    _block = fitText(_text, _style, fixedWidth(), fixedHeight(), _overflow);
    // At least one line high, so that an empty text keeps its place in a layout.
    return {_block.size().width, std::max(_block.size().height, _style.lineHeight())};
}

void Text::draw(Canvas& canvas) {
    const Size size = contentSize();
    // Negative when the block is taller than the widget: 26 in 20 with a share of 0.5 starts at
    // -3, so the overflow is split evenly.
    const float spare = size.height - _block.size().height;
    canvas.drawText(_block, {0, spare * (1 - alignShare(_verticalAlign)), size.width, _block.size().height}, _align);
}

}  // namespace qx
