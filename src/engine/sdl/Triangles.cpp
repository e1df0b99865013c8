#include "engine/sdl/Triangles.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <emmintrin.h>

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

std::uint32_t bits(const Color& color) { return std::bit_cast<std::uint32_t>(color); }

// The four pixels of the picture nearest to a place, the edge's own repeated beyond the edge.
struct Quad {
    std::uint32_t a, b, c, d;  // top left, top right, bottom left, bottom right

    bool empty() const { return (a | b | c | d) == 0; }

    // Between the four, by the place's shares across and down, in the channels' own units.
    __m128 between(float across, float down) const {
        const __m128 topLeft = channels(a), topRight = channels(b), bottomLeft = channels(c),
                     bottomRight = channels(d);
        const __m128 share = _mm_set1_ps(across);
        const __m128 top = _mm_add_ps(topLeft, _mm_mul_ps(_mm_sub_ps(topRight, topLeft), share));
        const __m128 bottom = _mm_add_ps(bottomLeft, _mm_mul_ps(_mm_sub_ps(bottomRight, bottomLeft), share));
        return _mm_add_ps(top, _mm_mul_ps(_mm_sub_ps(bottom, top), _mm_set1_ps(down)));
    }

    static __m128 channels(std::uint32_t word) {
        const __m128i zero = _mm_setzero_si128();
        const __m128i bytes = _mm_cvtsi32_si128(static_cast<int>(word));
        return _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero));
    }
};

Quad quadAt(const PixelsView& picture, int u, int v) {
    const int x = u >> 16, y = v >> 16;
    if (static_cast<unsigned>(x) < static_cast<unsigned>(picture.width - 1) &&
        static_cast<unsigned>(y) < static_cast<unsigned>(picture.height - 1)) {
        const Color* a = &picture.at(x, y);
        const Color* c = a + picture.stride;
        return {bits(a[0]), bits(a[1]), bits(c[0]), bits(c[1])};
    }
    const int left = std::clamp(x, 0, picture.width - 1), right = std::clamp(x + 1, 0, picture.width - 1);
    const int top = std::clamp(y, 0, picture.height - 1), bottom = std::clamp(y + 1, 0, picture.height - 1);
    return {bits(picture.at(left, top)), bits(picture.at(right, top)), bits(picture.at(left, bottom)),
            bits(picture.at(right, bottom))};
}

// Premultiplied, the source over what is there, rounded. Light that covers nothing is added, up to full.
std::uint32_t over(std::uint32_t target, __m128 source) {
    const __m128 kept = _mm_sub_ps(_mm_set1_ps(1), _mm_mul_ps(_mm_shuffle_ps(source, source, _MM_SHUFFLE(3, 3, 3, 3)),
                                                              _mm_set1_ps(1.f / 255)));
    const __m128 sum = _mm_add_ps(source, _mm_mul_ps(Quad::channels(target), kept));
    const __m128i whole = _mm_cvtps_epi32(sum);
    const __m128i words = _mm_packs_epi32(whole, whole);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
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
        // The corners' colour, out of one, where the pixel's centre lies, and its step to the next pixel.
        __m128 tint = _mm_set1_ps(1);
        __m128 tintStep = _mm_setzero_ps();
        if (!plain) {
            const auto channelAt = [&](std::size_t index, float x) {
                return std::clamp(oneColor ? static_cast<float>(clampColor(corners[0].color[index]))
                                           : color[index].at(x, centreY),
                                  0.f, 255.f) /
                       255;
            };
            tint = _mm_setr_ps(channelAt(0, startX), channelAt(1, startX), channelAt(2, startX), channelAt(3, startX));
            if (!oneColor)
                tintStep = _mm_setr_ps(color[0].across / 255, color[1].across / 255, color[2].across / 255,
                                       color[3].across / 255);
        }
        auto* pixel = reinterpret_cast<std::uint32_t*>(&area.at(first, row));
        for (int x = first; x <= last; ++x, ++pixel, uAt += uStep, vAt += vStep, tint = _mm_add_ps(tint, tintStep)) {
            const Quad quad = quadAt(picture, uAt, vAt);
            if (quad.empty()) continue;
            __m128 source = quad.between(static_cast<float>(uAt & (FIXED_ONE - 1)) * (1.f / FIXED_ONE),
                                         static_cast<float>(vAt & (FIXED_ONE - 1)) * (1.f / FIXED_ONE));
            if (!plain) source = _mm_mul_ps(source, _mm_min_ps(_mm_max_ps(tint, _mm_setzero_ps()), _mm_set1_ps(1)));
            *pixel = over(*pixel, source);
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

void paintUpright(const PixelsView& area, const PixelsView& picture, Color color) {
    const bool plain = color == WHITE;
    const __m128 tint = _mm_mul_ps(Quad::channels(bits(color)), _mm_set1_ps(1.f / 255));
    for (int y = 0; y < area.height; ++y) {
        auto* pixel = reinterpret_cast<std::uint32_t*>(&area.at(0, y));
        const auto* texel = reinterpret_cast<const std::uint32_t*>(&picture.at(0, y));
        for (int x = 0; x < area.width; ++x) {
            if (texel[x] == 0) continue;
            const __m128 source = Quad::channels(texel[x]);
            pixel[x] = over(pixel[x], plain ? source : _mm_mul_ps(source, tint));
        }
    }
}

}  // namespace qx
