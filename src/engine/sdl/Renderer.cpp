#include "engine/sdl/Renderer.h"

#include "base/Log.h"
#include "engine/PixelArea.h"
#include "engine/sdl/Triangles.h"
#include "engine/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qx {

// An upright picture or box of one colour, among the triangles drawn.
struct Upright {
    SDL_FRect box;
    Vec2 fromPlace, toPlace;  // at the box's top left and bottom right
    Color color;
};

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) && offsetof(Vertex, place) == offsetof(SDL_Vertex, tex_coord));

class Surface {
public:
    Surface(SDL_Texture* made, Size pixels, int kind) : texture(made), size(pixels), access(kind) {}
    Surface(const Surface&) = delete;
    ~Surface() { SDL_DestroyTexture(texture); }

    SDL_Texture* const texture;
    const Size size;
    const int access;
    // Drawn turned in memory, the picture's pixels as we paint with them, made the first time: its own pixels where
    // only our code paints it, else a copy apart.
    std::vector<Color> premultiplied;
    bool premultipliedInPlace = false;
    // Seen drawn by SDL, which takes straight colours; and seen in the painting of an effect made ready.
    bool drawnBySdl = false;
    bool rehearsed = false;
    // Every pixel covers what lies under it, so that drawn at full opacity it is copied without blending.
    bool opaque = false;
    // Its opaque body, such as a band's between its round ends, which is copied the same way.
    SDL_Rect opaqueCore{};
    // Counts the changes of its pixels, so that what was made of them knows when it is out of date.
    std::uint64_t version = 0;
    // Parts of it as drawn at other sizes in memory, frame after frame.
    struct Scaled {
        SDL_Rect from;
        int width, height, flip;
        std::shared_ptr<Surface> copy;  // made when the same size is asked for in a later frame
        std::uint64_t lastFrame;
        bool once = false;  // made at once for a size that only one frame has shown yet
    };
    std::vector<Scaled> scaled;
    // Parts of it at other sizes, premultiplied, as painted in our code into the window, frame after frame.
    struct Resampled {
        std::array<float, 4> places;  // left, top, right and bottom, as shares of the picture
        int width, height;
        std::vector<Color> pixels;  // made when the same size is asked for in a later frame
        std::uint64_t lastFrame;
    };
    std::vector<Resampled> resampled;
};

namespace {

constexpr int DISC_PIXELS = 96;
// A part scaled once is kept for as long as it is drawn at that size, up to so many parts of a picture.
constexpr std::size_t MOST_SCALED_COPIES = 64;
constexpr int MOST_SCALED_PIXELS = 2048 * 1024;
// Parts this small are copied at each size they are drawn at, up to so many copies of a picture.
constexpr int SMALL_PART_PIXELS = 128 * 128;
constexpr std::size_t MOST_SMALL_COPIES = 256;
// Large upright parts painted in our code are kept at so many sizes.
constexpr std::size_t MOST_RESAMPLED_COPIES = 4;
// Copies of parts at other sizes go once they have not been drawn for so many frames, such as those of a blast that
// ended: a growing light or puff of smoke leaves one of every size it passed. A part drawn again is copied again as
// it was, at once where the clip cuts it or it is small.
constexpr std::uint64_t UNUSED_COPY_FRAMES = 60;
// Masks are kept from frame to frame up to so many, each of at most so many pixels.
constexpr std::size_t MOST_KEPT_STENCILS = 16;
constexpr int MOST_STENCIL_PIXELS = 512 * 512;
// Fewer opaque pixels than this are left to SDL to copy.
constexpr int LEAST_COPIED_PIXELS = 64 * 64;

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode over() { return blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); }

SDL_BlendMode multiply() { return blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA); }

// The software renderer has no blend modes of ours; with its own, soft edges come out a little dark.
void setBlend(SDL_Texture* texture, SDL_BlendMode mode) {
    if (SDL_SetTextureBlendMode(texture, mode) != 0) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

SDL_Rect wholePixels(const Rect& box) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(box.x), round(box.y), round(box.right()) - round(box.x), round(box.top()) - round(box.y)};
}

std::uint8_t divided(int value, int by) {
    return static_cast<std::uint8_t>(std::min(255, (value * 255 + by / 2) / by));
}

// A premultiplied colour as one that the opacity has not yet darkened.
Color straight(Color color) {
    if (color.a == 0 || color.a == 255) return color;
    return {divided(color.r, color.a), divided(color.g, color.a), divided(color.b, color.a), color.a};
}

Color redAndBlueSwapped(Color color) { return {color.b, color.g, color.r, color.a}; }

// The same for many pixels, by a table in place of divisions; in one pass with the swap of red and blue that the
// window's order of colours may ask for.
template <bool SWAPS = false>
void straightenAll(std::span<const Color> from, Color* to) {
    static constexpr auto FACTORS = [] {
        std::array<std::uint32_t, 256> factors{};
        for (std::uint32_t alpha = 1; alpha < 256; ++alpha) factors[alpha] = (255u << 16) / alpha;
        return factors;
    }();
    for (const Color& color : from) {
        const Color ordered = SWAPS ? redAndBlueSwapped(color) : color;
        if (color.a == 0 || color.a == 255) {
            *to++ = ordered;
            continue;
        }
        const std::uint32_t factor = FACTORS[color.a];
        const auto scaled = [factor](std::uint8_t value) {
            return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (value * factor + (1u << 15)) >> 16));
        };
        *to++ = {scaled(ordered.r), scaled(ordered.g), scaled(ordered.b), color.a};
    }
}

void straightenInOrder(std::span<const Color> from, Color* to, bool swaps) {
    if (swaps) return straightenAll<true>(from, to);
    straightenAll(from, to);
}

}  // namespace

// SDL's drawing in memory blends quickly only between pixels whose colours lie in the order of the window's, and
// slowly, one pixel at a time, otherwise.
std::uint32_t Renderer::pixelFormat() {
    if (!_pixelFormat) {
        _pixelFormat = SDL_PIXELFORMAT_RGBA32;
        SDL_Window* window = blendsOwn() ? nullptr : SDL_RenderGetWindow(_window.renderer());
        const SDL_Surface* shown = window ? SDL_GetWindowSurface(window) : nullptr;
        SDL_PixelFormat* reversed = SDL_AllocFormat(SDL_PIXELFORMAT_BGRA32);
        if (shown && reversed && shown->format->BytesPerPixel == 4 && shown->format->Rmask == reversed->Rmask &&
            shown->format->Gmask == reversed->Gmask && shown->format->Bmask == reversed->Bmask)
            _pixelFormat = SDL_PIXELFORMAT_BGRA32;
        SDL_FreeFormat(reversed);
    }
    return *_pixelFormat;
}

bool Renderer::swapsRedAndBlue() { return pixelFormat() == SDL_PIXELFORMAT_BGRA32; }

std::shared_ptr<Surface> Renderer::makeSurface(int width, int height, int access) {
    SDL_Texture* texture = SDL_CreateTexture(_window.renderer(), pixelFormat(), access, width, height);
    if (!texture) log::error("Cannot make a texture of {} by {}: {}", width, height, SDL_GetError());
    setBlend(texture, over());
    return std::make_shared<Surface>(texture, Size(width, height), access);
}

// SDL clears a picture that it makes in memory; one for the card is sent its clear pixels.
std::shared_ptr<Surface> Renderer::clearSurface(int width, int height) {
    if (blendsOwn()) return upload(Image(width, height));
    auto surface = makeSurface(width, height, SDL_TEXTUREACCESS_STREAMING);
    _pictures.push_back(surface);
    return surface;
}

// In memory a picture that can be locked costs nothing more, and lets large turned pictures be painted in our code.
std::shared_ptr<Surface> Renderer::upload(const Image& image, const std::optional<Opacity>& known) {
    ++_uploads;
    auto surface =
        makeSurface(image.width, image.height, blendsOwn() ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_STREAMING);
    update(*surface, image, 0, 0);
    _pictures.push_back(surface);
    const Opacity opacity = known ? *known : image.opacity();
    surface->opaque = opacity.whole;
    surface->opaqueCore = wholePixels(opacity.core);
    return surface;
}

void Renderer::freeAfterFrame(Image&& image) {
    if (!image.pixels.empty()) _spent.push_back(std::move(image));
}

void Renderer::update(Surface& surface, const Image& image, int left, int top) {
    const SDL_Rect area{left, top, image.width, image.height};
    // What was made of the old pixels is made again of the new ones when next drawn.
    if (surface.premultipliedInPlace) straightenInPlace(surface);
    surface.scaled.clear();
    surface.premultiplied = std::vector<Color>();
    surface.resampled.clear();
    surface.opaqueCore = {};
    // A picture once wholly opaque stays so only while every pixel it is given is.
    if (surface.opaque) surface.opaque = std::ranges::all_of(image.pixels, [](Color pixel) { return pixel.a == 255; });
    ++surface.version;
    if (blendsOwn())
        return void(SDL_UpdateTexture(surface.texture, &area, image.pixels.data(),
                                      image.width * static_cast<int>(sizeof(Color))));
    // Straight into the picture's own pixels where it can be locked, without a copy between.
    void* locked = nullptr;
    int pitch = 0;
    if (surface.access == SDL_TEXTUREACCESS_STREAMING && SDL_LockTexture(surface.texture, &area, &locked, &pitch) == 0) {
        const bool swaps = swapsRedAndBlue();
        for (int y = 0; y < image.height; ++y) {
            auto* row = reinterpret_cast<Color*>(static_cast<char*>(locked) + std::ptrdiff_t(y) * pitch);
            straightenInOrder(std::span(image.pixels).subspan(std::size_t(y) * image.width, image.width), row, swaps);
        }
        return SDL_UnlockTexture(surface.texture);
    }
    std::vector<Color> pixels(image.pixels.size());
    straightenInOrder(image.pixels, pixels.data(), swapsRedAndBlue());
    SDL_UpdateTexture(surface.texture, &area, pixels.data(), image.width * static_cast<int>(sizeof(Color)));
}

bool Renderer::blendsOwn() {
    if (!_blendsOwn) {
        SDL_Texture* probe =
            SDL_CreateTexture(_window.renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        _blendsOwn = probe && SDL_SetTextureBlendMode(probe, over()) == 0;
        SDL_DestroyTexture(probe);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(_window.renderer(), &info);
        log::debug("Drawing with SDL's {} renderer, {}", info.name,
                   *_blendsOwn ? "premultiplied" : "with straight colours and masks combined in memory");
    }
    return *_blendsOwn;
}

Rect Renderer::screenBox(Size screen) const { return _window.screenBox(screen); }

bool Renderer::keepsFrame() const { return _keptSize == _window.pixelSize(); }

// Shows three shades in turn, and reads each back after showing it: a window that swaps between pictures, or
// forgets them, gets a copy of the kept picture at every frame instead.
bool Renderer::windowKeepsPicture() {
    SDL_Renderer* renderer = _window.renderer();
    // Drawn in memory, the window's picture is the renderer's own, which it keeps by itself: showing and reading back
    // the three shades would cost three pictures sent to the display before the first.
    if (SDL_RendererInfo info{}; SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        return true;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    const SDL_Rect corner{0, 0, 1, 1};
    for (const Uint8 shade : {8, 16, 24}) {
        SDL_SetRenderDrawColor(renderer, shade, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        std::array<Uint8, sizeof(Color)> shown{};
        if (SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, shown.data(), sizeof(Color)) != 0 ||
            shown[0] != shade)
            return false;
    }
    return true;
}

void Renderer::drawFrame(bool whole, const Paint& paint, std::span<const Rect> parts) {
    if (_discards) {
        paint();
        flush();
        _spent.clear();
        return;
    }
    if (!_windowKeepsPicture) {
        _windowKeepsPicture = windowKeepsPicture();
        log::debug("The window {} its picture from frame to frame", *_windowKeepsPicture ? "keeps" : "does not keep");
    }
    const Size size = _window.pixelSize();
    const Clear clear = whole ? Clear::Black : Clear::Not;
    SDL_Renderer* renderer = _window.renderer();
    if (*_windowKeepsPicture) {
        drawInto(nullptr, paint, clear);
    } else {
        if (!_frame || _frame->size != size)
            _frame = makeSurface(static_cast<int>(size.width), static_cast<int>(size.height), SDL_TEXTUREACCESS_TARGET);
        drawInto(_frame.get(), paint, clear);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetTextureBlendMode(_frame->texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, _frame->texture, nullptr, nullptr);
    }
    present(whole || !*_windowKeepsPicture ? std::span<const Rect>() : parts);
    _spent.clear();
    _keptSize = size;
    if (++_frames % UNUSED_COPY_FRAMES == 0) dropUnusedCopies(_frames - UNUSED_COPY_FRAMES);
}

void Renderer::showAgain() {
    if (_discards || !_windowKeepsPicture.value_or(false) || !keepsFrame()) return;
    const std::array corner{Rect{0, 0, 1, 1}};
    present(corner);
}

// Drawn in memory into the window, SDL would send all of its pixels to the display at every frame: only the parts
// painted go.
void Renderer::present(std::span<const Rect> parts) {
    SDL_Renderer* renderer = _window.renderer();
    int stride = 0;
    SDL_Window* window = parts.empty() || !windowPixels(stride) ? nullptr : SDL_RenderGetWindow(renderer);
    if (!window) return SDL_RenderPresent(renderer);
    const Size size = _window.pixelSize();
    std::vector<SDL_Rect> boxes;
    boxes.reserve(parts.size());
    for (const Rect& part : parts) {
        const Rect within = part.intersection({{}, size});
        const auto left = static_cast<int>(std::floor(within.x)), top = static_cast<int>(std::floor(within.y));
        const SDL_Rect box{left, top, static_cast<int>(std::ceil(within.right())) - left,
                           static_cast<int>(std::ceil(within.top())) - top};
        if (!SDL_RectEmpty(&box)) boxes.push_back(box);
    }
    if (boxes.empty()) return;
    SDL_UpdateWindowSurfaceRects(window, boxes.data(), static_cast<int>(boxes.size()));
}

bool Renderer::shiftFrame(const Rect& area, int across, int down) {
    if (!keepsFrame()) return false;
    int stride = 0;
    Color* window = windowPixels(stride);
    if (!window) return false;
    const Size size = _window.pixelSize();
    const Rect within = area.intersection({{}, size});
    const auto left = static_cast<int>(within.x), top = static_cast<int>(within.y);
    const int width = static_cast<int>(within.width) - std::abs(across);
    const int rows = static_cast<int>(within.height) - std::abs(down);
    if (width <= 0 || rows <= 0) return true;
    const int fromX = left + std::max(0, -across), fromY = top + std::max(0, -down);
    // Rows moving down are moved from the last, so that none is overwritten before it has moved.
    for (int step = 0; step < rows; ++step) {
        const int row = down > 0 ? rows - 1 - step : step;
        const Color* from = window + static_cast<std::ptrdiff_t>(fromY + row) * stride + fromX;
        std::memmove(const_cast<Color*>(from) + static_cast<std::ptrdiff_t>(down) * stride + across, from,
                     static_cast<std::size_t>(width) * sizeof(Color));
    }
    return true;
}

Image Renderer::shownFrame() {
    const Size size = _window.pixelSize();
    Image image(static_cast<int>(size.width), static_cast<int>(size.height));
    SDL_Renderer* renderer = _window.renderer();
    flush();
    SDL_SetRenderTarget(renderer, _frame && !_windowKeepsPicture.value_or(true) ? _frame->texture : nullptr);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                         image.width * static_cast<int>(sizeof(Color)));
    SDL_SetRenderTarget(renderer, _target ? _target->texture : nullptr);
    return image;
}

Image Renderer::drawImage(int width, int height, const Paint& paint) {
    Image image(width, height);
    const auto target = makeSurface(width, height, SDL_TEXTUREACCESS_TARGET);
    drawInto(target.get(), [&] {
        paint();
        flush();
        SDL_RenderReadPixels(_window.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             width * static_cast<int>(sizeof(Color)));
    });
    _spent.clear();
    return image;
}

void Renderer::drawInto(Surface* target, const Paint& paint, Clear clear) {
    SDL_Renderer* renderer = _window.renderer();
    flush();
    Surface* outer = std::exchange(_target, target);
    SDL_SetRenderTarget(renderer, target ? target->texture : nullptr);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, clear == Clear::Black ? 255 : 0);
    if (clear != Clear::Not) SDL_RenderClear(renderer);
    paint();
    flush();
    _target = outer;
    SDL_SetRenderTarget(renderer, outer ? outer->texture : nullptr);
}

// A target-sized surface that nothing else is using.
std::shared_ptr<Surface> Renderer::borrowLayer() {
    const Size size = _target ? _target->size : _window.pixelSize();
    std::erase_if(_layers, [size](const auto& layer) { return layer->size != size; });
    for (const auto& layer : _layers)
        if (layer.use_count() == 1) return layer;
    return _layers.emplace_back(
        makeSurface(static_cast<int>(size.width), static_cast<int>(size.height), SDL_TEXTUREACCESS_TARGET));
}

void Renderer::drawMasked(const Paint& mask, bool inverted, const Paint& content, bool maskFillsClip) {
    if (_discards) return mask(), content();
    if (!blendsOwn()) return drawMaskedHere(mask, inverted, content);
    const auto contentLayer = borrowLayer();
    const SDL_Rect area = wholePixels(_clip);
    const auto copy = [&](const Surface& layer, SDL_BlendMode mode) {
        flush();
        setBlend(layer.texture, mode);
        SDL_RenderSetClipRect(_window.renderer(), nullptr);
        SDL_RenderCopy(_window.renderer(), layer.texture, &area, &area);
    };
    // Only the clip's pixels are used: clearing the whole layers would cost more than drawing a small mask.
    const auto clearArea = [&] {
        SDL_Renderer* renderer = _window.renderer();
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        SDL_RenderFillRect(renderer, &area);
    };
    // Multiplying what is there by the mask's opacity, straight over the content, needs blending of our own, which
    // some renderers lack.
    if (maskFillsClip && !inverted && SDL_SetTextureBlendMode(contentLayer->texture, multiply()) == 0) {
        drawInto(
            contentLayer.get(),
            [&] {
                clearArea();
                content();
                flush();
                _multiplying = true;
                mask();
                flush();
                _multiplying = false;
            },
            Clear::Not);
        return copy(*contentLayer, over());
    }
    const auto maskLayer = borrowLayer();
    const auto drawMask = [&] {
        clearArea();
        mask();
    };
    const auto drawContent = [&] {
        clearArea();
        content();
        copy(*maskLayer, inverted ? blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA) : multiply());
    };
    drawInto(maskLayer.get(), drawMask, Clear::Not);
    drawInto(contentLayer.get(), drawContent, Clear::Not);
    copy(*contentLayer, over());
}

// The layers' pixels within the clip, read back and combined here, and the result drawn over the target.
void Renderer::drawMaskedHere(const Paint& mask, bool inverted, const Paint& content) {
    const Size size = _target ? _target->size : _window.pixelSize();
    const Rect area = _clip.intersection({{}, size});
    const SDL_Rect pixels = wholePixels(area);
    if (SDL_RectEmpty(&pixels)) return;
    const auto layer = borrowLayer();
    const auto drawn = [&](const Paint& paint) {
        Image image;
        drawInto(
            layer.get(),
            [&] {
                SDL_Renderer* renderer = _window.renderer();
                SDL_RenderSetClipRect(renderer, nullptr);
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
                SDL_RenderFillRect(renderer, &pixels);
                paint();
                flush();
                image = readBack(area);
            },
            Clear::Not);
        return image;
    };
    const Image stencil = stencilFor(mask, pixels, *layer);
    Image through = drawn(content);
    flush();
    // What the content left in its cleared layer is premultiplied: blended pictures multiplied by their opacity, and
    // added light (a glint) with no opacity at all. So it goes over what lies under it as premultiplied colour does.
    // All three are in the window's order of colours, and the result goes straight into the window where SDL lets
    // its pixels be reached.
    const auto compose = [&](const Color& top, const Color& mark, const Color& below) {
        const int share = inverted ? 255 - mark.a : mark.a;
        const auto scaled = [](int channel, int by) { return (channel * by + 127) / 255; };
        const int opacity = scaled(top.a, share);
        const auto over = [&](std::uint8_t upper, std::uint8_t lower) {
            return static_cast<std::uint8_t>(std::min(255, scaled(upper, share) + scaled(lower, 255 - opacity)));
        };
        return Color{over(top.r, below.r), over(top.g, below.g), over(top.b, below.b), over(top.a, below.a)};
    };
    int stride = 0;
    if (Color* window = windowPixels(stride)) {
        for (int y = 0; y < pixels.h; ++y) {
            Color* row = window + static_cast<std::ptrdiff_t>(pixels.y + y) * stride + pixels.x;
            for (int x = 0; x < pixels.w; ++x) row[x] = compose(through.at(x, y), stencil.at(x, y), row[x]);
        }
        return;
    }
    const Image under = readBack(area);
    for (std::size_t index = 0; index < through.pixels.size(); ++index)
        through.pixels[index] = compose(through.pixels[index], stencil.pixels[index], under.pixels[index]);
    if (!_maskedArea || _maskedArea->size.width < pixels.w || _maskedArea->size.height < pixels.h)
        _maskedArea = makeSurface(std::max(pixels.w, _maskedArea ? static_cast<int>(_maskedArea->size.width) : 0),
                                  std::max(pixels.h, _maskedArea ? static_cast<int>(_maskedArea->size.height) : 0),
                                  SDL_TEXTUREACCESS_STREAMING);
    const SDL_Rect from{0, 0, pixels.w, pixels.h};
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(_maskedArea->texture, &from, &locked, &pitch) != 0) return;
    for (int y = 0; y < pixels.h; ++y)
        std::ranges::copy(std::span(&through.pixels[static_cast<std::size_t>(y * pixels.w)],
                                    static_cast<std::size_t>(pixels.w)),
                          reinterpret_cast<Color*>(static_cast<std::uint8_t*>(locked) + y * pitch));
    SDL_UnlockTexture(_maskedArea->texture);
    SDL_Renderer* renderer = _window.renderer();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetTextureBlendMode(_maskedArea->texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, _maskedArea->texture, &from, &pixels);
}

// A mask such as a button's shape stays as it is while what it lets through, a sweep of light, moves: what it drew is
// noted first, and the mask is painted and read back only when that changed, over all that it covers, of which each
// frame takes the part that it paints. A mask clipped within itself is painted each time.
Image Renderer::stencilFor(const Paint& mask, const SDL_Rect& pixels, Surface& layer) {
    std::vector<DrawnBatch> drawn;
    flush();
    _recording = &drawn;
    mask();
    flush();
    _recording = nullptr;
    Rect around;
    for (const DrawnBatch& batch : drawn)
        for (const Vertex& vertex : batch.vertices) around = uniteBoxes(around, {vertex.pixel, Size(1e-3f, 1e-3f)});
    const Size size = _target ? _target->size : _window.pixelSize();
    const Rect whole = around.intersection({{}, size});
    const SDL_Rect box{static_cast<int>(std::floor(whole.x)), static_cast<int>(std::floor(whole.y)),
                       static_cast<int>(std::ceil(whole.right()) - std::floor(whole.x)),
                       static_cast<int>(std::ceil(whole.top()) - std::floor(whole.y))};
    const bool keeps = !drawn.empty() && !whole.empty() && box.w * box.h <= MOST_STENCIL_PIXELS &&
                       std::ranges::all_of(drawn, [&](const DrawnBatch& batch) {
                           return batch.clip == _clip && (!batch.raw || !batch.surface.expired());
                       });
    const auto sameDrawing = [&](const KeptStencil& kept) {
        return std::ranges::equal(kept.drawn, drawn, [](const DrawnBatch& one, const DrawnBatch& other) {
            return one.raw == other.raw && one.version == other.version &&
                   std::ranges::equal(one.vertices, other.vertices, [](const Vertex& a, const Vertex& b) {
                       return a.pixel == b.pixel && a.color == b.color && a.place == b.place;
                   });
        });
    };
    auto kept = keeps ? std::ranges::find_if(_stencils, sameDrawing) : _stencils.end();
    // Painted over the layer's pixels within the box, from what was noted: in its own clips, or all within the box.
    const auto paint = [&](const SDL_Rect& within, bool ownClips) {
        Image image;
        drawInto(
            &layer,
            [&] {
                SDL_Renderer* renderer = _window.renderer();
                SDL_RenderSetClipRect(renderer, nullptr);
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
                SDL_RenderFillRect(renderer, &within);
                const Rect outer = std::exchange(_clip, Rect(within.x, within.y, within.w, within.h));
                for (DrawnBatch& batch : drawn) {
                    if (ownClips) _clip = batch.clip;
                    _batchSurface = batch.surface.lock();
                    _batch = std::move(batch.vertices);
                    _drawStarts = std::move(batch.starts);
                    flush();
                }
                _clip = outer;
                image = readBack(Rect(within.x, within.y, within.w, within.h));
            },
            Clear::Not);
        return image;
    };
    if (!keeps) return paint(pixels, true);
    if (kept == _stencils.end()) {
        if (_stencils.size() >= MOST_KEPT_STENCILS)
            _stencils.erase(std::ranges::min_element(_stencils, {}, &KeptStencil::lastFrame));
        std::vector<DrawnBatch> noted = drawn;
        Image image = paint(box, false);
        _stencils.push_back({std::move(noted), Rect(box.x, box.y, box.w, box.h), std::move(image), _frames});
        kept = std::prev(_stencils.end());
    }
    kept->lastFrame = _frames;
    const SDL_Rect from = wholePixels(kept->box);
    Image part(pixels.w, pixels.h);
    for (int y = 0; y < pixels.h; ++y)
        for (int x = 0; x < pixels.w; ++x) {
            const int inX = pixels.x + x - from.x, inY = pixels.y + y - from.y;
            if (inX >= 0 && inY >= 0 && inX < from.w && inY < from.h) part.at(x, y) = kept->stencil.at(inX, inY);
        }
    return part;
}

// In the window's order of colours.
Image Renderer::readBack(const Rect& area) {
    const SDL_Rect pixels = wholePixels(area);
    Image image(pixels.w, pixels.h);
    SDL_RenderReadPixels(_window.renderer(), &pixels, pixelFormat(), image.pixels.data(),
                         pixels.w * static_cast<int>(sizeof(Color)));
    return image;
}

void Renderer::setClip(const Rect& pixels) {
    if (pixels != _clip) flush();
    _clip = pixels;
}

void Renderer::draw(const std::shared_ptr<Surface>& surface, std::span<const Vertex> triangles) {
    if (surface != _batchSurface) {
        flush();
        _batchSurface = surface;
    }
    if (!triangles.empty()) _drawStarts.push_back(_batch.size());
    _batch.insert(_batch.end(), triangles.begin(), triangles.end());
}

namespace {

// SDL's drawing in memory misplaces the texture of a large triangle, so large ones go as four halves as large, and
// upright rectangles go whole as rectangles, which it also smooths when it scales them.
constexpr float LARGEST_SIDE = 192;
// Turned pictures of at least this many pixels, covering at least this share of the box around them, are painted
// in our code.
constexpr float LARGE_TURNED_PIXELS = 128 * 128;
constexpr float LEAST_TURNED_SHARE = 0.4f;

Vertex halfway(const Vertex& one, const Vertex& other) {
    const auto mean = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a + b + 1) / 2); };
    return {(one.pixel + other.pixel) * 0.5f,
            {mean(one.color.r, other.color.r), mean(one.color.g, other.color.g), mean(one.color.b, other.color.b),
             mean(one.color.a, other.color.a)},
            (one.place + other.place) * 0.5f};
}

// Light that covers nothing (no opacity, some colour) is added; a corner that covers nothing takes the colour of one
// that covers something, so that the colour does not fade to black along with the opacity.
bool straighten(std::array<Vertex, 3>& corners) {
    const auto covers = [](const Vertex& vertex) { return vertex.color.a > 0; };
    const auto lit = [](const Vertex& vertex) { return vertex.color.r + vertex.color.g + vertex.color.b > 0; };
    const bool adds = std::ranges::none_of(corners, covers) && std::ranges::any_of(corners, lit);
    const auto covering = std::ranges::find_if(corners, covers);
    const Color fallback = covering == corners.end() ? Color{0, 0, 0, 0} : straight(covering->color);
    for (Vertex& vertex : corners) {
        if (adds)
            vertex.color.a = 255;
        else
            vertex.color = vertex.color.a > 0 ? straight(vertex.color) : fallback.withAlpha(0);
    }
    return adds;
}


// SDL's drawing in memory cuts a box's place and its size to whole pixels apart, so that two boxes meeting between
// pixels, such as the pieces of a sliced picture in a scaled window, may leave a column of neither: each edge is
// taken to its nearest pixel instead, as the graphics card paints a pixel whose centre lies inside.
SDL_FRect onWholePixels(float left, float top, float right, float bottom) {
    const float x = std::round(left), y = std::round(top);
    return {x, y, std::round(right) - x, std::round(bottom) - y};
}

// Two triangles p q r and p r s that make an upright rectangle of one colour, with the texture upright in it.
std::optional<Upright> uprightRectangle(std::span<const Vertex> six) {
    const Vertex &p = six[0], &q = six[1], &r = six[2], &s = six[5];
    if (six[3].pixel != p.pixel || six[4].pixel != r.pixel || six[3].place != p.place || six[4].place != r.place)
        return {};
    const bool acrossFirst = q.pixel.y == p.pixel.y && q.pixel.x == r.pixel.x && s.pixel.x == p.pixel.x &&
                             s.pixel.y == r.pixel.y && q.place.y == p.place.y && q.place.x == r.place.x &&
                             s.place.x == p.place.x && s.place.y == r.place.y;
    const bool downFirst = q.pixel.x == p.pixel.x && q.pixel.y == r.pixel.y && s.pixel.y == p.pixel.y &&
                           s.pixel.x == r.pixel.x && q.place.x == p.place.x && q.place.y == r.place.y &&
                           s.place.y == p.place.y && s.place.x == r.place.x;
    if (!acrossFirst && !downFirst) return {};
    if (!(p.color == q.color && p.color == r.color && p.color == s.color && six[3].color == p.color &&
          six[4].color == p.color))
        return {};
    const bool leftFirst = p.pixel.x < r.pixel.x, topFirst = p.pixel.y < r.pixel.y;
    const Vertex& left = leftFirst ? p : r;
    const Vertex& right = leftFirst ? r : p;
    const Vertex& top = topFirst ? p : r;
    const Vertex& bottom = topFirst ? r : p;
    return Upright{onWholePixels(left.pixel.x, top.pixel.y, right.pixel.x, bottom.pixel.y),
                   {left.place.x, top.place.y},
                   {right.place.x, bottom.place.y},
                   p.color};
}

// What decides whether a batch of a picture's triangles is painted in our code: its upright box, if it is one;
// whether it adds light, and all of it alike; whether a triangle's corners differ in colour; whether it is large.
struct BatchShape {
    std::optional<Upright> upright;
    bool adding = false, alike = true, shaded = false, large = false;
    Rect around;
    bool oneBox = false;  // the batch is that box alone
};

BatchShape shapeOf(std::span<const Vertex> batch) {
    BatchShape shape;
    shape.upright = batch.size() >= 6 ? uprightRectangle(batch.first(6)) : std::nullopt;
    const auto adds = [](const Vertex& a, const Vertex& b, const Vertex& c) {
        const auto lit = [](const Vertex& vertex) { return vertex.color.r + vertex.color.g + vertex.color.b > 0; };
        return a.color.a == 0 && b.color.a == 0 && c.color.a == 0 && (lit(a) || lit(b) || lit(c));
    };
    shape.adding = adds(batch[0], batch[1], batch[2]);
    float covered = 0;
    for (std::size_t first = 0; first + 3 <= batch.size(); first += 3) {
        const Vertex &a = batch[first], &b = batch[first + 1], &c = batch[first + 2];
        shape.alike = shape.alike && adds(a, b, c) == shape.adding;
        shape.shaded = shape.shaded || a.color != b.color || a.color != c.color;
        covered += std::abs((b.pixel.x - a.pixel.x) * (c.pixel.y - a.pixel.y) -
                            (b.pixel.y - a.pixel.y) * (c.pixel.x - a.pixel.x)) /
                   2;
        for (const Vertex* corner : {&a, &b, &c})
            shape.around = uniteBoxes(shape.around, {corner->pixel, Size(1e-3f, 1e-3f)});
    }
    shape.large = covered >= LARGE_TURNED_PIXELS &&
                  covered >= shape.around.width * shape.around.height * LEAST_TURNED_SHARE;
    shape.oneBox = batch.size() == 6;
    return shape;
}

// Upright boxes go to SDL, but for one box of added light drawn into the window, which SDL adds a pixel at a time.
// Triangles go to SDL unless they are large, or drawn into the window shaded or turned. SDL shades a triangle whose
// corners differ in colour from where the clip cuts it, so that a part of the window painted again over a title
// shaded from top to bottom would show other pixels than the whole window does; and it takes each pixel of a turned
// picture from the one nearest in the picture, so that a small one turning and growing, such as a star with a thin
// dark outline, shows that outline as broken dark specks.
bool paintsHere(const BatchShape& shape, bool intoWindow) {
    if (shape.upright && !shape.shaded && (!intoWindow || shape.upright->color.a != 0 || !shape.oneBox)) return false;
    return shape.large || (intoWindow && (shape.shaded || !shape.upright));
}

}  // namespace

void Renderer::rehearse(const Paint& paint) {
    flush();
    const bool discards = std::exchange(_discards, true);
    _rehearsing = true;
    paint();
    flush();
    _rehearsing = false;
    _discards = discards;
}

void Renderer::flush() {
    if (_recording) {
        if (!_batch.empty())
            _recording->push_back({_batchSurface, _batchSurface.get(), _batchSurface ? _batchSurface->version : 0,
                                   std::exchange(_batch, {}), _clip, std::exchange(_drawStarts, {})});
        _batchSurface.reset();
        return;
    }
    // What will be painted in our code rather than copied, a large picture turned, faded or lit, has its pixels
    // made ready for it.
    // Only our code painting it, those are its own pixels.
    if (_rehearsing && _batchSurface && _batchSurface->access == SDL_TEXTUREACCESS_STREAMING && !blendsOwn() &&
        _batch.size() >= 3 && _batchSurface->size.width * _batchSurface->size.height >= LARGE_TURNED_PIXELS) {
        _batchSurface->rehearsed = true;
        if (paintsHere(shapeOf(_batch), true))
            premultipliedPixels(*_batchSurface);
        else
            _batchSurface->drawnBySdl = true;
    }
    if (!_batch.empty() && !_discards) {
        SDL_Renderer* renderer = _window.renderer();
        const SDL_Rect clip = wholePixels(_clip);
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_Texture* texture = _batchSurface ? _batchSurface->texture : nullptr;
        if (!blendsOwn()) {
            if (!SDL_RectEmpty(&clip)) flushEachPicture(clip);
            _batch.clear();
            _drawStarts.clear();
            _batchSurface.reset();
            return;
        }
        const SDL_BlendMode mode = _multiplying ? multiply() : over();
        if (SDL_SetRenderDrawBlendMode(renderer, mode) != 0) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        if (texture && _multiplying) setBlend(texture, mode);
        if (!SDL_RectEmpty(&clip))
            SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(_batch.data()),
                               static_cast<int>(_batch.size()), nullptr, 0);
        if (texture && _multiplying) setBlend(texture, over());
    }
    _batch.clear();
    _drawStarts.clear();
    _batchSurface.reset();
}

// Which way a picture is painted in memory, in our code or by SDL, is chosen for each picture drawn on its own, and
// not for the batch that it shares with others of the same pixels: the whole window batches a row of boxes together
// where a part painted again holds only one of them, and each must look the same in both.
void Renderer::flushEachPicture(const SDL_Rect& clip) {
    if (_drawStarts.size() <= 1) {
        if (!(_batchSurface && paintTurnedHere(_batchSurface, clip))) flushStraight(_batchSurface);
        return;
    }
    const std::vector<Vertex> all = std::exchange(_batch, {});
    const std::vector<std::size_t> starts = std::exchange(_drawStarts, {});
    for (std::size_t index = 0; index < starts.size(); ++index) {
        const std::size_t end = index + 1 < starts.size() ? starts[index + 1] : all.size();
        _batch.assign(all.begin() + static_cast<std::ptrdiff_t>(starts[index]),
                      all.begin() + static_cast<std::ptrdiff_t>(end));
        if (!(_batchSurface && paintTurnedHere(_batchSurface, clip))) flushStraight(_batchSurface);
    }
}

void Renderer::addSmallTriangles(const std::array<Vertex, 3>& corners, bool textured) {
    const Vec2 one = corners[1].pixel - corners[0].pixel, other = corners[2].pixel - corners[0].pixel;
    if (std::abs(one.x * other.y - one.y * other.x) < 1e-3f) return;
    const auto side = [&](int from, int to) { return (corners[to].pixel - corners[from].pixel).length(); };
    if (!textured || std::max({side(0, 1), side(1, 2), side(2, 0)}) <= LARGEST_SIDE) {
        _straight.insert(_straight.end(), corners.begin(), corners.end());
        return;
    }
    const Vertex a = halfway(corners[0], corners[1]);
    const Vertex b = halfway(corners[1], corners[2]);
    const Vertex c = halfway(corners[2], corners[0]);
    for (const auto& part : {std::array{corners[0], a, c}, std::array{a, corners[1], b}, std::array{c, b, corners[2]},
                             std::array{a, b, c}})
        addSmallTriangles(part, textured);
}

// Drawn in memory straight into the window, SDL paints the window's own pixels, which our code may then paint too, in
// the window's order of colours, once SDL has finished what it was given.
Color* Renderer::windowPixels(int& stride) {
    if (_target || _discards || blendsOwn()) return nullptr;
    SDL_Renderer* renderer = _window.renderer();
    if (!_paintsWindow) {
        SDL_RendererInfo info{};
        _paintsWindow = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    SDL_Window* window = *_paintsWindow ? SDL_RenderGetWindow(renderer) : nullptr;
    SDL_Surface* shown = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!shown || !shown->pixels || SDL_MUSTLOCK(shown) || shown->format->BytesPerPixel != 4 || shown->pitch % 4 != 0)
        return nullptr;
    SDL_PixelFormat* ours = SDL_AllocFormat(pixelFormat());
    const bool sameOrder = ours && ours->Rmask == shown->format->Rmask && ours->Gmask == shown->format->Gmask &&
                           ours->Bmask == shown->format->Bmask;
    SDL_FreeFormat(ours);
    if (!sameOrder || Size(shown->w, shown->h) != _window.pixelSize()) return nullptr;
    SDL_RenderFlush(renderer);
    stride = shown->pitch / 4;
    return static_cast<Color*>(shown->pixels);
}

// A picture's pixels premultiplied, in the window's order of colours, in which they are painted here; made the first
// time that they are painted here. An effect's picture that only our code paints, such as a turning light, has its
// own pixels premultiplied instead of a second copy (premultiplyInPlace); drawn by SDL after all, it gets them back
// straight, once. SDL's own pixels of a picture in memory stay where they are while it lives.
PixelsView Renderer::premultipliedPixels(Surface& surface) {
    const auto width = static_cast<int>(surface.size.width), height = static_cast<int>(surface.size.height);
    if (!surface.premultiplied.empty()) return {surface.premultiplied.data(), width, height, width};
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(surface.texture, nullptr, &locked, &pitch) != 0) return {};
    const auto row = [&](int y) { return reinterpret_cast<Color*>(static_cast<std::uint8_t*>(locked) + y * pitch); };
    if (surface.premultipliedInPlace) {
        SDL_UnlockTexture(surface.texture);
        return {row(0), width, height, pitch / static_cast<int>(sizeof(Color))};
    }
    surface.premultiplied.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        std::ranges::transform(std::span(row(y), static_cast<std::size_t>(width)),
                               &surface.premultiplied[static_cast<std::size_t>(y) * width], [](Color pixel) {
            const auto scaled = [&](std::uint8_t value) {
                return static_cast<std::uint8_t>((value * pixel.a + 127) / 255);
            };
            return Color{scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
        });
    }
    SDL_UnlockTexture(surface.texture);
    return {surface.premultiplied.data(), width, height, width};
}

// A picture made ready for an effect that SDL has not drawn since keeps only its premultiplied pixels, in its own.
void Renderer::premultiplyInPlace(Surface& surface) {
    const auto width = static_cast<int>(surface.size.width), height = static_cast<int>(surface.size.height);
    void* locked = nullptr;
    int pitch = 0;
    if (surface.premultipliedInPlace || surface.premultiplied.empty() ||
        SDL_LockTexture(surface.texture, nullptr, &locked, &pitch) != 0)
        return;
    for (int y = 0; y < height; ++y)
        std::ranges::copy(std::span(surface.premultiplied).subspan(static_cast<std::size_t>(y) * width, width),
                          reinterpret_cast<Color*>(static_cast<std::uint8_t*>(locked) + y * pitch));
    SDL_UnlockTexture(surface.texture);
    surface.premultiplied = std::vector<Color>();
    surface.premultipliedInPlace = true;
}

// Straightening a premultiplied colour and premultiplying it again gives the same colour, so the copy apart paints
// as its own pixels did.
void Renderer::straightenInPlace(Surface& surface) {
    const auto width = static_cast<int>(surface.size.width), height = static_cast<int>(surface.size.height);
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(surface.texture, nullptr, &locked, &pitch) != 0) return;
    surface.premultiplied.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Color*>(static_cast<std::uint8_t*>(locked) + y * pitch);
        const std::span pixels(row, static_cast<std::size_t>(width));
        std::ranges::copy(pixels, &surface.premultiplied[static_cast<std::size_t>(y) * width]);
        straightenAll(pixels, row);
    }
    SDL_UnlockTexture(surface.texture);
    surface.premultipliedInPlace = false;
}

void Renderer::drawnBySdl(Surface& surface) {
    surface.drawnBySdl = true;
    if (surface.premultipliedInPlace) straightenInPlace(surface);
}

// SDL's drawing in memory blends the pixels of a turned picture one by one, at great cost: a large one, such as a
// turning light, is painted here and handed to it as one upright picture, or painted straight into the window where
// its pixels can be reached. There, an upright light that is added, such as a blast's fading flash, is painted here
// too, which SDL adds a pixel at a time. Tells whether it was.
bool Renderer::paintTurnedHere(const std::shared_ptr<Surface>& owner, const SDL_Rect& clip) {
    Surface& surface = *owner;
    if (surface.access != SDL_TEXTUREACCESS_STREAMING || _batch.size() < 3) return false;
    const bool intoWindow = !_target && !_discards && _paintsWindow.value_or(true);
    const BatchShape shape = shapeOf(_batch);
    if (!paintsHere(shape, intoWindow)) return false;
    const auto& [upright, adding, alike, shaded, large, around, oneBox] = shape;
    int stride = 0;
    Color* window = intoWindow ? windowPixels(stride) : nullptr;
    // Handed to SDL as one picture, what it holds must blend in one way.
    if (!window && (upright || !alike || !large)) return false;

    const Size size = _target ? _target->size : _window.pixelSize();
    const Rect within = around.intersection(Rect(clip.x, clip.y, clip.w, clip.h)).intersection({{}, size});
    const SDL_Rect box{static_cast<int>(std::floor(within.x)), static_cast<int>(std::floor(within.y)),
                       static_cast<int>(std::ceil(within.right()) - std::floor(within.x)),
                       static_cast<int>(std::ceil(within.top()) - std::floor(within.y))};
    if (within.empty() || SDL_RectEmpty(&box)) return true;

    const PixelsView picture = premultipliedPixels(surface);
    if (!picture.pixels) return false;
    // The corners' colours in the picture's order; the batch is dropped once painted.
    if (swapsRedAndBlue())
        for (Vertex& vertex : _batch) vertex.color = redAndBlueSwapped(vertex.color);
    const Vec2 origin(static_cast<float>(box.x), static_cast<float>(box.y));
    if (window) {
        if (upright && _batch.size() == 6 && paintUprightHere(owner, *upright, picture, window, stride, box))
            return true;
        paintTriangles({window + static_cast<std::ptrdiff_t>(box.y) * stride + box.x, box.w, box.h, stride}, origin,
                       picture, _batch);
        return true;
    }
    // Over a kept frame, which is opaque, the picture is composed over what it shows, read back, and the result
    // copied in place: no colour is straightened and SDL blends nothing.
    SDL_Renderer* renderer = _window.renderer();
    const bool overOpaque = !_target || _target == _frame.get();
    const auto pixels = static_cast<std::size_t>(box.w) * static_cast<std::size_t>(box.h);
    if (overOpaque) {
        _turnedPixels.resize(pixels);
        if (SDL_RenderReadPixels(renderer, &box, pixelFormat(), _turnedPixels.data(),
                                 box.w * static_cast<int>(sizeof(Color))) != 0)
            return false;
        for (Color& pixel : _turnedPixels) pixel.a = 255;
    } else {
        _turnedPixels.assign(pixels, Color{0, 0, 0, 0});
    }
    paintTriangles({_turnedPixels.data(), box.w, box.h, box.w}, origin, picture, _batch);
    if (!_turnedArea || _turnedArea->size.width < box.w || _turnedArea->size.height < box.h)
        _turnedArea = makeSurface(std::max(box.w, _turnedArea ? static_cast<int>(_turnedArea->size.width) : 0),
                                  std::max(box.h, _turnedArea ? static_cast<int>(_turnedArea->size.height) : 0),
                                  SDL_TEXTUREACCESS_STREAMING);
    const SDL_Rect from{0, 0, box.w, box.h};
    void* locked = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(_turnedArea->texture, &from, &locked, &pitch) != 0) return false;
    for (int y = 0; y < box.h; ++y) {
        auto* row = reinterpret_cast<Color*>(static_cast<std::uint8_t*>(locked) + y * pitch);
        const std::span painted(&_turnedPixels[static_cast<std::size_t>(y * box.w)], static_cast<std::size_t>(box.w));
        if (overOpaque)
            std::ranges::copy(painted, row);
        else if (adding)
            std::ranges::transform(painted, row, [](Color color) { return color.withAlpha(255); });
        else
            straightenAll(painted, row);
    }
    SDL_UnlockTexture(_turnedArea->texture);
    SDL_SetTextureBlendMode(_turnedArea->texture, overOpaque ? SDL_BLENDMODE_NONE
                                                  : adding   ? SDL_BLENDMODE_ADD
                                                             : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer, _turnedArea->texture, &from, &box);
    return true;
}

// An upright picture, such as a light that fades, is resampled once at each size that it is drawn at, on the box's
// whole pixels, and then blended pixel for pixel: from the first frame, so that it looks the same in every one.
bool Renderer::paintUprightHere(const std::shared_ptr<Surface>& owner, const Upright& upright,
                                const PixelsView& picture, Color* window, int stride, const SDL_Rect& within) {
    const auto width = static_cast<int>(upright.box.w), height = static_cast<int>(upright.box.h);
    if (width <= 0 || height <= 0 || width * height > MOST_SCALED_PIXELS) return false;
    const std::array places{upright.fromPlace.x, upright.fromPlace.y, upright.toPlace.x, upright.toPlace.y};
    auto& copies = owner->resampled;
    auto same = std::ranges::find_if(copies, [&](const Surface::Resampled& copy) {
        return copy.places == places && copy.width == width && copy.height == height;
    });
    if (same == copies.end()) {
        if (copies.empty() && owner->scaled.empty()) _scaledOwners.push_back(owner);
        // A light that grows or shrinks passes each size once: only the sizes of this frame and the last stay.
        std::erase_if(copies, [this](const Surface::Resampled& copy) { return copy.lastFrame + 1 < _frames; });
        if (copies.size() >= MOST_RESAMPLED_COPIES)
            copies.erase(std::ranges::min_element(copies, {}, &Surface::Resampled::lastFrame));
        copies.push_back({places, width, height, {}, _frames});
        same = std::prev(copies.end());
    }
    if (same->pixels.empty()) {
        same->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color{0, 0, 0, 0});
        const auto w = static_cast<float>(width), h = static_cast<float>(height);
        const auto corner = [&](float x, float y) {
            return Vertex{{x * w, y * h},
                          WHITE,
                          {places[0] + x * (places[2] - places[0]), places[1] + y * (places[3] - places[1])}};
        };
        const std::array whole{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
        paintTriangles({same->pixels.data(), width, height, width}, {}, picture, whole);
    }
    same->lastFrame = _frames;
    const SDL_Rect box{static_cast<int>(upright.box.x), static_cast<int>(upright.box.y), width, height};
    SDL_Rect area{};
    if (!SDL_IntersectRect(&box, &within, &area)) return true;
    const PixelsView copy{same->pixels.data() + static_cast<std::ptrdiff_t>(area.y - box.y) * width + (area.x - box.x),
                          area.w, area.h, width};
    // The batch's colour, already in the picture's order.
    paintUpright({window + static_cast<std::ptrdiff_t>(area.y) * stride + area.x, area.w, area.h, stride}, copy,
                 _batch[0].color);
    return true;
}

// Straight colours blend as premultiplied ones do, in runs of triangles that blend alike.
void Renderer::flushStraight(const std::shared_ptr<Surface>& surface) {
    if (surface) drawnBySdl(*surface);
    SDL_Renderer* renderer = _window.renderer();
    SDL_Texture* texture = surface ? surface->texture : nullptr;
    bool adding = false;
    const auto blendAs = [&](bool adds) {
        const SDL_BlendMode mode = adds ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        SDL_SetRenderDrawBlendMode(renderer, mode);
        if (texture) SDL_SetTextureBlendMode(texture, mode);
    };
    const auto send = [&] {
        if (_straight.empty()) return;
        blendAs(adding);
        SDL_RenderGeometry(renderer, texture, reinterpret_cast<const SDL_Vertex*>(_straight.data()),
                           static_cast<int>(_straight.size()), nullptr, 0);
        _straight.clear();
    };
    int width = 0, height = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    for (std::size_t first = 0; first + 3 <= _batch.size(); first += 3) {
        const auto rectangle =
            first + 6 <= _batch.size() ? uprightRectangle(std::span(_batch).subspan(first, 6)) : std::nullopt;
        if (rectangle) {
            std::array<Vertex, 3> corners{};
            corners.fill({{}, rectangle->color, {}});
            const bool adds = straighten(corners);
            const Color color = corners[0].color;
            send();
            blendAs(adds);
            // What covers all it is drawn over is copied, which is many times quicker than blending the same.
            const bool covers = !adds && color.a == 255 && (!texture || surface->opaque);
            if (covers && !texture) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
            if (texture) {
                const auto at = [](float share, int pixels) { return static_cast<int>(std::lround(share * pixels)); };
                const int left = at(rectangle->fromPlace.x, width), right = at(rectangle->toPlace.x, width);
                const int top = at(rectangle->fromPlace.y, height), bottom = at(rectangle->toPlace.y, height);
                const SDL_Rect from{std::min(left, right), std::min(top, bottom), std::abs(right - left),
                                    std::abs(bottom - top)};
                const auto flip = static_cast<SDL_RendererFlip>((right < left ? SDL_FLIP_HORIZONTAL : 0) |
                                                                (bottom < top ? SDL_FLIP_VERTICAL : 0));
                if (!adds && flip == 0 && color == WHITE && copyUnscaledHere(*surface, from, rectangle->box, covers)) {
                    first += 3;
                    continue;
                }
                if (!SDL_RectEmpty(&from)) {
                    const Surface* scaled = scaledCopy(surface, from, rectangle->box, flip);
                    SDL_Texture* source = scaled ? scaled->texture : texture;
                    SDL_SetTextureBlendMode(source, covers ? SDL_BLENDMODE_NONE
                                                           : adds  ? SDL_BLENDMODE_ADD
                                                                   : SDL_BLENDMODE_BLEND);
                    SDL_SetTextureColorMod(source, color.r, color.g, color.b);
                    SDL_SetTextureAlphaMod(source, color.a);
                    if (scaled)
                        SDL_RenderCopyF(renderer, source, nullptr, &rectangle->box);
                    else
                        SDL_RenderCopyExF(renderer, texture, &from, &rectangle->box, 0, nullptr, flip);
                    SDL_SetTextureColorMod(source, 255, 255, 255);
                    SDL_SetTextureAlphaMod(source, 255);
                }
            } else {
                SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
                SDL_RenderFillRectF(renderer, &rectangle->box);
            }
            first += 3;
            continue;
        }
        std::array<Vertex, 3> corners{_batch[first], _batch[first + 1], _batch[first + 2]};
        const bool adds = straighten(corners);
        if (adds != adding) send();
        adding = adds;
        addSmallTriangles(corners, texture != nullptr);
    }
    send();
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

// SDL copies a picture into a window of another pixel format one pixel at a time, even where they lie alike in
// memory: a picture drawn at its own size has its opaque pixels copied here by rows, straight into the window, and
// what is left of it around them blended by SDL. Tells whether it was.
bool Renderer::copyUnscaledHere(Surface& surface, const SDL_Rect& from, const SDL_FRect& box, bool opaque) {
    const SDL_Rect to{static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(box.w),
                      static_cast<int>(box.h)};
    if (surface.access != SDL_TEXTUREACCESS_STREAMING || to.w != from.w || to.h != from.h ||
        static_cast<float>(to.x) != box.x || static_cast<float>(to.y) != box.y)
        return false;
    SDL_Rect core = surface.opaqueCore;
    if (!SDL_IntersectRect(&core, &from, &core) || core.w * core.h < LEAST_COPIED_PIXELS) return false;
    int stride = 0;
    Color* window = windowPixels(stride);
    if (!window) return false;
    const SDL_Rect clip = wholePixels(_clip.intersection({{}, _window.pixelSize()}));
    // In the window's pixels.
    const SDL_Rect body{to.x + core.x - from.x, to.y + core.y - from.y, core.w, core.h};
    SDL_Rect copied{};
    if (SDL_IntersectRect(&body, &clip, &copied)) {
        void* locked = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(surface.texture, nullptr, &locked, &pitch) != 0) return false;
        for (int row = 0; row < copied.h; ++row) {
            const auto* source = static_cast<const std::uint8_t*>(locked) +
                                 std::ptrdiff_t(from.y + copied.y - to.y + row) * pitch +
                                 std::ptrdiff_t(from.x + copied.x - to.x) * std::ptrdiff_t(sizeof(Color));
            std::memcpy(window + std::ptrdiff_t(copied.y + row) * stride + copied.x, source,
                        std::size_t(copied.w) * sizeof(Color));
        }
        SDL_UnlockTexture(surface.texture);
    }
    if (opaque) return true;
    // The rim: above and below the body, the whole width; beside it, its height.
    const std::array rims{
        SDL_Rect{to.x, to.y, to.w, body.y - to.y},
        SDL_Rect{to.x, body.y + body.h, to.w, to.y + to.h - body.y - body.h},
        SDL_Rect{to.x, body.y, body.x - to.x, body.h},
        SDL_Rect{body.x + body.w, body.y, to.x + to.w - body.x - body.w, body.h},
    };
    SDL_SetTextureBlendMode(surface.texture, SDL_BLENDMODE_BLEND);
    for (const SDL_Rect& rim : rims) {
        if (SDL_RectEmpty(&rim)) continue;
        const SDL_Rect part{from.x + rim.x - to.x, from.y + rim.y - to.y, rim.w, rim.h};
        SDL_RenderCopy(_window.renderer(), surface.texture, &part, &rim);
    }
    return true;
}

RendererHoldings Renderer::holdings() {
    const auto bytes = [](Size size) {
        return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * sizeof(Color);
    };
    RendererHoldings held;
    std::erase_if(_pictures, [](const std::weak_ptr<Surface>& picture) { return picture.expired(); });
    for (const auto& picture : _pictures) {
        const auto surface = picture.lock();
        held.pictures += bytes(surface->size);
        held.premultiplied += surface->premultiplied.capacity() * sizeof(Color);
        if (surface->premultipliedInPlace) held.premultipliedInPlace += bytes(surface->size);
        for (const Surface::Scaled& copy : surface->scaled)
            if (copy.copy) held.scaled += bytes(copy.copy->size);
        for (const Surface::Resampled& copy : surface->resampled)
            held.resampled += copy.pixels.capacity() * sizeof(Color);
    }
    for (const KeptStencil& kept : _stencils) held.masks += kept.stencil.pixels.capacity() * sizeof(Color);
    for (const auto& layer : _layers) held.scratch += bytes(layer->size);
    for (const auto* area : {&_frame, &_maskedArea, &_turnedArea})
        if (*area) held.scratch += bytes((*area)->size);
    held.scratch += _turnedPixels.capacity() * sizeof(Color);
    return held;
}

void Renderer::dropUnusedCopies(std::uint64_t since) {
    for (const auto& owner : _scaledOwners) {
        const auto surface = owner.lock();
        if (!surface) continue;
        std::erase_if(surface->resampled, [since](const auto& copy) { return copy.lastFrame < since; });
        std::erase_if(surface->scaled, [since](const Surface::Scaled& copy) { return copy.lastFrame < since; });
    }
}

void Renderer::releaseScratch() {
    for (const auto& picture : _pictures)
        if (const auto surface = picture.lock(); surface && surface->rehearsed && !surface->drawnBySdl)
            premultiplyInPlace(*surface);
    std::erase_if(_pictures, [](const std::weak_ptr<Surface>& picture) { return picture.expired(); });
    std::erase_if(_stencils, [this](const KeptStencil& kept) { return kept.lastFrame < _lastRelease; });
    _turnedArea.reset();
    _maskedArea.reset();
    _turnedPixels = std::vector<Color>();
    std::erase_if(_scaledOwners, [this](const std::weak_ptr<Surface>& owner) {
        const auto surface = owner.lock();
        if (!surface) return true;
        std::erase_if(surface->scaled, [this](const auto& copy) { return copy.lastFrame < _lastRelease; });
        std::erase_if(surface->resampled, [this](const auto& copy) { return copy.lastFrame < _lastRelease; });
        return surface->scaled.empty() && surface->resampled.empty();
    });
    _lastRelease = _frames;
}

// SDL scales a picture in memory through two pictures made for the one drawing, and it scales a part of it that the
// clip cuts from a box a pixel off: a part drawn at one size frame after frame is scaled once and then copied. A small
// part, such as a particle's, that changes its size from frame to frame is copied at every size at once: many of them
// share their sizes, and a copy costs no more than SDL's own scaling.
const Surface* Renderer::scaledCopy(const std::shared_ptr<Surface>& surface, const SDL_Rect& from,
                                    const SDL_FRect& box, int flip) {
    // In whole pixels as SDL takes the box.
    const auto width = static_cast<int>(box.w), height = static_cast<int>(box.h);
    if (surface->access == SDL_TEXTUREACCESS_TARGET || (width == from.w && height == from.h && flip == 0) ||
        width <= 0 || height <= 0 || width * height > MOST_SCALED_PIXELS)
        return nullptr;
    const bool small = from.w * from.h <= SMALL_PART_PIXELS && width * height <= SMALL_PART_PIXELS;
    auto& copies = surface->scaled;
    auto same = std::ranges::find_if(copies, [&](const Surface::Scaled& copy) {
        return SDL_RectEquals(&copy.from, &from) && copy.width == width && copy.height == height && copy.flip == flip;
    });
    // A part that the clip cuts is copied at once, even at a size of one frame's: scaled by SDL, it would show other
    // pixels in a part of the window painted again than in the whole window, such as where a ship sails over a title.
    const SDL_Rect clip = wholePixels(_clip);
    const bool cut = box.x < static_cast<float>(clip.x) || box.y < static_cast<float>(clip.y) ||
                     box.x + box.w > static_cast<float>(clip.x + clip.w) ||
                     box.y + box.h > static_cast<float>(clip.y + clip.h);
    if (same == copies.end()) {
        if (copies.empty() && surface->resampled.empty()) _scaledOwners.push_back(surface);
        // One made at once for an earlier frame's size goes when the next such size comes, so that a large picture
        // growing into place under a part keeps one copy, not one of every size it passed.
        if (cut && !small)
            std::erase_if(copies, [this](const Surface::Scaled& copy) { return copy.once && copy.lastFrame < _frames; });
        if (copies.size() >= (small ? MOST_SMALL_COPIES : MOST_SCALED_COPIES))
            copies.erase(std::ranges::min_element(copies, {}, &Surface::Scaled::lastFrame));
        copies.push_back({from, width, height, flip, nullptr, _frames, cut && !small});
        if (!small && !cut) return nullptr;
        same = std::prev(copies.end());
    } else if (same->lastFrame != _frames) {
        same->once = false;
    }
    if (!same->copy && (small || cut || same->lastFrame != _frames)) {
        same->copy = makeSurface(width, height, SDL_TEXTUREACCESS_TARGET);
        same->copy->opaque = surface->opaque;
        SDL_Renderer* renderer = _window.renderer();
        SDL_SetRenderTarget(renderer, same->copy->texture);
        SDL_SetTextureBlendMode(surface->texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopyEx(renderer, surface->texture, &from, nullptr, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        SDL_SetRenderTarget(renderer, _target ? _target->texture : nullptr);
        SDL_RenderSetClipRect(renderer, &clip);
    }
    same->lastFrame = _frames;
    return same->copy.get();
}

const Picture& Renderer::disc() {
    if (_disc) return _disc;
    constexpr float RADIUS = DISC_PIXELS / 2.f;
    Image image(DISC_PIXELS, DISC_PIXELS);
    for (int y = 0; y < DISC_PIXELS; ++y)
        for (int x = 0; x < DISC_PIXELS; ++x) {
            const float inside = RADIUS + 0.5f - (Vec2(x + 0.5, y + 0.5) - Vec2{RADIUS, RADIUS}).length();
            image.at(x, y) = mix({0, 0, 0, 0}, WHITE, std::clamp(inside, 0.f, 1.f));
        }
    return _disc = Picture(std::move(image));
}

}  // namespace qx
