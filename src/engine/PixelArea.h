// Areas of the screen's pixels as a few boxes of whole pixels: where the kept frame must be painted again, and where
// a node painted. Boxes that cost no more together than apart become one, and past the most, the two nearest do.
#pragma once

#include "engine/Geometry.h"

#include <vector>

namespace qx {

// Enough for a node's scattered pieces, such as particles, to be damaged one by one.
inline constexpr std::size_t NODE_INK_BOXES = 8;

class PixelArea {
public:
    explicit PixelArea(std::size_t mostBoxes = 12) : _mostBoxes(mostBoxes) {}
    bool operator==(const PixelArea& other) const { return _boxes == other._boxes; }

    // Pixels from the top left. The box is widened to whole pixels and a pixel more, for smoothed edges.
    void add(const Rect& pixels);
    void add(const PixelArea& other);
    void clear() { _boxes.clear(); }
    // Moves every box by whole pixels.
    void shift(Vec2 pixels) {
        for (Rect& box : _boxes) box = {box.x + pixels.x, box.y + pixels.y, box.width, box.height};
    }
    bool empty() const { return _boxes.empty(); }
    const std::vector<Rect>& boxes() const { return _boxes; }
    // Within the screen's box; none of them empty.
    std::vector<Rect> boxes(const Rect& screen) const;

private:
    void insert(Rect box);

    std::vector<Rect> _boxes;
    std::size_t _mostBoxes;
};

// The box that holds both; an empty one holds nothing.
Rect uniteBoxes(const Rect& first, const Rect& second);

}  // namespace qx
