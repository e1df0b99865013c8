/*
 * Reads picture sizes from file headers and works on decoded pixels: scaling, blurring, greying,
 * comparing, cropping and finding opaque areas. The header checks take raw bytes and decode
 * nothing, so a file can be judged before memory is spent on it. The pixel operations leave their
 * source alone and return a new image, except paste, which writes into its own. Pixels lie row by
 * row from the first row, and Average does the rounding for both the general scaling and the blur.
 */
#include "engine/Image.h"

#include "engine/PngReader.h"

#include <algorithm>

namespace qx {

namespace {

constexpr std::string_view PNG_SIGNATURE{"\x89PNG\r\n\x1a\n", 8};
// Eight bytes of signature, four of chunk length and four of chunk name come before the width; the
// height follows it.
constexpr std::size_t PNG_WIDTH_AT = 16;  // in the header chunk, which comes first

// Reads up to four bytes, highest first: 0x05 0x54 gives 1364. The caller must have checked that
// they lie within the text.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    // Without the cast, a byte of 0x80 or more could be a negative char and would fill the upper
    // bits with ones.
    for (std::size_t i = 0; i < length; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A JPEG file's frame header, which gives its size, comes before its first scan; the segments before it are
// skipped by their lengths.
std::optional<PictureSize> jpegSize(std::string_view bytes) {
    constexpr unsigned char MARK = 0xFF, START_OF_SCAN = 0xDA;
    constexpr auto isFrame = [](unsigned char kind) {
        // The three kinds left out of this range carry tables or are reserved, and hold no picture
        // size.
        return kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
    };
    constexpr auto standsAlone = [](unsigned char kind) { return kind == 0x01 || (kind >= 0xD0 && kind <= 0xD8); };
    // Starts behind the two-byte start mark that declaredSize has checked.
    std::size_t at = 2;
    while (at + 1 < bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != MARK) return {};
        const auto kind = static_cast<unsigned char>(bytes[at + 1]);
        at += 2;
        if (kind == MARK) {
            // The second 0xFF may itself open the marker, so it is read again as the first byte of
            // the next round.
            --at;  // a fill byte before the marker
            continue;
        }
        // These markers have no length field, so the next marker follows at once.
        if (standsAlone(kind)) continue;
        if (kind == START_OF_SCAN || at + 2 > bytes.size()) return {};
        const std::size_t length = bigEndian(bytes, at, 2);
        if (isFrame(kind)) {
            constexpr std::size_t FRAME_HEAD = 7;  // length, precision, height, width
            // Both tests come before the reads below, so a file cut off within its frame header
            // gives no size.
            if (length < FRAME_HEAD || at + FRAME_HEAD > bytes.size()) return {};
            // The file stores the height before the width, the reverse of the order here.
            return PictureSize{bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 3, 2)};
        }
        // The length counts its own two bytes; a smaller one would set the next step inside the
        // length field or leave it in place.
        if (length < 2) return {};
        at += length;
    }
    return {};
}

// A running mean of colours from which pixels can be taken out again, as a sliding window needs.
// At least one pixel must be in it when value() is called, as the count is the divisor.
class Average {
public:
    void add(Color color, int sign = 1) {
        _r += sign * color.r, _g += sign * color.g, _b += sign * color.b, _a += sign * color.a;
        _count += sign;
    }
    Color value() const { return {share(_r), share(_g), share(_b), share(_a)}; }

private:
    // Half the count is added so that the division rounds to the nearest: a sum of 3 over 2 pixels
    // gives 2.
    std::uint8_t share(int sum) const { return static_cast<std::uint8_t>((sum + _count / 2) / _count); }

    int _r = 0, _g = 0, _b = 0, _a = 0, _count = 0;
};

// Blurs along the rows and writes them as columns, so that two passes blur both ways.
Image blurAndTurn(const Image& source, int radius) {
    // Width and height change places, as each row becomes a column.
    Image result(source.height, source.width);
    for (int y = 0; y < source.height; ++y) {
        Average window;
        // Starts early so that the window is filled before the first pixel is written. One pixel
        // enters and one leaves at each step, so the cost hardly depends on the radius. With
        // radius 1 and width 3, the results average pixels 0 to 1, 0 to 2 and 1 to 2: at the edges
        // the window shrinks instead of inventing pixels.
        for (int x = -radius; x < source.width; ++x) {
            if (x + radius < source.width) window.add(source.at(x + radius, y));
            if (x - radius > 0) window.add(source.at(x - radius - 1, y), -1);
            if (x >= 0) result.at(y, x) = window.value();
        }
    }
    return result;
}

}  // namespace

std::optional<PictureSize> Image::declaredSize(std::string_view bytes) {
    // The length is tested before the eight bytes of the two sizes are read, so a truncated header
    // falls through to no size.
    if (bytes.starts_with(PNG_SIGNATURE) && bytes.size() >= PNG_WIDTH_AT + 8 &&
        bytes.substr(PNG_SIGNATURE.size() + 4, 4) == "IHDR")
        return PictureSize{bigEndian(bytes, PNG_WIDTH_AT, 4), bigEndian(bytes, PNG_WIDTH_AT + 4, 4)};
    if (bytes.size() >= 4 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8)
        return jpegSize(bytes);
    return {};
}

bool Image::looksWhole(std::string_view bytes) {
    const auto size = declaredSize(bytes);
    // A size that cannot be read or does not fit ends the check before the rest of the bytes is
    // looked at.
    if (!size || !fits(*size)) return false;
    if (bytes.starts_with(PNG_SIGNATURE)) return isWholePng(bytes);
    // Some writers leave a few bytes after a JPEG's end.
    constexpr std::size_t JPEG_TAIL = 1024;
    // Searches from the back, as the same two bytes may also occur earlier, such as in an embedded
    // preview.
    const std::size_t end = bytes.rfind("\xFF\xD9");
    return end != std::string_view::npos && bytes.size() - end <= JPEG_TAIL;
}

Image::Image(int across, int down, Color fill)
    : width(across), height(down), pixels(static_cast<std::size_t>(across) * down, fill) {}

namespace {

// Exactly half as wide and high, as a smaller copy is made: the general average of each two by two pixels, unrolled.
Image halved(const Image& source) {
    Image result(source.width / 2, source.height / 2);
    for (int y = 0; y < result.height; ++y) {
        const Color* upper = &source.pixels[std::size_t(2 * y) * source.width];
        const Color* lower = upper + source.width;
        Color* to = &result.pixels[std::size_t(y) * result.width];
        for (int x = 0; x < result.width; ++x, upper += 2, lower += 2) {
            const auto average = [&](std::uint8_t Color::*channel) {
                // The added 2 rounds to the nearest, exactly as Average does for four pixels, so
                // the shortcut and the general way agree.
                return static_cast<std::uint8_t>(
                    (upper[0].*channel + upper[1].*channel + lower[0].*channel + lower[1].*channel + 2) / 4);
            };
            to[x] = {average(&Color::r), average(&Color::g), average(&Color::b), average(&Color::a)};
        }
    }
    return result;
}

}  // namespace

Image Image::resized(int across, int down) const {
    // Doubling the target, rather than halving the source, keeps odd sizes out of the shortcut.
    if (across * 2 == width && down * 2 == height && across > 0 && down > 0) return halved(*this);
    Image result(across, down);
    if (pixels.empty()) return result;
    for (int y = 0; y < down; ++y) {
        const int top = y * height / down;
        // Takes at least one source row, which matters when enlarging. When shrinking, the ranges
        // meet without gaps: 5 rows made into 2 are split into rows 0 to 1 and 2 to 4.
        const int bottom = std::max(top + 1, (y + 1) * height / down);
        for (int x = 0; x < across; ++x) {
            const int left = x * width / across;
            const int right = std::max(left + 1, (x + 1) * width / across);
            Average average;
            for (int row = top; row < bottom; ++row)
                for (int column = left; column < right; ++column) average.add(at(column, row));
            result.at(x, y) = average.value();
        }
    }
    return result;
}

// Two box blurs come close to a bell curve.
Image Image::blurred(int radius) const {
    Image result = *this;
    // Each pass also turns the image, so four passes blur twice each way and bring it back
    // upright; an odd number would leave it on its side. The radius of a pass is at least 1, so
    // even a radius of 0 blurs a little.
    for (int pass = 0; pass < 4; ++pass) result = blurAndTurn(result, std::max(1, radius / 2));
    return result;
}

namespace {

// Smaller pictures hide too little behind them to be worth painting around.
constexpr int SMALLEST_OPAQUE_CORE = 64;

}  // namespace

// The run of opaque pixels through the middle along one axis, grown along the other while every pixel of it stays
// opaque; taken both ways, the larger box wins. A band with round ends gives its whole body.
Rect Image::opaqueCore() const {
    if (width < SMALLEST_OPAQUE_CORE || height < SMALLEST_OPAQUE_CORE) return {};
    // Swapping the coordinates lets the same search run along rows or along columns.
    const auto opaque = [&](int x, int y, bool across) {
        return (across ? at(x, y) : at(y, x)).a == 255;
    };
    const auto grown = [&](bool across) {
        const int length = across ? width : height, breadth = across ? height : width;
        const int middle = length / 2, line = breadth / 2;
        // The search grows only from the centre, so a picture with a hole there has no core,
        // whatever surrounds it.
        if (!opaque(middle, line, across)) return Rect{};
        // The end is exclusive here and for high below, so the differences are lengths.
        int first = middle, end = middle + 1;
        while (first > 0 && opaque(first - 1, line, across)) --first;
        while (end < length && opaque(end, line, across)) ++end;
        const auto whole = [&](int other) {
            for (int place = first; place < end; ++place)
                if (!opaque(place, other, across)) return false;
            return true;
        };
        int low = line, high = line + 1;
        while (low > 0 && whole(low - 1)) --low;
        while (high < breadth && whole(high)) ++high;
        const auto f = [](int value) { return static_cast<float>(value); };
        return across ? Rect(f(first), f(low), f(end - first), f(high - low))
                      : Rect(f(low), f(first), f(high - low), f(end - first));
    };
    // A band 200 by 64 with round ends shows why both are tried: its middle row spans all 200
    // pixels but can hardly grow, while its middle column grows to about 136 by 64.
    const Rect rows = grown(true), columns = grown(false);
    return rows.width * rows.height >= columns.width * columns.height ? rows : columns;
}

Opacity Image::opacity() const {
    const bool whole = std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
    // A wholly opaque picture gives its full box even when it is too small for opaqueCore to
    // consider.
    return {whole, whole ? Rect(0, 0, static_cast<float>(width), static_cast<float>(height)) : opaqueCore()};
}

Image Image::greyed() const {
    Image result = *this;
    // The weights add up to 256, so the shift divides by their sum and white stays 255. Alpha is
    // left as it was.
    for (Color& pixel : result.pixels)
        pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
    return result;
}

namespace {

// How far around a pixel its neighbours must differ too: glyphs' strokes are thinner than this.
constexpr int NEIGHBOURHOOD = 2;

}  // namespace

int Image::areaApartFrom(const Image& other, int tolerance) const {
    // Images of different sizes cannot be compared pixel by pixel, so the larger area counts as
    // apart.
    if (width != other.width || height != other.height) return std::max(width * height, other.width * other.height);
    std::vector<bool> apart(pixels.size());
    for (std::size_t index = 0; index < pixels.size(); ++index) {
        const Color a = pixels[index], b = other.pixels[index];
        // The channel that differs most decides, and alpha is not compared.
        apart[index] = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > tolerance;
    }
    int area = 0;
    // Keeps clear of the border so that the neighbourhood stays inside; an image less than 5
    // pixels wide or high gives 0.
    for (int y = NEIGHBOURHOOD; y + NEIGHBOURHOOD < height; ++y)
        for (int x = NEIGHBOURHOOD; x + NEIGHBOURHOOD < width; ++x) {
            bool all = true;
            for (int down = -NEIGHBOURHOOD; down <= NEIGHBOURHOOD && all; ++down)
                for (int across = -NEIGHBOURHOOD; across <= NEIGHBOURHOOD && all; ++across)
                    all = apart[(y + down) * width + x + across];
            area += all;
        }
    return area;
}

Image Image::cropped(int left, int top, int across, int down) const {
    Image result(across, down);
    // The negative offsets bring the wanted corner to 0, 0. Where the box reaches beyond this
    // image, the result keeps its initial fill.
    result.paste(*this, -left, -top);
    return result;
}

// Replaces pixels, alpha included, without blending, and clips the source to this image. A source
// 10 wide placed at -3 has its columns 3 to 9 copied to columns 0 to 6.
void Image::paste(const Image& source, int left, int top) {
    const int first = std::max(0, left);
    const int count = std::min(width, left + source.width) - first;
    // A count of zero or less means no overlap across, and testing it first keeps it from reaching
    // the copy.
    for (int y = std::max(0, top); count > 0 && y < std::min(height, top + source.height); ++y)
        std::copy_n(&source.pixels[(y - top) * source.width + first - left], count, &at(first, y));
}

}  // namespace qx
