/*
 * Rounds boxes outward to whole pixels and keeps them in a short list. Both add() methods end in
 * insert(), which joins the new box with those it can absorb for free and, when the list is too
 * long, joins the pair that wastes least. boxes() cuts the result to the screen without changing
 * what is kept.
 */
#include "engine/PixelArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qx {

namespace {

constexpr float EDGE_PIXELS = 1;

float area(const Rect& box) { return box.width * box.height; }

// What covering the two with one box costs above covering each on its own.
float waste(const Rect& first, const Rect& second) {
    // Two 10 by 10 boxes side by side cost 200 - 100 - 100 = 0; with a gap of 5 between them, 250
    // - 200 = 50. Overlapping boxes can come out below zero.
    return area(uniteBoxes(first, second)) - area(first) - area(second);
}

}  // namespace

Rect uniteBoxes(const Rect& first, const Rect& second) {
    if (first.empty()) return second;
    if (second.empty()) return first;
    const float left = std::min(first.x, second.x);
    const float bottom = std::min(first.y, second.y);
    return {left, bottom, std::max(first.right(), second.right()) - left, std::max(first.top(), second.top()) - bottom};
}

void PixelArea::add(const Rect& pixels) {
    // One sum tests all four, as a NaN or an infinity in any of them carries through.
    if (pixels.empty() || !std::isfinite(pixels.x + pixels.y + pixels.width + pixels.height)) return;
    // With x 2.3 and width 4.2, left is 1 and the right edge 7 + 1 = 8, so the width is 7.
    const float left = std::floor(pixels.x) - EDGE_PIXELS;
    const float top = std::floor(pixels.y) - EDGE_PIXELS;
    insert({left, top, std::ceil(pixels.right()) + EDGE_PIXELS - left, std::ceil(pixels.top()) + EDGE_PIXELS - top});
}

void PixelArea::add(const PixelArea& other) {
    // These boxes were widened when first added, so they skip the rounding and the extra pixel.
    for (const Rect& box : other._boxes) insert(box);
}

void PixelArea::insert(Rect box) {
    for (std::size_t index = 0; index < _boxes.size();) {
        if (waste(_boxes[index], box) > 0) {
            ++index;
            continue;
        }
        box = uniteBoxes(box, _boxes[index]);
        _boxes.erase(_boxes.begin() + static_cast<std::ptrdiff_t>(index));
        // The grown box may now absorb one that was passed over before, so the search starts
        // again.
        index = 0;
    }
    _boxes.push_back(box);
    if (_boxes.size() <= _mostBoxes) return;
    std::pair<std::size_t, std::size_t> nearest{0, 1};
    float least = std::numeric_limits<float>::max();
    for (std::size_t first = 0; first < _boxes.size(); ++first)
        for (std::size_t second = first + 1; second < _boxes.size(); ++second)
            if (const float cost = waste(_boxes[first], _boxes[second]); cost < least) {
                least = cost;
                nearest = {first, second};
            }
    const Rect joined = uniteBoxes(_boxes[nearest.first], _boxes[nearest.second]);
    // The later index goes first, as erasing the earlier one would shift it.
    _boxes.erase(_boxes.begin() + static_cast<std::ptrdiff_t>(nearest.second));
    _boxes.erase(_boxes.begin() + static_cast<std::ptrdiff_t>(nearest.first));
    // The joined box may absorb others in turn. Two boxes went and one comes back, so the
    // recursion ends.
    insert(joined);
}

std::vector<Rect> PixelArea::boxes(const Rect& screen) const {
    std::vector<Rect> within;
    for (const Rect& box : _boxes)
        if (const Rect part = box.intersection(screen); !part.empty()) within.push_back(part);
    return within;
}

}  // namespace qx
