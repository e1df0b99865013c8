// A text in one style, measured and broken into lines. Glyphs are drawn at the output's resolution, and colour
// emoji work in every face.
#pragma once

#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace qx {

enum class FontFace { Regular, Bold, Title };
enum class TextAlign { Left, Center, Right };

struct TextStyle {
    bool operator==(const TextStyle&) const = default;
    float lineHeight() const { return size * lineSpacing; }

    FontFace face = FontFace::Regular;
    float size = 24;
    Color color;
    std::optional<Color> bottomColor;  // makes a gradient from color down to this
    Color outlineColor = BLACK;
    float outlineWidth = 0;
    float lineSpacing = 1.3f;
};

float textWidth(std::string_view text, const TextStyle& style);
float textWidth(std::u32string_view text, const TextStyle& style);
// How many of the first characters make a line of at most this width, by the rules of wrapping: words stay whole,
// closing punctuation does not start a line, and at least one character is taken. Stops before a line feed.
std::size_t fitLine(std::u32string_view text, const TextStyle& style, float width);
// A list such as "特权：标识、道具、头像框" with line feeds after its separators (an enumeration comma, a comma, a
// colon or a semicolon), so that each line holds whole items and is at most this wide, as a typesetter breaks a
// list; an item wider than a line is left to wrap inside itself.
std::string breakBetweenItems(std::string_view text, const TextStyle& style, float width);

class TextBlock {
public:
    struct Line {
        std::u32string text;
        float width = 0;
    };

    TextBlock() = default;
    // A wrap width of 0 breaks lines only at line feeds.
    TextBlock(std::string_view text, const TextStyle& style, float wrapWidth = 0);

    // The widest line, by the lines' height.
    Size size() const { return _size; }
    const std::vector<Line>& lines() const { return _lines; }
    const TextStyle& style() const { return _style; }

private:
    TextStyle _style;
    std::vector<Line> _lines;
    Size _size;
};

}  // namespace qx
