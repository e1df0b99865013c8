// The system's fonts: the widths of characters, and their glyphs, packed into pages as they are first drawn.
#pragma once

#include "engine/Picture.h"
#include "engine/TextBlock.h"

#include <unordered_map>

namespace qx {

class Surface;

// Sizes are pixels. With an outline the glyph is the grown shape that goes behind the plain one.
struct GlyphKind {
    FontFace face;
    int size;
    float outline;
};

struct Glyph {
    Picture picture;  // empty for a blank
    Rect box;         // pixels from the pen on the baseline, upwards
    bool colored = false;
};

class Fonts {
public:
    // Throws std::runtime_error when a font is not installed.
    Fonts();
    ~Fonts();

    // In ems.
    float advance(FontFace face, char32_t character);
    // Valid until the next call.
    const Glyph& glyph(const GlyphKind& kind, char32_t character);

private:
    class Font;

    Font& fontFor(FontFace face, char32_t character);
    Glyph rasterise(const GlyphKind& kind, char32_t character);
    Picture pack(const Image& image);

    std::vector<std::unique_ptr<Font>> _fonts;
    std::unordered_map<std::uint64_t, float> _advances;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    std::shared_ptr<Surface> _pageSurface;
    std::shared_ptr<Texture> _page;
    int _pageCount = 0;
    int _shelfLeft = 0;
    int _shelfTop = 0;
    int _shelfHeight = 0;
};

inline Singleton<Fonts> theFonts;

}  // namespace qx
