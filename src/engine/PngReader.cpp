/*
 * Turns a plain PNG into premultiplied pixels, giving up with an empty result at the first thing
 * it does not handle. eachChunk() walks and checks the chunks for both public functions.
 * readPlainPng() gathers the compressed data on that walk, inflates it in one call into a buffer
 * where each row follows its filter byte, undoes the filters in place from the top row down, and
 * then converts the rows to colours. isWholePng() makes the same walk but looks only at the
 * chunks' types.
 */
#include "engine/PngReader.h"

#include <libdeflate.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace qx {

namespace {

constexpr std::string_view SIGNATURE{"\x89PNG\r\n\x1a\n", 8};

std::uint32_t bigEndian(const char* at) {
    // Read as unsigned, or a byte of 0x80 and above would be sign-extended over the higher ones.
    // The bytes 0, 0, 1, 2 give 258. The caller makes sure that four bytes are there.
    const auto* bytes = reinterpret_cast<const unsigned char*>(at);
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

struct Header {
    std::uint32_t width = 0, height = 0;
    int channels = 0;
};

// What the general decoder would read otherwise than we do: other depths and kinds, interlacing, a colour key, gamma
// and colour profiles.
std::optional<Header> plainHeader(std::string_view data) {
    // Width and height take four bytes each; then come one byte each for depth, colour type,
    // compression, filter method and interlacing.
    if (data.size() != 13) return {};
    // Colour type 6 is RGBA and 2 is RGB; the others get 0 channels, which the next test refuses.
    const Header header{bigEndian(data.data()), bigEndian(data.data() + 4),
                        data[9] == 6 ? 4 : data[9] == 2 ? 3 : 0};
    const bool plain = data[8] == 8 && header.channels && data[10] == 0 && data[11] == 0 && data[12] == 0;
    // The size is judged here, before readPlainPng() works out its buffers from it.
    if (!plain || !Image::fits({header.width, header.height})) return {};
    return header;
}

bool changesColours(std::string_view type) {
    return type == "tRNS" || type == "gAMA" || type == "sRGB" || type == "iCCP" || type == "cHRM" || type == "sBIT";
}

int paeth(int left, int up, int upLeft) {
    // With left 10, up 20 and upLeft 12 the base is 18, at distances 8, 2 and 6, so up is the
    // guess. The order of the tests settles ties and has to match the encoder's.
    const int base = left + up - upLeft;
    const int toLeft = std::abs(base - left), toUp = std::abs(base - up), toUpLeft = std::abs(base - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft) return left;
    return toUp <= toUpLeft ? up : upLeft;
}

#ifdef __SSE2__
// The predictor of a pixel's channels at once, in 16-bit lanes: each pixel depends on the one before it, so it is
// the channels that go side by side. A pixel of three bytes is moved through four.
template <int STEP>
void unpaeth(unsigned char* row, const unsigned char* above, std::size_t length) {
    const __m128i zero = _mm_setzero_si128();
    // Byte by byte, as a copy of three bytes through memory stalls the next read of the word.
    const auto load = [&](const unsigned char* from) {
        // With three channels the fourth byte is not touched, as after the last pixel it lies
        // beyond the row.
        int word = from[0] | from[1] << 8 | from[2] << 16;
        if constexpr (STEP == 4) std::memcpy(&word, from, 4);
        return _mm_unpacklo_epi8(_mm_cvtsi32_si128(word), zero);
    };
    // The absolute difference as the greater of d and -d, since SSE2 has no absolute value for
    // 16-bit lanes.
    const auto distance = [](__m128i one, __m128i two) {
        const __m128i difference = _mm_sub_epi16(one, two);
        return _mm_max_epi16(difference, _mm_sub_epi16(_mm_setzero_si128(), difference));
    };
    __m128i left = zero, upLeft = zero;
    for (std::size_t at = 0; at < length; at += STEP) {
        const __m128i up = load(above + at);
        // The base is left + up - upLeft, so its distance to left is |up - upLeft| and to up |left
        // - upLeft|; the base itself is never needed. The values stay within 510 either way, well
        // inside a lane.
        const __m128i toLeft = distance(up, upLeft), toUp = distance(left, upLeft);
        const __m128i toUpLeft = distance(_mm_add_epi16(left, up), _mm_add_epi16(upLeft, upLeft));
        // The left neighbour wins ties, then the one above.
        const __m128i leftWins = _mm_and_si128(_mm_cmpgt_epi16(_mm_add_epi16(toUp, _mm_set1_epi16(1)), toLeft),
                                               _mm_cmpgt_epi16(_mm_add_epi16(toUpLeft, _mm_set1_epi16(1)), toLeft));
        // SSE2 compares only for greater, and in whole numbers a + 1 > b is a >= b.
        const __m128i upWins = _mm_cmpgt_epi16(_mm_add_epi16(toUpLeft, _mm_set1_epi16(1)), toUp);
        // The masks are all ones or all zeros in each lane, so and / andnot picks one side without
        // a branch.
        const __m128i notLeft = _mm_or_si128(_mm_and_si128(upWins, up), _mm_andnot_si128(upWins, upLeft));
        const __m128i guess = _mm_or_si128(_mm_and_si128(leftWins, left), _mm_andnot_si128(leftWins, notLeft));
        // The sum wraps at 256 as bytes do: 200 + 100 gives 44. Without the mask, the packing
        // below would clamp it to 255.
        const __m128i value = _mm_and_si128(_mm_add_epi16(load(row + at), guess), _mm_set1_epi16(0xFF));
        const int word = _mm_cvtsi128_si32(_mm_packus_epi16(value, zero));
        // Writes just STEP bytes, as a fourth one would spoil the next pixel, which is still
        // filtered.
        for (int byte = 0; byte < STEP; ++byte) row[at + byte] = static_cast<unsigned char>(word >> 8 * byte);
        left = value;
        upLeft = up;
    }
}
#endif

void unpaeth(unsigned char* row, const unsigned char* above, std::size_t length, int step) {
#ifdef __SSE2__
    if (step == 4) return unpaeth<4>(row, above, length);
    if (step == 3) return unpaeth<3>(row, above, length);
#endif
    // The first pixel has nothing to its left, so left and upLeft are zero and the predictor comes
    // down to the byte above.
    for (std::size_t at = 0; at < std::size_t(step); ++at) row[at] += above[at];
    for (std::size_t at = step; at < length; ++at)
        row[at] += static_cast<unsigned char>(paeth(row[at - step], above[at], above[at - step]));
}

// Undoes each row's filter in place; `above` is the row before, unfiltered, or zeros for the first.
bool unfilter(unsigned char* row, const unsigned char* above, std::size_t length, int step) {
    // The row's filter byte lies just before its pixels in the inflated buffer.
    const int filter = row[-1];
    switch (filter) {
    case 0: return true;
    case 1:
        // Must run left to right, as each byte needs its left neighbour already restored. The
        // first pixel has none and stays as it is.
        for (std::size_t at = step; at < length; ++at) row[at] += row[at - step];
        return true;
    case 2:
        for (std::size_t at = 0; at < length; ++at) row[at] += above[at];
        return true;
    case 3:
        // The two are added as int, so the ninth bit is not lost before halving; 7 and 10 give 8.
        for (std::size_t at = 0; at < length; ++at)
            row[at] += static_cast<unsigned char>(((at >= std::size_t(step) ? row[at - step] : 0) + above[at]) >> 1);
        return true;
    case 4: unpaeth(row, above, length, step); return true;
    default: return false;
    }
}

// Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
std::uint8_t premultiplied(int colour, int alpha) { return static_cast<std::uint8_t>((colour * alpha + 127) / 255); }

}  // namespace

namespace {

// Hands take() each chunk's type and data, from the first to the end chunk; false where the file is no PNG, ends
// before that chunk, a chunk's length or checksum is wrong, or take() refuses a chunk.
template <class F>
bool eachChunk(std::string_view bytes, F take) {
    if (!bytes.starts_with(SIGNATURE)) return false;
    for (std::size_t at = SIGNATURE.size();;) {
        // Length, type and checksum take 12 bytes even in an empty chunk. `at` never passes the
        // end, so the subtraction can't wrap.
        if (bytes.size() - at < 12) return false;
        const std::size_t length = bigEndian(bytes.data() + at);
        if (length > bytes.size() - at - 12) return false;
        const std::string_view type = bytes.substr(at + 4, 4), data = bytes.substr(at + 8, length);
        const auto* checked = reinterpret_cast<const unsigned char*>(bytes.data() + at + 4);
        // The checksum covers the type and the data but not the length, hence the start at the
        // type and the 4 bytes more.
        if (libdeflate_crc32(0, checked, length + 4) != bigEndian(bytes.data() + at + 8 + length)) return false;
        at += 12 + length;
        if (!take(type, data)) return false;
        // Tested after take(), which so sees the end chunk too. Bytes after it are not looked at.
        if (type == "IEND") return true;
    }
}

}  // namespace

bool isWholePng(std::string_view bytes) {
    bool headed = false, withData = false;
    return eachChunk(bytes,
                     [&](std::string_view type, std::string_view) {
                         if (type == "IDAT") withData = true;
                         return std::exchange(headed, true) || type == "IHDR";
                     }) &&
           withData;
}

std::optional<Image> readPlainPng(std::string_view bytes) {
    std::optional<Header> header;
    std::string joined;
    std::string_view compressed;
    const bool read = eachChunk(bytes, [&](std::string_view type, std::string_view data) {
        // A second header is refused, as is one that is not plain.
        if (type == "IHDR") return !header && (header = plainHeader(data)).has_value();
        if (type == "IDAT") {
            if (!header) return false;
            // Most files hold one data chunk, which is read where it lies.
            if (compressed.empty() && joined.empty()) {
                compressed = data;
            } else {
                if (joined.empty()) joined = compressed;
                joined += data;
                // Taken anew after each append, which may have moved the string's storage.
                compressed = joined;
            }
            return true;
        }
        // A capital first letter, with bit 0x20 clear, marks a chunk that a decoder must
        // understand, so an unknown one is refused. Others, such as tEXt, are skipped. A palette
        // in an RGB or RGBA file is only a suggestion.
        return type == "IEND" || !(changesColours(type) || ((type[0] & 0x20) == 0 && type != "PLTE"));
    });
    if (!read) return {};
    if (!header || compressed.empty()) return {};

    const std::size_t stride = std::size_t{header->width} * header->channels;
    // One filter byte more for each row: 100 by 50 pixels of RGBA take 401 * 50 = 20050 bytes.
    const std::size_t size = (stride + 1) * header->height;
    // Left uninitialised, as nothing is read from it until the inflater has reported filling all
    // of it.
    const auto raw = std::make_unique_for_overwrite<unsigned char[]>(size);
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    if (!inflater) return {};
    std::size_t written = 0;
    const auto result = libdeflate_zlib_decompress(inflater, compressed.data(), compressed.size(), raw.get(), size,
                                                   &written);
    libdeflate_free_decompressor(inflater);
    if (result != LIBDEFLATE_SUCCESS || written != size) return {};

    const std::vector<unsigned char> zeros(stride);
    const unsigned char* above = zeros.data();
    for (std::size_t y = 0; y < header->height; ++y) {
        unsigned char* row = raw.get() + y * (stride + 1) + 1;
        if (!unfilter(row, above, stride, header->channels)) return {};
        above = row;
    }

    Image image(static_cast<int>(header->width), static_cast<int>(header->height));
    Color* to = image.pixels.data();
    for (std::size_t y = 0; y < header->height; ++y) {
        const unsigned char* from = raw.get() + y * (stride + 1) + 1;
        if (header->channels == 3) {
            for (std::size_t x = 0; x < header->width; ++x, from += 3) *to++ = {from[0], from[1], from[2], 255};
            continue;
        }
        for (std::size_t x = 0; x < header->width; ++x, from += 4, ++to) {
            const int alpha = from[3];
            // Opaque pixels need no multiplying, and those with alpha 0 are left as the new image
            // holds them.
            if (alpha == 255) *to = {from[0], from[1], from[2], 255};
            else if (alpha > 0)
                *to = {premultiplied(from[0], alpha), premultiplied(from[1], alpha), premultiplied(from[2], alpha),
                       from[3]};
        }
    }
    return image;
}

}  // namespace qx
