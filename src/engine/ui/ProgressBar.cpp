/*
 * Draws the track whole and the picture over it in part. Straight directions cut a box out of the
 * content, either by stretching a nine-slice into it or by clipping the full picture to it; radial
 * ones build a fan of triangles around the centre.
 */
#include "engine/ui/ProgressBar.h"

#include <numbers>

namespace qx {

namespace {

// Where a clock hand that has made this share of a turn leaves the unit square.
Vec2 rimPoint(float turns, bool reverse) {
    const float angle = 2 * std::numbers::pi_v<float> * (reverse ? -turns : turns);
    // Sine goes to x and cosine to y, so that no turn points straight up and turns run clockwise.
    const Vec2 hand{std::sin(angle), std::cos(angle)};
    // Dividing by twice the larger part stretches the hand to the edge of the square: an eighth of
    // a turn ends in the corner (1, 1).
    return ANCHOR_CENTER + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void ProgressBar::setPercent(double percent) {
    _percent = percent > 0 ? static_cast<float>(std::min(percent, 100.0)) : 0;  // 0 of 0 is no progress
    invalidate();
}

void ProgressBar::setDirection(Direction direction) {
    _direction = direction;
    invalidate();
}

void ProgressBar::setTrackPicture(std::string_view name) {
    _track = thePictures->get(name);
    invalidate();
}

Rect ProgressBar::filledBox() const {
    const Size size = contentSize();
    const Size filled = size * (_percent / 100);
    switch (_direction) {
    case Direction::Left: return {size.width - filled.width, 0, filled.width, size.height};
    case Direction::Up: return {0, 0, size.width, filled.height};
    case Direction::Down: return {0, size.height - filled.height, size.width, filled.height};
    default: return {0, 0, filled.width, size.height};
    }
}

void ProgressBar::draw(Canvas& canvas) {
    paint(canvas, _track);
    if (!picture() || _percent == 0) return;
    if (_direction == Direction::Radial || _direction == Direction::RadialReverse) return drawRadial(canvas);

    // A sliced bar keeps its rounded end for as long as there is room for it.
    const Rect box = filledBox();
    const Insets& ends = insets();
    // With ends of 10 on the left and right, a box 15 wide cannot hold both, so the picture is
    // clipped instead.
    if (ends != Insets{} && box.width >= ends.left + ends.right && box.height >= ends.top + ends.bottom)
        canvas.drawNineSlice(picture(), box, ends);
    else
        canvas.clipped(box, [&] { paint(canvas, picture()); });
}

void ProgressBar::drawRadial(Canvas& canvas) const {
    constexpr int SECTORS = 8;  // their edges pass through the corners
    const bool reverse = _direction == Direction::RadialReverse;
    const float turns = _percent / 100;
    std::vector<MeshPoint> points;
    // At 30 percent, turns * SECTORS is 2.4, so three sectors are drawn and the last stops at 0.3
    // rather than 0.375.
    for (int sector = 0; sector < turns * SECTORS; ++sector) {
        const float from = static_cast<float>(sector) / SECTORS;
        const float to = std::min(from + 1.f / SECTORS, turns);
        for (const Vec2 place : {ANCHOR_CENTER, rimPoint(from, reverse), rimPoint(to, reverse)})
            points.push_back({{place.x * contentSize().width, place.y * contentSize().height}, place, WHITE});
    }
    canvas.drawMesh(picture(), points);
}

}  // namespace qx
