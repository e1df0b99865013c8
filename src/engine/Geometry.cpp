/*
 * Does the longer arithmetic behind the boxes, colours and transforms. The functions are pure:
 * each computes a new value from its arguments and keeps no state. Degenerate input gets a defined
 * result, such as an empty box, no colour or a transform that sends every point far away.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace qx {

float Vec2::length() const { return std::hypot(x, y); }

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    // Boxes that are apart would give negative lengths; zero makes the result count as empty.
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
}

std::optional<Color> Color::parse(std::string_view text) {
    if (!text.starts_with('#')) return {};
    std::string digits(text.substr(1));
    // "#abc" grows to "aabbcc" and then "aabbccff", so only the eight-digit form is left to read.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    // Reading stops at the first character that is not a hex digit, so stopping short of the end
    // rejects the text.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, value, 16).ptr != end) return {};
    return hex(value >> 8, value & 0xFF);
}

Color Color::operator*(Color other) const {
    // Adding 127 rounds to the nearest, and 255 leaves the other channel unchanged.
    const auto times = [](int one, int two) { return static_cast<std::uint8_t>((one * two + 127) / 255); };
    return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
}

Color mix(Color from, Color to, float share) {
    const auto blend = [share](float one, float two) {
        // The clamp matters when share lies outside 0 to 1, as an overshooting curve gives.
        return static_cast<std::uint8_t>(std::clamp(one + (two - one) * share + 0.5f, 0.f, 255.f));
    };
    return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), blend(from.a, to.a)};
}

Transform Transform::rotation(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::cos(radians), -std::sin(radians), std::sin(radians), std::cos(radians)};
}

Rect Transform::apply(const Rect& box) const {
    const Vec2 middle = apply(box.center());
    // The absolute values add up both sides' reach whatever the signs: a 10 by 10 box turned by 45
    // degrees becomes about 14.1 each way.
    const float across = std::abs(a * box.width) + std::abs(c * box.height);
    const float up = std::abs(b * box.width) + std::abs(d * box.height);
    return {middle.x - across / 2, middle.y - up / 2, across, up};
}

Transform Transform::operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

Transform Transform::inverse() const {
    constexpr float FAR_AWAY = -1e9f;
    const float area = a * d - b * c;
    // Dividing by an area this close to zero would give infinite or meaningless factors.
    if (std::abs(area) < 1e-12f) return {0, 0, 0, 0, FAR_AWAY, FAR_AWAY};
    return {d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

}  // namespace qx
