/*
 * Edits a line or a block of text with a caret. _text holds what is entered and _composition what
 * an input method has not finished; shownText joins them at the caret, and layOutLines splits the
 * result into _lines, which drawing, clicks and scrolling all read. Input changes the text first
 * and then calls refresh, and only changed reports Changed. The caret stays between 0 and the
 * length of _text, and it counts characters, not bytes.
 */
#include "engine/ui/EditBox.h"

#include "base/Text.h"
#include "engine/Canvas.h"
#include "engine/Desktop.h"
#include "engine/Input.h"
#include "engine/ui/Text.h"

namespace qx {

namespace {

constexpr double BLINK_SECONDS = 0.5;
constexpr float CARET_WIDTH = 2;
constexpr char32_t MASK = U'●';
constexpr char32_t DELETE_CODE = 0x7F;

bool isDigit(char32_t character) { return character >= U'0' && character <= U'9'; }

}  // namespace

std::string EditBox::text() const { return utf8::encode(_text); }

void EditBox::setText(std::string_view text) {
    _text = utf8::decode(text);
    if (_maxLength > 0) _text = _text.substr(0, _maxLength);
    _composition.clear();
    _caret = _text.size();
    refresh();
}

void EditBox::setPlaceholder(std::string_view placeholder) {
    _placeholder = placeholder;
    invalidate();
}

void EditBox::setPlaceholderColor(Color color) {
    _placeholderColor = color;
    invalidate();
}

void EditBox::setStyle(const TextStyle& style) {
    _style = style;
    refresh();
}

void EditBox::setAlign(TextAlign align) {
    _align = align;
    refresh();
}

void EditBox::setPadding(float padding) {
    _padding = padding;
    refresh();
}

void EditBox::setMaxLength(int characters) {
    _maxLength = characters;
    // Going through setText cuts the present text at once, and also moves the caret to the end and
    // drops an unfinished composition.
    setText(text());
}

void EditBox::setInputMode(InputMode mode) {
    _mode = mode;
    refresh();
}

void EditBox::setPassword(bool password) {
    _password = password;
    refresh();
}

bool EditBox::isEditing() const { return theInput->focus() == this; }

void EditBox::beginEditing() {
    if (isEditing()) return;
    // Focus comes before refresh, because layOutLines scrolls to the caret only while isEditing is
    // true.
    theInput->setFocus(this);
    _caret = _text.size();
    _caretLit = true;
    // The blink also serves as a watch: a box that is hidden or stops taking touches gives up the
    // keyboard at the next tick. onFocusLost cancels the timer.
    _blinkTimer = every(BLINK_SECONDS, [this] {
        _caretLit = !_caretLit;
        invalidate();
        if (!isShown() || !acceptsTouches()) endEditing();
    });
    refresh();
    _editHandler(EditEvent::Began);
}

void EditBox::endEditing() {
    // Only lets go of the focus; the tidying and the closing events are in onFocusLost.
    if (isEditing()) theInput->setFocus(nullptr);
}

void EditBox::onFocusLost() {
    cancel(_blinkTimer);
    _composition.clear();
    _caretLit = false;
    _caret = 0;
    refresh();
    _editHandler(EditEvent::Ended);
    // The handler may have done away with this box during Ended, so that is checked before the
    // second call.
    if (isAlive()) _editHandler(EditEvent::Return);
}

bool EditBox::handleTouch(const Touch& touch) {
    // Stored before the touch is passed on, since onClicked is given no position.
    _touchedAt = convertToNodeSpace(touch.location);
    return Panel::handleTouch(touch);
}

// The first click puts the caret at the end, ready to go on typing; later ones put it where they land.
void EditBox::onClicked() {
    if (!isEditing()) return beginEditing();
    // Line positions count the composition's characters too, so they match _text only when there
    // is none. _scroll is added because drawing subtracts it.
    if (_composition.empty()) _caret = std::min(indexAt(_touchedAt + _scroll), _text.size());
    _caretLit = true;
    refresh();
}

bool EditBox::accepts(char32_t character) const {
    switch (_mode) {
    case InputMode::Digits: return isDigit(character);
    case InputMode::Phone: return isDigit(character) || std::u32string_view(U"+-*#").find(character) != _text.npos;
    default:
        return (character >= U' ' && character != DELETE_CODE) || (character == U'\n' && _mode == InputMode::Multiline);
    }
}

// Takes typing, pasting and the line feed of a multiline Return alike. Refused characters do not
// use up the limit: with a limit of 5 and "abc" entered, pasting "1234" adds "12".
void EditBox::onTextInput(std::string_view typed) {
    const std::size_t before = _text.size();
    _composition.clear();
    for (char32_t character : utf8::decode(typed)) {
        if (_maxLength > 0 && std::ssize(_text) >= _maxLength) break;
        if (!accepts(character)) continue;
        // Looks at the text as it grows, so a pasted "ab cd" becomes "Ab Cd".
        const bool startsWord = _caret == 0 || _text[_caret - 1] == U' ';
        if (_capitalizeWords && startsWord && character >= U'a' && character <= U'z') character -= U'a' - U'A';
        _text.insert(_caret++, 1, character);
    }
    if (_text.size() != before)
        changed();
    else
        refresh();
}

void EditBox::onTextComposition(std::string_view unfinished) {
    _composition = utf8::decode(unfinished);
    refresh();
}

void EditBox::onKey(Key key) {
    if (!_composition.empty()) return;  // the keys are the input method's
    switch (key) {
    // The caret steps back first, so that it ends up where the erased character stood.
    case Key::Backspace: return _caret > 0 ? erase(--_caret) : void();
    case Key::Delete: return _caret < _text.size() ? erase(_caret) : void();
    case Key::Paste: return onTextInput(theDesktop->clipboard());
    case Key::Return: return _mode == InputMode::Multiline ? onTextInput("\n") : endEditing();
    case Key::Tab: return endEditing();
    case Key::Left: _caret -= _caret > 0; break;
    case Key::Right: _caret += _caret < _text.size(); break;
    case Key::Home: _caret = 0; break;
    case Key::End: _caret = _text.size(); break;
    }
    _caretLit = true;
    refresh();
}

void EditBox::erase(std::size_t index) {
    _text.erase(index, 1);
    changed();
}

void EditBox::changed() {
    _caretLit = true;
    refresh();
    _editHandler(EditEvent::Changed);
}

std::u32string EditBox::shownText() const {
    // One dot for each character, so caret positions hold for the masked text as well.
    if (_password) return std::u32string(_text.size() + _composition.size(), MASK);
    return std::u32string(_text).insert(_caret, _composition);
}

std::string EditBox::displayedText() const {
    return _text.empty() && _composition.empty() ? _placeholder : utf8::encode(shownText());
}

Size EditBox::measure() {
    constexpr float NATURAL_CHARACTERS = 10;
    const Size natural{_style.size * NATURAL_CHARACTERS + 2 * _padding, _style.lineHeight() + _padding};
    // Lines are laid out here for the size the box will have, fixed sides taking the place of the
    // natural ones.
    layOutLines({fixedWidth().value_or(natural.width), fixedHeight().value_or(natural.height)});
    return natural;
}

void EditBox::layOutLines(Size size) {
    const bool wraps = _mode == InputMode::Multiline;
    const float lineHeight = _style.lineHeight();
    // A single line is centred: in a height of 60 a line of 24 leaves a margin of 18 above and
    // below.
    const float margin = wraps ? _padding / 2 : (size.height - lineHeight) / 2;
    _area = {_padding, margin, size.width - 2 * _padding, size.height - 2 * margin};

    const std::u32string shown = shownText();
    _lines.clear();
    // Adds a line before testing for the end, so even an empty text has one, which front() and
    // pointAt rely on.
    for (std::size_t first = 0;;) {
        const auto rest = std::u32string_view(shown).substr(first);
        const std::size_t count = !wraps || rest.empty()  ? rest.size()
                                  : rest.front() == U'\n' ? 0
                                                          : fitLine(rest, _style, _area.width);
        const float spare = std::max(_area.width - textWidth(rest.substr(0, count), _style), 0.f);
        const float below = lineHeight * static_cast<float>(_lines.size() + 1);
        // The alignment's value counts halves of the spare width: at 1, a line with 40 to spare
        // starts 20 in.
        _lines.push_back({first,
                          std::u32string(rest.substr(0, count)),
                          {_area.x + spare * static_cast<float>(_align) / 2, _area.top() - below}});
        if (count == rest.size()) break;
        // A line feed belongs to no line's text. A text of just one gives two empty lines,
        // starting at 0 and 1.
        first += count + (rest[count] == U'\n');
    }

    const Vec2 caret = isEditing() ? pointAt(_caret + _composition.size()) : _lines.front().corner;
    // Scrolls just far enough to reach the caret: with the right edge at 208 and the caret at 230,
    // x is 22. y is 0 or negative, as later lines lie lower.
    _scroll = {std::max(caret.x - _area.right(), 0.f), std::min(caret.y - _area.y, 0.f)};
}

Vec2 EditBox::pointAt(std::size_t index) const {
    // Finds the last line that starts at or before the index. With lines starting at 0 and 12,
    // index 12 is the start of the second.
    const Line& line = *std::prev(std::ranges::upper_bound(_lines, index, {}, &Line::first));
    return line.corner + Vec2{textWidth(std::u32string_view(line.text).substr(0, index - line.first), _style), 0};
}

std::size_t EditBox::indexAt(Vec2 local) const {
    // Lines run from top to bottom, so the first whose bottom is not above the point is the one;
    // below them all, the last is taken.
    const auto under = std::ranges::find_if(_lines, [&](const Line& line) { return line.corner.y <= local.y; });
    const Line& line = under == _lines.end() ? _lines.back() : *under;
    float x = line.corner.x;
    std::size_t count = 0;
    for (; count < line.text.size(); ++count) {
        const float width = textWidth(std::u32string_view(line.text).substr(count, 1), _style);
        // The nearer side of a character wins: with characters 10 wide, a point at 14 gives
        // position 1 and one at 16 gives 2.
        if (local.x < x + width / 2) break;
        x += width;
    }
    return line.first + count;
}

void EditBox::draw(Canvas& canvas) {
    Panel::draw(canvas);
    if (_lines.empty()) return;
    if (_text.empty() && _composition.empty()) {
        TextStyle style = _style;
        style.color = _placeholderColor;
        const bool wraps = _mode == InputMode::Multiline;
        const TextBlock block =
            fitText(_placeholder, style, _area.width, {}, wraps ? Overflow::Wrap : Overflow::Shrink);
        const float lift = wraps ? 0 : (_area.height - block.size().height) / 2;
        canvas.drawText(block, {_area.origin() - Vec2{0, lift}, _area.size()}, _align);
    }
    // Scrolling can put the caret's left side right on the area's edge, so the clip leaves room
    // for its width.
    canvas.clipped(_area.grown(CARET_WIDTH), [&] { drawLines(canvas); });
}

void EditBox::drawLines(Canvas& canvas) const {
    const float lineHeight = _style.lineHeight();
    for (const Line& line : _lines) {
        const TextBlock block(utf8::encode(line.text), _style);
        canvas.drawText(block, {line.corner - _scroll, {block.size().width, lineHeight}});
    }
    const Vec2 caret = pointAt(_caret + _composition.size()) - _scroll;
    // Underlines the composition, but only when it starts and ends on the same line.
    if (const Vec2 start = pointAt(_caret) - _scroll; start != caret && start.y == caret.y)
        canvas.drawLine(start, caret, CARET_WIDTH, _style.color);
    if (_caretLit)
        canvas.fillRect({caret + Vec2{0, (lineHeight - _style.size) / 2}, {CARET_WIDTH, _style.size}}, _style.color);
}

}  // namespace qx
