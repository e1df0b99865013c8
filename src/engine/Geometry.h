// Points, sizes, boxes, colours and transforms. Lengths are design units; the origin is at the bottom left.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qx {

// A point or an offset, x to the right and y upwards. Arithmetic gives new values, and only the
// compound assignments change the object.
struct Vec2 {
    constexpr Vec2() = default;
    // Takes doubles so that ints, floats and doubles can be mixed inside braces without a
    // narrowing error; the result is kept as float.
    constexpr Vec2(double across, double up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    // Compares exactly, with no tolerance, so two values reached by different sums may differ.
    bool operator==(const Vec2&) const = default;
    float length() const;

    float x = 0;
    float y = 0;
};

inline constexpr Vec2 ANCHOR_CENTER{0.5, 0.5};

// A width and a height. Negative values are kept as given, and empty() is what tells them from a
// real area.
struct Size {
    constexpr Size() = default;
    constexpr Size(double across, double up) : width(static_cast<float>(across)), height(static_cast<float>(up)) {}

    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }
    bool operator==(const Size&) const = default;
    // One side of zero or less is enough, so a line with length but no breadth is empty too.
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }

    float width = 0;
    float height = 0;
};

// An upright box held by its lower left corner and its size, so right() and top() are derived and
// follow whenever the corner or the size changes.
struct Rect {
    constexpr Rect() = default;
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}
    constexpr Rect(double left, double bottom, double across, double up) : Rect({left, bottom}, {across, up}) {}

    bool operator==(const Rect&) const = default;
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool empty() const { return size().empty(); }
    // All four edges belong to the box, so a point on the edge that two neighbours share is in
    // both.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    // The margin is added on every side: a width of 10 grown by 2 is 14. A negative margin shrinks
    // the box, and one beyond half its size makes it empty.
    constexpr Rect grown(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    // Boxes that merely touch share no area and do not intersect, although contains() accepts the
    // common edge for both.
    bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    Rect intersection(const Rect& other) const;

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

// The borders of a nine-slice picture that do not stretch, or any other four margins.
struct Insets {
    bool operator==(const Insets&) const = default;

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

// Eight bits for each channel, with alpha last. The default is opaque white, which leaves a colour
// unchanged when multiplied with it.
struct Color {
    // Color::hex(0xFFB62E)
    static constexpr Color hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        // The narrowing casts keep the low eight bits of each shift, so 0xFFB62E gives 255, 182
        // and 46, and bits above the lowest 24 are dropped. Color::parse relies on alpha being
        // passed apart.
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), alpha};
    }
    // "#RGB", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> parse(std::string_view text);

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    Color operator*(Color other) const;
    bool operator==(const Color&) const = default;

    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

inline constexpr Color WHITE{255, 255, 255};
inline constexpr Color BLACK{0, 0, 0};

// The share is not clamped: 0 gives from, 1 gives to, and 1.1 goes a tenth of the way past to.
constexpr Vec2 mix(Vec2 from, Vec2 to, float share) { return from + (to - from) * share; }
Color mix(Color from, Color to, float share);

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    // The fields not named keep their defaults, so this moves without turning or scaling.
    static Transform translation(Vec2 offset) { return {.tx = offset.x, .ty = offset.y}; }
    static Transform scaling(float across, float up) { return {.a = across, .d = up}; }
    // Clockwise, in degrees.
    static Transform rotation(float degrees);

    Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    // The upright box around the transformed one.
    Rect apply(const Rect& box) const;
    // The right-hand transform is applied first.
    Transform operator*(const Transform& inner) const;
    // A transform that flattens everything inverts to one that hits nothing.
    Transform inverse() const;

    // The defaults make the identity. Several functions fill these fields by position, so their
    // order must not change.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

}  // namespace qx
