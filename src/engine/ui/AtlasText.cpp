/*
 * Draws a text character by character out of one picture whose columns stand in the order of
 * _characters. measure turns the text into _parts, one for each character found in that list;
 * placesOfParts then scales and places them in the widget's box, and draw and glyphs pair
 * places[i] with _parts[i]. The parts hold positions in the current atlas, so a change of text,
 * atlas, list or spacing has to go through refresh.
 */
#include "engine/ui/AtlasText.h"

#include "base/Text.h"
#include "engine/Canvas.h"

namespace qx {

AtlasText::AtlasText(std::string_view text, std::string_view picture, std::string_view characters) : _text(text) {
    setAtlas(picture, characters);
}

void AtlasText::setText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    refresh();
}

void AtlasText::setAtlas(std::string_view picture) {
    _atlas = thePictures->get(picture);
    refresh();
}

void AtlasText::setAtlas(std::string_view picture, std::string_view characters) {
    // cellSize divides the picture's width by the length of this list, so the list must not be
    // empty, and it goes in before the picture that it describes.
    assert(!characters.empty());
    _characters = utf8::decode(characters);
    setAtlas(picture);
}

void AtlasText::setSpacing(float spacing) {
    _spacing = spacing;
    refresh();
}

Size AtlasText::cellSize() const {
    return {_atlas.size().width / static_cast<float>(_characters.size()), _atlas.size().height};
}

namespace {

constexpr std::u32string_view NARROW_MARKS = U".,:";
// The air kept on each side of a narrow mark's ink, and of a Chinese character's, as a share of the box's width.
constexpr float MARK_AIR = 0.15f;
constexpr float WIDE_AIR = 0.05f;

bool isWide(char32_t character) { return character >= U'\u2E80'; }

}  // namespace

AtlasText::Part AtlasText::partOf(std::size_t cell) const {
    const Size size = cellSize();
    // A cell 20 wide holds a box of 10 with a gutter of 5 on each side: cell 3 starts at 60 and
    // its box at 65.
    const float box = size.width / (1 + 2 * GUTTER);
    const float cellLeft = static_cast<float>(cell) * size.width;
    const Part plain{{{cellLeft + box * GUTTER, 0}, {box, size.height}}, cellLeft + box * GUTTER, box};
    if (!_atlas) return plain;
    const Rect ink = _atlas.cropped({{cellLeft, 0}, size}).inkBox();
    if (ink.empty()) return plain;
    // A layout may write a unit, such as "秒", as a point: its ink, wider than a box, tells it from a mark.
    const char32_t character = _characters[cell];
    const bool mark = NARROW_MARKS.find(character) != NARROW_MARKS.npos;
    const bool narrow = mark && ink.width <= box;
    if (mark || isWide(character)) {
        // With a box of 10, a point whose ink spans 9 to 11 in its cell gets 1.5 of air and takes
        // 7.5 to 12.5. The clamps below keep the source inside its own cell.
        const float air = box * (narrow ? MARK_AIR : WIDE_AIR);
        const float left = cellLeft + std::max(0.f, ink.x - air);
        const float right = cellLeft + std::min(size.width, ink.right() + air);
        return {{{left, 0}, {right - left, size.height}}, left, right - left};
    }
    // Drawn whole, though it stands only its box from the next.
    const float left = std::min(plain.left, cellLeft + ink.x);
    const float right = std::max(plain.left + box, cellLeft + ink.right());
    // In a cell 20 wide, ink from 3 to 17 gives a source 14 wide, while the room taken stays the
    // box's 10.
    return {{{left, 0}, {right - left, size.height}}, plain.left, box};
}

namespace {

// Where each source is drawn in a line at scale 1 that begins where the first ink may, and the line's width.
template <typename Parts>
std::pair<std::vector<float>, float> lineOf(const Parts& parts, float spacing) {
    std::vector<float> starts;
    float pen = 0, lowest = 0, highest = 0;
    for (const auto& part : parts) {
        // Ink that reaches 2 to the left of its box starts 2 before the pen, so a start can be
        // negative.
        const float start = pen + part.source.x - part.left;
        starts.push_back(start);
        lowest = std::min(lowest, start);
        highest = std::max(highest, start + part.source.width);
        pen += part.width + spacing;
    }
    // Moves the leftmost source to 0. The width runs to the furthest source and not to the pen, so
    // the spacing after the last character is left out.
    for (float& start : starts) start -= lowest;
    return {starts, highest - lowest};
}

}  // namespace

Size AtlasText::measure() {
    _parts.clear();
    for (const char32_t character : utf8::decode(_text))
        if (const auto cell = _characters.find(character); cell != _characters.npos) _parts.push_back(partOf(cell));
    return {_parts.empty() ? 0 : lineOf(_parts, _spacing).second, cellSize().height};
}

// In a fixed box the characters shrink to fit, and stand at the side of the anchor.
std::vector<Rect> AtlasText::placesOfParts() const {
    std::vector<Rect> places;
    if (!_atlas || _parts.empty()) return places;
    const float height = cellSize().height;
    const Size box = contentSize();
    const auto [starts, width] = lineOf(_parts, _spacing);
    const float scale = std::min({1.f, box.width / width, box.height / height});
    const Vec2 corner{(box.width - width * scale) * anchorPoint().x, (box.height - height * scale) / 2};
    for (std::size_t i = 0; i < _parts.size(); ++i)
        places.push_back({{corner.x + starts[i] * scale, corner.y}, _parts[i].source.size() * scale});
    return places;
}

void AtlasText::draw(Canvas& canvas) {
    const std::vector<Rect> places = placesOfParts();
    for (std::size_t i = 0; i < places.size(); ++i) canvas.drawPicture(_atlas.cropped(_parts[i].source), places[i]);
}

std::optional<float> AtlasText::inkWidthOf(char32_t character) const {
    const std::size_t cell = _characters.find(character);
    const std::vector<Rect> places = placesOfParts();
    if (cell == _characters.npos || places.empty()) return {};
    const Rect part = partOf(cell).source;
    // Each source is a full cell high, so the first place gives the scale for any listed
    // character, even one that the text lacks.
    return _atlas.cropped(part).inkBox().width * places.front().height / part.height;
}

std::vector<AtlasText::Glyph> AtlasText::glyphs() const {
    std::vector<Glyph> glyphs;
    const std::vector<Rect> places = placesOfParts();
    for (const char32_t character : utf8::decode(_text)) {
        // Skips what measure skips, so that i stays the index of this character's part.
        if (_characters.find(character) == _characters.npos) continue;
        const std::size_t i = glyphs.size();
        if (i >= places.size()) break;
        const Rect ink = _atlas.cropped(_parts[i].source).inkBox();
        const float scale = places[i].height / _parts[i].source.height;
        glyphs.push_back({character, ink.empty() ? Rect{}
                                                 : Rect{places[i].x + ink.x * scale, places[i].y + ink.y * scale,
                                                        ink.width * scale, ink.height * scale}});
    }
    return glyphs;
}

}  // namespace qx
