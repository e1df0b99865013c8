/*
 * Measures characters and turns them into pictures through SDL_ttf. The text fonts may be opened
 * ahead on another thread; the constructor of Fonts waits for that thread before it touches the
 * library itself. A glyph not yet known goes from the choice of a font through rasterising to
 * packing into a shared page texture, and is then kept by its key. Widths are measured once at a
 * large size and kept in ems, so they serve every drawn size. Packing may empty the kept glyphs,
 * which is why a returned glyph lasts only until the next call.
 */
#include "engine/sdl/Fonts.h"

#include "base/Text.h"
#include "engine/Texture.h"
#include "engine/sdl/Pixels.h"
#include "engine/sdl/Renderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace qx {

namespace {

struct FontFile {
    const char* path;
    long index;
};

constexpr long SIMPLIFIED_CHINESE = 2;
// In the order of FontFace, then the emoji.
constexpr std::array<FontFile, 4> FILES{{
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", SIMPLIFIED_CHINESE},
    {"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", SIMPLIFIED_CHINESE},
    {"/usr/share/fonts/truetype/smiley-sans/SmileySans-Oblique.ttf", 0},
    {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 0},
}};
// The emoji's place in FILES, where a FontFace is also used directly as an index; the order of
// both must stay in step.
constexpr std::size_t EMOJI = 3;
constexpr char32_t FIRST_PICTOGRAPH = 0x1F300;
// The title font draws its times sign as a letter x, so a title takes that sign from the bold text font ("×2").
constexpr char32_t TIMES_SIGN = U'\u00D7';
constexpr float EMOJI_EMS = 1.2f;
constexpr float EMOJI_DESCENT_EMS = 0.2f;

constexpr int MEASURING_SIZE = 1000;
constexpr int LARGEST_SIZE = 400;
constexpr int PAGE_PIXELS = 1024;
constexpr int MOST_PAGES = 8;

bool isInvisible(char32_t character) {
    return character < U' ' || (character >= 0x200B && character <= 0x200D) ||
           (character >= 0xFE00 && character <= 0xFE0F);
}

// Every inked pixel stamps a disc; the margin must be wider than the radius.
Image grown(const Image& shape, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    // Each spot is an offset in the pixel array with its cover from 0 to 255. With radius 2, the
    // spot at (2, 1) lies 2.24 away, so its cover is 0.76, or 194.
    std::vector<std::pair<int, int>> disc;
    for (int y = -reach; y <= reach; ++y)
        for (int x = -reach; x <= reach; ++x)
            if (const float cover = std::min(1.f, radius + 1 - Vec2(x, y).length()); cover > 0)
                disc.emplace_back(y * shape.width + x, static_cast<int>(cover * 255));
    Image result(shape.width, shape.height);
    const Color* from = shape.pixels.data();
    Color* to = result.pixels.data();
    for (const Color* end = from + shape.pixels.size(); from != end; ++from, ++to) {
        if (from->a == 0) continue;
        for (const auto *spot = disc.data(), *last = spot + disc.size(); spot != last; ++spot) {
            const auto alpha = static_cast<std::uint8_t>(from->a * spot->second / 255);
            // The strongest cover wins instead of a sum, so overlapping discs do not thicken the
            // soft edge.
            if (alpha > to[spot->first].a) to[spot->first] = {alpha, alpha, alpha, alpha};
        }
    }
    return result;
}

// Returns null on failure. Hinting is off so that widths are not fitted to whole pixels at the
// measuring size.
TTF_Font* openForMeasuring(const FontFile& file) {
    TTF_Font* font = TTF_OpenFontIndex(file.path, MEASURING_SIZE, file.index);
    if (font) TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return font;
}

}  // namespace

FontsAhead::FontsAhead(bool open) {
    if (!open) return;
    TTF_Init();
    _started = true;
    _opening = std::async(std::launch::async, [] {
        Opened opened{};
        for (std::size_t face = 0; face < TEXT_FACES; ++face) opened[face] = openForMeasuring(FILES[face]);
        return opened;
    });
}

// The flag moves along with the fonts, so that only one of the two objects calls TTF_Quit.
FontsAhead::FontsAhead(FontsAhead&& other) noexcept
    : _opening(std::move(other._opening)), _started(std::exchange(other._started, false)) {}

// Getting the result empties the future, so a second call gives only nulls and the destructor
// closes just the fonts that nobody took.
FontsAhead::Opened FontsAhead::take() { return _opening.valid() ? _opening.get() : Opened{}; }

FontsAhead::~FontsAhead() {
    for (TTF_Font* font : take()) TTF_CloseFont(font);
    if (_started) TTF_Quit();
}

// Opened when it is first needed, unless it was opened ahead.
class Fonts::Font {
public:
    explicit Font(FontFile file, TTF_Font* opened = nullptr) : _file(file), _font(opened) {}
    ~Font() { TTF_CloseFont(_font); }

    // Asks at whatever size is set, which spares a change of size for a mere lookup.
    bool has(char32_t character) { return TTF_GlyphIsProvided32(at(_size), character); }

    TTF_Font* at(int size) {
        if (!_font) {
            _font = openForMeasuring(_file);
            _size = MEASURING_SIZE;
            if (!_font) throw std::runtime_error(format("cannot open the font {}", _file.path));
        }
        // The size is set only when it differs, since SDL_ttf drops its cached glyphs at each
        // change.
        if (std::exchange(_size, size) != size) TTF_SetFontSize(_font, size);
        return _font;
    }

private:
    FontFile _file;
    TTF_Font* _font = nullptr;
    int _size = MEASURING_SIZE;
};

// Checks that the files exist before anything else, so a missing font is reported at the start and
// not at the first character that needs it. SDL_ttf counts its TTF_Init calls, so the TTF_Quit of
// the parameter leaves the library running for this object.
Fonts::Fonts(FontsAhead ahead) {
    for (const FontFile& file : FILES)
        if (!std::filesystem::exists(file.path))
            throw std::runtime_error(format("the font {} is not installed", file.path));
    // Once the thread that opens them is done with the library.
    const FontsAhead::Opened opened = ahead.take();
    TTF_Init();
    // The emoji font, index 3, lies past the three opened ahead, so it starts as null and is
    // opened on first use.
    for (std::size_t face = 0; face < FILES.size(); ++face)
        _fonts.push_back(std::make_unique<Font>(FILES[face], face < opened.size() ? opened[face] : nullptr));
}

Fonts::~Fonts() {
    // The fonts must be closed while the library is still running.
    _fonts.clear();
    TTF_Quit();
}

// Tries the emoji font first for pictographs, then the face's own font, then the bold one for a
// title, and the emoji font last. Asking a font opens it, so the emoji file stays closed until a
// character gets that far. When no font has the character, the fallback draws its sign for a
// missing glyph.
Fonts::Font& Fonts::fontFor(FontFace face, char32_t character) {
    const auto own = static_cast<std::size_t>(face);
    const auto fallback = static_cast<std::size_t>(face == FontFace::Title ? FontFace::Bold : face);
    if (face == FontFace::Title && character == TIMES_SIGN) return *_fonts[fallback];
    for (const std::size_t index : {character >= FIRST_PICTOGRAPH ? EMOJI : own, own, fallback, EMOJI})
        if (_fonts[index]->has(character)) return *_fonts[index];
    return *_fonts[fallback];
}

float Fonts::advance(FontFace face, char32_t character) {
    // The face takes the low two bits: character 65 with face 2 gives 65 * 4 + 2 = 262. A new
    // entry starts at 0, which is the width that invisible characters keep.
    const auto [entry, isNew] = _advances.try_emplace(std::uint64_t{character} << 2 | static_cast<int>(face));
    if (!isNew || isInvisible(character)) return entry->second;
    Font& font = fontFor(face, character);
    // The same width in ems to which rasterise scales an emoji, so that text is laid out as it is
    // drawn.
    if (&font == _fonts[EMOJI].get()) return entry->second = EMOJI_EMS;
    int width = 0;
    TTF_GlyphMetrics32(font.at(MEASURING_SIZE), character, nullptr, nullptr, nullptr, nullptr, &width);
    return entry->second = static_cast<float>(width) / MEASURING_SIZE;
}

const Glyph& Fonts::glyph(const GlyphKind& kind, char32_t character) {
    // From the top: 32 bits of character, 16 of size, 14 of outline in quarter pixels and 2 of
    // face. An outline of 1.5 is stored as 6; outlines that round to the same quarter share one
    // glyph.
    const std::uint64_t key = std::uint64_t{character} << 32 | static_cast<std::uint64_t>(kind.size & 0xFFFF) << 16 |
                              (std::lround(kind.outline * 4) & 0x3FFF) << 2 | static_cast<int>(kind.face);
    if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;
    // Larger sizes are drawn at 400 and stretched: at size 800 the reduction is 0.5, the outline
    // is halved too, and the box is scaled back up by 2.
    const float reduction = std::min(1.f, static_cast<float>(LARGEST_SIZE) / static_cast<float>(kind.size));
    Glyph made = rasterise({kind.face, std::min(kind.size, LARGEST_SIZE), kind.outline * reduction}, character);
    made.box = Transform::scaling(1 / reduction, 1 / reduction).apply(made.box);
    return _glyphs[key] = std::move(made);
}

Glyph Fonts::rasterise(const GlyphKind& kind, char32_t character) {
    if (isInvisible(character)) return {};
    Font& font = fontFor(kind.face, character);
    const bool colored = &font == _fonts[EMOJI].get();
    // Emoji have no grown shape behind them, so their outline is blank.
    if (colored && kind.outline > 0) return {};
    TTF_Font* sized = font.at(colored ? MEASURING_SIZE : kind.size);
    const auto line = takeImage(TTF_RenderGlyph32_Blended(sized, character, {255, 255, 255, 255}));
    if (!line) return {};
    if (colored) {
        // At size 50 an emoji is 60 pixels wide, keeps its proportions, and reaches 10 pixels
        // below the baseline.
        const int width = static_cast<int>(static_cast<float>(kind.size) * EMOJI_EMS);
        const Image small = line->resized(width, width * line->height / line->width);
        return {pack(small),
                Rect(0, -std::round(static_cast<float>(kind.size) * EMOJI_DESCENT_EMS), small.width, small.height),
                true};
    }

    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(sized, character, &left, &right, &bottom, &top, nullptr);
    // Characters without ink, such as a space, give an empty glyph and take no room on a page.
    if (right <= left || top <= bottom) return {};
    // The rendered line is shifted where the glyph reaches out of it, to the left or above.
    const int margin = static_cast<int>(std::ceil(kind.outline)) + 1;
    const Image ink =
        line->cropped(std::max(left, 0), std::max(TTF_FontAscent(sized) - top, 0), right - left, top - bottom);
    const Image shape = ink.cropped(-margin, -margin, ink.width + 2 * margin, ink.height + 2 * margin);
    return {pack(kind.outline > 0 ? grown(shape, kind.outline) : shape),
            Rect(left - margin, bottom - margin, shape.width, shape.height)};
}

// Fills a page in shelves from left to right. A full row starts a new shelf below the tallest
// image of the last one; a page without room for that shelf is replaced by a new one.
Picture Fonts::pack(const Image& image) {
    if (_shelfLeft + image.width > PAGE_PIXELS) {
        _shelfTop += std::exchange(_shelfHeight, 0);
        _shelfLeft = 0;
    }
    if (!_page || _shelfTop + image.height > PAGE_PIXELS) {
        // Pages are freed with their glyphs; those still in use are simply drawn again.
        if (++_pageCount % MOST_PAGES == 0) _glyphs.clear();
        _pageSurface = theRenderer->clearSurface(PAGE_PIXELS, PAGE_PIXELS);
        _page = std::make_shared<Texture>(_pageSurface, Size(PAGE_PIXELS, PAGE_PIXELS));
        _shelfLeft = _shelfTop = _shelfHeight = 0;
    }
    theRenderer->update(*_pageSurface, image, _shelfLeft, _shelfTop);
    const Rect place(_shelfLeft, _shelfTop, image.width, image.height);
    // The spare pixel keeps smoothing at a glyph's edge from picking up its neighbour.
    _shelfLeft += image.width + 1;
    _shelfHeight = std::max(_shelfHeight, image.height + 1);
    return {_page, place, 1};
}

}  // namespace qx
