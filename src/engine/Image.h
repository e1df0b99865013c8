// Pixels in memory: what a picture file decodes to and what a capture gives.
#pragma once

#include "base/Files.h"
#include "engine/Geometry.h"

namespace qx {

// The width and height that a picture file says it has, in pixels.
struct PictureSize {
    std::uint32_t across = 0;
    std::uint32_t down = 0;
};

// Whether every pixel covers what lies under it, and the picture's opaque body (all of it when every pixel does).
struct Opacity {
    bool whole = false;
    Rect core;
};

struct Image {
    // No picture that the program shows or keeps needs more: a larger one, which a file's head may declare in a few
    // bytes, would take gigabytes to decode.
    static constexpr std::uint32_t MOST_SIDE = 4096;
    static constexpr std::uint64_t MOST_PIXELS = std::uint64_t{MOST_SIDE} * MOST_SIDE;

    Image() = default;
    Image(int across, int down, Color fill = {0, 0, 0, 0});

    // What the head of a PNG or JPEG file declares, read before anything is decoded; nothing for another file.
    static std::optional<PictureSize> declaredSize(std::string_view bytes);
    // Whether a picture of that size may be decoded at all.
    static bool fits(PictureSize size) {
        return size.across > 0 && size.down > 0 && size.across <= MOST_SIDE && size.down <= MOST_SIDE;
    }
    // The bytes of a PNG or JPEG file; nothing for another file and for one that declares a size that does not fit.
    static std::optional<Image> decode(std::string_view bytes);
    // Whether the bytes look like a whole picture that decode() takes, judged without decoding: a size that fits, and
    // a PNG's every chunk whole up to its end, or a JPEG's end marker near its end.
    static bool looksWhole(std::string_view bytes);
    bool savePng(const Path& file) const;
    // The bytes of a PNG file; nothing for an empty image.
    std::optional<std::string> encodePng() const;

    // Shrinking averages; growing repeats pixels.
    Image resized(int across, int down) const;
    Image blurred(int radius) const;
    Image greyed() const;
    Image cropped(int left, int top, int across, int down) const;
    void paste(const Image& source, int left, int top);
    // The pixels that differ from the other picture's by more than the tolerance in a colour, together with all
    // their neighbours two pixels around: an edge or a glyph that two renderers smooth a little differently, or place
    // half a pixel apart, counts for nothing, a wrong colour over an area by its area. Every pixel, for pictures of
    // different sizes.
    int areaApartFrom(const Image& other, int tolerance) const;
    // A large box of opaque pixels about the middle, such as the body of a band with round ends; empty when there is
    // none, or the picture is too small for one to matter.
    Rect opaqueCore() const;
    Opacity opacity() const;

    Color& at(int x, int y) { return pixels[y * width + x]; }
    Color at(int x, int y) const { return pixels[y * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // rows from the top, alpha premultiplied
};

}  // namespace qx
