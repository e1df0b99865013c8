/*
 * Turns linear progress from 0 to 1 into an eased share, and finds a curve by its text name. Both
 * go through one constant table whose row numbers are the values of Ease: applyEase indexes it and
 * parseEase turns a matching row back into the enum. A row added, removed or moved here therefore
 * needs the same change in Ease.
 */
#include "engine/Action.h"

#include <array>
#include <cmath>
#include <numbers>

namespace qx {

namespace {

constexpr float PI = std::numbers::pi_v<float>;

// Each curve is given in its slow-start form; the other two forms are mirrors of it.
float linear(float t, float) { return t; }
float power(float t, float rate) { return std::pow(t, rate); }
float sine(float t, float) { return 1 - std::cos(t * PI / 2); }
float cubic(float t, float) { return t * t * t; }
// Starts at 2^-10, about 0.001, not at zero; applyEase hides the gap by answering for both ends
// itself.
float expo(float t, float) { return std::exp2(10 * (t - 1)); }
float circ(float t, float) { return 1 - std::sqrt(1 - t * t); }

float back(float t, float) {
    constexpr float OVERSHOOT = 1.70158f;
    // Dips below zero first, to about -0.1 near t = 0.42, so callers must accept shares outside 0
    // to 1.
    return t * t * ((OVERSHOOT + 1) * t - OVERSHOOT);
}

float elastic(float t, float) {
    constexpr float PERIOD = 0.3f;
    return expo(t, 0) * std::cos((t - 1) * 2 * PI / PERIOD);
}

float bounce(float t, float) {
    struct Arc {
        float end, middle, floor;
    };
    constexpr std::array<Arc, 4> ARCS{{{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {3, 2.625f, 0.984375f}}};
    // Time runs backwards along falling arcs: t = 0.5 gives 1.375, in the second arc, so 1 -
    // 0.125² - 0.75 = 0.234.
    const float at = (1 - t) * 2.75f;
    for (const Arc& arc : ARCS)
        if (at < arc.end) return 1 - (at - arc.middle) * (at - arc.middle) - arc.floor;
    return 0;
}

enum class Slow { Start, End, Both };

struct Curve {
    std::string_view name;
    float (*shape)(float, float);
    Slow slow;
};

// In the order of Ease.
constexpr std::array<Curve, 21> CURVES{{
    {"linear", linear, Slow::Start},   {"in", power, Slow::Start},          {"out", power, Slow::End},
    {"inOut", power, Slow::Both},      {"sineIn", sine, Slow::Start},       {"sineOut", sine, Slow::End},
    {"sineInOut", sine, Slow::Both},   {"cubicIn", cubic, Slow::Start},     {"cubicOut", cubic, Slow::End},
    {"cubicInOut", cubic, Slow::Both}, {"expoIn", expo, Slow::Start},       {"expoOut", expo, Slow::End},
    {"expoInOut", expo, Slow::Both},   {"backIn", back, Slow::Start},       {"backOut", back, Slow::End},
    {"backInOut", back, Slow::Both},   {"elasticIn", elastic, Slow::Start}, {"elasticOut", elastic, Slow::End},
    {"bounceIn", bounce, Slow::Start}, {"bounceOut", bounce, Slow::End},    {"circOut", circ, Slow::End},
}};

}  // namespace

float applyEase(Ease ease, float progress, float rate) {
    if (progress <= 0 || progress >= 1) return progress <= 0 ? 0 : 1;
    const Curve& curve = CURVES[static_cast<std::size_t>(ease)];
    if (curve.slow == Slow::Start) return curve.shape(progress, rate);
    if (curve.slow == Slow::End) return 1 - curve.shape(1 - progress, rate);
    // Each half runs the shape at double speed and half height: cubic gives 0.0625 at 0.25 and
    // 0.9375 at 0.75.
    return progress < 0.5f ? curve.shape(2 * progress, rate) / 2 : 1 - curve.shape(2 - 2 * progress, rate) / 2;
}

std::optional<Ease> parseEase(std::string_view name) {
    for (const Curve& curve : CURVES)
        if (curve.name == name) return static_cast<Ease>(&curve - CURVES.data());
    return {};
}

}  // namespace qx
