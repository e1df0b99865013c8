#include "engine/sdl/Triangles.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <emmintrin.h>
#include <immintrin.h>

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

// Channels in 16-bit lanes; places between pixels in sevenths of a bit's worth, 128 to a pixel, so that a difference
// of channels times a share stays within a lane.
constexpr int SHARE_BITS = 7;

// The picture's four pixels nearest to a place, the edge's own repeated beyond the edge, as the top two and the bottom
// two in 16-bit lanes; none where all four are empty.
bool pairsAt(const PixelsView& picture, int u, int v, __m128i& top, __m128i& bottom) {
    const int x = u >> 16, y = v >> 16;
    if (static_cast<unsigned>(x) < static_cast<unsigned>(picture.width - 1) &&
        static_cast<unsigned>(y) < static_cast<unsigned>(picture.height - 1)) {
        const Color* above = &picture.at(x, y);
        top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(above));
        bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(above + picture.stride));
    } else {
        const int left = std::clamp(x, 0, picture.width - 1), right = std::clamp(x + 1, 0, picture.width - 1);
        const int high = std::clamp(y, 0, picture.height - 1), low = std::clamp(y + 1, 0, picture.height - 1);
        const auto word = [&](int across, int down) { return static_cast<int>(bits(picture.at(across, down))); };
        top = _mm_set_epi32(0, 0, word(right, high), word(left, high));
        bottom = _mm_set_epi32(0, 0, word(right, low), word(left, low));
    }
    if (_mm_cvtsi128_si64(_mm_or_si128(top, bottom)) == 0) return false;
    const __m128i zero = _mm_setzero_si128();
    top = _mm_unpacklo_epi8(top, zero);
    bottom = _mm_unpacklo_epi8(bottom, zero);
    return true;
}

// Between the four, by the shares across and down, in the low four lanes.
__m128i between(__m128i top, __m128i bottom, int across, int down) {
    const auto toward = [](__m128i from, __m128i to, int share) {
        return _mm_add_epi16(from, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(to, from), _mm_set1_epi16(
                                                                      static_cast<short>(share))),
                                                  SHARE_BITS));
    };
    const __m128i left = toward(top, bottom, down);
    return toward(left, _mm_unpackhi_epi64(left, left), across);
}

// Each lane, of at most 255 times 255, divided by 255 and rounded.
__m128i dividedBy255(__m128i lanes) {
    lanes = _mm_add_epi16(lanes, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(lanes, _mm_srli_epi16(lanes, 8)), 8);
}

// Premultiplied, the source over what is there. Light that covers nothing is added, up to full.
std::uint32_t over(std::uint32_t target, __m128i source) {
    const __m128i kept = _mm_sub_epi16(_mm_set1_epi16(255), _mm_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3)));
    const __m128i there = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(target)), _mm_setzero_si128());
    const __m128i sum = _mm_add_epi16(source, dividedBy255(_mm_mullo_epi16(there, kept)));
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
}

// Four pixels of a row at a time, in the processor's 256-bit lanes, with the same sums as one at a time.
#define WIDE __attribute__((target("avx2"), always_inline)) inline

WIDE __m256i dividedBy255(__m256i lanes) {
    lanes = _mm256_add_epi16(lanes, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(lanes, _mm256_srli_epi16(lanes, 8)), 8);
}

WIDE __m256i toward(__m256i from, __m256i to, __m256i share) {
    return _mm256_add_epi16(from, _mm256_srai_epi16(_mm256_mullo_epi16(_mm256_sub_epi16(to, from), share), SHARE_BITS));
}

// Each pixel's share of its place in fixed point, in the four lanes of its channels: the first pixel's in the first
// 64 bits, and so on.
WIDE __m256i sharesOf(__m128i places) {
    const __m128i share = _mm_and_si128(_mm_srai_epi32(places, 16 - SHARE_BITS), _mm_set1_epi32((1 << SHARE_BITS) - 1));
    const __m256i twice = _mm256_cvtepu32_epi64(_mm_or_si128(share, _mm_slli_epi32(share, 16)));
    return _mm256_or_si256(twice, _mm256_slli_epi64(twice, 32));
}

// Four premultiplied pixels, in 16-bit lanes, tinted unless plain, composed over the window's four at `pixel`, as
// `over` composes one.
WIDE void overFour(std::uint32_t* pixel, __m256i source, bool plain, __m256i tints) {
    if (!plain) source = dividedBy255(_mm256_mullo_epi16(source, tints));
    const __m256i opacity =
        _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(source, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    const __m256i there = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(pixel)));
    const __m256i sum = _mm256_add_epi16(
        source, dividedBy255(_mm256_mullo_epi16(there, _mm256_sub_epi16(_mm256_set1_epi16(255), opacity))));
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(sum, sum), _MM_SHUFFLE(3, 1, 2, 0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixel), _mm256_castsi256_si128(packed));
}

// Two neighbours in a row of the picture from each of two pixels, given as places in it, or those a row below.
__m128i twoPairs(const PixelsView& picture, int one, int other, int below) {
    const Color* row = picture.pixels + static_cast<std::ptrdiff_t>(below) * picture.stride;
    return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + one)),
                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + other)));
}

// How many pixels from the first sample within the picture along one axis, where the place starts at `from` and
// moves by `step` a pixel, and the last pair of pixels starts at `last`.
long long stepsWithin(int from, int step, int last) {
    const long long end = static_cast<long long>(last) << 16;
    if (from < 0 || from >= end) return 0;
    if (step == 0) return std::numeric_limits<int>::max();
    if (step > 0) return (end - 1 - from) / step + 1;
    return from / -static_cast<long long>(step) + 1;
}

// From the given pixel on, while the samples lie within the picture; tells how many it painted, a multiple of four.
__attribute__((target("avx2"))) int paintFourAtATime(const PixelsView& picture, std::uint32_t* pixel, int count,
                                                     int u, int v, int uStep, int vStep, Color tint) {
    const long long within = std::min({static_cast<long long>(count), stepsWithin(u, uStep, picture.width - 1),
                                       stepsWithin(v, vStep, picture.height - 1)});
    const int groups = static_cast<int>(within / 4);
    const bool plain = tint == WHITE;
    const __m256i tints = _mm256_cvtepu8_epi16(_mm_set1_epi32(static_cast<int>(bits(tint))));
    const __m256i zero = _mm256_setzero_si256();
    const __m128i stride = _mm_set1_epi32(picture.stride);
    const __m128i steps = _mm_setr_epi32(0, 1, 2, 3);
    __m128i across = _mm_add_epi32(_mm_set1_epi32(u), _mm_mullo_epi32(_mm_set1_epi32(uStep), steps));
    __m128i down = _mm_add_epi32(_mm_set1_epi32(v), _mm_mullo_epi32(_mm_set1_epi32(vStep), steps));
    const __m128i acrossStep = _mm_set1_epi32(4 * uStep), downStep = _mm_set1_epi32(4 * vStep);
    for (int group = 0; group < groups;
         ++group, pixel += 4, across = _mm_add_epi32(across, acrossStep), down = _mm_add_epi32(down, downStep)) {
        const __m128i at = _mm_add_epi32(_mm_mullo_epi32(_mm_srai_epi32(down, 16), stride), _mm_srai_epi32(across, 16));
        // Each pixel's two upper and two lower neighbours, loaded one by one, which costs less than a gather.
        const int p0 = _mm_cvtsi128_si32(at), p1 = _mm_extract_epi32(at, 1), p2 = _mm_extract_epi32(at, 2),
                  p3 = _mm_extract_epi32(at, 3);
        const __m256i tops = _mm256_set_m128i(twoPairs(picture, p2, p3, 0), twoPairs(picture, p0, p1, 0));
        const __m256i bottoms = _mm256_set_m128i(twoPairs(picture, p2, p3, 1), twoPairs(picture, p0, p1, 1));
        // Nothing to compose where all sixteen are empty.
        const __m256i any = _mm256_or_si256(tops, bottoms);
        if (_mm256_testz_si256(any, any)) continue;
        // The first and third pixels' neighbours, and the second and fourth's, as channels in 16-bit lanes.
        const __m256i downShares = sharesOf(down);
        const __m256i odd = toward(_mm256_unpacklo_epi8(tops, zero), _mm256_unpacklo_epi8(bottoms, zero),
                                   _mm256_unpacklo_epi64(downShares, downShares));
        const __m256i even = toward(_mm256_unpackhi_epi8(tops, zero), _mm256_unpackhi_epi8(bottoms, zero),
                                    _mm256_unpackhi_epi64(downShares, downShares));
        overFour(pixel, toward(_mm256_unpacklo_epi64(odd, even), _mm256_unpackhi_epi64(odd, even), sharesOf(across)),
                 plain, tints);
    }
    return groups * 4;
}

// A row of a picture composed over as many pixels, four at a time, as `over` composes one; tells how many it
// painted, a multiple of four.
__attribute__((target("avx2"))) int composeFourAtATime(std::uint32_t* pixel, const std::uint32_t* texel, int count,
                                                       Color tint) {
    const bool plain = tint == WHITE;
    const __m256i tints = _mm256_cvtepu8_epi16(_mm_set1_epi32(static_cast<int>(bits(tint))));
    const int groups = count / 4;
    for (int group = 0; group < groups; ++group, pixel += 4, texel += 4) {
        const __m128i picked = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texel));
        if (_mm_testz_si128(picked, picked)) continue;
        overFour(pixel, _mm256_cvtepu8_epi16(picked), plain, tints);
    }
    return groups * 4;
}

#undef WIDE

bool hasWideLanes() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

// The corners lie in the target's pixels and the area's top left pixel is the target's (left, high): edges and places
// are worked out where the target has them, so that a triangle painted in parts paints each pixel as it does whole.
// They are worked out from the whole pixel of the first corner, so that a triangle moved by whole pixels, as a scene
// that shakes moves the window's picture, paints the same pixels there.
void paintTriangle(const PixelsView& area, int left, int high, const PixelsView& picture,
                   std::array<Corner, 3> corners, Lanes lanes) {
    const Vec2 anchor{std::floor(corners[0].at.x), std::floor(corners[0].at.y)};
    for (Corner& corner : corners) corner.at = corner.at - anchor;
    left -= static_cast<int>(anchor.x);
    high -= static_cast<int>(anchor.y);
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
    const bool wide = oneColor && lanes == Lanes::Widest && hasWideLanes();
    const std::array<std::pair<Vec2, Vec2>, 3> edges{{{p0, p1}, {p1, p2}, {p2, p0}}};
    const float top = std::min({p0.y, p1.y, p2.y}), bottom = std::max({p0.y, p1.y, p2.y});
    const int firstRow = std::max(high, static_cast<int>(std::floor(top)));
    const int lastRow = std::min(high + area.height - 1, static_cast<int>(std::ceil(bottom)));
    for (int row = firstRow; row <= lastRow; ++row) {
        const float centreY = static_cast<float>(row) + 0.5f;
        // The row's span as the whole triangle has it, which the area then cuts: its places and colours are stepped
        // from the span's first pixel, so that a part of the triangle paints each pixel as the whole does.
        int first = std::numeric_limits<int>::min(), last = std::numeric_limits<int>::max();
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
        if (first == std::numeric_limits<int>::min()) first = left;
        if (last == std::numeric_limits<int>::max()) last = left + area.width - 1;
        const int spanFirst = first;
        first = std::max(first, left);
        last = std::min(last, left + area.width - 1);
        if (empty || first > last) continue;
        const float startX = static_cast<float>(spanFirst) + 0.5f;
        const int uStep = static_cast<int>(std::lround(u.across * FIXED_ONE));
        const int vStep = static_cast<int>(std::lround(v.across * FIXED_ONE));
        int uAt = static_cast<int>(std::lround(u.at(startX, centreY) * FIXED_ONE)) + (first - spanFirst) * uStep;
        int vAt = static_cast<int>(std::lround(v.at(startX, centreY) * FIXED_ONE)) + (first - spanFirst) * vStep;
        // The corners' colour where the pixel's centre lies, and its step to the next pixel.
        const auto channelAt = [&](std::size_t index, float x) {
            return oneColor ? static_cast<float>(clampColor(corners[0].color[index])) : color[index].at(x, centreY);
        };
        const __m128 tintStart =
            _mm_setr_ps(channelAt(0, startX), channelAt(1, startX), channelAt(2, startX), channelAt(3, startX));
        const __m128 tintStep = oneColor ? _mm_setzero_ps()
                                         : _mm_setr_ps(color[0].across, color[1].across, color[2].across, color[3].across);
        // At the span's first pixel and so many steps on, rather than added step by step from where the area starts.
        const auto tintAt = [&](int x) {
            return _mm_add_ps(tintStart, _mm_mul_ps(tintStep, _mm_set1_ps(static_cast<float>(x - spanFirst))));
        };
        __m128 tint = tintAt(first);
        const auto lanes = [](__m128 channels) {
            const __m128i whole = _mm_cvtps_epi32(_mm_min_ps(_mm_max_ps(channels, _mm_setzero_ps()), _mm_set1_ps(255)));
            return _mm_packs_epi32(whole, whole);
        };
        const __m128i flatTint = lanes(tint);
        constexpr int SHARE_SHIFT = 16 - SHARE_BITS;
        constexpr int SHARE_MASK = (1 << SHARE_BITS) - 1;
        auto* pixel = reinterpret_cast<std::uint32_t*>(&area.at(first - left, row - high));
        for (int x = first; x <= last; ++x, ++pixel, uAt += uStep, vAt += vStep) {
            if (wide) {
                const int done = paintFourAtATime(picture, pixel, last - x + 1, uAt, vAt, uStep, vStep, flat);
                x += done, pixel += done, uAt += done * uStep, vAt += done * vStep;
                if (x > last) break;
            }
            __m128i top, bottom;
            if (pairsAt(picture, uAt, vAt, top, bottom)) {
                __m128i source = between(top, bottom, (uAt >> SHARE_SHIFT) & SHARE_MASK, (vAt >> SHARE_SHIFT) & SHARE_MASK);
                if (!plain) source = dividedBy255(_mm_mullo_epi16(source, oneColor ? flatTint : lanes(tint)));
                *pixel = over(*pixel, source);
            }
            if (!oneColor) tint = tintAt(x + 1);
        }
    }
}

}  // namespace

void paintTriangles(const PixelsView& area, Vec2 areaOrigin, const PixelsView& picture,
                    std::span<const Vertex> triangles, Lanes lanes) {
    if (area.width <= 0 || area.height <= 0 || picture.width <= 0 || picture.height <= 0) return;
    const Size size(static_cast<float>(picture.width), static_cast<float>(picture.height));
    const auto left = static_cast<int>(areaOrigin.x), high = static_cast<int>(areaOrigin.y);
    for (std::size_t first = 0; first + 3 <= triangles.size(); first += 3) {
        std::array<Corner, 3> corners{};
        for (std::size_t index = 0; index < 3; ++index) {
            const Vertex& vertex = triangles[first + index];
            corners[index] = {vertex.pixel,
                              {vertex.place.x * size.width - 0.5f, vertex.place.y * size.height - 0.5f},
                              {static_cast<float>(vertex.color.r), static_cast<float>(vertex.color.g),
                               static_cast<float>(vertex.color.b), static_cast<float>(vertex.color.a)}};
        }
        paintTriangle(area, left, high, picture, corners, lanes);
    }
}

void paintUpright(const PixelsView& area, const PixelsView& picture, Color color, Lanes lanes) {
    const bool plain = color == WHITE;
    const bool wide = lanes == Lanes::Widest && hasWideLanes();
    const __m128i zero = _mm_setzero_si128();
    const __m128i tint = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(bits(color))), zero);
    for (int y = 0; y < area.height; ++y) {
        auto* pixel = reinterpret_cast<std::uint32_t*>(&area.at(0, y));
        const auto* texel = reinterpret_cast<const std::uint32_t*>(&picture.at(0, y));
        for (int x = wide ? composeFourAtATime(pixel, texel, area.width, color) : 0; x < area.width; ++x) {
            if (texel[x] == 0) continue;
            const __m128i source = _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(texel[x])), zero);
            pixel[x] = over(pixel[x], plain ? source : dividedBy255(_mm_mullo_epi16(source, tint)));
        }
    }
}

}  // namespace qx
