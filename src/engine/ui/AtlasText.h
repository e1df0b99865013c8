// A text drawn from a picture that is one row of equal cells, one for each character of a given list.
// Characters outside the list are skipped. A point, comma or colon takes only its ink and a little air, not the
// whole cell, which an atlas with the units of an amount makes as wide as "万".
#pragma once

#include "engine/Picture.h"
#include "engine/ui/Widget.h"

namespace qx {

class AtlasText : public Widget {
public:
    static constexpr std::string_view DIGITS = "./0123456789";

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
    Size cellSize() const;
    std::vector<Rect> placesOfParts() const;
    // The part of the atlas that the character of that cell is drawn from.
    Rect partOf(std::size_t cell) const;

    std::string _text;
    Picture _atlas;
    std::u32string _characters{DIGITS.begin(), DIGITS.end()};
    std::vector<Rect> _parts;
    float _spacing = 0;
};

}  // namespace qx
