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
// The air kept on each side of a narrow mark's ink, as a share of the cell's width.
constexpr float MARK_AIR = 0.15f;
// A neighbour's outline may reach this far into a cell; a mark's ink is looked for within the rest.
constexpr float NEIGHBOURS_REACH = 0.12f;

}  // namespace

Rect AtlasText::partOf(std::size_t cell) const {
    const Size size = cellSize();
    const Rect whole{{static_cast<float>(cell) * size.width, 0}, size};
    if (!_atlas || NARROW_MARKS.find(_characters[cell]) == NARROW_MARKS.npos) return whole;
    const float reach = size.width * NEIGHBOURS_REACH;
    Rect ink = _atlas.cropped({{whole.x + reach, 0}, {size.width - 2 * reach, size.height}}).inkBox();
    if (ink.empty()) return whole;
    ink.x += reach;
    const float left = std::max(0.f, ink.x - size.width * MARK_AIR);
    const float right = std::min(size.width, ink.right() + size.width * MARK_AIR);
    return {{whole.x + left, 0}, {right - left, size.height}};
}

Size AtlasText::measure() {
    _parts.clear();
    for (const char32_t character : utf8::decode(_text))
        if (const auto cell = _characters.find(character); cell != _characters.npos) _parts.push_back(partOf(cell));
    float width = 0;
    for (const Rect& part : _parts) width += part.width + _spacing;
    return {_parts.empty() ? 0 : width - _spacing, cellSize().height};
}

// In a fixed box the characters shrink to fit, and stand at the side of the anchor.
std::vector<Rect> AtlasText::placesOfParts() const {
    std::vector<Rect> places;
    if (!_atlas || _parts.empty()) return places;
    const float height = cellSize().height;
    const Size box = contentSize();
    float width = -_spacing;
    for (const Rect& part : _parts) width += part.width + _spacing;
    const float scale = std::min({1.f, box.width / width, box.height / height});
    Vec2 corner{(box.width - width * scale) * anchorPoint().x, (box.height - height * scale) / 2};
    for (const Rect& part : _parts) {
        places.push_back({corner, part.size() * scale});
        corner.x += (part.width + _spacing) * scale;
    }
    return places;
}

void AtlasText::draw(Canvas& canvas) {
    const std::vector<Rect> places = placesOfParts();
    for (std::size_t i = 0; i < places.size(); ++i) canvas.drawPicture(_atlas.cropped(_parts[i]), places[i]);
}

std::optional<float> AtlasText::inkWidthOf(char32_t character) const {
    const std::size_t cell = _characters.find(character);
    const std::vector<Rect> places = placesOfParts();
    if (cell == _characters.npos || places.empty()) return {};
    const Rect part = partOf(cell);
    return _atlas.cropped(part).inkBox().width * places.front().height / part.height;
}

std::vector<AtlasText::Glyph> AtlasText::glyphs() const {
    std::vector<Glyph> glyphs;
    const std::vector<Rect> places = placesOfParts();
    for (const char32_t character : utf8::decode(_text)) {
        if (_characters.find(character) == _characters.npos) continue;
        const std::size_t i = glyphs.size();
        if (i >= places.size()) break;
        const Rect ink = _atlas.cropped(_parts[i]).inkBox();
        const float scale = places[i].height / _parts[i].height;
        glyphs.push_back({character, ink.empty() ? Rect{}
                                                 : Rect{places[i].x + ink.x * scale, places[i].y + ink.y * scale,
                                                        ink.width * scale, ink.height * scale}});
    }
    return glyphs;
}

}  // namespace qx
