#include "engine/sdl/Triangles.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace qx {

namespace {

// Texture places in 16.16 fixed point.
constexpr int FIXED_ONE = 1 << 16;

struct Corner {
    Vec2 at;
    Vec2 texel;  // in the picture's pixels, from the centre of its top left one
    std::array<float, 4> color;
};

// An attribute of the triangle as a function of the pixel: value + across * x + down * y.
struct Plane {
    float value, across, down;
    float at(float x, float y) const { return value + across * x + down * y; }
};

// Whether a pixel whose centre lies exactly on the edge from a to b is painted; the edge run the other way is not,
// so that triangles sharing an edge paint each of its pixels once.
bool ownsEdge(Vec2 a, Vec2 b) { return b.y > a.y || (b.y == a.y && b.x < a.x); }

std::uint8_t channel(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

// a * b / 255, rounded, for values up to 255.
int times(int a, int b) {
    const int product = a * b + 128;
    return (product + (product >> 8)) >> 8;
}

// Pixels as words, red in the lowest byte, two channels at a time in the even and the odd bytes.
constexpr std::uint32_t EVEN = 0x00FF00FF;

std::uint32_t bits(const Color& color) { return std::bit_cast<std::uint32_t>(color); }
Color colorOf(std::uint32_t word) { return std::bit_cast<Color>(word); }

// Between two words by a weight of 0 to 256 for the second.
std::uint32_t between(std::uint32_t first, std::uint32_t second, std::uint32_t weight) {
    const std::uint32_t even = ((first & EVEN) * (256 - weight) + (second & EVEN) * weight) >> 8 & EVEN;
    const std::uint32_t odd = (((first >> 8) & EVEN) * (256 - weight) + ((second >> 8) & EVEN) * weight) & ~EVEN;
    return even | odd;
}

// Each channel times share / 255, rounded.
std::uint32_t scaled(std::uint32_t word, std::uint32_t share) {
    std::uint32_t even = (word & EVEN) * share + 0x00800080;
    even = ((even + ((even >> 8) & EVEN)) >> 8) & EVEN;
    std::uint32_t odd = ((word >> 8) & EVEN) * share + 0x00800080;
    odd = (odd + ((odd >> 8) & EVEN)) & ~EVEN;
    return even | odd;
}

// The picture between its four pixels nearest to the place; none where all four are empty.
std::uint32_t sample(const PixelsView& picture, int u, int v) {
    const int x = u >> 16, y = v >> 16;
    const Color *a, *b, *c, *d;
    if (static_cast<unsigned>(x) < static_cast<unsigned>(picture.width - 1) &&
        static_cast<unsigned>(y) < static_cast<unsigned>(picture.height - 1)) {
        a = &picture.at(x, y);
        b = a + 1;
        c = a + picture.stride;
        d = c + 1;
    } else {
        const int left = std::clamp(x, 0, picture.width - 1), right = std::clamp(x + 1, 0, picture.width - 1);
        const int top = std::clamp(y, 0, picture.height - 1), bottom = std::clamp(y + 1, 0, picture.height - 1);
        a = &picture.at(left, top);
        b = &picture.at(right, top);
        c = &picture.at(left, bottom);
        d = &picture.at(right, bottom);
    }
    const std::uint32_t wa = bits(*a), wb = bits(*b), wc = bits(*c), wd = bits(*d);
    if ((wa | wb | wc | wd) == 0) return 0;
    const auto fx = static_cast<std::uint32_t>((u >> 8) & 255), fy = static_cast<std::uint32_t>((v >> 8) & 255);
    return between(between(wa, wb, fx), between(wc, wd, fx), fy);
}

// Premultiplied, the source over what is there. Light that covers nothing is added, up to full.
std::uint32_t over(std::uint32_t target, std::uint32_t source) {
    const std::uint32_t opacity = source >> 24;
    if (opacity == 255 || target == 0) return source;
    const std::uint32_t kept = scaled(target, 255 - opacity);
    const Color s = colorOf(source), k = colorOf(kept);
    // Where no channel passes its opacity, no sum can pass 255 and carry into the next.
    if (s.r <= s.a && s.g <= s.a && s.b <= s.a && k.r <= k.a && k.g <= k.a && k.b <= k.a) return source + kept;
    return bits(Color{channel(s.r + k.r), channel(s.g + k.g), channel(s.b + k.b), channel(s.a + k.a)});
}

void paintTriangle(const PixelsView& area, const PixelsView& picture, std::array<Corner, 3> corners) {
    const auto cross = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    float twice = cross(corners[0].at, corners[1].at, corners[2].at);
    if (std::abs(twice) < 1e-6f) return;
    if (twice < 0) {
        std::swap(corners[1], corners[2]);
        twice = -twice;
    }
    const Vec2 p0 = corners[0].at, p1 = corners[1].at, p2 = corners[2].at;
    const auto plane = [&](float f0, float f1, float f2) {
        const float across = (-(p2.y - p1.y) * f0 - (p0.y - p2.y) * f1 - (p1.y - p0.y) * f2) / twice;
        const float down = ((p2.x - p1.x) * f0 + (p0.x - p2.x) * f1 + (p1.x - p0.x) * f2) / twice;
        return Plane{f0 - across * p0.x - down * p0.y, across, down};
    };
    const Plane u = plane(corners[0].texel.x, corners[1].texel.x, corners[2].texel.x);
    const Plane v = plane(corners[0].texel.y, corners[1].texel.y, corners[2].texel.y);
    std::array<Plane, 4> color{};
    bool oneColor = true;
    for (std::size_t index = 0; index < 4; ++index) {
        color[index] = plane(corners[0].color[index], corners[1].color[index], corners[2].color[index]);
        oneColor = oneColor && corners[0].color[index] == corners[1].color[index] &&
                   corners[0].color[index] == corners[2].color[index];
    }
    const auto clampColor = [](float value) { return static_cast<int>(std::clamp(value, 0.f, 255.f) + 0.5f); };
    const Color flat{channel(clampColor(corners[0].color[0])), channel(clampColor(corners[0].color[1])),
                     channel(clampColor(corners[0].color[2])), channel(clampColor(corners[0].color[3]))};

    const bool plain = oneColor && flat == WHITE;
    const std::array<std::pair<Vec2, Vec2>, 3> edges{{{p0, p1}, {p1, p2}, {p2, p0}}};
    const float top = std::min({p0.y, p1.y, p2.y}), bottom = std::max({p0.y, p1.y, p2.y});
    const int firstRow = std::max(0, static_cast<int>(std::floor(top)));
    const int lastRow = std::min(area.height - 1, static_cast<int>(std::ceil(bottom)));
    for (int row = firstRow; row <= lastRow; ++row) {
        const float centreY = static_cast<float>(row) + 0.5f;
        int first = 0, last = area.width - 1;
        bool empty = false;
        for (const auto& [a, b] : edges) {
            // Inside where (b.x - a.x) (y - a.y) - (b.y - a.y) (x - a.x) >= 0.
            const float rise = b.y - a.y;
            const float level = (b.x - a.x) * (centreY - a.y) + rise * a.x;
            const bool owned = ownsEdge(a, b);
            if (rise == 0) {
                empty = empty || level < 0 || (level == 0 && !owned);
                continue;
            }
            const float bound = level / rise;
            if (rise < 0) {
                int start = static_cast<int>(std::ceil(bound - 0.5f));
                if (static_cast<float>(start) + 0.5f == bound && !owned) ++start;
                first = std::max(first, start);
            } else {
                int end = static_cast<int>(std::floor(bound - 0.5f));
                if (static_cast<float>(end) + 0.5f == bound && !owned) --end;
                last = std::min(last, end);
            }
        }
        if (empty || first > last) continue;
        const float startX = static_cast<float>(first) + 0.5f;
        int uAt = static_cast<int>(std::lround(u.at(startX, centreY) * FIXED_ONE));
        int vAt = static_cast<int>(std::lround(v.at(startX, centreY) * FIXED_ONE));
        const int uStep = static_cast<int>(std::lround(u.across * FIXED_ONE));
        const int vStep = static_cast<int>(std::lround(v.across * FIXED_ONE));
        auto* pixel = reinterpret_cast<std::uint32_t*>(&area.at(first, row));
        for (int x = first; x <= last; ++x, ++pixel, uAt += uStep, vAt += vStep) {
            const std::uint32_t texel = sample(picture, uAt, vAt);
            if (texel == 0) continue;
            if (plain) {
                *pixel = over(*pixel, texel);
                continue;
            }
            if (oneColor && flat.r == flat.a && flat.g == flat.a && flat.b == flat.a) {
                *pixel = over(*pixel, scaled(texel, flat.a));
                continue;
            }
            const Color parts = colorOf(texel);
            Color tint = flat;
            if (!oneColor) {
                const float centreX = static_cast<float>(x) + 0.5f;
                tint = {channel(clampColor(color[0].at(centreX, centreY))),
                        channel(clampColor(color[1].at(centreX, centreY))),
                        channel(clampColor(color[2].at(centreX, centreY))),
                        channel(clampColor(color[3].at(centreX, centreY)))};
            }
            const Color source{channel(times(parts.r, tint.r)), channel(times(parts.g, tint.g)),
                               channel(times(parts.b, tint.b)), channel(times(parts.a, tint.a))};
            *pixel = over(*pixel, bits(source));
        }
    }
}

}  // namespace

void paintTriangles(const PixelsView& area, Vec2 areaOrigin, const PixelsView& picture,
                    std::span<const Vertex> triangles) {
    if (area.width <= 0 || area.height <= 0 || picture.width <= 0 || picture.height <= 0) return;
    const Size size(static_cast<float>(picture.width), static_cast<float>(picture.height));
    for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        std::array<Corner, 3> corners{};
        for (std::size_t index = 0; index < 3; ++index) {
            const Vertex& vertex = triangles[first + index];
            corners[index] = {vertex.pixel - areaOrigin,
                              {vertex.place.x * size.width - 0.5f, vertex.place.y * size.height - 0.5f},
                              {static_cast<float>(vertex.color.r), static_cast<float>(vertex.color.g),
                               static_cast<float>(vertex.color.b), static_cast<float>(vertex.color.a)}};
        }
        paintTriangle(area, picture, corners);
    }
}

}  // namespace qx
