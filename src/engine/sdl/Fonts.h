// The system's fonts: the widths of characters, and their glyphs, packed into pages as they are first drawn.
#pragma once

#include "engine/Picture.h"
#include "engine/TextBlock.h"

#include <array>
#include <future>
#include <unordered_map>

struct _TTF_Font;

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

// The text fonts, opened on a thread of their own from when this is made: the window opens meanwhile, and the
// first screen then measures its words without waiting for the files. Nothing else may use the font library until
// they are taken.
class FontsAhead {
public:
    static constexpr std::size_t TEXT_FACES = 3;
    using Opened = std::array<_TTF_Font*, TEXT_FACES>;

    FontsAhead() = default;
    explicit FontsAhead(bool open);
    FontsAhead(FontsAhead&& other) noexcept;
    FontsAhead& operator=(FontsAhead&&) = delete;
    ~FontsAhead();
    // Waits for them; a font that could not be opened is null, and is opened again where it is first needed.
    Opened take();

private:
    std::future<Opened> _opening;
    bool _started = false;
};

class Fonts {
public:
    // Throws std::runtime_error when a font is not installed.
    Fonts() : Fonts(FontsAhead()) {}
    explicit Fonts(FontsAhead ahead);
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
