// A text drawn from a picture that is one row of equal cells, one for each character of a given list. Each cell is
// the character's box with a gutter of half the box's width on either side, which the ink of an outline or of a wide
// character may take but no neighbour's reaches. Characters stand a box apart, whatever ink reaches past it, so that
// digits keep their places as a number counts; a point, comma or colon takes only its ink and a little air, and a
// Chinese character such as "万", or a unit written as a point, its ink and the air a digit keeps. Characters outside
// the list are skipped.
#pragma once

#include "engine/Picture.h"
#include "engine/ui/Widget.h"

namespace qx {

class AtlasText : public Widget {
public:
    static constexpr std::string_view DIGITS = "./0123456789";
    // On either side of a character's box, as a share of its width.
    static constexpr float GUTTER = 0.5f;

    AtlasText() = default;
    AtlasText(std::string_view text, std::string_view picture, std::string_view characters = DIGITS);

    const std::string& text() const { return _text; }
    void setText(std::string_view text);
    // The first keeps the list of characters.
    void setAtlas(std::string_view picture);
    void setAtlas(std::string_view picture, std::string_view characters);
    // Added between characters; below 0 they overlap.
    void setSpacing(float spacing);

    std::string displayedText() const override { return _text; }
    // Each character that is drawn, with its ink as drawn from the box's bottom left (empty where it has none).
    struct Glyph {
        char32_t character;
        Rect ink;
    };
    std::vector<Glyph> glyphs() const;
    // The width of a character's ink, as this text would draw it.
    std::optional<float> inkWidthOf(char32_t character) const;

protected:
    Size measure() override;
    void draw(Canvas& canvas) override;

private:
    // What a character is drawn from, and the room that it takes in the line, both in the atlas.
    struct Part {
        Rect source;
        float left = 0, width = 0;
    };

    Size cellSize() const;
    Part partOf(std::size_t cell) const;
    // Where each part's source is drawn, in the box.
    std::vector<Rect> placesOfParts() const;

    std::string _text;
    Picture _atlas;
    std::u32string _characters{DIGITS.begin(), DIGITS.end()};
    std::vector<Part> _parts;
    float _spacing = 0;
};

}  // namespace qx
