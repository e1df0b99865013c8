/*
 * Breaks text into measured lines, adding up the fonts' advances. TextBlock takes one line after
 * another off the front of the text: fitLine() finds how much fits and where it may break, and
 * lineEnd() may shorten that to spare the paragraph a lone last character. breakBetweenItems()
 * works on its own and answers the text with line breaks put in after list marks.
 */
#include "engine/TextBlock.h"

#include "base/Text.h"
#include "engine/sdl/Fonts.h"

#include <algorithm>

namespace qx {

namespace {

constexpr std::u32string_view NEVER_FIRST = U"，。、；：！？）》」』】”’…,.;:!?)%";
constexpr std::u32string_view NEVER_LAST = U"（《「『【“‘(";
// Widths are sums of fractions; a text measured to fit must not wrap by rounding.
constexpr float SLACK = 0.01f;
constexpr std::u32string_view ITEM_ENDS = U"、，：；";

// isalnum() is defined only for small values, so the range is tested first. Only ASCII letters and
// digits hold together as words; Chinese may break between any two characters.
bool isWordCharacter(char32_t character) { return character < 0x80 && std::isalnum(static_cast<int>(character)); }

bool mayBreakBetween(char32_t before, char32_t after) {
    return !(isWordCharacter(before) && isWordCharacter(after)) && NEVER_FIRST.find(after) == NEVER_FIRST.npos &&
           NEVER_LAST.find(before) == NEVER_LAST.npos;
}

bool isChinese(char32_t character) {
    return (character >= 0x4E00 && character <= 0x9FFF) || (character >= 0x3400 && character <= 0x4DBF);
}

// What follows a line of a paragraph is a single Chinese character with at most its punctuation.
bool isLoneCharacter(std::u32string_view rest) {
    rest = rest.substr(0, rest.find(U'\n'));
    if (rest.starts_with(U' ')) rest.remove_prefix(1);
    const auto chinese = std::ranges::count_if(rest, isChinese);
    const auto marks = std::ranges::count_if(rest, [](char32_t c) { return NEVER_FIRST.find(c) != NEVER_FIRST.npos; });
    // front() is reached only when one Chinese character was counted, so `rest` is not empty
    // there.
    return chinese == 1 && isChinese(rest.front()) && static_cast<std::size_t>(chinese + marks) == rest.size();
}

// Where a wrapped line ends: one character earlier where the paragraph would otherwise end on a line of a single
// Chinese character, as a typesetter moves one down to keep it company, provided the line keeps two.
std::size_t lineEnd(std::u32string_view rest, const TextStyle& style, float width) {
    const std::size_t count = fitLine(rest, style, width);
    if (count >= rest.size() || rest[count] == U'\n' || !isLoneCharacter(rest.substr(count))) return count;
    // Five Chinese characters with room for four break as three and two instead of four and one.
    // If no cut leaves at least two on the line, the full line stands.
    for (std::size_t cut = count - 1; cut >= 2; --cut)
        if (mayBreakBetween(rest[cut - 1], rest[cut])) return cut;
    return count;
}

}  // namespace

float textWidth(std::string_view text, const TextStyle& style) { return textWidth(utf8::decode(text), style); }

float textWidth(std::u32string_view text, const TextStyle& style) {
    float ems = 0;
    for (const char32_t character : text) ems += theFonts->advance(style.face, character);
    return ems * style.size;
}

std::size_t fitLine(std::u32string_view text, const TextStyle& style, float width) {
    text = text.substr(0, text.find(U'\n'));
    std::size_t count = 0;
    for (float used = 0; count < text.size(); ++count) {
        used += theFonts->advance(style.face, text[count]) * style.size;
        // The first character is taken even when it is too wide, or a caller that wraps line by
        // line would never get on.
        if (used > width + SLACK && count > 0) break;
    }
    if (count == text.size()) return count;
    // Steps back to the nearest allowed break. A word longer than the whole line has none and is
    // cut where the room ends.
    for (std::size_t cut = count; cut > 0; --cut)
        if (mayBreakBetween(text[cut - 1], text[cut])) return cut;
    return count;
}

std::string breakBetweenItems(std::string_view text, const TextStyle& style, float width) {
    std::u32string broken;
    const std::u32string characters = utf8::decode(text);
    for (std::u32string_view rest = characters;;) {
        const std::u32string_view paragraph = rest.substr(0, rest.find(U'\n'));
        std::u32string line;
        for (std::u32string_view items = paragraph; !items.empty();) {
            // An item runs up to and including its mark. With no mark left, find_first_of() gives
            // npos and the minimum makes the item all that remains.
            const std::size_t end = std::min(items.find_first_of(ITEM_ENDS), items.size() - 1) + 1;
            const std::u32string item(items.substr(0, end));
            items.remove_prefix(end);
            // An item wider than the line gets a line of its own and is not broken.
            if (!line.empty() && textWidth(line + item, style) > width + SLACK) {
                broken += line + U'\n';
                line.clear();
            }
            line += item;
        }
        broken += line;
        // Equal sizes mean that no newline was found, so this was the last paragraph.
        if (paragraph.size() == rest.size()) break;
        broken += U'\n';
        rest.remove_prefix(paragraph.size() + 1);
    }
    return utf8::encode(broken);
}

TextBlock::TextBlock(std::string_view text, const TextStyle& style, float wrapWidth) : _style(style) {
    const std::u32string characters = utf8::decode(text);
    for (std::u32string_view rest = characters; !rest.empty();) {
        const auto line = rest.substr(0, wrapWidth > 0 ? lineEnd(rest, style, wrapWidth) : rest.find(U'\n'));
        _lines.push_back({std::u32string(line), textWidth(line, style)});
        _size = {std::max(_size.width, _lines.back().width), _size.height + style.lineHeight()};
        rest.remove_prefix(line.size());
        // The newline or one space at the break belongs to neither line. For a blank line,
        // dropping the newline is also what moves the loop on.
        if (rest.starts_with(U'\n') || rest.starts_with(U' ')) rest.remove_prefix(1);
    }
}

}  // namespace qx
