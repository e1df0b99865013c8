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

Size AtlasText::measure() {
    _cells.clear();
    for (const char32_t character : utf8::decode(_text))
        if (const auto cell = _characters.find(character); cell != _characters.npos) _cells.push_back(cell);
    const Size cell = cellSize();
    return {_cells.empty() ? 0 : static_cast<float>(_cells.size()) * (cell.width + _spacing) - _spacing, cell.height};
}

// In a fixed box the characters shrink to fit, and stand at the side of the anchor.
void AtlasText::draw(Canvas& canvas) {
    if (!_atlas || _cells.empty()) return;
    const Size cell = cellSize();
    const Size box = contentSize();
    const float width = static_cast<float>(_cells.size()) * (cell.width + _spacing) - _spacing;
    const float scale = std::min({1.f, box.width / width, box.height / cell.height});
    Vec2 corner{(box.width - width * scale) * anchorPoint().x, (box.height - cell.height * scale) / 2};
    for (const std::size_t index : _cells) {
        canvas.drawPicture(_atlas.cropped({{static_cast<float>(index) * cell.width, 0}, cell}), {corner, cell * scale});
        corner.x += (cell.width + _spacing) * scale;
    }
}

}  // namespace qx
